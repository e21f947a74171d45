// Counts the starts of the application and, at set counts, asks the user to rate it in the store, until they do.
#pragma once

#include "Interface/boxes/Choice_Panel.h"
#include "Platform/Clock.h"

class Rate {
public:
    static constexpr Milliseconds PROMPT_DELAY = 100s;

    /// Counts this start, unless the user has rated already, and then every return from the background.
    Rate();

    Choice_Panel choice_panel{{384, 176}}; ///< room for the count's line

private:
    void count(int starts);
    void prompt();
    void answer(const char* line);

    Timer timer_{PROMPT_DELAY, 1};
    Connection on_activated_;
};
