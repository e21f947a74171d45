// The twelve interface sounds.
#pragma once

enum class Sounds { click_1, click_2, radio_1, blip_1, snap, merge, unmerge, unsnap, lock, unlock, bass, save };

/// A sound asked for many times in one event sounds once.
void play(Sounds sound);
