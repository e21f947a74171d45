#include "Actions/export/URLRequestWrapper.h"

#include <QRandomGenerator>

namespace {

constexpr auto CRLF = "\r\n";

QByteArray disposition(const QByteArray& field) {
    return "Content-Disposition: form-data; name=\"" + field + '"';
}

} // namespace

URLRequestWrapper::URLRequestWrapper(const QByteArray& file, const QString& file_name, Export_Format file_type,
                                     const QString& email, const QByteArray& boundary) {
    const QByteArray delimiter = "--" + boundary + CRLF;
    QByteArray& body = request_.body;
    const auto field = [&](const QByteArray& name, const QString& value) {
        body += delimiter + disposition(name) + CRLF + CRLF + value.toUtf8() + CRLF;
    };
    field("Filename", file_name);
    field("UID", prefs().UID);
    field("geolocation", Prefs::LONG_LAT);
    field("filetype", QString::number(static_cast<int>(file_type)));
    field("email", email);
    body += delimiter + disposition("Filedata") + "; filename=\"" + file_name.toUtf8() + '"' + CRLF;
    body += QByteArray("Content-Type: application/octet-stream") + CRLF + CRLF;
    body += file + CRLF + CRLF;
    field("Upload", "Submit Query");
    body += "--" + boundary + "--";

    request_.method = Web_Request::Method::post;
    request_.path = UPLOAD_PATH;
    request_.content_type = "multipart/form-data; boundary=" + boundary;
    request_.headers = {{"Cache-Control", "no-cache"}};
}

QByteArray URLRequestWrapper::draw_boundary() {
    QByteArray boundary(32, 'a');
    for (char& letter : boundary)
        letter = static_cast<char>('a' + QRandomGenerator::global()->bounded(25));
    return boundary;
}
