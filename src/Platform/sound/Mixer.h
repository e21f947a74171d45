// Turns the clips that are sounding into one stream of mono samples.
#pragma once

#include "Platform/sound/Sound_Player.h"

#include <span>

class Mixer {
public:
    static constexpr int sample_rate = 44100;

    void start(const Clip& clip) { voices_.push_back({&clip}); }
    /// Fills `samples` with what comes next, and lets go of the clips that have ended.
    void mix(std::span<std::int16_t> samples);
    bool silent() const { return voices_.empty(); }

private:
    struct Voice {
        const Clip* clip;
        double time = 0; ///< seconds played
    };

    std::vector<Voice> voices_;
};
