// The twelve interface sounds.
#pragma once

#include "Platform/sound/Sound_Player.h"

enum class Sounds { click_1, click_2, radio_1, blip_1, snap, merge, unmerge, unsnap, lock, unlock, bass, save };

/// In the order of `Sounds`.
extern const std::array<Clip, 12> sound_clips;

/// A sound asked for many times in one event sounds once.
void play(Sounds sound);
