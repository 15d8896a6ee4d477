// The speaker and the sound objects.
//
// One mixer state serves both backends. Music is always rendered by our own
// module player: on the device through SDL_mixer's music hook, headless when a
// test asks for frames. Sounds are one-shot voices: SDL_mixer chunks made from
// our converted samples on the device, a small software mixer headless.
//
// The sound objects are static and outlive main, possibly also SDL itself:
// closing checks our own state and whether SDL's audio is still up.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/audio_internal.h"

namespace {

constexpr int kVoices = 16;
constexpr int kDefaultRate = 22050;
constexpr int kMaxVolume = 64;

struct Voice {
    HssSample* sample;
    size_t position;   // in stereo frames of the converted sample
};

struct Mixer {
    bool useHeadless = true;    // the backend the next open uses
    hssSpeaker* owner = nullptr;
    bool headless = true;       // the backend of the open device
    bool device = false;        // SDL_mixer opened
    bool startedAudio = false;  // we started SDL's audio subsystem
    int rate = kDefaultRate;
    int musicVolume = kMaxVolume;
    int soundVolume = kMaxVolume;
    const HssModule* music = nullptr;
    bool musicPlaying = false;
    bool musicPaused = false;
    ModPlayer player = {};
    Voice voices[kVoices] = {};
    HssSample* chunked = nullptr;   // samples that hold an SDL chunk
};

// Trivially destructible on purpose: the static sound objects may use it
// after the other statics are gone.
Mixer g_mixer;
std::mutex g_lock;   // between the UI thread and SDL's audio thread

std::vector<AudioCall>& Log() {
    static auto* log = new std::vector<AudioCall>;
    return *log;
}

// Only headless runs keep the log, for the tests that read it; a window run
// would only grow it for as long as it plays.
void Record(const char* name, int a = 0, int b = 0) {
    if (g_mixer.useHeadless) Log().push_back(AudioCall{name, a, b});
}

int ClampVolume(int volume) { return std::clamp(volume, 0, kMaxVolume); }

int16_t Scale(int sample, int volume) { return static_cast<int16_t>(sample * volume / kMaxVolume); }

// With g_lock held.
void RenderMusicLocked(int16_t* out, size_t frames) {
    Mixer& m = g_mixer;
    if (!m.musicPlaying || m.musicPaused) {
        std::fill_n(out, frames * 2, int16_t{0});
        return;
    }
    PlayerRender(&m.player, out, frames, 2);
    if (m.player.finished) m.musicPlaying = false;
    if (m.musicVolume != kMaxVolume) {
        for (size_t i = 0; i < frames * 2; ++i) out[i] = Scale(out[i], m.musicVolume);
    }
}

void SDLCALL MusicHook(void*, Uint8* stream, int length) {
    std::lock_guard<std::mutex> guard(g_lock);
    RenderMusicLocked(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / 4);
}

bool SdlAlive() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }

// Frees every chunk (SDL must be up) or only forgets them (SDL is gone).
void DropChunks(bool sdlUp) {
    HssSample* s = g_mixer.chunked;
    g_mixer.chunked = nullptr;
    while (s) {
        HssSample* next = s->nextWithChunk;
        if (sdlUp) Mix_FreeChunk(static_cast<Mix_Chunk*>(s->chunk));
        s->chunk = nullptr;
        s->nextWithChunk = nullptr;
        s = next;
    }
}

// The sound libraries underneath SDL write their own complaints to the
// standard error when there is no device; the player gets one line from us
// instead. Standard error is pointed at /dev/null while the device opens.
int SilenceStderr() {
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
    return saved;
}

void RestoreStderr(int saved) {
    if (saved < 0) return;
    dup2(saved, STDERR_FILENO);
    close(saved);
}

bool OpenDeviceQuietly(int rate) {
    Mixer& m = g_mixer;
    if (!SdlAlive()) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        m.startedAudio = true;
    }
    if (Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        if (m.startedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m.startedAudio = false;
        return false;
    }
    return true;
}

bool OpenDevice(int rate) {
    Mixer& m = g_mixer;
    int saved = SilenceStderr();
    bool opened = OpenDeviceQuietly(rate);
    RestoreStderr(saved);
    if (!opened) {
        static bool told = false;
        if (!told) std::fprintf(stderr, "tarnhold: no sound device found; playing without sound\n");
        told = true;
        return false;
    }
    Mix_AllocateChannels(kVoices);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    Mix_HookMusic(MusicHook, nullptr);
    m.device = true;
    return true;
}

void CloseDevice() {
    Mixer& m = g_mixer;
    if (m.device) {
        bool up = SdlAlive();
        if (up) {
            Mix_HookMusic(nullptr, nullptr);
            Mix_HaltChannel(-1);
        }
        DropChunks(up);
        if (up) {
            Mix_CloseAudio();
            if (m.startedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        m.device = false;
        m.startedAudio = false;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    m.owner = nullptr;
    m.music = nullptr;
    m.musicPlaying = m.musicPaused = false;
    std::fill_n(m.voices, kVoices, Voice{});
}

Mix_Chunk* ChunkFor(HssSample* sample) {
    if (!sample->chunk) {
        const std::vector<int16_t>& pcm = SampleForOutput(sample, g_mixer.rate);
        if (pcm.empty()) return nullptr;
        // The chunk points into our buffer; it is freed before the buffer is.
        sample->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.data())),
                                          static_cast<Uint32>(pcm.size() * sizeof(int16_t)));
        if (!sample->chunk) return nullptr;
        sample->nextWithChunk = g_mixer.chunked;
        g_mixer.chunked = sample;
    }
    return static_cast<Mix_Chunk*>(sample->chunk);
}

}  // namespace

// ---------------------------------------------------------------- releasing data

void AudioReleaseModule(const HssModule* module) {
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_mixer.music == module) {
        g_mixer.music = nullptr;
        g_mixer.musicPlaying = g_mixer.musicPaused = false;
    }
}

void AudioReleaseSample(HssSample* sample) {
    {
        std::lock_guard<std::mutex> guard(g_lock);
        for (Voice& v : g_mixer.voices) {
            if (v.sample == sample) v = Voice{};
        }
    }
    if (!sample->chunk) return;
    for (HssSample** link = &g_mixer.chunked; *link; link = &(*link)->nextWithChunk) {
        if (*link == sample) {
            *link = sample->nextWithChunk;
            break;
        }
    }
    if (SdlAlive()) Mix_FreeChunk(static_cast<Mix_Chunk*>(sample->chunk));
    sample->chunk = nullptr;
}

// ---------------------------------------------------------------- music and sounds

namespace {

// A missing resource loads as malformed data: the object then holds nothing.
// Resources stay where they are for the whole run, so their samples are
// used in place rather than copied.
template <typename Object, typename Data>
int LoadResource(Object& object, InstanceHandle instance, const char* type, int id, Data* (*parse)(const uint8_t*, size_t),
                 void (*release)(Data*), Data* Object::*held) {
    object.resourceId = id;
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!FindResourceData(instance, type, id, &data, &size)) data = nullptr;
    release(object.*held);
    object.*held = parse(data, size);
    return object.*held ? 1 : 0;
}

}  // namespace

hssMusic::hssMusic() = default;
hssMusic::~hssMusic() { FreeModule(module); }

int hssMusic::load(InstanceHandle instance, int id) {
    return LoadResource(*this, instance, "PTMOD", id, ParseLentModule, FreeModule, &hssMusic::module);
}

int hssMusic::load(const uint8_t* data, size_t size) {
    FreeModule(module);
    module = ParseModule(data, size);
    return module ? 1 : 0;
}

void hssMusic::loop(bool on) { looping = on; }

hssSound::hssSound() = default;
hssSound::~hssSound() { FreeWave(sample); }

int hssSound::load(InstanceHandle instance, int id) {
    return LoadResource(*this, instance, "WAVE", id, ParseLentWave, FreeWave, &hssSound::sample);
}

int hssSound::load(const uint8_t* data, size_t size) {
    FreeWave(sample);
    sample = ParseWave(data, size);
    return sample ? 1 : 0;
}

// ---------------------------------------------------------------- the speaker

hssSpeaker::hssSpeaker() = default;

hssSpeaker::~hssSpeaker() {
    if (isOpen && g_mixer.owner == this) CloseDevice();
    isOpen = false;
}

int hssSpeaker::open(int rate, int bits, bool stereo, int flags, int channels) {
    Record("open", rate, bits);
    if (isOpen) return 1;
    if (g_mixer.owner) return 0;   // one device: another speaker holds it
    Mixer& m = g_mixer;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        m.owner = this;
        m.headless = m.useHeadless;
        m.rate = rate == 44100 ? 44100 : kDefaultRate;
        m.musicVolume = m.soundVolume = kMaxVolume;
        m.music = nullptr;
        m.musicPlaying = m.musicPaused = false;
        std::fill_n(m.voices, kVoices, Voice{});
    }
    isOpen = true;
    // Without a device the game simply runs silent.
    if (!m.headless && !OpenDevice(m.rate)) return 0;
    return 1;
}

void hssSpeaker::close() {
    Record("close");
    if (!isOpen) return;
    if (g_mixer.owner == this) CloseDevice();
    isOpen = false;
}

int hssSpeaker::playMusic(hssMusic* music, int priority) {
    Record("playMusic", music ? music->resourceId : 0, priority);
    if (!isOpen) return 0;
    std::lock_guard<std::mutex> guard(g_lock);
    Mixer& m = g_mixer;
    m.music = music ? music->module : nullptr;
    m.musicPaused = false;
    m.musicPlaying = m.music != nullptr;
    if (m.music) PlayerStart(&m.player, m.music, m.rate, music->looping);
    return m.musicPlaying ? 1 : 0;
}

int hssSpeaker::playSound(hssSound* sound, int priority) {
    Record("playSound", sound ? sound->resourceId : 0, priority);
    if (!isOpen || !sound || !sound->sample) return 0;
    Mixer& m = g_mixer;
    if (!m.headless) {
        if (!m.device) return 0;
        Mix_Chunk* chunk = ChunkFor(sound->sample);
        return chunk && Mix_PlayChannel(-1, chunk, 0) >= 0 ? 1 : 0;
    }
    // Converted when the headless output first reaches the voice: a run
    // that never renders its sound (a replay) never converts any.
    if (!SampleHasOutput(sound->sample, m.rate)) return 0;
    std::lock_guard<std::mutex> guard(g_lock);
    for (Voice& v : m.voices) {
        if (!v.sample) {
            v = Voice{sound->sample, 0};
            return 1;
        }
    }
    return 0;   // every voice busy: dropped, as the device does
}

void hssSpeaker::stopMusics() {
    Record("stopMusics");
    if (!isOpen) return;
    std::lock_guard<std::mutex> guard(g_lock);
    g_mixer.music = nullptr;
    g_mixer.musicPlaying = g_mixer.musicPaused = false;
}

void hssSpeaker::pauseMusics() {
    Record("pauseMusics");
    if (!isOpen) return;
    std::lock_guard<std::mutex> guard(g_lock);
    g_mixer.musicPaused = true;
}

void hssSpeaker::unpauseMusics() {
    Record("unpauseMusics");
    if (!isOpen) return;
    std::lock_guard<std::mutex> guard(g_lock);
    g_mixer.musicPaused = false;
}

void hssSpeaker::volumeMusics(int volume) {
    Record("volumeMusics", volume);
    if (!isOpen) return;
    std::lock_guard<std::mutex> guard(g_lock);
    g_mixer.musicVolume = ClampVolume(volume);
}

void hssSpeaker::volumeSounds(int volume) {
    Record("volumeSounds", volume);
    if (!isOpen) return;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_mixer.soundVolume = ClampVolume(volume);
    }
    if (g_mixer.device) Mix_Volume(-1, g_mixer.soundVolume * MIX_MAX_VOLUME / kMaxVolume);
}

// ---------------------------------------------------------------- backends and tests

void AudioUseHeadless(bool headless) { g_mixer.useHeadless = headless; }

void AudioShutdown() {
    if (!g_mixer.owner) return;
    hssSpeaker* owner = g_mixer.owner;
    CloseDevice();
    owner->isOpen = false;
}

const AudioCall* AudioCallLog(size_t* count) {
    if (count) *count = Log().size();
    return Log().data();
}

void AudioClearCallLog() { Log().clear(); }

void AudioRenderHeadless(int16_t* out, size_t frames) {
    if (!out) return;
    std::fill_n(out, frames * 2, int16_t{0});
    Mixer& m = g_mixer;
    if (!m.owner || !m.headless) return;
    std::lock_guard<std::mutex> guard(g_lock);
    RenderMusicLocked(out, frames);
    for (Voice& v : m.voices) {
        if (!v.sample) continue;
        const std::vector<int16_t>& pcm = SampleForOutput(v.sample, m.rate);
        size_t available = pcm.size() / 2 - v.position;
        size_t n = std::min(frames, available);
        for (size_t i = 0; i < n * 2; ++i) {
            int mixed = out[i] + Scale(pcm[v.position * 2 + i], m.soundVolume);
            out[i] = static_cast<int16_t>(std::clamp(mixed, -32768, 32767));
        }
        v.position += n;
        if (v.position * 2 >= pcm.size()) v = Voice{};
    }
}
