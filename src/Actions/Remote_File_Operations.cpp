/*
 * Asks a server to list, load, delete and rename a user's files, and to log a line of statistics.
 * Each request goes out through `Web::web`, and its outcome comes back as a callback or as a note
 * emitted on `app().note`. A listing is measured, parsed and checked as a whole before any name
 * reaches the caller, while a loaded text goes straight to `load_remote_drawing`. The methods keep
 * no state between calls, so the callbacks hold their own copies of what they need.
 */
#include "Actions/Remote_File_Operations.h"

#include "Actions/Drawing_Files.h"
#include "Actions/Record_Reader.h"
#include "Data/App.h"
#include "Data/Prefs.h"
#include "Platform/network/Web.h"

#include <QJsonDocument>

namespace {

Web_Request file_request(const QString& path) {
    Web_Request request;
    request.path = path;
    request.add_query("UID", prefs().UID);
    return request;
}

// `oversized` stays empty here: `remote_load`, which sets `max_reply_bytes`, fills it in before
// sending.
Web_Reply reply_of_file_call(std::function<void(const QByteArray&)> completed) {
    return {.completed = std::move(completed),
            .transport_failure = [] { app().note.emit("ioErrorHandler @ Remote_File_Operations"); },
            .security_refusal = [] { app().note.emit("onSecurityError @ Remote_File_Operations"); },
            .oversized = {}};
}

// Three outcomes: `names` set, even to an empty list, is a good listing; `too_large` is one
// refused for its size; neither is a malformed reply.
struct Listing {
    std::optional<QStringList> names; ///< none when the reply is no listing
    bool too_large = false;           ///< more names than a drawing may have elements, or more values than a file
};

const Listing TOO_LARGE{{}, true};

/// "FILES" is false, or an array of names or of objects with a "name".
Listing listing_in(const QByteArray& reply) {
    // "FILES" holds objects inside the reply's own, and nothing nests deeper.
    const std::optional<Cost> cost = cost_of_json(reply, 3);
    if (!cost)
        return {};
    // Measured before `fromJson`, so that an oversized reply is never parsed. The count of names
    // has its own check below.
    if (!File_Limits::within({.values = cost->values, .bytes = cost->bytes}))
        return TOO_LARGE;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonValue files = document.object().value("FILES");
    // False means the user has no files, and gives an empty list rather than none, so `get_files`
    // still calls `listed`. A missing "FILES" is undefined, not false, and falls through to the
    // array check.
    if (files == QJsonValue(false))
        return {QStringList()};
    if (!files.isArray())
        return {};
    if (files.toArray().size() > File_Limits::RECORDS)
        return TOO_LARGE;
    QStringList names;
    for (const QJsonValue& entry : files.toArray()) {
        // Both forms may be mixed: ["a", {"name": "b"}] gives a and b. An object without a "name"
        // yields an undefined value, and a single such entry rejects the whole listing.
        const QJsonValue name = entry.isObject() ? entry.toObject().value("name") : entry;
        if (!name.isString())
            return {};
        names << name.toString();
    }
    return {names};
}

} // namespace

void Remote_File_Operations::get_files(std::function<void(const QStringList& names)> listed) const {
    const auto transport_failure = [] { app().note.emit("IO Error\nCheck your internet connection and try again"); };
    const auto too_large = [] { app().note.emit("The list of files on the server is too large to show."); };
    Web_Request request = file_request("/uploads/get_files_1.8.4.php");
    request.max_reply_bytes = File_Limits::BYTES;
    Web::web->send(request, {.completed =
                                 [listed = std::move(listed), transport_failure, too_large](const QByteArray& reply) {
                                     const Listing listing = listing_in(reply);
                                     // Tested first, as an empty list is a success too; a reply
                                     // that is no listing gets the same note as a failed
                                     // connection.
                                     if (listing.names)
                                         listed(*listing.names);
                                     else if (listing.too_large)
                                         too_large();
                                     else
                                         transport_failure();
                                 },
                             .transport_failure = transport_failure,
                             .security_refusal = [] { app().note.emit("onSecurityError @ get_data"); },
                             .oversized = too_large});
}

void Remote_File_Operations::remote_load(const QString& file) const {
    Web_Request request = file_request("/uploads/load_file_1.8.4.php");
    request.add_query("FILE", file);
    request.max_reply_bytes = File_Limits::BYTES;
    Web_Reply reply = reply_of_file_call([file](const QByteArray& text) { load_remote_drawing(file, text); });
    reply.oversized = [file] { app().note.emit("The file is too large to open:\n" + file); };
    Web::web->send(request, std::move(reply));
}

// `answered` runs when a reply completes, whatever its body says; after a transport failure or a
// refusal only a note is emitted.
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

// Takes the UID from the caller instead of `prefs()`, and passes no handlers, so no outcome is
// reported from here.
void Remote_File_Operations::log_stats(const QString& uid, const QString& line) const {
    Web_Request request;
    request.path = "/uploads/log_stats_1.8.4.php";
    request.add_query("UID", uid).add_query("STRING", line);
    Web::web->send(request, {});
}
