#include "Platform/network/Stand_In_Web.h"

#include "Platform/Clock.h"
#include "Platform/Files.h"

#include <QFile>
#include <QJsonDocument>

namespace {

const QByteArray CRLF = "\r\n";

/// The fields of a multipart form, by name, as parts of `body`; none when the body is not one.
std::optional<std::map<QByteArray, QByteArrayView>> form_fields(const QByteArray& content_type,
                                                                const QByteArray& body) {
    const QByteArray marker = "boundary=";
    const qsizetype at = content_type.indexOf(marker);
    if (!content_type.startsWith("multipart/form-data") || at < 0)
        return {};
    const QByteArray boundary = content_type.mid(at + marker.size()).trimmed();
    const QByteArray delimiter = "--" + boundary;
    if (boundary.isEmpty() || !body.startsWith(delimiter) || !body.endsWith(delimiter + "--"))
        return {};

    std::map<QByteArray, QByteArrayView> fields;
    qsizetype start = delimiter.size();
    const qsizetype end = body.size() - delimiter.size() - 2;
    while (start < end) {
        if (body.mid(start, 2) != CRLF)
            return {};
        const qsizetype headers = start + 2;
        const qsizetype content = body.indexOf("\r\n\r\n", headers);
        const qsizetype next = body.indexOf(CRLF + delimiter, content);
        if (content < 0 || next < 0)
            return {};
        const QByteArray head = body.mid(headers, content - headers);
        const qsizetype name_at = head.indexOf("name=\"");
        const qsizetype name_end = head.indexOf('"', name_at + 6);
        if (name_at < 0 || name_end < 0)
            return {};
        fields[head.mid(name_at + 6, name_end - name_at - 6)] =
            QByteArrayView(body).sliced(content + 4, next - content - 4);
        start = next + 2 + delimiter.size();
    }
    return start == body.size() - 2 ? std::optional(fields) : std::nullopt;
}

/// One file name however it was typed: what would make it a path becomes "_". It may still be too long.
QString one_file_name(QString name) {
    for (QChar& c : name)
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            c = '_';
    return Files::is_file_name(name) || Files::is_too_long(name) ? name : "upload";
}

/// The stem with as many characters dropped from its end as it takes for it and the suffix to fit into a name.
QString fitted(QString stem, const QString& suffix) {
    while (!stem.isEmpty() && Files::is_too_long(stem + suffix))
        stem.chop(stem.size() > 1 && stem.back().isLowSurrogate() ? 2 : 1);
    return stem + suffix;
}

/// "a@b.png", else "a@b (2).png", "a@b (3).png" and so on: never one that anything in the folder has.
QString free_name(Folder folder, const QString& name) {
    const qsizetype dot = name.lastIndexOf('.');
    const QString stem = dot > 0 ? name.left(dot) : name, extension = dot > 0 ? name.mid(dot) : QString();
    QString candidate = fitted(stem, extension);
    for (int number = 2; Files::files->taken(folder, candidate); ++number)
        candidate = fitted(stem, QString(" (%1)%2").arg(number).arg(extension));
    return candidate;
}

QByteArray file_list(const QStringList& names) {
    return QJsonDocument(
               QJsonObject{{"FILES", names.isEmpty() ? QJsonValue(false) : QJsonArray::fromStringList(names)}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

struct Stand_In_Web::Answer {
    std::optional<QByteArray> body = {}; ///< none for a transport failure
    bool oversized = false;              ///< longer than the request takes: nothing was read
    QString not_stored = {};             ///< why an upload could not be kept
    QUrl reveal = {};                    ///< shown once the reply has been heard
};

Stand_In_Web::Stand_In_Web(Open_Url reveal, QUrl store) : reveal_(std::move(reveal)), store_(std::move(store)) {}

void Stand_In_Web::send(const Web_Request& request, Web_Reply reply) {
    Clock::clock->defer([this, alive = std::weak_ptr(alive_), request, reply = std::move(reply)] {
        if (alive.expired())
            return;
        const Answer outcome = answer(request);
        if (!outcome.not_stored.isEmpty()) {
            if (reply.not_stored)
                reply.not_stored(outcome.not_stored);
            else if (reply.transport_failure)
                reply.transport_failure();
        } else if (outcome.oversized || (outcome.body && outcome.body->size() > request.max_reply_bytes)) {
            if (reply.when_oversized())
                reply.when_oversized()();
        } else if (outcome.body && reply.completed) {
            reply.completed(*outcome.body);
        } else if (!outcome.body && reply.transport_failure) {
            reply.transport_failure();
        }
        // After the reply, so that what it tells the user does not cover a folder that could not be shown.
        if (!alive.expired() && !outcome.reveal.isEmpty())
            open(reveal_, outcome.reveal);
    });
}

Stand_In_Web::Answer Stand_In_Web::answer(const Web_Request& request) {
    const auto value = [&](const char* key) { return request.query.queryItemValue(key, QUrl::FullyDecoded); };
    const Folder store = Folder::server_files;
    Files& files = *Files::files;

    if (request.path == "/uploads/upload_1.8.4.php" && request.method == Web_Request::Method::post)
        return store_upload(request);
    if (request.path == "/uploads/log_stats_1.8.4.php")
        return {""};
    if (request.path == "/uploads/get_files_1.8.4.php")
        return {file_list(files.list(store))};
    if (request.path == "/uploads/load_file_1.8.4.php")
        return files.size(store, value("FILE")) > request.max_reply_bytes
                   ? Answer{{}, true}
                   : Answer{files.read(store, value("FILE"), request.max_reply_bytes)};
    if (request.path == "/uploads/delete_file_1.8.4.php") {
        const bool gone = !files.exists(store, value("FILE")) || files.remove(store, value("FILE"));
        return {gone ? std::optional<QByteArray>("") : std::nullopt};
    }
    if (request.path == "/uploads/rename_file_1.8.4.php") {
        const QString old_name = value("OLD_NAME"), new_name = value("NEW_NAME");
        if (!Files::is_file_name(new_name))
            return {};
        const bool done = !files.exists(store, old_name) || files.rename(store, old_name, new_name);
        return {done ? std::optional<QByteArray>("") : std::nullopt};
    }
    return {};
}

Stand_In_Web::Answer Stand_In_Web::store_upload(const Web_Request& request) {
    const auto fields = form_fields(request.content_type, request.body);
    if (!fields || !fields->contains("Filename") || !fields->contains("Filedata"))
        return {};
    // The file's bytes are followed by two line breaks, of which the form's own framing takes only one. They are
    // written from the request itself, which an export of hundreds of megabytes would otherwise be held beside.
    const QByteArrayView data = fields->at("Filedata");
    if (!data.endsWith(CRLF))
        return {};
    const QByteArray bytes = QByteArray::fromRawData(data.data(), data.size() - 2);

    const QString name = free_name(Folder::exports, one_file_name(QString::fromUtf8(fields->at("Filename"))));
    if (const QString reason = Files::files->write_new(Folder::exports, name, bytes); !reason.isEmpty())
        return {.not_stored = reason};
    return {.body = name.toUtf8(), .reveal = QUrl::fromLocalFile(Files::files->folder_path(Folder::exports))};
}

void Stand_In_Web::open_page(const QString& path) {
    if (path != "/instructions/instructions.html")
        return;
    // The browser needs a file of its own; the bundled page is copied out each time, so it is always this build's.
    QFile page(":/assets/instructions.html");
    if (!page.open(QIODevice::ReadOnly) || !Files::files->write(Folder::storage, "instructions.html", page.readAll()))
        return;
    open(reveal_, QUrl::fromLocalFile(Files::files->folder_path(Folder::storage) + "/instructions.html"));
}

void Stand_In_Web::open_store_page() {
    if (!store_.isEmpty())
        open(reveal_, store_);
}
