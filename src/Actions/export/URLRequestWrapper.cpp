/*
 * Builds the body of a multipart form and the POST request around it, complete once the
 * constructor returns. What goes before the file and what follows it are made first, as `head` and
 * `tail`, and then joined to the file's own bytes.
 */
#include "Actions/export/URLRequestWrapper.h"

#include <QRandomGenerator>

namespace {

constexpr auto CRLF = "\r\n";

QByteArray disposition(const QByteArray& field) {
    return "Content-Disposition: form-data; name=\"" + field + '"';
}

} // namespace

URLRequestWrapper::URLRequestWrapper(QByteArray file, const QString& file_name, Export_Format file_type,
                                     const QString& email, const QByteArray& boundary) {
    // For the boundary "abc" each part opens with "--abc" and the form closes with "--abc--"; the
    // content type names it without dashes.
    const QByteArray delimiter = "--" + boundary + CRLF;
    QByteArray head, tail;
    const auto field = [&](QByteArray& part, const QByteArray& name, const QString& value) {
        // The empty line ends the part's headers; what follows is its value.
        part += delimiter + disposition(name) + CRLF + CRLF + value.toUtf8() + CRLF;
    };
    field(head, "Filename", file_name);
    field(head, "UID", prefs().UID);
    field(head, "geolocation", Prefs::LONG_LAT);
    field(head, "filetype", QString::number(static_cast<int>(file_type)));
    field(head, "email", email);
    head += delimiter + disposition("Filedata") + "; filename=\"" + file_name.toUtf8() + '"' + CRLF;
    head += QByteArray("Content-Type: application/octet-stream") + CRLF + CRLF;
    tail += QByteArray(CRLF) + CRLF;
    field(tail, "Upload", "Submit Query");
    tail += "--" + boundary + "--";

    // A file of hundreds of megabytes would otherwise be held twice.
    QByteArray& body = request_.body;
    body = std::move(file);
    body.prepend(head).append(tail);

    request_.method = Web_Request::Method::post;
    request_.path = UPLOAD_PATH;
    // The receiver splits the body by the boundary named here, so both must use the same one.
    request_.content_type = "multipart/form-data; boundary=" + boundary;
    request_.headers = {{"Cache-Control", "no-cache"}};
}

// The file is not searched for the boundary: with 25 to the 32nd possible ones, a chance match is
// hardly to be expected.
QByteArray URLRequestWrapper::draw_boundary() {
    QByteArray boundary(32, 'a');
    for (char& letter : boundary)
        letter = static_cast<char>('a' + QRandomGenerator::global()->bounded(25));
    return boundary;
}
