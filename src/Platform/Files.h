// The disk. A file is addressed as a folder and one file name; any other name is refused here.
#pragma once

#include "Platform/Handle.h"

#include <QByteArray>
#include <QStringList>

#include <limits>
#include <optional>

/// `exports` lies in the documents folder, `server_files` in private storage.
enum class Folder { documents, storage, pictures, exports, server_files };

class Files {
public:
    static inline Files* files = nullptr;

    /// Where the folders lie. Each is made by the first write into it.
    struct Locations {
        QString documents, storage, pictures;
        static Locations standard();
    };
    explicit Files(Locations locations) : locations_(std::move(locations)) {}

    /// The longest name that the file systems take, in bytes of UTF-8.
    static constexpr qsizetype NAME_BYTES = 255;
    /// Not empty, no slash, no control character, and not too long.
    static bool is_file_name(const QString& name);
    static bool is_too_long(const QString& name) { return name.toUtf8().size() > NAME_BYTES; }

    /// Whether the device has the folder at all; a desktop without a picture library has no `pictures`.
    bool available(Folder folder) const { return !path(folder).isEmpty(); }
    /// Only a regular file, or a link to one, counts as a file here: a device, a pipe, a socket or a folder does not.
    bool exists(Folder folder, const QString& name) const;
    /// Whether anything at all lies under the name: a file, anything else, or a link that leads nowhere.
    bool taken(Folder folder, const QString& name) const;
    /// In bytes; 0 for a file that is not there.
    qint64 size(Folder folder, const QString& name) const;
    /// No more than `max_bytes` of the file: the rest of a longer one is never read. None for anything but a file,
    /// and it never waits for a pipe.
    std::optional<QByteArray> read(Folder folder, const QString& name,
                                   qint64 max_bytes = std::numeric_limits<qint64>::max()) const;
    /// Atomic: whatever happens, the file holds the old bytes or the new ones.
    [[nodiscard]] bool write(Folder folder, const QString& name, const QByteArray& bytes);
    /// Makes a new file of a name that nothing has taken, and never writes through a link. Empty once written, or
    /// else why it could not be; a file left half written is removed.
    [[nodiscard]] QString write_new(Folder folder, const QString& name, const QByteArray& bytes);
    /// The names of the folder's files, hidden ones too, and nothing that is not a file.
    QStringList list(Folder folder) const;
    [[nodiscard]] bool remove(Folder folder, const QString& name);
    /// Replaces a file of the new name.
    [[nodiscard]] bool rename(Folder folder, const QString& name, const QString& new_name);
    /// For a dialog that opens in the folder, or for showing it to the user.
    QString folder_path(Folder folder) const { return path(folder); }

private:
    QString path(Folder folder) const;

    Handle<Files> handle_{files, this};
    Locations locations_;
};
