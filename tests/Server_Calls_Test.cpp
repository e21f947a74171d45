#include "Actions/Drawing_Files.h"
#include "Actions/Record_Reader.h"
#include "Actions/export/URLRequestWrapper.h"
#include "Data/Open_Drawings.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Interface/manager/Load_File_Prefs.h"
#include "Interface/prefs/Standard_Setup.h"
#include "support/Running_App.h"

#include <QDir>
#include <QFile>
#include <ranges>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Expected both for a list that cannot be understood and for a list request that fails in
// transport; a security refusal has a note of its own.
const QString IO_ERROR = "IO Error\nCheck your internet connection and try again";
// Shown at the tap on REMOTE, before the server has answered, so it comes first in the notes even
// when the list then fails.
const QString REMOTE_NOTE = "Saving to a remote server is no longer supported.\nPlease remove all your files from the "
                            "remote server.\nAll drawing on the servers will be deleted on January 1, 2014.";

/// The file screen, opened from the drawing manager.
struct File_Screen : Running_App {
    void open_file_screen() {
        tap(toolbar().prefs_button);
        tap_text("LOAD");
    }
    // Names the rows that exist as nodes at the moment, which for a long list is only the part
    // near the view. The cast holds as long as the shelf has no children but thumbnails.
    static QStringList rows() {
        QStringList names;
        for (const Node* row : Load_File_Prefs::load_file_prefs->filename_container.thumbnail_shelf.children())
            names << static_cast<const Load_Drawing_Thumbnail*>(row)->name();
        return names;
    }
    // Empty when no row is selected. The selection is kept by name, so it can name a row that is
    // scrolled out of view and has no node.
    static QString selected() {
        return Load_File_Prefs::load_file_prefs->filename_container.current_selected_drawing();
    }
    static Drawing& current() { return *Drawing::current_drawing; }
    // Needs the file screen open with a row selected, or the panel does not come up. The text goes
    // in without an extension: "house" ends up as "house.velbrim".
    void rename_to(const QString& text) {
        tap_text("RENAME");
        Filename_Input_Panel::filename_input_panel->input.set_text(text);
        tap(Filename_Input_Panel::filename_input_panel->ok_button);
    }
};

/// The stand-in, as a build without a server has it.
struct Stand_In : File_Screen {
    Stand_In() { use_stand_in(); }
};

// One pass through list, rename, delete and load, each step working on what the one before left in
// the folder.
TEST_F(Stand_In, ServesTheServerFilesFromPrivateStorage) {
    // Each file holds its own name as contents, which is no drawing record. The text file is there
    // to be left out of the rows while staying in the folder.
    for (const char* name : {"plan.velbrim", "b.velbrim", "notes.txt"})
        ASSERT_TRUE(Files::files->write(Folder::server_files, name, name));
    open_file_screen();
    tap_text("REMOTE");
    EXPECT_THAT(notes, ElementsAre(REMOTE_NOTE));
    tap_text("OK");
    wait(0ms);
    EXPECT_THAT(rows(), ElementsAre("b.velbrim", "plan.velbrim"));

    tap_text("plan.velbrim");
    rename_to("house");
    tap_text("b.velbrim");
    tap_text("DELETE");
    wait(0ms);
    // The folder still has the text file and the rows do not: the filter is in what is shown, not
    // in what is stored.
    EXPECT_THAT(Files::files->list(Folder::server_files), ElementsAre("house.velbrim", "notes.txt"));
    EXPECT_THAT(rows(), ElementsAre("house.velbrim"));

    tap_text("house.velbrim");
    tap_text("LOAD");
    // The mode changes at the tap itself, before the wait that brings the file in.
    EXPECT_EQ(app().current_mode, Mode::SELECT);
    wait(0ms);
    EXPECT_EQ(current().name, "house.velbrim");
    // The drawing open from the start and the loaded one.
    EXPECT_EQ(open_drawings().drawings().size(), 2);
    EXPECT_THAT(Files::files->list(Folder::documents), IsEmpty()) << "nothing is saved by loading";

    // One byte over the limit, the smallest file that must be refused.
    ASSERT_TRUE(Files::files->write(Folder::server_files, "huge.velbrim", QByteArray(File_Limits::BYTES + 1, ' ')));
    tap_text("OK");
    open_file_screen();
    tap_text("REMOTE");
    tap_text("OK");
    wait(0ms);
    tap_text("huge.velbrim");
    tap_text("LOAD");
    wait(0ms);
    EXPECT_EQ(notes.back(), "The file is too large to open:\nhuge.velbrim");
    EXPECT_EQ(open_drawings().drawings().size(), 2);
}

/// The upload of an export, as the export flow builds it.
Web_Request upload(const QByteArray& name, const QByteArray& bytes) {
    // The format is PNG whatever the name says, so an extension such as .pdf in the stored name
    // can only come from the name itself.
    return URLRequestWrapper(bytes, QString::fromUtf8(name), Export_Format::PNG, "a@b",
                             URLRequestWrapper::draw_boundary())
        .request();
}

/// "completed: " and the body, or how it failed.
std::optional<QString> send(const Web_Request& request) {
    // Shared with the callbacks, which copy the pointer, so a late answer still has somewhere to
    // write after this function has returned. Empty means no answer yet.
    auto outcome = std::make_shared<std::optional<QString>>();
    Web::web->send(request, {.completed = [=](const QByteArray& body) { *outcome = "completed: " + body; },
                             .transport_failure = [=] { *outcome = "transport failure"; },
                             .security_refusal = [=] { *outcome = "security refusal"; },
                             .oversized = [=] { *outcome = "oversized"; },
                             .not_stored = [=](const QString& reason) { *outcome = "not stored: " + reason; }});
    // An answer inside the call would reach callers that are not ready for it, so none may come
    // before the clock turns.
    EXPECT_EQ(*outcome, std::nullopt) << "answered within the request";
    Clock::clock->advance(0ms);
    // Still empty if nothing was answered, which equals none of the expected strings, so the
    // caller's check fails.
    return *outcome;
}

TEST_F(Stand_In, StoresEachUploadByteForByteUnderANewName) {
    // Holds a zero byte, line breaks and dashes like those around the parts of a multipart body,
    // to catch a parser that splits at them. The length is given because the constructor would
    // otherwise stop at the zero byte.
    const QByteArray picture("\x89PNG\r\n\x1a\n\0--abc\r\n--\r\n\r\n", 21);
    // The order matters: the first three share a name, so the second and third become (2) and (3).
    // Empty contents and a lone line break are stored as they are, and slashes become underscores,
    // which keeps "../up/" inside the folder.
    const std::tuple<QByteArray, QByteArray, QString> cases[] = {
        {"a@b.png", picture, "a@b.png"},
        {"a@b.png", "", "a@b (2).png"},
        {"a@b.png", "\r\n", "a@b (3).png"},
        {"../up/a@b.dxf", "0\r\nEOF", ".._up_a@b.dxf"},
        {"\xc3\xa4@b.pdf", "%PDF", QString::fromUtf8("\xc3\xa4@b.pdf")},
    };
    for (const auto& [name, bytes, stored] : cases) {
        SCOPED_TRACE(stored.toStdString());
        EXPECT_EQ(send(upload(name, bytes)), "completed: " + stored);
        EXPECT_EQ(Files::files->read(Folder::exports, stored), bytes);
    }
    EXPECT_EQ(Files::files->list(Folder::exports).size(), 5);
    EXPECT_THAT(Files::files->list(Folder::documents), IsEmpty());
    // The folder is opened once for each stored upload; the failures below must leave this count
    // at 5.
    ASSERT_EQ(opened.size(), 5);
    EXPECT_EQ(opened.back(), QUrl::fromLocalFile(locations().documents + "/Exports"));

    // With its last two bytes gone the body has no complete end, so it must be reported as failed
    // and not stored in part.
    Web_Request torn = upload("c@d.png", "x");
    torn.body.chop(2);
    EXPECT_EQ(send(torn), "transport failure");
    Web_Request unknown;
    unknown.path = "/uploads/no_such.php";
    EXPECT_EQ(send(unknown), "transport failure");
    // A file where the folder should be: nothing can be stored, and that is said, and is no success.
    ASSERT_TRUE(QDir(locations().documents + "/Exports").removeRecursively());
    ASSERT_TRUE(Files::files->write(Folder::documents, "Exports", "in the way"));
    EXPECT_EQ(send(upload("c@d.png", "x")),
              "not stored: No folder can be made at " + locations().documents + "/Exports");
    EXPECT_EQ(opened.size(), 5);
}

TEST_F(Stand_In, AnUploadSkipsEveryNameTakenAndNeverWritesThroughALink) {
    const QString folder = locations().documents + "/Exports", outside = locations().documents + "/outside.png";
    // Three ways for a name to be taken: a folder, a link to nothing and a link to a real file.
    // The upload must pass (2) and (3) and land on (4).
    ASSERT_TRUE(QDir().mkpath(folder + "/a@b.png"));
    // QFile::exists answers false for a link whose target is missing, so a check by that alone
    // would take this name as free and create the file outside.
    ASSERT_TRUE(QFile::link(outside, folder + "/a@b (2).png")) << "a link that leads nowhere yet";
    ASSERT_TRUE(Files::files->write(Folder::documents, "kept.png", "kept"));
    ASSERT_TRUE(QFile::link(locations().documents + "/kept.png", folder + "/a@b (3).png"));

    EXPECT_EQ(send(upload("a@b.png", "new")), "completed: a@b (4).png");
    EXPECT_EQ(Files::files->read(Folder::exports, "a@b (4).png"), "new");
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(Files::files->read(Folder::documents, "kept.png"), "kept");

    // A name longer than a folder takes is cut at a whole character, keeping its number and extension.
    const QByteArray long_name = QString(260, QChar(0x20AC)).toUtf8() + "@b.pdf";
    // A name may take 255 bytes on common file systems, and this character takes 3 in UTF-8. 83 of
    // them and ".pdf" make 249 + 4 = 253, and one more would make 256. With " (2).pdf", 8 bytes,
    // only 82 fit: 246 + 8 = 254.
    const QString fitting = QString(83, QChar(0x20AC)) + ".pdf", second = QString(82, QChar(0x20AC)) + " (2).pdf";
    EXPECT_EQ(send(upload(long_name, "1")), "completed: " + fitting);
    EXPECT_EQ(send(upload(long_name, "2")), "completed: " + second);
    EXPECT_EQ(Files::files->read(Folder::exports, second), "2");
}

TEST_F(Stand_In, DropsStatisticsAndOpensTheBundledInstructions) {
    Web_Request statistics;
    statistics.path = "/uploads/log_stats_1.8.4.php";
    statistics.add_query("UID", "D_0").add_query("STRING", "APP_STARTED, 2");
    // Statistics count as delivered with an empty body, so the app sees no failure and shows no
    // note.
    EXPECT_EQ(send(statistics), "completed: ");

    Web::web->open_store_page();
    EXPECT_THAT(opened, IsEmpty()) << "no store address";
    tap(toolbar().prefs_button);
    tap_text("INSTRUCTIONS");
    ASSERT_EQ(opened.size(), 1);
    QFile page(opened[0].toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("Double-tap an end point"));
    EXPECT_EQ(app().current_mode, Mode::ATTRIBUTE_EDIT) << "the preferences stay";

    EXPECT_THAT(notes, IsEmpty());

    // A desktop with no program for a page says so, with the address.
    desktop_opens = false;
    // The page is the same as before, so the first address opened still gives the path that the
    // note must name.
    tap_text("INSTRUCTIONS");
    EXPECT_THAT(notes, ElementsAre("No program on this desktop could open\n" + opened[0].toLocalFile()));
    use_stand_in(QUrl("https://store.example/review"));
    Web::web->open_store_page();
    EXPECT_THAT(notes, ElementsAre("No program on this desktop could open\nhttps://store.example/review"));
}

/// The file screen against a server whose answers the test chooses.
struct Remote_Files : File_Screen {
    using Call = Scripted_Web::Call;

    // Each test of this fixture begins on the file screen, with no list asked for yet.
    Remote_Files() { open_file_screen(); }

    /// The latest call, statistics aside.
    Call& last() {
        for (Call& call : web.calls | std::views::reverse)
            if (call.request.path != "/uploads/log_stats_1.8.4.php")
                return call;
        throw std::logic_error("no call");
    }
    // In the order sent, so the front is the oldest and the back the newest.
    std::vector<Call*> waiting() {
        std::vector<Call*> found;
        for (Call& call : web.calls)
            if (call.request.path != "/uploads/log_stats_1.8.4.php" && !answered_.contains(&call))
                found.push_back(&call);
        return found;
    }
    // Decoded in full, so that names with spaces, commas or umlauts compare as typed.
    static QString value(const Call& call, const QString& key) {
        return call.request.query.queryItemValue(key, QUrl::FullyDecoded);
    }
    /// Each answers the oldest call still waiting.
    void complete(const QByteArray& body) { Scripted_Web::complete(take(), body); }
    void fail() { Scripted_Web::fail(take()); }
    void refuse() { Scripted_Web::refuse(take()); }
    void overflow() { Scripted_Web::overflow(take()); }

    // Asks for the list and answers that very request. It takes the newest call and marks it by
    // hand, since complete() would take the oldest, which may be a load still left waiting on
    // purpose.
    void show_remote(const QByteArray& list) {
        tap_text("REMOTE");
        tap_text("OK");
        ASSERT_EQ(last().request.path, "/uploads/get_files_1.8.4.php");
        EXPECT_EQ(value(last(), "UID"), prefs().UID);
        answered_.insert(&last());
        Scripted_Web::complete(last(), list);
    }
    // Empty when nothing waits, so after an answer it tells whether the app has sent a further
    // request.
    QString last_path() { return waiting().empty() ? QString() : waiting().back()->request.path; }

private:
    // Throws if nothing waits, so a test that expects a request the app never sent stops here.
    Call& take() {
        Call& call = *waiting().at(0);
        answered_.insert(&call);
        return call;
    }

    // Calls are known by their address, which relies on web.calls leaving its elements in place as
    // it grows.
    std::set<const Call*> answered_;
};

TEST_F(Remote_Files, ListsOnlyAListOfTheKnownForm) {
    // An entry may be a string or an object with a name. Names without the drawing extension are
    // dropped quietly, the bare "velbrim" among them, and unknown keys are ignored.
    show_remote(R"({"FILES": ["a.velbrim", {"name": "b.velbrim", "size": 3}, "c.velsym", "velbrim"], "X": 1})");
    EXPECT_THAT(rows(), ElementsAre("a.velbrim", "b.velbrim"));
    EXPECT_THAT(notes, ElementsAre(REMOTE_NOTE));

    // Unlike a foreign extension, an entry of the wrong type spoils the whole list: ["a.velbrim",
    // 5] shows nothing of itself, and the earlier rows stay.
    for (const char* malformed : {"<html>", "{}", R"({"FILES": 3})", R"({"FILES": ["a.velbrim", 5])",
                                  R"({"FILES": [{"title": "a.velbrim"}]})", R"(["a.velbrim"])"}) {
        SCOPED_TRACE(malformed);
        notes.clear();
        show_remote(malformed);
        EXPECT_THAT(notes, ElementsAre(REMOTE_NOTE, IO_ERROR));
        EXPECT_THAT(rows(), ElementsAre("a.velbrim", "b.velbrim"));
    }
    tap_text("REMOTE");
    fail();
    EXPECT_EQ(notes.back(), IO_ERROR);
    tap_text("OK");
    tap_text("REMOTE");
    refuse();
    EXPECT_EQ(notes.back(), "onSecurityError @ get_data");
    tap_text("OK");
    // False in place of the array stands for an empty list: it clears the rows, where the
    // malformed answers above left them.
    show_remote(R"({"FILES": false})");
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(Remote_Files, ARowActsOnlyOnTheListItCameFrom) {
    ASSERT_TRUE(Files::files->write(Folder::documents, "here.velbrim", {}));
    tap_text("LOCAL");
    tap_text("REMOTE");
    tap_text("OK");
    tap_text("LOCAL");
    // Arrives after the user has gone back to LOCAL.
    complete(R"({"FILES": ["there.velbrim"]})");
    EXPECT_THAT(rows(), ElementsAre("here.velbrim")) << "a late server list is dropped";

    tap_text("here.velbrim");
    tap_text("REMOTE");
    tap_text("OK");
    fail();
    tap_text("OK");
    // The remote list failed, so the local rows and their selection are still on the screen while
    // REMOTE is chosen. Acting on them now would apply a local name to the server, so the three
    // plates must do nothing.
    EXPECT_EQ(selected(), "here.velbrim");
    const std::size_t calls = web.calls.size();
    for (const char* plate : {"DELETE", "RENAME", "LOAD"})
        tap_text(plate);
    EXPECT_EQ(web.calls.size(), calls);
    EXPECT_FALSE(Filename_Input_Panel::filename_input_panel->shown());
    EXPECT_TRUE(Files::files->exists(Folder::documents, "here.velbrim"));
    EXPECT_EQ(open_drawings().drawings().size(), 1);
}

TEST_F(Remote_Files, ALongListMakesRowsOnlyForWhatIsInView) {
    const int count = 100'000;
    // Padded to six digits, so that the order of the text is the order of the numbers and rows can
    // be compared as strings: 12 gives "plan 000012.velbrim".
    const auto name = [](int index) { return QString("plan %1.velbrim").arg(index, 6, 10, QChar('0')); };
    QStringList names;
    for (int index = 0; index < count; ++index)
        names << '"' + name(index) + '"';
    show_remote(R"({"FILES": [)" + names.join(',').toUtf8() + "]}");
    Node& shelf = Load_File_Prefs::load_file_prefs->filename_container.thumbnail_shelf;
    // Checks that the rows made reach from first to last or beyond, yet number at most 15. A row
    // is 50 high and the view 485, so 9.7 rows fit and ten are at least partly in view.
    const auto shown_from = [&](int first, int last) {
        const QStringList shown = rows();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_LE(shown.size(), 15) << "a screenful and a few more";
        EXPECT_LE(shown.front(), name(first));
        EXPECT_GE(shown.back(), name(last));
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << "in the order of the list";
    };
    shown_from(0, 9);

    // 400 up at 50 a row is 8 rows, so row 8 is now at the top.
    drag({500, 450}, {500, 50}); // eight rows up
    shown_from(8, 17);
    tap_text(name(12));
    EXPECT_EQ(selected(), name(12));
    // Puts row 60,000 at the top in one jump; the wait lets the rows for the new place be made.
    shelf.set_position({0, -50.0 * 60'000});
    wait(0ms);
    shown_from(60'000, 60'009);
    EXPECT_EQ(selected(), name(12)) << "out of view, still selected";
    shelf.set_position({0, -50.0 * 4});
    wait(0ms);
    // A pixel of the row's background, at half its height and far to the right. Rows 11 and 13
    // serve as the unselected neighbours of 12.
    const auto face = [&](int index) { return pixel(find_text(name(index))->parent()->to_stage({930, 25})); };
    EXPECT_NE(face(12), face(13)) << "back in view, drawn selected";
    EXPECT_EQ(face(11), face(13));

    shelf.set_position({0, -50.0 * 60'000});
    wait(0ms);
    drag({500, 50}, {500, 450});
    EXPECT_EQ(shelf.y(), -50.0 * 59'992);
    shown_from(59'992, 60'001);
    drag({500, 450}, {500, -10'000'000});
    // 50 × 100,000 - 485 = 4,999,515: the last row ends at the lower edge of the view. The top is
    // then at row 99,990.3, so the last ten rows are in view.
    EXPECT_EQ(shelf.y(), -(50.0 * count - 485)) << "dragged as far as the end, and no further";
    shown_from(count - 10, count - 1);

    tap_text("CANCEL");
    EXPECT_THAT(rows(), IsEmpty()) << "the list lets its names go when it leaves the screen";
    EXPECT_EQ(selected(), "");
}

TEST_F(Remote_Files, LoadOpensTheNameAskedFor) {
    show_remote(R"({"FILES": ["a.velbrim", "b.velbrim", "../escape.velbrim"]})");
    tap_text("a.velbrim");
    tap_text("LOAD");
    ASSERT_EQ(last_path(), "/uploads/load_file_1.8.4.php");
    EXPECT_EQ(value(last(), "FILE"), "a.velbrim");
    EXPECT_EQ(value(last(), "UID"), prefs().UID);
    open_file_screen();
    show_remote(R"({"FILES": ["a.velbrim", "b.velbrim", "../escape.velbrim"]})");
    tap_text("b.velbrim");
    // Answers the load of a.velbrim, the oldest call waiting, while b.velbrim is selected. The
    // drawing must take the name that was asked for, not the one selected now. An empty body opens
    // as an empty drawing.
    complete("");
    EXPECT_EQ(current().name, "a.velbrim");
    EXPECT_TRUE(current().lines.empty());

    tap_text("../escape.velbrim");
    tap_text("LOAD");
    complete("");
    EXPECT_EQ(current().name, "../escape.velbrim");
    // The drawing keeps the name the server gave, and it is the writing that refuses it, so
    // nothing lands outside the documents folder.
    EXPECT_FALSE(write_drawing(current())) << "a name from the server is no path";
    EXPECT_FALSE(QFile::exists(locations().documents + "/../escape.velbrim"));
    tap_text("OK");

    for (const bool refused : {false, true}) {
        open_file_screen();
        show_remote(R"({"FILES": ["a.velbrim"]})");
        tap_text("a.velbrim");
        tap_text("LOAD");
        refused ? refuse() : fail();
        EXPECT_EQ(notes.back(),
                  refused ? "onSecurityError @ Remote_File_Operations" : "ioErrorHandler @ Remote_File_Operations");
        tap_text("OK");
    }
    // The first drawing, a.velbrim and ../escape.velbrim; the failed and the refused load add
    // none.
    EXPECT_EQ(open_drawings().drawings().size(), 3);
}

TEST_F(Remote_Files, AFileOrListBeyondTheFileLimitsIsRefusedAndSaysSo) {
    const QString list_too_large = "The list of files on the server is too large to show.";
    show_remote(R"({"FILES": ["a.velbrim"]})");
    EXPECT_EQ(last().request.max_reply_bytes, File_Limits::BYTES);
    // The repeated entries and the last one make one more than the limit on records, so the list
    // is refused for its count.
    show_remote(R"({"FILES": [)" + QByteArray(R"("b.velbrim",)").repeated(File_Limits::RECORDS) + "\"c.velbrim\"]}");
    EXPECT_EQ(notes.back(), list_too_large);
    tap_text("OK");
    tap_text("REMOTE");
    // The reply goes past the byte limit this time, and the user is told the same as for too many
    // entries.
    overflow();
    EXPECT_EQ(notes.back(), list_too_large);
    tap_text("OK");
    EXPECT_THAT(rows(), ElementsAre("a.velbrim"));

    const std::size_t open_before = open_drawings().drawings().size();
    // Compared by address at the end: a refused load must leave the very same drawing current, not
    // a copy or a new one.
    Drawing* const before = &current();
    tap_text("a.velbrim");
    tap_text("LOAD");
    EXPECT_EQ(last().request.max_reply_bytes, File_Limits::BYTES);
    overflow();
    EXPECT_EQ(notes.back(), "The file is too large to open:\na.velbrim");
    tap_text("OK");
    open_file_screen();
    show_remote(R"({"FILES": ["a.velbrim"]})");
    tap_text("a.velbrim");
    tap_text("LOAD");
    // One record too many. The note speaks of the drawing here and of the file above, which tells
    // the record limit from the byte limit.
    complete(QByteArray(R"({"type":1})").repeated(File_Limits::RECORDS + 1));
    EXPECT_EQ(notes.back(), "The drawing is too large to open:\na.velbrim");
    EXPECT_EQ(open_drawings().drawings().size(), open_before);
    EXPECT_EQ(&current(), before);
}

TEST_F(Remote_Files, DeleteAndRenameFetchTheListAgainOnceAnswered) {
    show_remote(R"({"FILES": ["a.velbrim", "b.velbrim"]})");
    tap_text("a.velbrim");
    tap_text("DELETE");
    ASSERT_EQ(last_path(), "/uploads/delete_file_1.8.4.php");
    EXPECT_EQ(value(last(), "FILE"), "a.velbrim");
    // Any completed answer to a delete leads to a new list, whatever its body says, so the rows
    // show what the server really has: here a.velbrim is still there.
    complete("no such file");
    ASSERT_EQ(last_path(), "/uploads/get_files_1.8.4.php");
    complete(R"({"FILES": ["a.velbrim", "b.velbrim"]})");

    tap_text("b.velbrim");
    // Refused on the spot: the check below finds no request waiting.
    for (const char* refused : {"", "x/y"}) {
        rename_to(refused);
        EXPECT_EQ(notes.back(), "A file name cannot be empty or hold a slash.\nThe file was not renamed.");
        tap_text("OK");
    }
    EXPECT_THAT(waiting(), IsEmpty());
    rename_to("Plan ä, 1");
    ASSERT_EQ(last_path(), "/uploads/rename_file_1.8.4.php");
    EXPECT_EQ(value(last(), "OLD_NAME"), "b.velbrim");
    EXPECT_EQ(value(last(), "NEW_NAME"), "Plan ä, 1.velbrim");
    fail();
    EXPECT_EQ(notes.back(), "ioErrorHandler @ Remote_File_Operations");
    EXPECT_THAT(waiting(), IsEmpty()) << "a failed rename leaves the list as it was";
    EXPECT_THAT(rows(), ElementsAre("a.velbrim", "b.velbrim"));
}

TEST_F(File_Screen, AFailedLocalRenameIsTold) {
    ASSERT_TRUE(Files::files->write(Folder::documents, "a.velbrim", "a"));
    // A folder with something in it under the target name, which a rename of a file cannot
    // replace.
    ASSERT_TRUE(QDir(locations().documents).mkpath("b.velbrim/inside"));
    open_file_screen();
    tap_text("a.velbrim");
    rename_to("b");
    EXPECT_THAT(notes, ElementsAre("Could not rename\na.velbrim"));
    // The failed rename must leave the file under its old name with its contents.
    EXPECT_EQ(Files::files->read(Folder::documents, "a.velbrim"), "a");
}

} // namespace
