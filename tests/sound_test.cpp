/*
 * Checks sound at two levels: in a running application, how often an event plays a clip, and on a
 * bare Mixer, which samples come out. The mixer tests first render clips alone, then use those
 * samples to predict a mixture. A Mixer keeps its place between calls, so each next_samples goes
 * on where the last one stopped.
 */
#include "Platform/sound/Mixer.h"
#include "support/Running_App.h"

#include <set>

namespace {

using Sound = Running_App;
using Samples = std::vector<std::int16_t>;

Samples next_samples(Mixer& mixer, int count = Mixer::sample_rate / 2) {
    Samples samples(count);
    mixer.mix(samples);
    return samples;
}

Samples samples_of(const Clip& clip) {
    Mixer mixer;
    mixer.start(clip);
    const Samples samples = next_samples(mixer);
    EXPECT_TRUE(mixer.silent());
    return samples;
}

} // namespace

TEST_F(Sound, AClipSoundsOncePerEvent) {
    for (const Sounds sound : {Sounds::snap, Sounds::merge, Sounds::snap})
        play(sound);
    // The second snap above falls into the same event as the first and is dropped; without this
    // line the next one would be dropped too.
    Clock::clock->end_event();
    play(Sounds::snap);
    EXPECT_THAT(sounds, testing::ElementsAre(Sounds::snap, Sounds::merge, Sounds::snap));
}

TEST(Mixer, TheClipsAreShortQuietAudibleAndDistinct) {
    std::set<Samples> distinct;
    for (const Clip& clip : sound_clips) {
        const Samples samples = samples_of(clip);
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(2000), testing::Lt(11000)));
        distinct.insert(samples);
    }
    EXPECT_EQ(distinct.size(), sound_clips.size());
}

TEST(Mixer, OverlappingClipsAddUpWithoutWrappingAround) {
    constexpr int copies = 20, delay = 100;
    const Samples first = samples_of(sound_clips.back()), second = samples_of(sound_clips.front());
    Mixer mixer;
    mixer.start(sound_clips.back());
    next_samples(mixer, delay);
    for (int i = 0; i < copies; ++i)
        mixer.start(sound_clips.front());
    const Samples mixed = next_samples(mixer, 2000);
    // The first clip began 100 samples earlier, hence i + delay. A sample of 2001 times 20 is
    // 40020, past the 16-bit limit, so the sum is made in int and clamped. The tolerance leaves
    // one unit of rounding for each of the 21 clips.
    for (std::size_t i = 0; i < mixed.size(); ++i)
        ASSERT_NEAR(mixed[i], std::clamp(first[i + delay] + copies * second[i], -32767, 32767), copies + 1) << i;
}
