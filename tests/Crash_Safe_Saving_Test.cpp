// A save that dies or runs out of room must leave the file as it was before or as it was meant to be, never a part.
// Each save runs in a child process, which is killed or given a file size limit that makes its writes fail as a full
// disk does.
#include "Actions/Drawing_Files.h"
#include "Actions/Symbol_Prototype.h"
#include "Data/Open_Drawings.h"
#include "Data/elements/Circle.h"
#include "Data/elements/Wall.h"
#include "support/Running_App.h"

#include <QDir>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Eq;

enum Outcome { SAID_SAVED = 0, SAID_FAILED = 1, SAID_FAILED_BUT_MARKED_SAVED = 2 };

class Crash_Safe_Saving : public Running_App {
protected:
    /// A drawing of some megabytes, saved, and then changed.
    Crash_Safe_Saving() {
        prefs().ELEMENT_SNAPPING = false; // joins are not what is tested, and they would take long
        add_walls(6'000);
        plan().name = "plan.velbrim";
        EXPECT_TRUE(write_drawing(plan()));
        old_text = file();
        add_walls(2'000);
        new_text = drawing_text(plan()).toUtf8();
    }

    static Drawing& plan() { return *Drawing::current_drawing; }
    QString folder() const { return locations().documents; }
    QByteArray file() const { return Files::files->read(Folder::documents, "plan.velbrim").value_or("missing"); }

    static void add_walls(int count) {
        const int first = int(plan().lines.size());
        for (int i = first; i < first + count; ++i)
            plan().add<Wall>({i % 100 * 30, i / 100 * 30}, {i % 100 * 30 + 20, i / 100 * 30});
    }

    /// Starts a child that saves the drawing after `prepare`, and answers whether the save said it succeeded.
    static pid_t save_in_child(const std::function<void()>& prepare = [] {}) {
        const pid_t child = fork();
        if (child == 0) {
            prepare();
            const bool written = write_drawing(plan());
            _exit(written ? SAID_SAVED : plan().saved ? SAID_FAILED_BUT_MARKED_SAVED : SAID_FAILED);
        }
        return child;
    }

    static int outcome_of(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    QByteArray old_text, new_text;
};

TEST_F(Crash_Safe_Saving, ASaveKilledAtAnyStepLeavesTheOldFileOrTheNewOne) {
    int killed_while_writing = 0; // after the save had begun to change the folder
    // The child is killed once the folder has shown this many changes: the temporary file made, written, closed, and
    // renamed over the old one. A save that ends before its kill ends the test.
    for (int moment = 0, retries = 0; moment < 50; ++moment) {
        SCOPED_TRACE("after change " + std::to_string(moment));
        const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(folder()).constData(),
                                    IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE),
                  0);
        const pid_t child = save_in_child();
        int changes = 0;
        bool ended = false;
        while (changes < moment && !ended) {
            pollfd ready{watch, POLLIN, 0};
            if (poll(&ready, 1, 20) > 0) {
                char buffer[4096];
                for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;)
                    for (char* at = buffer; at < buffer + got; at += sizeof(inotify_event) + ((inotify_event*)at)->len)
                        ++changes;
            }
            // Read back while the save goes on.
            ASSERT_THAT(file(), AnyOf(Eq(old_text), Eq(new_text)));
            ended = waitpid(child, nullptr, WNOHANG) == child;
        }
        if (!ended) {
            kill(child, SIGKILL);
            ended = outcome_of(child) == SAID_SAVED;
            killed_while_writing += !ended && moment > 0;
        }
        close(watch);
        ASSERT_THAT(file(), AnyOf(Eq(old_text), Eq(new_text)));
        // A busy machine can finish a save before its first kill lands; the early moments are tried again.
        if (ended && killed_while_writing == 0 && ++retries < 20)
            moment = 0;
        else if (ended)
            break;
    }
    // How many steps a kill lands in depends on the machine's speed; one is what the check needs.
    EXPECT_GE(killed_while_writing, 1) << "the save ended before it could be killed while writing";
    EXPECT_EQ(file(), new_text);
    // A kill between linking the finished temporary file into the folder and renaming it leaves that file behind:
    // whole, never a part.
    for (const QString& name : QDir(folder()).entryList(QDir::Files | QDir::Hidden)) {
        if (name != "plan.velbrim") {
            EXPECT_EQ(Files::files->read(Folder::documents, name), new_text)
                << "a part is left: " << name.toStdString();
        }
    }

    restart();
    ASSERT_TRUE(load_drawing("plan.velbrim"));
    EXPECT_EQ(plan().lines.size(), 8'000);
}

TEST_F(Crash_Safe_Saving, ASaveThatRunsOutOfRoomSaysSoAndKeepsTheOldFile) {
    const auto limits = {0, 1, 4096, int(new_text.size() / 2), int(new_text.size() - 1)};
    for (const int limit : limits) {
        SCOPED_TRACE("file size limit " + std::to_string(limit));
        const pid_t child = save_in_child([limit] {
            // Past the limit a write then fails with EFBIG, as on a full disk, instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{rlim_t(limit), rlim_t(limit)};
            setrlimit(RLIMIT_FSIZE, &size);
        });
        EXPECT_EQ(outcome_of(child), SAID_FAILED);
        EXPECT_EQ(file(), old_text);
        EXPECT_THAT(QDir(folder()).entryList(QDir::Files | QDir::Hidden), ElementsAre("plan.velbrim"));
    }
    EXPECT_EQ(outcome_of(save_in_child([this] {
                  const rlimit size{rlim_t(new_text.size()), rlim_t(new_text.size())};
                  setrlimit(RLIMIT_FSIZE, &size);
              })),
              SAID_SAVED);
    EXPECT_EQ(file(), new_text);
}

TEST_F(Crash_Safe_Saving, ASymbolThatCannotBeWrittenKeepsItsOldFile) {
    plan().add<Circle>({0, 0}, {30, 0});
    auto symbol = Symbol_Prototype::capture(plan());
    ASSERT_TRUE(symbol && symbol->save_as("Ring"));
    const QByteArray before = Files::files->read(Folder::documents, "Ring.velsym").value();
    plan().add<Circle>({50, 0}, {90, 0});
    symbol = Symbol_Prototype::capture(plan());
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{100, 100};
        setrlimit(RLIMIT_FSIZE, &size);
        _exit(symbol->save_as("Ring") ? SAID_SAVED : SAID_FAILED);
    }
    EXPECT_EQ(outcome_of(child), SAID_FAILED);
    EXPECT_EQ(Files::files->read(Folder::documents, "Ring.velsym"), before);
}

} // namespace
