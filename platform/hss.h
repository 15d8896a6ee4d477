// The sound library: one output device (the speaker), music modules that loop,
// and one-shot samples mixed over them. Music and sound volumes are 0..64.
//
// Objects may be constructed before main (they touch no device); loading may
// happen before the speaker is opened (the bytes are kept and decoded when
// needed). Pausing does not count: pause, pause, unpause leaves the music
// playing. Every call on a speaker that is not open does nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform.h"

struct HssModule;   // a parsed four-channel ProTracker module
struct HssSample;   // a decoded WAVE sample

class hssMusic {
public:
    hssMusic();
    ~hssMusic();
    hssMusic(const hssMusic&) = delete;
    hssMusic& operator=(const hssMusic&) = delete;

    // Loads the "PTMOD" resource of that id. Returns 1, or 0 when it is
    // missing or malformed (the object then plays nothing).
    int load(InstanceHandle instance, int resourceId);
    int load(const uint8_t* data, size_t size);
    void loop(bool on);

    HssModule* module = nullptr;
    bool looping = false;
    int resourceId = 0;
};

class hssSound {
public:
    hssSound();
    ~hssSound();
    hssSound(const hssSound&) = delete;
    hssSound& operator=(const hssSound&) = delete;

    // Loads the "WAVE" resource of that id; 1 or 0 as for hssMusic.
    int load(InstanceHandle instance, int resourceId);
    int load(const uint8_t* data, size_t size);

    HssSample* sample = nullptr;
    int resourceId = 0;
};

class hssSpeaker {
public:
    hssSpeaker();
    ~hssSpeaker();
    hssSpeaker(const hssSpeaker&) = delete;
    hssSpeaker& operator=(const hssSpeaker&) = delete;

    int open(int rate, int bits, bool stereo, int flags, int channels);
    void close();
    int playMusic(hssMusic* music, int priority);
    int playSound(hssSound* sound, int priority);
    void stopMusics();
    void pauseMusics();
    void unpauseMusics();
    void volumeMusics(int volume);
    void volumeSounds(int volume);

    bool isOpen = false;
};

// ---- for the backends and tests

// Chosen by RunProgram before WinMain: the real device (SDL2_mixer) or a
// headless speaker that records every call and mixes only on request.
void AudioUseHeadless(bool headless);
// Closes the open speaker's device (RunProgram calls it before SDL_Quit); the
// speaker then counts as closed and its destructor has nothing left to do.
void AudioShutdown();

struct AudioCall {
    const char* name;   // "open", "close", "playMusic", "playSound", "stopMusics", "pauseMusics", ...
    int a;              // the first argument (a resource id for play calls, a volume for volume calls)
    int b;
};
// Every speaker call so far, in order, while the headless backend is chosen
// (AudioUseHeadless); a window run keeps none.
const AudioCall* AudioCallLog(size_t* count);
void AudioClearCallLog();

// Headless mixing: renders `frames` stereo 16-bit frames at the open rate of
// what the speaker plays now (music and sounds, with volumes), advancing it.
void AudioRenderHeadless(int16_t* out, size_t frames);

// Module and sample helpers (also used by the content checks).
HssModule* ParseModule(const uint8_t* data, size_t size);   // nullptr when malformed
void FreeModule(HssModule* module);
// Renders a module from its start at `rate` Hz, mono 16-bit, `frames` frames;
// loops back to the start at the end of its order list.
void RenderModule(const HssModule* module, int rate, int16_t* out, size_t frames);
// The length of one pass through the order list, in frames at `rate`.
size_t ModulePassFrames(const HssModule* module, int rate);
HssSample* ParseWave(const uint8_t* data, size_t size);      // nullptr when malformed
void FreeWave(HssSample* sample);
