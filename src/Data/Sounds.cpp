/*
 * Holds one clip for each interface sound and hands the chosen one to the shared player. The
 * enumerator's value is the index into the table, so the two lists must change together: lock has
 * the value 8 and plays the ninth clip. Opposite actions have mirrored clips, as merge goes from
 * 523 to 784 and unmerge from 784 to 523.
 */
#include "Data/Sounds.h"

// What joins or succeeds rises in pitch; what parts or fails falls.
const std::array<Clip, 12> sound_clips{
    Clip{{{0, 0.030, 1500, 1100, 0.16}, {0, 0.015, 3100, 2600, 0.05}}},                              // click_1
    Clip{{{0, 0.022, 2100, 1800, 0.13}}},                                                            // click_2
    Clip{{{0, 0.045, 760, 620, 0.18}, {0, 0.015, 2300, 2000, 0.05}}},                                // radio_1
    Clip{{{0, 0.070, 1320, 1320, 0.14}}},                                                            // blip_1
    Clip{{{0, 0.045, 900, 2200, 0.16}}},                                                             // snap
    Clip{{{0, 0.090, 523, 523, 0.14}, {0.06, 0.140, 784, 784, 0.14}}},                               // merge
    Clip{{{0, 0.090, 784, 784, 0.14}, {0.06, 0.140, 523, 523, 0.14}}},                               // unmerge
    Clip{{{0, 0.055, 1700, 650, 0.14}}},                                                             // unsnap
    Clip{{{0, 0.020, 1900, 1500, 0.12}, {0.05, 0.060, 420, 300, 0.20}}},                             // lock
    Clip{{{0, 0.050, 300, 420, 0.20}, {0.06, 0.020, 1500, 1900, 0.12}}},                             // unlock
    Clip{{{0, 0.220, 140, 100, 0.22}, {0, 0.140, 280, 200, 0.08}}},                                  // bass
    Clip{{{0, 0.140, 659, 659, 0.12}, {0.08, 0.140, 831, 831, 0.12}, {0.16, 0.260, 988, 988, 0.12}}} // save
};

// The player must exist before the first call, since its pointer is followed without a test.
void play(Sounds sound) {
    Sound_Player::player->play(sound_clips[static_cast<std::size_t>(sound)]);
}
