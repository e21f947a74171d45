/*
 * Checks what the program sends over the web: the upload form compared byte for byte, the random
 * boundary between its parts, and the statistics line sent as a query. The tests run on the
 * Running_App fixture, which supplies the preferences and keeps the web calls, notes and sounds
 * for inspection.
 */
#include "Actions/export/Exports.h"
#include "Actions/export/URLRequestWrapper.h"
#include "support/Running_App.h"

#include <set>

namespace {

using Upload = Running_App;

QByteArray part(const QByteArray& name, const QByteArray& value) {
    return "--b\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
}

TEST_F(Upload, BodyIsTheFormByteForByte) {
    prefs().UID = "Ünï 7";
    // The first file holds a zero byte and the closing delimiter --b-- itself; its length of 12 is
    // passed so that the zero does not end it. The second file is empty, and its name and email
    // need UTF-8.
    const struct {
        QByteArray file;
        QString name, email;
        Export_Format type;
    } cases[] = {
        {QByteArray("\x89PNG\r\n\0--b--", 12), "a@b.cc.png", "a@b.cc", Export_Format::PNG},
        {{}, "Jürgen@straße.de.dxf", "Jürgen@straße.de", Export_Format::DXF},
    };
    for (const auto& [file, name, email, type] : cases) {
        const Web_Request request = URLRequestWrapper(file, name, type, email, "b").request();
        // The form's parts must come in this order. Filedata is spelled out because part() has no
        // room for a filename or content type.
        const QByteArray expected =
            part("Filename", name.toUtf8()) + part("UID", "\xC3\x9Cn\xC3\xAF 7") + part("geolocation", "00000:000000") +
            part("filetype", QByteArray::number(static_cast<int>(type))) + part("email", email.toUtf8()) +
            "--b\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"" + name.toUtf8() +
            "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + file + "\r\n\r\n" +
            part("Upload", "Submit Query") + "--b--";
        EXPECT_EQ(request.body, expected) << name.toStdString();
        EXPECT_EQ(request.method, Web_Request::Method::post);
        EXPECT_EQ(request.path, "/uploads/upload_1.8.4.php");
        EXPECT_EQ(request.content_type, "multipart/form-data; boundary=b");
        EXPECT_THAT(request.headers,
                    testing::ElementsAre(std::pair<QByteArray, QByteArray>("Cache-Control", "no-cache")));
    }
    EXPECT_TRUE(
        URLRequestWrapper({}, "x", Export_Format::PDF, "x", "b").request().body.contains(part("filetype", "1")));
}

TEST_F(Upload, BoundaryIsThirtyTwoLettersFromAToY) {
    std::set<char> letters;
    // 400 draws give 12800 letters, about 512 of each of the 25, so a missing one means a wrong
    // range rather than bad luck.
    for (int i = 0; i < 400; ++i) {
        const QByteArray boundary = URLRequestWrapper::draw_boundary();
        ASSERT_EQ(boundary.size(), 32);
        letters.insert(boundary.begin(), boundary.end());
    }
    EXPECT_EQ(letters.size(), 25u);
    EXPECT_EQ(*letters.begin(), 'a');
    EXPECT_EQ(*letters.rbegin(), 'y');
}

TEST_F(Upload, BoundaryLastsForTheRun) {
    const QByteArray first = Exports::exports->boundary();
    EXPECT_EQ(Exports::exports->boundary(), first);
    restart();
    EXPECT_NE(Exports::exports->boundary(), first);
}

TEST_F(Upload, StatisticsLineGoesOutAsTheQueryAndEveryOutcomeIsIgnored) {
    prefs().UID = "A1";
    log_stats("PNG_EXPORT, ok & done");
    log_stats("x");
    const auto calls = web.to("/uploads/log_stats_1.8.4.php");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]->request.method, Web_Request::Method::get);
    EXPECT_EQ(calls[0]->request.query.queryItemValue("UID"), "A1");
    // The ampersand comes back inside the value only if it was escaped on the way out; raw, it
    // would end STRING there.
    EXPECT_EQ(calls[0]->request.query.queryItemValue("STRING", QUrl::FullyDecoded), "PNG_EXPORT, ok & done");
    Scripted_Web::complete(*calls[0], "reply");
    Scripted_Web::fail(*calls[1]);
    EXPECT_THAT(notes, testing::IsEmpty());
    EXPECT_THAT(sounds, testing::IsEmpty());
}

} // namespace
