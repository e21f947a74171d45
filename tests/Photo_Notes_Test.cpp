/*
 * Follows photo notes through a running app with a scripted camera, microphone and picture
 * library: capture, view, save, reopening, copying and damaged files. A new note holds its full
 * picture in memory. Saving writes that picture, deflated, to the private storage folder, while
 * the drawing's own file in the documents folder gets a record with a small icon and the media
 * file's name. A note read back therefore shows just its icon until the original is loaded in the
 * view. Tests that save with the fixture's helper give the drawing a name first.
 */
#include "Actions/Drawing_Files.h"
#include "Actions/Take_Photo.h"
#include "Actions/export/Page_Image.h"
#include "Data/Open_Drawings.h"
#include "Data/elements/Audio.h"
#include "Data/elements/Photo.h"
#include "Interface/Drawing_Questions.h"
#include "Interface/Shelf.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Interface/boxes/Note_Panel.h"
#include "Interface/prefs/Standard_Setup.h"
#include "Interface/symbols/Audio_Panel.h"
#include "Interface/symbols/Photo_View.h"
#include "Platform/Numbers.h"
#include "Platform/media/Deflate.h"
#include "support/Running_App.h"

#include <QRegularExpression>

#include <QJsonDocument>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The colour of a pixel comes from its place, so a shifted, scaled or smoothed picture no longer
// compares equal: (3, 5) has 3, 5, 15 and (300, 2) has 44, 2, 88.
QImage test_picture(QSize size) {
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return picture;
}

/// An icon file that says 1 x 1 around the PNG that it holds, whatever the PNG's own size.
QByteArray ico_around(const QByteArray& png) {
    // The length is given because the literal holds zero bytes, at the first of which a QByteArray
    // made from the pointer alone would end.
    QByteArray ico("\0\0\1\0\1\0"
                   "\1\1\0\0\1\0\x20\0",
                   14);
    // The second word is the place where the PNG begins: the 14 bytes above and these two words of
    // 4 bytes make 22.
    for (const quint32 word : {quint32(png.size()), quint32(6 + 16)})
        ico.append(reinterpret_cast<const char*>(&word), 4); // little-endian, as the format has it
    return ico + png;
}

const QByteArray SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";

/// As a photo record holds its icon.
QJsonArray icon_array(const QByteArray& bytes) {
    QJsonArray array;
    // The record holds signed bytes, so one above 127 is written as a negative number: 200 becomes
    // -56.
    for (const char byte : Deflate::compress(bytes))
        array.append(static_cast<signed char>(byte));
    return array;
}

bool same_pixels(const QImage& a, const QImage& b) {
    // Images in different formats do not compare equal even when their pixels match, and decoding
    // may choose another format than the test picture's.
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

class Photo_Notes : public Running_App {
protected:
    // The current drawing and its photos are looked up at each call, because a restart, a reopened
    // file or a copied drawing puts another one in front.
    static Drawing& plan() { return *Drawing::current_drawing; }
    static Photo_View& view() { return *Photo_View::photo_view; }
    static std::vector<Photo*> photos() { return elements_of<Photo>(); }
    static Photo& photo(std::size_t index = 0) { return *photos().at(index); }
    /// Private storage, without the records that start-up keeps there.
    static QStringList media_files() {
        // The filter keeps the names that match, and the negative lookahead matches just those
        // that begin with none of the three prefixes.
        return Files::files->list(Folder::storage).filter(QRegularExpression("^(?!UID_|NUMBER_OF_STARTS\\.|RATED\\.)"));
    }

    void pick_camera() {
        tap(toolbar().camera_button);
        tap_text("Camera Annotation");
    }
    // The capture has to succeed, as the note is found as the last photo of the drawing; for a
    // cancelled or failed one, call pick_camera and answer the camera directly.
    Photo& take(const QImage& picture) {
        pick_camera();
        camera.take(picture);
        return *photos().back();
    }
    void open_view(Photo& note) { double_tap(centre_of(note.hit_area)); }
    static void save() {
        ASSERT_TRUE(write_drawing(plan()));
        // The panel is put away so that a note left by saving does not stand in the way of later
        // taps.
        Note_Panel::note_panel->hide();
    }
    static void reopen(const QString& name) { ASSERT_TRUE(load_drawing(name)); }
    // Gives the first record of the type, or an empty object. The text is cut at each opening
    // brace, which works as long as records hold no nested objects, no text with such a brace, and
    // nothing but white space after their end. The file has to exist.
    static QJsonObject record_of(const QString& file_name, Element_Type type) {
        const QString text = QString::fromUtf8(*Files::files->read(Folder::documents, file_name));
        for (const QString& part : text.split('{', Qt::SkipEmptyParts)) {
            const QJsonObject record = QJsonDocument::fromJson(('{' + part).toUtf8()).object();
            if (record["type"].toInt() == int(type))
                return record;
        }
        return {};
    }
};

TEST_F(Photo_Notes, ACapturePlacesTheNoteUnderTheScreenCentreAsOneUndoStep) {
    // The fractions put the middle of the stage between whole units of the drawing, so the test
    // sees that the note lands on the whole point that cut() gives.
    plan().set_position({300.5, 200.25});
    const QPoint centre = cut(plan().from_stage({512, 384}));
    Photo& note = take(test_picture({800, 600}));

    EXPECT_EQ(note.s->position(), QPointF(centre));
    EXPECT_EQ(note.e->position(), QPointF(centre + QPoint(102, 0)));
    EXPECT_TRUE(note.is_selected);
    EXPECT_EQ(app().current_mode, Mode::SELECT);
    EXPECT_TRUE(toolbar().select_button.is_down());
    // The icon is a tenth of the picture each way, 800 x 600 giving 80 x 60.
    EXPECT_EQ(note.icon_bm.size(), QSize(80, 60));
    EXPECT_TRUE(note.has_unsaved_media());

    // A press shows the icon until the pointer is lifted, in any mode.
    press(centre_of(note.hit_area));
    EXPECT_TRUE(note.icon.visible());
    release();
    EXPECT_FALSE(note.icon.visible());

    ASSERT_TRUE(plan().undo.undo());
    EXPECT_THAT(photos(), IsEmpty());
    ASSERT_TRUE(plan().undo.redo());
    ASSERT_EQ(photos().size(), 1);
    // The note is looked up again here, as the undo took the first one off the drawing.
    EXPECT_TRUE(photo().is_selected);
    EXPECT_THAT(plan().undo.kinds(), ElementsAre(Undo::TAKE_PHOTO));
}

TEST_F(Photo_Notes, OnARetinaScreenPhotoAndAudioNotesLandUnderTheMiddleOfTheScreen) {
    restart({"iPhone OS iPad3,1"}, {2048, 1536});
    // The stage is twice as large as on the default screen, so its middle is (1024, 768); a place
    // worked out for (512, 384) would fail below.
    ASSERT_EQ(app().root.scale_x(), 2);
    plan().set_position({300.5, 200.25});
    const QPointF middle = cut(plan().from_stage({1024, 768}));

    EXPECT_EQ(take(test_picture({80, 60})).s->position(), middle);

    tap(toolbar().camera_button);
    tap_text("Audio Annotation");
    tap(Audio_Panel::audio_panel->record_button);
    microphone.delivery(QByteArray(400, '\0'), 0);
    tap(Audio_Panel::audio_panel->done_button);
    ASSERT_EQ(plan().lines.size(), 2);
    EXPECT_EQ(plan().lines.back()->s->position(), middle);
}

TEST_F(Photo_Notes, CancellingOrFailingPlacesNothingAndMissingCamerasAreReported) {
    pick_camera();
    // Cancelling is the user's own choice and says nothing, so the three tries leave two notes:
    // the failure with its reason, and the empty picture.
    camera.finish(Captured::cancelled());
    pick_camera();
    camera.finish(Captured::failed("lens cap on"));
    pick_camera();
    camera.take({});
    EXPECT_THAT(photos(), IsEmpty());
    EXPECT_THAT(notes, ElementsAre("Camera Error : lens cap on", "Camera Error : the picture could not be read"));
    EXPECT_EQ(app().current_mode, Mode::SELECT);

    camera.is_present = false;
    pick_camera();
    // Having no camera object is the other way to lack a camera. The app is restarted to take up
    // the changed devices, and its list of notes begins afresh.
    devices.camera = nullptr;
    restart();
    pick_camera();
    EXPECT_THAT(notes, ElementsAre("Camera not found"));
    EXPECT_THAT(photos(), IsEmpty());
}

TEST_F(Photo_Notes, TheViewFitsThePictureAndSavesItToTheLibraryOnceAtItsOwnSize) {
    // A picture that fits the 1024 x 768 stage is shown at its own size. For a larger one the
    // tighter side is fitted and a tenth left free: 2000 x 1000 gets 0.4608 and is 921.6 wide, 500
    // x 1000 gets 0.6912 and is 691.2 high.
    for (const auto& [size, fit] : {std::pair(QSize(800, 600), 1.0),
                                    {QSize(2000, 1000), 1024 / 2000.0 * 0.9},
                                    {QSize(500, 1000), 768 / 1000.0 * 0.9}}) {
        restart();
        // The library belongs to the test and outlasts the restart, so the picture of the last
        // round has to be removed for the count of 1 to hold.
        picture_library.added.clear();
        const QImage picture = test_picture(size);
        Photo& note = take(picture);
        open_view(note);
        ASSERT_TRUE(view().shown());
        EXPECT_DOUBLE_EQ(view().fit(), fit);
        const QRectF shown(view().picture.to_stage({0, 0}),
                           view().picture.to_stage(QPointF(size.width(), size.height())));
        EXPECT_NEAR(shown.width(), size.width() * fit, 0.5);
        EXPECT_NEAR(shown.center().x(), 512, 0.5);
        EXPECT_NEAR(shown.center().y(), 384, 0.5);
        EXPECT_FALSE(Shelf::shelf->mouse_enabled);

        // The full picture is still in memory, so there is one to save and no original to load.
        EXPECT_TRUE(view().save_image_button.on_stage());
        EXPECT_FALSE(view().load_original_button.on_stage());
        tap(view().save_image_button);
        ASSERT_EQ(picture_library.added.size(), 1);
        EXPECT_TRUE(same_pixels(picture_library.added[0], picture));
        EXPECT_TRUE(note.is_saved_to_camera_roll);
        EXPECT_FALSE(view().save_image_button.on_stage());
        EXPECT_EQ(sounds.back(), Sounds::save);

        tap(view().done_button);
        EXPECT_FALSE(view().shown());
        EXPECT_TRUE(Shelf::shelf->mouse_enabled);
        open_view(note);
        // The button is off the stage by now; a tap at its place must neither add the picture a
        // second time nor bring a second note.
        tap(view().save_image_button);
        EXPECT_EQ(picture_library.added.size(), 1);
        EXPECT_THAT(notes, ElementsAre("Image saved to camera roll"));
    }
}

TEST_F(Photo_Notes, SaveImageReportsARefusingOrMissingLibrary) {
    picture_library.accepts = false;
    Photo& refused = take(test_picture({40, 30}));
    open_view(refused);
    tap(view().save_image_button);
    // The mark is set by a successful save alone, so a refused picture can be tried again.
    EXPECT_FALSE(refused.is_saved_to_camera_roll);
    tap(view().done_button);

    devices.pictures = nullptr;
    restart();
    Photo& unsupported = take(test_picture({40, 30}));
    open_view(unsupported);
    tap(view().save_image_button);
    EXPECT_THAT(notes, ElementsAre("Saving not supported on this device"));
}

TEST_F(Photo_Notes, SavingStoresThePictureOnceAndReadingBringsTheNoteBackAtOnceWithItsLock) {
    const QImage picture = test_picture({800, 600});
    Photo& note = take(picture);
    note.lock();
    plan().name = "site.velbrim";
    save();
    ASSERT_EQ(media_files().size(), 1);
    const QString stored = media_files()[0];
    // The media file is named after the note, with a number and an ending added.
    EXPECT_TRUE(stored.startsWith(note.name + "_0."));
    EXPECT_EQ(note.photo_file_name, stored);
    const auto media = Deflate::inflate(*Files::files->read(Folder::storage, stored));
    ASSERT_TRUE(media);
    EXPECT_TRUE(same_pixels(decode_picture(*media), picture));
    // The note already has its file, so a second save must not write another beside it.
    save();
    EXPECT_EQ(media_files(), QStringList{stored});
    EXPECT_EQ(record_of("site.velbrim", Element_Type::PHOTO)["photo_file_name"], stored);

    reopen("site.velbrim");
    ASSERT_EQ(photos().size(), 1); // there as soon as reading ends, not later
    Photo& read = photo();
    // Reading brings the icon and the file's name, not the picture itself, and there is nothing
    // unsaved about such a note.
    EXPECT_TRUE(read.from_file);
    EXPECT_TRUE(read.is_locked);
    EXPECT_EQ(read.icon_bm.size(), QSize(80, 60));
    EXPECT_EQ(read.s->position(), note.s->position());
    EXPECT_FALSE(read.has_unsaved_media());

    open_view(read);
    EXPECT_DOUBLE_EQ(view().fit(), 1);
    // The view keeps the size of the real picture and stretches the icon to it: 80 units wide
    // times 10 is 800.
    EXPECT_NEAR(view().picture.scale_x(), 10, 1e-9);
    EXPECT_TRUE(view().load_original_button.on_stage());
    EXPECT_FALSE(view().save_image_button.on_stage());
    tap(view().load_original_button);
    EXPECT_FALSE(read.from_file);
    EXPECT_TRUE(same_pixels(read.picture, picture));
    // Loading keeps the file name, so the save at the end finds the picture stored and adds no
    // file.
    EXPECT_EQ(read.photo_file_name, stored);
    EXPECT_TRUE(view().save_image_button.on_stage());
    EXPECT_FALSE(view().load_original_button.on_stage());
    tap(view().done_button);
    save();
    EXPECT_EQ(media_files(), QStringList{stored});
}

TEST_F(Photo_Notes, QuickSaveLeavesOutUnstoredNotesButKeepsThoseWrittenBefore) {
    Photo& first = take(test_picture({100, 100}));
    plan().name = "walk.velbrim";
    save();
    Photo& second = take(test_picture({120, 90}));
    // A quick save writes no media. The second note has no file that a record could name, so it is
    // left out and the drawing still counts as unsaved.
    ASSERT_TRUE(quick_save(plan()));
    EXPECT_EQ(media_files().size(), 1);
    EXPECT_TRUE(second.has_unsaved_media());
    EXPECT_FALSE(plan().saved);

    reopen("walk.velbrim");
    ASSERT_EQ(photos().size(), 1);
    EXPECT_EQ(photo().name, first.name);
    EXPECT_EQ(photo().photo_file_name, first.photo_file_name);
}

TEST_F(Photo_Notes, SavingWarnsOfUnstoredPhotosBeforeRecordingsAndOkWritesThemAll) {
    const auto save_as = [this](const QString& typed) {
        drawing_questions().save_drawing(plan());
        Filename_Input_Panel::filename_input_panel->input.set_text(typed);
        tap(Filename_Input_Panel::filename_input_panel->ok_button);
    };
    Choice_Panel& question = drawing_questions().choice_panel;
    auto& recording = plan().add<Audio>({0, 0}, {20, 0});
    recording.init_audio(QByteArray(400, '\0'));
    save_as("one");
    EXPECT_EQ(question.label.text(), "This drawing has 1 unsaved audio file.\nSaving may take some time.");
    // Cancelling comes after the name was given, so the drawing keeps the new name with its ending
    // although nothing was written.
    tap(question.cancel_button);
    EXPECT_EQ(plan().name, "one.velbrim");
    EXPECT_FALSE(plan().saved);
    EXPECT_THAT(media_files(), IsEmpty());

    take(test_picture({40, 30}));
    take(test_picture({40, 30}));
    save_as("two");
    // With photos and a recording both unstored, the question speaks of the photos alone, yet OK
    // stores all three files.
    EXPECT_EQ(question.label.text(), "This drawing has 2 unsaved photos.\nSaving may take some time.");
    tap(question.ok_button);
    EXPECT_EQ(media_files().size(), 3);
    EXPECT_TRUE(plan().saved);
    const QString text = QString::fromUtf8(*Files::files->read(Folder::documents, "two.velbrim"));
    EXPECT_EQ(text.count("\"photo_file_name\""), 2);
    EXPECT_EQ(text.count("\"audio_file_name\":\"Audio_"), 1);
}

TEST_F(Photo_Notes, CopiesShareTheMediaFileAndACopiedNoteIsDisplacedAndUndone) {
    Photo& note = take(test_picture({100, 100}));
    ASSERT_TRUE(clone_current_element(20));
    ASSERT_EQ(photos().size(), 2);
    Photo& copy = photo(1);
    EXPECT_EQ(copy.s->position(), note.s->position() + QPointF(20, 20));
    EXPECT_TRUE(copy.is_selected);
    // Copying stores the original's picture first, so that both notes can name the same file; a
    // copy made before that would have no file to share.
    EXPECT_FALSE(note.photo_file_name.isNull());
    EXPECT_EQ(copy.photo_file_name, note.photo_file_name);
    EXPECT_EQ(plan().undo.kinds().back(), Undo::COPY);
    ASSERT_TRUE(plan().undo.undo());
    EXPECT_EQ(photos().size(), 1);

    Photo& unstored = take(test_picture({100, 100}));
    // The copy becomes the current drawing, so the source is held by reference before the call.
    Drawing& source = plan();
    ASSERT_TRUE(clone_drawing(source));
    ASSERT_EQ(photos().size(), 2);
    EXPECT_EQ(photo(1).photo_file_name, unstored.photo_file_name);
    // One file for each picture taken; neither the copied note nor the copied drawing added any.
    EXPECT_EQ(media_files().size(), 2);
}

TEST_F(Photo_Notes, ACopyOfADrawingRefusedForTooManyOpenStoresNoMedia) {
    Photo& note = take(test_picture({100, 100}));
    Drawing& source = plan();
    while (!open_drawings().full())
        open_drawings().new_drawing();
    EXPECT_FALSE(clone_drawing(source));
    EXPECT_THAT(notes, ElementsAre("You can have a maximum of 20 drawings"));
    // The limit has to be checked before anything is stored, or a refused copy would leave a media
    // file behind.
    EXPECT_TRUE(note.has_unsaved_media());
    EXPECT_THAT(media_files(), IsEmpty());
}

TEST_F(Photo_Notes, AMediaFileThatCannotBeWrittenFailsTheSaveAndTheNoteStaysUnstored) {
    ASSERT_TRUE(QDir(locations().storage).removeRecursively());
    ASSERT_TRUE(QFile(locations().storage).open(QIODevice::WriteOnly)); // a file where the folder should be
    Photo& note = take(test_picture({100, 100}));
    plan().name = "blocked.velbrim";
    EXPECT_FALSE(write_drawing(plan()));
    EXPECT_TRUE(note.has_unsaved_media());
    EXPECT_FALSE(plan().saved);
    // The media comes before the drawing's file, so no file is written whose record would name a
    // picture that is not there.
    EXPECT_FALSE(Files::files->exists(Folder::documents, "blocked.velbrim"));
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].startsWith("A photo or recording could not be stored"));
    // A copy stores the media too, and fails for the same reason without leaving a second note.
    EXPECT_FALSE(clone_current_element(20));
    EXPECT_EQ(photos().size(), 1);
}

TEST_F(Photo_Notes, IconsAndMediaOnlyReadAsPngAndNamesLeavingTheFolderReachNothing) {
    Photo& note = take(test_picture({100, 100}));
    plan().name = "base.velbrim";
    save();
    // A record from a good save serves as the pattern; the cases below change its icon and media
    // name and leave the rest, so a refusal can be laid to those two.
    QJsonObject record = record_of("base.velbrim", Element_Type::PHOTO);
    const auto load_with = [&](const QJsonValue& icon, const QString& media_name) {
        QJsonObject changed = record;
        changed["icon_arr"] = icon;
        changed["photo_file_name"] = media_name;
        notes.clear();
        ASSERT_TRUE(load_remote_drawing("damaged.velbrim", QJsonDocument(changed).toJson(QJsonDocument::Compact)));
    };
    const auto open_with = [&](const QJsonValue& icon, const QString& media_name) {
        load_with(icon, media_name);
        ASSERT_EQ(photos().size(), 1);
        open_view(photo());
        ASSERT_TRUE(view().shown());
        ASSERT_TRUE(view().load_original_button.on_stage());
        tap(view().load_original_button);
    };

    // An icon that is no readable PNG damages its record, however well another decoder could read it.
    const QByteArray png = encode_picture(test_picture({40, 30}));
    // One PNG lacks its last 20 bytes; the other is whole but trails 200 KiB of zeros, which
    // decoders commonly ignore, so its length has to be what refuses it.
    QByteArray cut_short = png, longer_than_its_header_allows = png;
    cut_short.chop(20);
    longer_than_its_header_allows.append(QByteArray(200 * 1024, '\0'));
    for (const QJsonArray& icon : {QJsonArray{1, 2, 3}, icon_array(ico_around(png)), icon_array(SVG),
                                   icon_array(cut_short), icon_array(longer_than_its_header_allows)}) {
        load_with(icon, note.photo_file_name);
        EXPECT_THAT(photos(), IsEmpty());
        EXPECT_THAT(notes, ElementsAre("1 damaged record was skipped in\ndamaged.velbrim"));
        Note_Panel::note_panel->hide();
    }
    // The same PNG unchanged is accepted, which shows that the refusals above came from the
    // changes.
    load_with(icon_array(png), note.photo_file_name);
    ASSERT_EQ(photos().size(), 1);
    EXPECT_EQ(photo().icon_bm.size(), QSize(40, 30));
    EXPECT_THAT(notes, IsEmpty());

    // A media file that does not inflate, or does not decode as a PNG, says so and leaves the icon.
    for (const QByteArray& content : {QByteArray("not deflate"), Deflate::compress("not a picture"),
                                      Deflate::compress(ico_around(png)), Deflate::compress(SVG)}) {
        ASSERT_TRUE(Files::files->write(Folder::storage, "bad", content));
        open_with(record["icon_arr"], "bad");
        EXPECT_TRUE(photo().from_file);
        // This is the icon of the record itself, a tenth of the 100 x 100 picture; a failed load
        // must not replace it.
        EXPECT_EQ(photo().icon_bm.size(), QSize(10, 10));
        EXPECT_THAT(notes, ElementsAre("The photo could not be read:\nbad"));
        Note_Panel::note_panel->hide();
        tap(view().done_button);
    }

    // A good picture outside the folder is not reached by a name that climbs out of it.
    ASSERT_TRUE(
        Files::files->write(Folder::documents, "outside", *Files::files->read(Folder::storage, note.photo_file_name)));
    open_with(record["icon_arr"], "../documents/outside");
    EXPECT_TRUE(photo().from_file);
    EXPECT_THAT(notes, ElementsAre("The full photo is missing:\n../documents/outside"));
    Note_Panel::note_panel->hide();
    tap(view().done_button);

    // A media file that is gone, or a folder in its place, is said too.
    ASSERT_TRUE(QDir().mkpath(locations().storage + "/folder"));
    // Here `note` is the expected message and hides the photo of that name above. A folder exists
    // but gives no bytes, so it is unreadable, not missing.
    for (const auto& [name, note] : {std::pair<QString, QString>{"gone", "The full photo is missing:\ngone"},
                                     {"folder", "The photo could not be read:\nfolder"}}) {
        notes.clear();
        open_with(record["icon_arr"], name);
        EXPECT_TRUE(photo().from_file);
        EXPECT_THAT(notes, ElementsAre(note));
        Note_Panel::note_panel->hide();
        tap(view().done_button);
    }
}

TEST_F(Photo_Notes, ThePdfPageDrawsPicturesWithoutSmoothing) {
    Photo& note = take(test_picture({1280, 960}));
    // The icon is normally hidden, and has to be showing for the page to draw it.
    note.show_icon(true);
    picture_library.next_pick = test_picture({1023, 767});
    Image_Selector::image_selector->show_images();
    const QImage pdf = Page_Image::pdf_page(plan());
    const auto rendered = [&](Node::Pictures pictures) {
        // The format and size match the page's, as images that differ in either would not compare
        // equal whatever their pixels.
        QImage image(pdf.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        // The drawing's origin lies at the middle of the page.
        painter.translate(prefs().PAGE_WIDTH / 2, prefs().PAGE_HEIGHT / 2);
        plan().render(painter, pictures);
        return image;
    };
    EXPECT_TRUE(pdf == rendered(Node::Pictures::plain));
    // If both ways gave the same pixels, the check above would hold without telling which one the
    // page used.
    EXPECT_FALSE(pdf == rendered(Node::Pictures::smoothed)) << "the pictures were drawn at whole pixels";
}

TEST_F(Photo_Notes, ALibraryPictureLiesBehindThePageAndIsNoElement) {
    picture_library.next_pick = test_picture({1024, 768});
    Image_Selector::image_selector->show_images();
    const std::vector<Node*> layers = plan().children();
    ASSERT_FALSE(layers.empty());
    // The first child is painted first and so lies behind the others.
    const auto* placed = dynamic_cast<Bitmap*>(layers.front());
    ASSERT_TRUE(placed);
    EXPECT_DOUBLE_EQ(placed->scale_x(), 2);
    // At scale 2 the picture measures 2048 x 1536, so this corner centres it on the drawing's
    // origin.
    EXPECT_EQ(placed->position(), QPointF(-1024, -768));
    EXPECT_THAT(plan().lines, IsEmpty());
    EXPECT_THAT(plan().undo.kinds(), IsEmpty());

    // Without a picture the choice counts as cancelled, and the one placed before stays where it
    // is.
    picture_library.next_pick.reset();
    Image_Selector::image_selector->show_images();
    EXPECT_EQ(plan().children().size(), layers.size());
    devices.pictures = nullptr;
    restart();
    Image_Selector::image_selector->show_images();
    EXPECT_THAT(notes, ElementsAre("Camera roll not supported on this device."));
}

} // namespace
