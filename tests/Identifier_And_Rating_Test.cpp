/*
 * Restarts the whole app on one storage folder and checks what carries from run to run: the
 * install identifier, the count of starts and the marker that stops the rating prompt. Each is a
 * small JSON file with a "value" member, which the tests write or wipe before a start and read
 * back after it. The statistics lines show which count a run reached. A first start stores 0 but
 * holds 1 in memory; later ones take the stored count plus one.
 */
#include "Interface/Rate.h"
#include "Interface/prefs/Standard_Setup.h"
#include "support/Running_App.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Undefined also comes back for bytes that are no JSON object or have no "value", so a comparison
// with an expected value fails instead of crashing.
QJsonValue stored(const QString& file) {
    const auto bytes = Files::files->read(Folder::storage, file);
    return bytes ? QJsonDocument::fromJson(*bytes).object().value("value") : QJsonValue(QJsonValue::Undefined);
}

void store(const QString& file, const QByteArray& bytes) {
    ASSERT_TRUE(Files::files->write(Folder::storage, file, bytes));
}

/// Each run's statistics lines reach a scripted server.
struct Installed : Running_App {
    Installed() {
        // The storage is wiped before the restart, so the body of each test begins just after a
        // first start, with 0 stored and 1 in memory.
        forget_install();
        start();
    }

    static void forget_install() {
        for (const QString& file : Files::files->list(Folder::storage))
            ASSERT_TRUE(Files::files->remove(Folder::storage, file));
    }

    /// A fresh run on the same storage.
    void start(const Device& device = {}, QSize size = {1024, 768}) { restart(device, size); }
    /// Those of this run: the identifier, a space, and the line.
    QStringList lines() {
        QStringList found;
        for (const Scripted_Web::Call* call : web.to("/uploads/log_stats_1.8.4.php")) {
            const QUrlQuery& query = call->request.query;
            found << query.queryItemValue("UID", QUrl::FullyDecoded) + " " +
                         query.queryItemValue("STRING", QUrl::FullyDecoded);
        }
        return found;
    }
    void activate() {
        stage().activated.emit();
        Clock::clock->end_event();
    }
    static QString prompt(int count) {
        return "If you enjoy using this app,\nwould you please rate it?\nWe would really appreciate it.\n" +
               QString::number(count);
    }
};

TEST_F(Installed, TheFirstStartMakesAnIdentifierAndCountsOneWithoutALine) {
    const QString uid = prefs().UID;
    EXPECT_TRUE(QRegularExpression("^D_[0-9a-f]{32}$").match(uid).hasMatch()) << uid.toStdString();
    EXPECT_EQ(stored("UID_1.9.txt"), uid);
    EXPECT_EQ(stored("NUMBER_OF_STARTS.txt"), 0);
    EXPECT_EQ(prefs().NUMBER_OF_STARTS, 1);
    EXPECT_THAT(lines(), IsEmpty());

    tap(toolbar().prefs_button);
    EXPECT_TRUE(find_text("User ID:" + uid));

    start();
    EXPECT_EQ(prefs().UID, uid);
    EXPECT_THAT(lines(), ElementsAre(uid + " APP_STARTED, 1")) << "the stored count lags the first start";
    EXPECT_EQ(stored("NUMBER_OF_STARTS.txt"), 1);
}

TEST_F(Installed, AnEarlierVersionsIdentifierIsKept) {
    // Device, files found at the start, and the identifier to be kept; an empty one means that a
    // new one has to be made. A later version's record wins over an earlier one, and a record with
    // garbage, a number or no "value" is passed over.
    const std::tuple<Device, std::vector<std::pair<QString, QByteArray>>, QString> cases[] = {
        {{}, {{"UID_1.8.txt", R"({"value":"D_eight"})"}}, "D_eight"},
        {{}, {{"UID_1.6.txt", R"({"value":"D_six"})"}, {"UID_1.8.txt", R"({"value":"D_eight"})"}}, "D_eight"},
        {{}, {{"UID_1.9.txt", "{garbage"}, {"UID_1.6.txt", R"({"value":"D_six"})"}}, "D_six"},
        {{}, {{"UID_1.9.txt", R"({"value":17})"}, {"UID_1.8.txt", R"({"other":"D_eight"})"}}, ""},
        {{"Linux", {1280, 800}, 160}, {}, ""},
        {{"iPhone OS iPad2,1"}, {}, ""},
        {{"iPhone4,1", {640, 960}}, {}, ""},
    };
    for (const auto& [device, files, kept] : cases) {
        SCOPED_TRACE(kept.toStdString() + device.os.toStdString());
        forget_install();
        for (const auto& [file, bytes] : files)
            store(file, bytes);
        start(device);
        // iPad is looked for before iPhone because "iPhone OS iPad2,1" holds both words and must
        // give I_, while "iPhone4,1" gives P_.
        const QString prefix = device.os.startsWith("Linux")  ? "A_"
                               : device.os.contains("iPad")   ? "I_"
                               : device.os.contains("iPhone") ? "P_"
                                                              : "D_";
        if (kept.isEmpty())
            EXPECT_TRUE(QRegularExpression("^" + prefix + "[0-9a-f]{32}$").match(prefs().UID).hasMatch());
        else
            EXPECT_EQ(prefs().UID, kept);
        EXPECT_EQ(stored("UID_1.9.txt"), prefs().UID);
        for (const auto& [file, bytes] : files) {
            if (file != "UID_1.9.txt") {
                EXPECT_EQ(Files::files->read(Folder::storage, file), bytes) << "an earlier file stays as it was";
            }
        }
    }
}

TEST_F(Installed, StartsGoOnWhenNothingCanBeStored) {
    ASSERT_TRUE(QDir(locations().storage).removeRecursively());
    // A plain file under the folder's name makes reads and writes fail and keeps the folder from
    // being made again.
    QFile in_the_way(locations().storage);
    ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly)) << in_the_way.errorString().toStdString();
    in_the_way.close();
    start();
    EXPECT_TRUE(prefs().UID.startsWith("D_"));
    EXPECT_EQ(prefs().NUMBER_OF_STARTS, 1);
    EXPECT_TRUE(toolbar().prefs_button.on_stage());
}

TEST_F(Installed, TheFifthStartAsksAfterAHundredSeconds) {
    // The constructor made the first start, which stored 0, so the four starts here store 1, 2, 3
    // and 4, and the fifth start asks at count 4.
    for (int start_number = 2; start_number <= 5; ++start_number)
        start();
    EXPECT_THAT(lines(), ElementsAre(prefs().UID + " APP_STARTED, 4"));
    wait(Rate::PROMPT_DELAY - 1ms);
    EXPECT_FALSE(find_text(prompt(4)));
    wait(1ms);
    ASSERT_TRUE(find_text(prompt(4)));
    EXPECT_EQ(lines().back(), prefs().UID + " RATE_PANEL_SHOWN");

    tap_text("CANCEL");
    EXPECT_EQ(lines().back(), prefs().UID + " RATE_PANEL_REJECTED");
    // An activation counts like a start, here to 5, where no prompt comes; the next one reaches 6.
    activate();
    wait(Rate::PROMPT_DELAY);
    EXPECT_FALSE(find_text(prompt(5)));
    activate();
    EXPECT_EQ(lines().back(), prefs().UID + " APP_STARTED, 6");
    EXPECT_EQ(stored("NUMBER_OF_STARTS.txt"), 6);
    wait(Rate::PROMPT_DELAY);
    ASSERT_TRUE(find_text(prompt(6))) << "a cancelled prompt comes again";

    tap_text("RATE");
    EXPECT_EQ(lines().back(), prefs().UID + " RATE_PANEL_ACCEPTED");
    EXPECT_THAT(web.pages, ElementsAre("store"));
    EXPECT_EQ(stored("RATED.txt"), 1);
    start();
    wait(Rate::PROMPT_DELAY);
    activate();
    EXPECT_THAT(lines(), IsEmpty()) << "after RATE nothing is counted";
    EXPECT_EQ(stored("NUMBER_OF_STARTS.txt"), 6);
}

TEST_F(Installed, AnActivationAtAnotherCountStopsAWaitingPrompt) {
    // The fraction is dropped: 3.9 is read as 3 and this start makes it 4, a count that asks.
    store("NUMBER_OF_STARTS.txt", R"({"value":3.9})");
    start();
    EXPECT_EQ(prefs().NUMBER_OF_STARTS, 4);
    wait(Rate::PROMPT_DELAY / 2);
    activate();
    // Long enough for both the rest of the first wait and a whole wait counted from the
    // activation.
    wait(Rate::PROMPT_DELAY);
    EXPECT_FALSE(find_text(prompt(4)));
    EXPECT_FALSE(find_text(prompt(5)));
}

TEST_F(Installed, AStoredCountThatIsNoNumberCountsAsNoneAndAnUnreadableOneAsAFirstStart) {
    store("NUMBER_OF_STARTS.txt", R"({"value":"many"})");
    start();
    EXPECT_THAT(lines(), ElementsAre(prefs().UID + " APP_STARTED, 1"));
    // Valid JSON, yet no object with a "value", so nothing is sent and 0 is stored again; "many"
    // above sat in a proper record and counted as 0.
    store("NUMBER_OF_STARTS.txt", "3");
    start();
    EXPECT_THAT(lines(), IsEmpty());
    EXPECT_EQ(stored("NUMBER_OF_STARTS.txt"), 0);
    store("RATED.txt", "not a record");
    start();
    EXPECT_THAT(lines(), ElementsAre(prefs().UID + " APP_STARTED, 1")) << "an unreadable marker counts as missing";
    // Nothing so large or so deep is ever stored; reading it would cost what a drawing may.
    for (const QByteArray& hostile :
         {QByteArray(R"({"value":3,"x":[[[[1]]]]})"), R"({"value":3)" + QByteArray(5000, ' ') + "}"}) {
        store("RATED.txt", R"({"value":true})");
        store("NUMBER_OF_STARTS.txt", hostile);
        start();
        // Had the count been read, 3 or 4 would stand here.
        EXPECT_EQ(stored("NUMBER_OF_STARTS.txt"), 0) << "read as a first start";
    }
}

TEST_F(Installed, ARefusedScreenSendsItsSizeUnderTheZeroIdentifier) {
    // The constructor's start left records, which must go first for the empty list at the end to
    // show that a refused start stores nothing.
    forget_install();
    start({"Linux", {1280, 800}, 480}, {1280, 800});
    EXPECT_THAT(lines(), ElementsAre("00000000 RESOLUTION_ERROR, 640, 400"));
    EXPECT_EQ(prefs().UID, "UID NOT PRESENT");
    EXPECT_THAT(Files::files->list(Folder::storage), IsEmpty());
}

} // namespace
