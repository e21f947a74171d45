#include "Platform/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

Files::Locations Files::Locations::standard() {
    return {.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Velbrim",
            .storage = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velbrim",
            .pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Velbrim"};
}

bool Files::is_file_name(const QString& name) {
    const auto forbidden = [](QChar c) { return c == '/' || c == '\\' || c.category() == QChar::Other_Control; };
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

bool Files::exists(Folder folder, const QString& name) const {
    return is_file_name(name) && QFileInfo(path(folder) + '/' + name).isFile();
}

bool Files::taken(Folder folder, const QString& name) const {
    const QFileInfo entry(path(folder) + '/' + name);
    return is_file_name(name) && (entry.exists() || entry.isSymLink());
}

qint64 Files::size(Folder folder, const QString& name) const {
    return exists(folder, name) ? QFileInfo(path(folder) + '/' + name).size() : 0;
}

std::optional<QByteArray> Files::read(Folder folder, const QString& name, qint64 max_bytes) const {
    QFile file(path(folder) + '/' + name);
    if (!exists(folder, name) || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.size() > max_bytes ? file.read(max_bytes) : file.readAll();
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

QStringList Files::list(Folder folder) const {
    return QDir(path(folder)).entryList(QDir::Files | QDir::Hidden);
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
