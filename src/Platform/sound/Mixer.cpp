/*
 * Adds up, for each sample, the tones of every sounding clip at that clip's own play time, then
 * drops the clips whose tones have all ended.
 */
#include "Platform/sound/Mixer.h"

#include "Platform/Numbers.h"

#include <numbers>

namespace {

constexpr double attack_time = 0.002; // a sharper onset pops

double value_at(const Tone& tone, double clip_time) {
    const double time = clip_time - tone.start;
    if (time < 0 || time >= tone.length)
        return 0;
    const double progress = time / tone.length;
    const double envelope = std::min(time / attack_time, 1.0) * (1 - progress) * (1 - progress);
    // The phase is the average pitch so far times the time. A one-second glide from 400 to 800 Hz
    // ends at lerp 0.5, so after 600 cycles; plain progress would overshoot to 1200 Hz.
    const double cycles = time * std::lerp(tone.from_pitch, tone.to_pitch, progress / 2);
    return tone.level * envelope * std::sin(2 * std::numbers::pi * cycles);
}

} // namespace

void Mixer::mix(std::span<std::int16_t> samples) {
    for (std::int16_t& sample : samples) {
        double sum = 0;
        for (Voice& voice : voices_) {
            for (const Tone& tone : *voice.clip)
                sum += value_at(tone, voice.time);
            voice.time += 1.0 / sample_rate;
        }
        sample = cut(std::clamp(sum, -1.0, 1.0) * std::numeric_limits<std::int16_t>::max());
    }
    std::erase_if(voices_, [](const Voice& voice) {
        return std::ranges::all_of(*voice.clip,
                                   [&](const Tone& tone) { return voice.time >= tone.start + tone.length; });
    });
}
