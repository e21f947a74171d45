// The one request by which every export leaves the device for e-mailing: a multipart form for the upload service,
// carrying the file, its name and type, the user's address and the install identifier.
#pragma once

#include "Data/Prefs.h"
#include "Platform/network/Web.h"

class URLRequestWrapper {
public:
    static constexpr auto UPLOAD_PATH = "/uploads/upload_1.8.4.php";

    /// `boundary` separates the parts of the form. The form is made around the file's own bytes: a file that no one
    /// else holds, with room before it, as a DXF document leaves, is not copied.
    URLRequestWrapper(QByteArray file, const QString& file_name, Export_Format file_type, const QString& email,
                      const QByteArray& boundary);

    const Web_Request& request() const { return request_; }

    /// 32 letters from "a" to "y", each as likely as the others.
    static QByteArray draw_boundary();

private:
    Web_Request request_;
};
