// Music and sound as the game plays them: the number of every track and
// sample, their resource ids, and the routines the rest of the game plays
// through (core/audio.cpp). Nothing plays unless `audioOn` of the game record
// is 1.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int MUSIC_TRACK_COUNT = 39;
constexpr int SOUND_ID_LAST = 36;

enum MusicId : int {
    MUSIC_MENU = 1,
    MUSIC_CREDITS = 38,
    MUSIC_INTRO = 39,
};

enum SoundId : int {
    SOUND_SCORE = 1,
    SOUND_GUARD_LAUGH = 2,
    SOUND_HURT = 4,
    SOUND_DEATH = 5,
    SOUND_CAUGHT = 6,
    SOUND_LASHING = 7,
    SOUND_PAIN = 8,
    SOUND_SAWING = 9,
    SOUND_CROWBAR = 10,
    SOUND_SMASH = 11,
    SOUND_KICK = 12,
    SOUND_STRAIN = 13,
    SOUND_MACHINE = 14,
    SOUND_GATE = 15,
    SOUND_TRUMPET = 16,
    SOUND_EATING = 17,
    SOUND_CRYSTAL = 18,
    SOUND_HORSE = 19,
    SOUND_ROCK_THROW = 20,
    SOUND_GLASS = 21,
    SOUND_BRUNETTE_SCENE = 22,
    SOUND_COW = 23,
    SOUND_CHICKENS = 24,
    SOUND_EXPLOSION = 25,
    SOUND_KISS = 26,
    SOUND_BUGS = 27,
    SOUND_SPELL_KNIFE = 28,
    SOUND_FLUTE = 29,
    SOUND_LAUGHTER = 30,
    SOUND_BLENDER = 31,
    SOUND_SPELL_FROG = 32,
    SOUND_DUEL_MOVE = 33,
    SOUND_DUEL_HIT = 34,
    SOUND_CURSOR = 35,
    SOUND_CLICK = 36,
};

bool IsMusicId(int track);
bool IsSoundId(int sound);
// The resource id of track n and of sound n: 129 plus the place of n's decimal
// text among "1".."39" sorted as text. 0 for a number outside 1..39.
int AudioResourceId(int n);

void PlayMusicTrack(int32_t track);
void PlaySoundEffect(int32_t sound);
void SetSoundVolume(double volume);
void SetMusicVolume(double volume);
// Both volumes from the game record's settings.
void ApplySavedVolumes();

// The sounds actually played since the last call (for the replay's state).
// Copies at most `capacity` ids and returns how many were played.
size_t TakePlayedSounds(int* ids, size_t capacity);
