// The sound library's objects behind the routines of core/sounds.h, and the
// loading of every track and sample.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/sounds.h"
#include "platform/hss.h"
#include "platform/platform.h"

constexpr int SOUND_SLOTS = 37;    // element n is sound n
constexpr int MUSIC_SLOTS = 40;    // element n is track n

// Priority handed to every play call.
constexpr int AUDIO_PLAY_PRIORITY = 0x10000000;
// Settings 0..100 times this give the library's 0..64.
constexpr double VOLUME_SETTING_TO_LIBRARY = 0.641025641025641;

// Declared in this order so that the sounds are built first and the speaker
// last, and torn down the other way round.
struct AudioObjects {
    hssSound sounds[SOUND_SLOTS];
    hssMusic musics[MUSIC_SLOTS];
    hssSpeaker speaker;
    int32_t currentMusic = 0;
};

extern AudioObjects audio;

// The library volume of a volume: clamped to 0..64, truncated.
int LibraryVolume(double volume);

// Loads every track and sample and opens the speaker.
void LoadAudio(InstanceHandle instance);

