#include "Actions/Remote_File_Operations.h"

#include "Actions/Drawing_Files.h"
#include "Data/App.h"
#include "Data/Prefs.h"
#include "Platform/network/Web.h"

#include <QJsonDocument>

namespace {

constexpr qint64 MAX_DRAWING_BYTES = 64 << 20; // photo notes travel inside the file

Web_Request file_request(const QString& path) {
    Web_Request request;
    request.path = path;
    request.add_query("UID", prefs().UID);
    return request;
}

Web_Reply reply_of_file_call(std::function<void(const QByteArray&)> completed) {
    return {.completed = std::move(completed),
            .transport_failure = [] { app().note.emit("ioErrorHandler @ Remote_File_Operations"); },
            .security_refusal = [] { app().note.emit("onSecurityError @ Remote_File_Operations"); }};
}

/// "FILES" is false, or an array of names or of objects with a "name".
std::optional<QStringList> names_in(const QByteArray& reply) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonValue files = document.object().value("FILES");
    if (files == QJsonValue(false))
        return QStringList();
    if (!files.isArray())
        return {};
    QStringList names;
    for (const QJsonValue& entry : files.toArray()) {
        const QJsonValue name = entry.isObject() ? entry.toObject().value("name") : entry;
        if (!name.isString())
            return {};
        names << name.toString();
    }
    return names;
}

} // namespace

void Remote_File_Operations::get_files(std::function<void(const QStringList& names)> listed) const {
    const auto transport_failure = [] { app().note.emit("IO Error\nCheck your internet connection and try again"); };
    Web::web->send(file_request("/uploads/get_files_1.8.4.php"),
                   {.completed =
                        [listed = std::move(listed), transport_failure](const QByteArray& reply) {
                            if (const auto names = names_in(reply))
                                listed(*names);
                            else
                                transport_failure();
                        },
                    .transport_failure = transport_failure,
                    .security_refusal = [] { app().note.emit("onSecurityError @ get_data"); }});
}

void Remote_File_Operations::remote_load(const QString& file) const {
    Web_Request request = file_request("/uploads/load_file_1.8.4.php");
    request.add_query("FILE", file);
    request.max_reply_bytes = MAX_DRAWING_BYTES;
    Web::web->send(request, reply_of_file_call([file](const QByteArray& reply) {
                       load_remote_drawing(file, QString::fromUtf8(reply));
                   }));
}

void Remote_File_Operations::remote_delete(const QString& file, std::function<void()> answered) const {
    Web_Request request = file_request("/uploads/delete_file_1.8.4.php");
    request.add_query("FILE", file);
    Web::web->send(request, reply_of_file_call([answered = std::move(answered)](const QByteArray&) { answered(); }));
}

void Remote_File_Operations::remote_rename(const QString& old_name, const QString& new_name,
                                           std::function<void()> answered) const {
    Web_Request request = file_request("/uploads/rename_file_1.8.4.php");
    request.add_query("OLD_NAME", old_name).add_query("NEW_NAME", new_name);
    Web::web->send(request, reply_of_file_call([answered = std::move(answered)](const QByteArray&) { answered(); }));
}

void Remote_File_Operations::log_stats(const QString& uid, const QString& line) const {
    Web_Request request;
    request.path = "/uploads/log_stats_1.8.4.php";
    request.add_query("UID", uid).add_query("STRING", line);
    Web::web->send(request, {});
}
