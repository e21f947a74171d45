/*
 * Looks in the file named after the running version, then in those of two earlier ones, and makes
 * a new identifier only when none of them gives one. The result is in prefs() before any write is
 * tried.
 */
#include "Actions/UID.h"

#include "Actions/Stored_Value.h"
#include "Data/Prefs.h"

#include <QCryptographicHash>
#include <QDateTime>

namespace {

QString prefix(Device_Profile os) {
    switch (os) {
    case Device_Profile::ANDROID:
        return "A_";
    case Device_Profile::IPAD_STANDARD:
    case Device_Profile::IPAD_RETINA:
        return "I_";
    case Device_Profile::IPHONE:
        return "P_";
    case Device_Profile::WEB:
        break;
    }
    return "D_";
}

QString new_identifier() {
    const QByteArray now = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    return prefix(prefs().OS) + QCryptographicHash::hash(now, QCryptographicHash::Md5).toHex();
}

// A value that is not a string, or is empty, counts as none, so the search goes on.
std::optional<QString> stored_identifier(const QString& file) {
    const auto value = read_stored_value(file);
    return value && value->isString() && !value->toString().isEmpty() ? std::optional(value->toString()) : std::nullopt;
}

} // namespace

void UID::get_uid() {
    const QString current = QString("UID_%1.txt").arg(Prefs::VERSION);
    if (const auto identifier = stored_identifier(current)) {
        prefs().UID = *identifier;
        return;
    }
    // The first hit wins and is copied under the current name, so the next run can stop at the
    // first lookup.
    for (const char* earlier : {"UID_1.8.txt", "UID_1.6.txt"})
        if (const auto identifier = stored_identifier(earlier)) {
            prefs().UID = *identifier;
            (void)write_stored_value(current, *identifier);
            return;
        }
    prefs().UID = new_identifier();
    (void)write_stored_value(current, prefs().UID);
}
