// Plays short synthesised clips through one output. A clip asked for many times in one event sounds once.
#pragma once

#include "Platform/Clock.h"

#include <array>
#include <unordered_set>

/// A sine that is struck at `start`, glides from one pitch to another and dies away. Seconds and hertz.
struct Tone {
    double start = 0, length = 0;
    double from_pitch = 0, to_pitch = 0;
    double level = 0; ///< of full scale
};

/// Clips are constants, known by their address.
using Clip = std::array<Tone, 3>;

class Sound_Output {
public:
    virtual ~Sound_Output() = default;
    /// Starts the clip over whatever is sounding, and returns at once.
    virtual void play(const Clip& clip) = 0;
};

class Sound_Player {
public:
    static inline Sound_Player* player = nullptr;

    explicit Sound_Player(Sound_Output& output) : output_(output) {}

    void play(const Clip& clip) {
        if (played_in_event_.insert(&clip).second)
            output_.play(clip);
    }

private:
    Handle<Sound_Player> handle_{player, this};
    Sound_Output& output_;
    std::unordered_set<const Clip*> played_in_event_;
    Connection on_event_ended_ = Clock::clock->event_ended.connect([this] { played_in_event_.clear(); });
};
