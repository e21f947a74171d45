/*
 * Drives exports as a user does, from the preferences screen through the address box to an upload
 * that the tests answer themselves. A valid address puts up a notice; one clock tick later the
 * drawing is saved, written in the chosen format and uploaded, and the reply decides the closing
 * note, the sound and the statistics line. The camera roll takes a shorter way, storing a picture
 * without an address or an upload. restart() begins a new run with empty records of notes and
 * calls, while files already stored stay.
 */
#include "Actions/Drawing_Files.h"
#include "Actions/Zoom.h"
#include "Actions/export/URLRequestWrapper.h"
#include "Data/Open_Drawings.h"
#include "Data/elements/Wall.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Interface/boxes/Note_Panel.h"
#include "Interface/prefs/Standard_Setup.h"
#include "support/Running_App.h"

#include <QDir>
#include <ranges>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Export : public Running_App {
protected:
    Export() {
        // Thick enough that its fill shows between its outlines.
        prefs().WALL_THICKNESS = 20;
        plan().add<Wall>({100, 100}, {500, 100});
        plan().current_element->de_select();
        plan().current_element = nullptr;
        wait(10s); // for its length label to fade
    }

    static Drawing& plan() { return *Drawing::current_drawing; }
    static Email_Input_Panel& email_box() { return *Email_Input_Panel::email_input_panel; }
    static QStringList documents() { return Files::files->list(Folder::documents); }

    /// Chooses the format on the preferences screen, then presses EXPORT there.
    void press_export(const QString& format_radio) {
        // Nothing here closes the preferences screen, so after an export a test can tap its
        // buttons straight away, or must tap DONE to leave it.
        tap(toolbar().prefs_button);
        tap_text(format_radio);
        tap_text("EXPORT");
    }
    void send_to(const QString& address) {
        email_box().input.set_text(address);
        tap(email_box().ok_button);
    }
    /// Until the clock's next tick, which the work waits for.
    void export_as(const QString& format_radio, const QString& address = "ann@example.com") {
        // With Scripted_Web the upload is still unanswered on return; a test ends it with
        // complete(), fail() or refuse().
        press_export(format_radio);
        send_to(address);
        wait(1ms);
    }

    std::vector<Scripted_Web::Call*> uploads() { return web.to(URLRequestWrapper::UPLOAD_PATH); }
    /// The statistics lines of exports; start-up sends its own.
    std::vector<Scripted_Web::Call*> stats() {
        std::vector<Scripted_Web::Call*> found = web.to("/uploads/log_stats_1.8.4.php");
        std::erase_if(found, [](const Scripted_Web::Call* call) {
            return !call->request.query.queryItemValue("STRING", QUrl::FullyDecoded).contains("_EXPORT, ");
        });
        return found;
    }
    /// The file part of the last upload.
    QByteArray uploaded() {
        const QByteArray& body = uploads().back()->request.body;
        const QByteArray start = "Content-Type: application/octet-stream\r\n\r\n";
        // The file starts right after the blank line that ends its part's headers. The end is
        // looked for from the back, because binary data may hold the same bytes earlier.
        const qsizetype from = body.indexOf(start) + start.size();
        return body.mid(from, body.lastIndexOf("\r\n\r\n--") - from);
    }
    QImage uploaded_image() { return QImage::fromData(uploaded(), "PNG"); }
    // The mask drops the alpha byte that pixel() puts on top, so results compare with plain
    // 0xRRGGBB values.
    static Color at(const QImage& image, QPoint p) { return image.pixel(p) & 0xFFFFFF; }
};

TEST_F(Export, AddressBoxRefusesNonsenseAndCancelSavesAndSendsNothing) {
    press_export("Image File");
    ASSERT_TRUE(find_text("Enter your email address"));
    // The address lacks a domain ending such as .com. The box stays open with its message, which
    // is why cancel can still be tapped.
    send_to("ann@example");
    EXPECT_TRUE(find_text("Not a valid email. Enter a valid email address"));
    tap(email_box().cancel_button);
    EXPECT_FALSE(email_box().on_stage());
    EXPECT_THAT(documents(), IsEmpty());
    EXPECT_THAT(web.calls, IsEmpty());
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Export, PngIsTheLightPageWithoutItsFrameAndTheScreenStaysAsItWas) {
    // Opening and closing the preferences first puts the stage through the same taps that the
    // export needs, so the two snapshots can differ only by what the export leaves behind.
    tap(toolbar().prefs_button);
    tap_text("DONE");
    const QImage screen = stage().snapshot();
    export_as("Image File", "ann@example.com");
    tap_text("DONE");
    Note_Panel::note_panel->hide();
    EXPECT_EQ(stage().snapshot(), screen);
    // The picture comes out light while the app stays dark, so the light scheme must not outlast
    // the export.
    EXPECT_TRUE(prefs().BACKGROUND_IS_DARK);

    ASSERT_EQ(uploads().size(), 1u);
    const QByteArray& body = uploads()[0]->request.body;
    EXPECT_TRUE(body.contains("name=\"Filedata\"; filename=\"ann@example.com.png\""));
    EXPECT_TRUE(body.contains("name=\"filetype\"\r\n\r\n0\r\n"));
    EXPECT_TRUE(body.contains("name=\"email\"\r\n\r\nann@example.com\r\n"));
    const QImage image = uploaded_image();
    ASSERT_EQ(image.size(), QSize(2048, 1536));
    EXPECT_EQ(at(image, {1, 1}), 0xFFFFFFu) << "no page frame";
    // The origin is at the image's centre, (1024, 768); two pixels above it an upright arm would
    // show.
    EXPECT_EQ(at(image, {1024, 766}), 0xFFFFFFu) << "no origin cross";
    // The middle of the wall, (300, 100) in the drawing, lands at (1024 + 300, 768 + 100). Half of
    // the thickness of 20 puts the outline ten pixels higher, at y 858.
    EXPECT_EQ(at(image, {1324, 868}), 0xCCCCCCu) << "the light wall fill";
    EXPECT_LT(at(image, {1324, 858}) >> 16, 0x80u) << "the light outline, a hairline";
}

TEST_F(Export, EachFormatIsSavedFirstAndReportsEachOutcome) {
    const struct {
        const char* radio;
        const char* name;
    } formats[] = {{"Image File", "PNG"}, {"PDF", "PDF"}, {"DXF", "DXF"}};
    for (const auto& [radio, name] : formats) {
        for (int outcome = 0; outcome < 3; ++outcome) {
            // Each round needs its own run: the counts of notes, uploads and statistics lines
            // below start from nothing, and the new drawing holds just the one wall added here.
            restart();
            plan().add<Wall>({0, 0}, {100, 0});
            export_as(radio);
            EXPECT_THAT(notes, ElementsAre("Exporting...")) << name;
            // Read while the upload is still unanswered, so the save cannot depend on the reply.
            const QString saved = QString::fromUtf8(*Files::files->read(Folder::documents, plan().name));
            EXPECT_EQ(saved.count("\"type\":8"), 1) << "the wall";
            EXPECT_TRUE(plan().saved);
            ASSERT_EQ(uploads().size(), 1u);
            EXPECT_TRUE(uploads()[0]->request.body.contains(
                QString("filename=\"ann@example.com.%1\"").arg(QString(name).toLower()).toUtf8()));
            Scripted_Web::Call& call = *uploads()[0];
            if (outcome == 0) {
                Scripted_Web::complete(call, "Sent to ann ✓");
                EXPECT_EQ(notes.last(), QString(name) + " Export Successful");
                EXPECT_THAT(sounds, Contains(Sounds::save));
                // The statistics line goes out after the reply because it carries the reply's
                // text; a failed upload sends none.
                ASSERT_EQ(stats().size(), 1u);
                EXPECT_EQ(stats()[0]->request.query.queryItemValue("STRING", QUrl::FullyDecoded),
                          QString(name) + "_EXPORT, Sent to ann ✓");
                continue;
            }
            outcome == 1 ? Scripted_Web::fail(call) : Scripted_Web::refuse(call);
            EXPECT_EQ(notes.last(),
                      outcome == 1 ? "IO Error\nCheck your internet connection and try again" : "Security Error");
            EXPECT_THAT(stats(), IsEmpty());
            EXPECT_THAT(sounds, Not(Contains(Sounds::save)));
            EXPECT_TRUE(Files::files->exists(Folder::documents, plan().name)) << "the save stays";
        }
    }
}

TEST_F(Export, TheNoticeIsPaintedBeforeTheWorkBegins) {
    for (const char* radio : {"Image File", "PDF", "DXF"}) {
        restart();
        QImage painted;
        // Each time a frame is asked for, the stage is drawn here, so painted ends up as the last
        // picture shown before the work.
        const Connection paint = stage().show_wanted.connect([&] { painted = stage().snapshot(); });
        press_export(radio);
        send_to("ann@example.com");
        EXPECT_FALSE(plan().saved) << radio << ": not even saved yet";
        EXPECT_THAT(uploads(), IsEmpty()) << radio;
        const Text_Node* notice = find_text("Exporting...");
        ASSERT_TRUE(notice && !painted.isNull()) << radio;
        const QRect area =
            QRectF(notice->to_stage({0, 0}), notice->to_stage({notice->width(), notice->height()})).toAlignedRect();
        const QImage text = painted.copy(area);
        EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, text.width() * text.height()),
                                        [&](int i) {
                                            // i counts pixels row by row: the remainder by the
                                            // width is x, the quotient is y. In a picture 50 wide,
                                            // pixel 120 is (20, 2).
                                            return at(text, {i % text.width(), i / text.width()}) == 0xFFFFFFu;
                                        }))
            << radio << ": the white letters are in the picture painted";
        wait(1ms);
        EXPECT_EQ(uploads().size(), 1u) << radio;
    }
}

TEST_F(Export, DrawingThatCannotBeSavedIsNotSent) {
    ASSERT_TRUE(QDir().mkpath(locations().documents + '/' + plan().name)) << "a folder where the file should go";
    export_as("PDF");
    // The export ends at the failed save: the drawing stays marked unsaved and nothing reaches the
    // web.
    EXPECT_THAT(notes, ElementsAre("Exporting...", "The drawing could not be saved as\n" + plan().name));
    EXPECT_FALSE(plan().saved);
    EXPECT_THAT(web.calls, IsEmpty());
}

TEST_F(Export, OnlyTheStartOfALongReplyGoesBackInTheStatisticsLine) {
    export_as("Image File");
    QByteArray reply;
    while (reply.size() < 4 << 20)
        reply += "€"; // three bytes, so that 256 of them end inside one
    Scripted_Web::complete(*uploads()[0], reply);
    ASSERT_EQ(stats().size(), 1u);
    // 256 bytes hold 85 whole signs, 85 x 3 = 255; the one byte of the 86th is dropped, not turned
    // into a broken character.
    EXPECT_EQ(stats()[0]->request.query.queryItemValue("STRING", QUrl::FullyDecoded),
              "PNG_EXPORT, " + QString(85, u'€'));
    EXPECT_EQ(notes.last(), "PNG Export Successful");
}

TEST_F(Export, WithoutAServerWhatKeepsTheFileFromBeingStoredIsSaid) {
    use_stand_in();
    const QString folder = locations().documents + "/Exports";
    // A plain file with the folder's name keeps the folder from being made.
    ASSERT_TRUE(Files::files->write(Folder::documents, "Exports", "in the way"));
    export_as("Image File");
    // export_as() waits just for the work; what became of the file is told a turn later.
    wait(0ms);
    EXPECT_EQ(notes.last(), "The PNG file could not be stored:\nNo folder can be made at " + folder);

    // Stored, but the desktop cannot show where: both are said, the folder last.
    ASSERT_TRUE(Files::files->remove(Folder::documents, "Exports"));
    desktop_opens = false;
    restart();
    export_as("DXF");
    wait(0ms);
    EXPECT_THAT(notes, ElementsAre("Exporting...", "DXF Export Successful",
                                   "No program on this desktop could open\n" + folder));
    EXPECT_TRUE(Files::files->exists(Folder::exports, "ann@example.com.dxf"));
}

TEST_F(Export, PhotoNoteThatAnEarlierSaveWroteStaysInTheFile) {
    tap(toolbar().camera_button);
    tap_text("Camera Annotation");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(0x336699);
    camera.take(picture);
    plan().name = "with photo.velbrim";
    ASSERT_TRUE(write_drawing(plan()));
    Note_Panel::note_panel->hide();
    const QString before = QString::fromUtf8(*Files::files->read(Folder::documents, plan().name));
    ASSERT_EQ(before.count("\"type\":256"), 1);

    export_as("DXF");
    const QString after = QString::fromUtf8(*Files::files->read(Folder::documents, plan().name));
    // Exactly one: the second save neither loses the photo nor writes it twice.
    EXPECT_EQ(after.count("\"type\":256"), 1);
    EXPECT_EQ(uploads().size(), 1u);
}

TEST_F(Export, ReplyAfterTheRunHasEndedDoesNothing) {
    export_as("DXF");
    // Copied before the restart, which empties the list that the call belongs to.
    const Web_Reply reply = uploads()[0]->reply;
    restart();
    reply.completed("late");
    reply.transport_failure();
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_THAT(uploads(), IsEmpty());
    EXPECT_THAT(stats(), IsEmpty());
}

TEST_F(Export, ViewAndSchemeMakeNoDifferenceToTheImage) {
    export_as("Image File");
    const QByteArray unzoomed = uploaded();
    Zoom::zoom_by(2);
    plan().set_position(plan().position() + QPointF(-300, 170));
    tap_text("Light");
    export_as("Image File");
    // Equal to the byte: the picture is taken from the page in the light scheme, not from the
    // view.
    EXPECT_EQ(uploaded(), unzoomed);
    EXPECT_FALSE(prefs().BACKGROUND_IS_DARK);
    EXPECT_EQ(prefs().BACKGROUND_FILL_COLOR, 0xFBFBF8u);
}

TEST_F(Export, LargeSheetGivesTheWholePageAtOnePixelToTheUnit) {
    tap(toolbar().prefs_button);
    tap_text("Large");
    export_as("Image File");
    const QImage image = uploaded_image();
    ASSERT_EQ(image.size(), QSize(4096, 3072));
    // The same middle of the wall as on the smaller sheet, now counted from the centre (2048,
    // 1536): 2048 + 300 and 1536 + 100.
    EXPECT_EQ(at(image, {2348, 1636}), 0xCCCCCCu);
    EXPECT_EQ(at(image, {4094, 3070}), 0xFFFFFFu);
}

TEST_F(Export, CameraRollStoresThePictureAsTheScreenShowsIt) {
    press_export("Camera Roll");
    // The second picture would have the same name as the first, so it is stored with _2 added.
    press_export("Camera Roll");
    EXPECT_THAT(notes, ElementsAre("Saved drawing as an image to the camera roll",
                                   "Saved drawing as an image to the camera roll"));
    EXPECT_FALSE(email_box().on_stage());
    EXPECT_THAT(web.calls, IsEmpty());
    EXPECT_THAT(documents(), IsEmpty());
    EXPECT_THAT(Files::files->list(Folder::pictures), ElementsAre("Drawing_1.png", "Drawing_1_2.png"));

    const QImage image = QImage::fromData(*Files::files->read(Folder::pictures, "Drawing_1.png"));
    ASSERT_EQ(image.size(), QSize(2048, 1536));
    EXPECT_EQ(at(image, {100, 100}), 0x000055u) << "the darkened background";
    EXPECT_EQ(at(image, {0, 100}), 0xFF8800u) << "the page frame";
    EXPECT_EQ(at(image, {1324, 868}), 0x666699u) << "the dark wall fill";

    restart({.os = "iPad2,1"});
    tap(toolbar().prefs_button);
    tap_text("Light");
    press_export("Camera Roll");
    // Stored files outlast the restart, so this third picture gets _3.
    const QImage half = QImage::fromData(*Files::files->read(Folder::pictures, "Drawing_1_3.png"));
    ASSERT_EQ(half.size(), QSize(1024, 768));
    // The light background 0xFBFBF8 is darkened by 0x33 in each channel: 0xFB - 0x33 = 0xC8 and
    // 0xF8 - 0x33 = 0xC5.
    EXPECT_EQ(at(half, {100, 100}), 0xC8C8C5u);
}

} // namespace
