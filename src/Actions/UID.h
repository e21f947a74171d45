// The install's lasting identifier: a device prefix and 32 lower-case hexadecimal digits, kept in private storage.
#pragma once

struct UID {
    /// Takes the stored identifier, or the one an earlier version stored, or makes one; then `Prefs::UID` holds it.
    /// A store that cannot be written costs only the identifier's lasting beyond this run.
    static void get_uid();
};
