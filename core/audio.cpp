/*
 * Loads tracks and samples from numbered resources and plays them through one shared speaker. Both
 * play routines do nothing unless audio is switched on and the id is valid. Accepted sound effects
 * are also noted in a fixed buffer, which is emptied each time it is read out. Volumes pass
 * through one clamp before they reach the library.
 */
#include "core/audio.h"

#include "core/records.h"

namespace {

constexpr int AUDIO_RESOURCE_BASE = 129;
constexpr size_t PLAYED_SOUNDS_KEPT = 256;

// Played since the last report; the oldest are kept when more arrive.
int playedSounds[PLAYED_SOUNDS_KEPT];
size_t playedSoundCount = 0;

// Compares the decimal texts of two numbers 1..99 as text.
bool TextBefore(int a, int b) {
    char ta[3] = {0, 0, 0}, tb[3] = {0, 0, 0};
    auto write = [](int n, char* t) {
        if (n >= 10) {
            t[0] = static_cast<char>('0' + n / 10);
            t[1] = static_cast<char>('0' + n % 10);
        } else {
            t[0] = static_cast<char>('0' + n);
        }
    };
    write(a, ta);
    write(b, tb);
    // The unused places are zero and sort below any digit, so "2" comes before "20".
    for (int i = 0; i < 3; ++i) {
        if (ta[i] != tb[i]) return static_cast<unsigned char>(ta[i]) < static_cast<unsigned char>(tb[i]);
    }
    return false;
}

bool AudioOn() { return gameStatus.audioOn == 1; }

}  // namespace

bool IsMusicId(int track) { return track >= 1 && track <= MUSIC_TRACK_COUNT; }

bool IsSoundId(int sound) { return sound >= 1 && sound <= SOUND_ID_LAST && sound != 3; }

// Resources are numbered in text order, not numeric order: 1, 10, 11 and so on. With at least 19
// tracks, number 2 follows 1 and 10 to 19, so its place is 11 and its resource 140.
int AudioResourceId(int n) {
    if (n < 1 || n > MUSIC_TRACK_COUNT) return 0;
    int place = 0;
    for (int other = 1; other <= MUSIC_TRACK_COUNT; ++other) {
        if (TextBefore(other, n)) ++place;
    }
    return AUDIO_RESOURCE_BASE + place;
}

int LibraryVolume(double volume) {
    if (!(volume > 0)) return 0;   // also NaN
    if (volume > 64) return 64;
    return static_cast<int>(volume);
}

void LoadAudio(InstanceHandle instance) {
    for (int n = 1; n <= MUSIC_TRACK_COUNT; ++n) {
        audio.musics[n].load(instance, AudioResourceId(n));
        audio.musics[n].loop(true);
    }
    for (int n = 1; n <= SOUND_ID_LAST; ++n) {
        if (IsSoundId(n)) audio.sounds[n].load(instance, AudioResourceId(n));
    }
    audio.speaker.open(22050, 8, true, 0, 8);
}

void PlayMusicTrack(int32_t track) {
    if (!AudioOn() || !IsMusicId(track)) return;
    audio.speaker.stopMusics();
    audio.musics[track].loop(true);
    audio.speaker.playMusic(&audio.musics[track], AUDIO_PLAY_PRIORITY);
}

void PlaySoundEffect(int32_t sound) {
    if (!AudioOn() || !IsSoundId(sound)) return;
    audio.speaker.playSound(&audio.sounds[sound], AUDIO_PLAY_PRIORITY);
    if (playedSoundCount < PLAYED_SOUNDS_KEPT) playedSounds[playedSoundCount++] = sound;
}

void SetSoundVolume(double volume) { audio.speaker.volumeSounds(LibraryVolume(volume)); }

void SetMusicVolume(double volume) { audio.speaker.volumeMusics(LibraryVolume(volume)); }

void ApplySavedVolumes() {
    // A setting of 50 gives 32.05 and is cut to 32; 100 gives about 64.1, which the clamp brings
    // to 64.
    SetSoundVolume(gameStatus.soundVolume * VOLUME_SETTING_TO_LIBRARY);
    SetMusicVolume(gameStatus.musicVolume * VOLUME_SETTING_TO_LIBRARY);
}

// The result is the number recorded, which can exceed `capacity`; entries that did not fit are
// dropped by the reset.
size_t TakePlayedSounds(int* ids, size_t capacity) {
    size_t count = playedSoundCount;
    for (size_t i = 0; i < count && i < capacity; ++i) ids[i] = playedSounds[i];
    playedSoundCount = 0;
    return count;
}
