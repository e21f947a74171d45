/*
 * Keeps a stored count of starts and of returns from the background, and times the request for a
 * rating by it. Except for the very first start, which only sets the count up, both go through
 * count(), which stores and logs the number and sets the timer going at a prompting count.
 * Accepting stores a mark, and at later starts the constructor returns on it before it counts or
 * connects anything.
 */
#include "Interface/Rate.h"

#include "Actions/Remote_File_Operations.h"
#include "Actions/Stored_Value.h"
#include "Data/Prefs.h"
#include "Platform/Numbers.h"
#include "Platform/display/Stage.h"
#include "Platform/network/Web.h"

namespace {

constexpr auto STARTS = "NUMBER_OF_STARTS.txt", RATED = "RATED.txt";

bool is_prompt_count(int starts) {
    // The count must match exactly: 6 prompts, 5 and 7 do not, and nothing does after 20.
    constexpr std::array counts{4, 6, 10, 14, 20};
    return std::ranges::find(counts, starts) != counts.end();
}

int one_more(int starts) {
    // The largest int stays as it is, since adding to it would overflow.
    return starts < std::numeric_limits<int>::max() ? starts + 1 : starts;
}

void log_stats(const QString& line) {
    Remote_File_Operations::statistics->log_stats(prefs().UID, line);
}

} // namespace

Rate::Rate() {
    choice_panel.ok_button.set_label("RATE");
    timer_.complete.listen([this] { prompt(); });
    if (const auto stored = read_stored_value(STARTS)) {
        if (read_stored_value(RATED))
            return;
        // A count that is not a number reads as 0.
        count(one_more(cut(stored->toDouble())));
    } else {
        // The stored count lags this first start by one: the next start counts 1 again.
        prefs().NUMBER_OF_STARTS = 1;
        (void)write_stored_value(STARTS, 0);
    }
    on_activated_ = Stage::stage->activated.connect([this] { count(one_more(prefs().NUMBER_OF_STARTS)); });
}

void Rate::count(int starts) {
    prefs().NUMBER_OF_STARTS = starts;
    (void)write_stored_value(STARTS, starts);
    log_stats(QString(Remote_File_Operations::APP_STARTED) + ", " + number_text(starts));
    // A return within the delay can call a prompt off: the count of 4 starts the timer, and 5
    // resets it.
    if (is_prompt_count(starts))
        timer_.restart();
    else
        timer_.reset();
}

void Rate::prompt() {
    timer_.reset();
    choice_panel.show(
        "If you enjoy using this app,\nwould you please rate it?\nWe would really appreciate it.\n" +
            number_text(prefs().NUMBER_OF_STARTS),
        [this] {
            Web::web->open_store_page();
            (void)write_stored_value(RATED, 1);
            answer(Remote_File_Operations::RATE_PANEL_ACCEPTED);
        },
        [this] { answer(Remote_File_Operations::RATE_PANEL_REJECTED); });
    log_stats(Remote_File_Operations::RATE_PANEL_SHOWN);
}

void Rate::answer(const char* line) {
    timer_.reset();
    log_stats(line);
}
