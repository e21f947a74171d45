#include "Platform/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Files::Locations Files::Locations::standard() {
    return {.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Velbrim",
            .storage = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velbrim",
            .pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Velbrim"};
}

bool Files::is_file_name(const QString& name) {
    const auto forbidden = [](QChar c) { return c == '/' || c == '\\' || c.category() == QChar::Other_Control; };
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden) &&
           !is_too_long(name);
}

namespace {

/// Through links. Anything but a regular file (a device, a pipe, a socket, a folder) counts as none.
std::optional<struct stat> regular_file(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return status;
}

} // namespace

bool Files::exists(Folder folder, const QString& name) const {
    return is_file_name(name) && regular_file(path(folder) + '/' + name);
}

bool Files::taken(Folder folder, const QString& name) const {
    struct stat status {};
    return is_file_name(name) && ::lstat(QFile::encodeName(path(folder) + '/' + name).constData(), &status) == 0;
}

qint64 Files::size(Folder folder, const QString& name) const {
    const auto status = is_file_name(name) ? regular_file(path(folder) + '/' + name) : std::nullopt;
    return status ? status->st_size : 0;
}

std::optional<QByteArray> Files::read(Folder folder, const QString& name, qint64 max_bytes) const {
    if (!is_file_name(name))
        return {};
    // Without waiting: opening a pipe would otherwise block until something writes into it. What was opened is
    // checked, not the name, which may have been replaced meanwhile.
    const int handle =
        ::open(QFile::encodeName(path(folder) + '/' + name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0)
        return {};
    QFile file;
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return {};
    }
    const QByteArray bytes = status.st_size > max_bytes ? file.read(max_bytes) : file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

bool Files::write(Folder folder, const QString& name, const QByteArray& bytes) {
    if (!is_file_name(name) || !QDir().mkpath(path(folder)))
        return false;
    QSaveFile file(path(folder) + '/' + name);
    // A commit does not notice a failure of its own last flush, so flush first.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

QString Files::write_new(Folder folder, const QString& name, const QByteArray& bytes) {
    if (!is_file_name(name))
        return "Not a file name: " + name;
    if (!QDir().mkpath(path(folder)))
        return "No folder can be made at " + QDir::toNativeSeparators(path(folder));
    // Only a name that nothing has is opened, a link included, so no file elsewhere can be reached through it.
    QFile file(path(folder) + '/' + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.errorString();
    if (file.write(bytes) == bytes.size() && file.flush()) {
        file.close();
        if (file.error() == QFile::NoError)
            return {};
    }
    const QString reason = file.errorString();
    file.remove();
    return reason;
}

// The folder's own entries say which are regular files, so only links, and entries of a kind not told, take a look
// of their own: a folder of many thousand files is listed in a fraction of the time that Qt's listing takes.
QStringList Files::list(Folder folder) const {
    QStringList names;
    DIR* const entries = ::opendir(QFile::encodeName(path(folder)).constData());
    if (!entries)
        return names;
    while (const dirent* entry = ::readdir(entries)) {
        const bool maybe = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
        struct stat status {};
        if (entry->d_type == DT_REG ||
            (maybe && ::fstatat(::dirfd(entries), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode)))
            names << QFile::decodeName(entry->d_name);
    }
    ::closedir(entries);
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool Files::remove(Folder folder, const QString& name) {
    return is_file_name(name) && QDir(path(folder)).remove(name);
}

bool Files::rename(Folder folder, const QString& name, const QString& new_name) {
    // Qt's own rename will not replace a file, and removing that first could lose both.
    const auto encoded = [&](const QString& each) { return QFile::encodeName(path(folder) + '/' + each); };
    return is_file_name(name) && is_file_name(new_name) && std::rename(encoded(name), encoded(new_name)) == 0;
}

QString Files::path(Folder folder) const {
    switch (folder) {
    case Folder::documents:
        return locations_.documents;
    case Folder::storage:
        return locations_.storage;
    case Folder::pictures:
        return locations_.pictures;
    case Folder::exports:
        return locations_.documents.isEmpty() ? QString() : locations_.documents + "/Exports";
    case Folder::server_files:
        return locations_.storage.isEmpty() ? QString() : locations_.storage + "/server";
    }
    return {};
}
