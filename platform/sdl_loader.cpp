// Libraries opened only when first wanted: the program is not linked against
// them, and each call the game makes goes through the forwarder below, which
// finds the real function in the library on its first use.
//
// SDL2 and SDL2_mixer are opened when a window or the sound device is first
// wanted. A headless run thus never loads SDL and the sixty-odd libraries it
// pulls in (display servers, sound servers, decoders), which would take most
// of its start-up. Fontconfig (and the XML parser under it) is opened at the
// first font that is not found in its usual place, and nettle at the first
// high-score export code: most runs need neither.
//
// A call that is not listed here fails at link time; add its forwarder.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <nettle/hmac.h>
#include <nettle/sha2.h>

#include <cstring>

namespace {

enum Library { LIB_SDL, LIB_MIXER, LIB_FONTCONFIG, LIB_NETTLE, LIB_COUNT };
const char* const LIBRARY_FILES[LIB_COUNT] = {"libSDL2-2.0.so.0", "libSDL2_mixer-2.0.so.0", "libfontconfig.so.1",
                                              "libnettle.so.8"};

void* handles[LIB_COUNT] = {};
bool tried[LIB_COUNT] = {};

void* Open(Library lib) {
    if (!tried[lib]) {
        tried[lib] = true;
        handles[lib] = dlopen(LIBRARY_FILES[lib], RTLD_NOW | RTLD_GLOBAL);
    }
    return handles[lib];
}

template <typename F>
F Resolve(Library lib, const char* name) {
    void* handle = Open(lib);
    if (!handle) return nullptr;
    // Through the global scope first, so that a preloaded library (a probe, a
    // debugging tool) can stand between the program and SDL as when linked.
    void* function = dlsym(RTLD_NEXT, name);
    if (!function) function = dlsym(handle, name);
    return reinterpret_cast<F>(function);
}

}  // namespace

// The real function, found once; `fallback` is what the call gives when the
// library or the function is missing.
#define FORWARD(lib, name, fallback, ...)                                      \
    static const auto real = Resolve<decltype(&name)>(lib, #name);             \
    return real ? real(__VA_ARGS__) : fallback
#define FORWARD_VOID(lib, name, ...)                                           \
    static const auto real = Resolve<decltype(&name)>(lib, #name);             \
    if (real) real(__VA_ARGS__)

extern "C" {

// ---- SDL: start and stop

int SDL_InitSubSystem(Uint32 flags) { FORWARD(LIB_SDL, SDL_InitSubSystem, -1, flags); }
void SDL_QuitSubSystem(Uint32 flags) { FORWARD_VOID(LIB_SDL, SDL_QuitSubSystem, flags); }
Uint32 SDL_WasInit(Uint32 flags) {
    // Not loaded at all (SDL2_mixer would have brought it in): nothing started.
    if (!handles[LIB_SDL] && !dlopen(LIBRARY_FILES[LIB_SDL], RTLD_NOW | RTLD_NOLOAD)) return 0;
    FORWARD(LIB_SDL, SDL_WasInit, 0, flags);
}
void SDL_Quit(void) { FORWARD_VOID(LIB_SDL, SDL_Quit); }
SDL_bool SDL_SetHint(const char* name, const char* value) { FORWARD(LIB_SDL, SDL_SetHint, SDL_FALSE, name, value); }
const char* SDL_GetError(void) { FORWARD(LIB_SDL, SDL_GetError, "SDL2 is missing"); }

// ---- time and events

Uint32 SDL_GetTicks(void) { FORWARD(LIB_SDL, SDL_GetTicks, 0); }
void SDL_Delay(Uint32 ms) { FORWARD_VOID(LIB_SDL, SDL_Delay, ms); }
int SDL_PollEvent(SDL_Event* event) { FORWARD(LIB_SDL, SDL_PollEvent, 0, event); }
SDL_bool SDL_HasEvents(Uint32 minType, Uint32 maxType) { FORWARD(LIB_SDL, SDL_HasEvents, SDL_FALSE, minType, maxType); }
SDL_bool SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info) {
    FORWARD(LIB_SDL, SDL_GetWindowWMInfo, SDL_FALSE, window, info);
}
int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    FORWARD(LIB_SDL, SDL_WaitEventTimeout, 0, event, timeout);
}

// ---- the window

int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
    FORWARD(LIB_SDL, SDL_GetDisplayUsableBounds, -1, displayIndex, rect);
}
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    FORWARD(LIB_SDL, SDL_CreateWindow, nullptr, title, x, y, w, h, flags);
}
void SDL_DestroyWindow(SDL_Window* window) { FORWARD_VOID(LIB_SDL, SDL_DestroyWindow, window); }
void SDL_ShowWindow(SDL_Window* window) { FORWARD_VOID(LIB_SDL, SDL_ShowWindow, window); }
void SDL_RaiseWindow(SDL_Window* window) { FORWARD_VOID(LIB_SDL, SDL_RaiseWindow, window); }
void SDL_SetWindowSize(SDL_Window* window, int w, int h) { FORWARD_VOID(LIB_SDL, SDL_SetWindowSize, window, w, h); }

// ---- presenting through a renderer

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    FORWARD(LIB_SDL, SDL_CreateRenderer, nullptr, window, index, flags);
}
void SDL_DestroyRenderer(SDL_Renderer* renderer) { FORWARD_VOID(LIB_SDL, SDL_DestroyRenderer, renderer); }
SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    FORWARD(LIB_SDL, SDL_CreateTexture, nullptr, renderer, format, access, w, h);
}
void SDL_DestroyTexture(SDL_Texture* texture) { FORWARD_VOID(LIB_SDL, SDL_DestroyTexture, texture); }
int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    FORWARD(LIB_SDL, SDL_UpdateTexture, -1, texture, rect, pixels, pitch);
}
int SDL_RenderClear(SDL_Renderer* renderer) { FORWARD(LIB_SDL, SDL_RenderClear, -1, renderer); }
int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
    FORWARD(LIB_SDL, SDL_RenderCopy, -1, renderer, texture, src, dst);
}
void SDL_RenderPresent(SDL_Renderer* renderer) { FORWARD_VOID(LIB_SDL, SDL_RenderPresent, renderer); }
int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    FORWARD(LIB_SDL, SDL_SetRenderDrawColor, -1, renderer, r, g, b, a);
}

// ---- presenting through the window's surface

SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) { FORWARD(LIB_SDL, SDL_GetWindowSurface, nullptr, window); }
int SDL_UpdateWindowSurface(SDL_Window* window) { FORWARD(LIB_SDL, SDL_UpdateWindowSurface, -1, window); }
SDL_Surface* SDL_CreateRGBSurfaceWithFormatFrom(void* pixels, int width, int height, int depth, int pitch,
                                                Uint32 format) {
    FORWARD(LIB_SDL, SDL_CreateRGBSurfaceWithFormatFrom, nullptr, pixels, width, height, depth, pitch, format);
}
void SDL_FreeSurface(SDL_Surface* surface) { FORWARD_VOID(LIB_SDL, SDL_FreeSurface, surface); }
int SDL_LockSurface(SDL_Surface* surface) { FORWARD(LIB_SDL, SDL_LockSurface, -1, surface); }
void SDL_UnlockSurface(SDL_Surface* surface) { FORWARD_VOID(LIB_SDL, SDL_UnlockSurface, surface); }
int SDL_ConvertPixels(int width, int height, Uint32 srcFormat, const void* src, int srcPitch, Uint32 dstFormat,
                      void* dst, int dstPitch) {
    FORWARD(LIB_SDL, SDL_ConvertPixels, -1, width, height, srcFormat, src, srcPitch, dstFormat, dst, dstPitch);
}

// ---- the window's habits

const char* SDL_GetCurrentVideoDriver(void) { FORWARD(LIB_SDL, SDL_GetCurrentVideoDriver, nullptr); }
void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) { FORWARD_VOID(LIB_SDL, SDL_SetWindowIcon, window, icon); }
void SDL_SetWindowMinimumSize(SDL_Window* window, int w, int h) {
    FORWARD_VOID(LIB_SDL, SDL_SetWindowMinimumSize, window, w, h);
}

// ---- SDL_mixer

int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunksize, const char* device,
                        int allowedChanges) {
    FORWARD(LIB_MIXER, Mix_OpenAudioDevice, -1, frequency, format, channels, chunksize, device, allowedChanges);
}
void Mix_CloseAudio(void) { FORWARD_VOID(LIB_MIXER, Mix_CloseAudio); }
int Mix_AllocateChannels(int count) { FORWARD(LIB_MIXER, Mix_AllocateChannels, 0, count); }
int Mix_Volume(int channel, int volume) { FORWARD(LIB_MIXER, Mix_Volume, 0, channel, volume); }
void Mix_HookMusic(void (*hook)(void*, Uint8*, int), void* arg) { FORWARD_VOID(LIB_MIXER, Mix_HookMusic, hook, arg); }
Mix_Chunk* Mix_QuickLoad_RAW(Uint8* memory, Uint32 length) {
    FORWARD(LIB_MIXER, Mix_QuickLoad_RAW, nullptr, memory, length);
}
void Mix_FreeChunk(Mix_Chunk* chunk) { FORWARD_VOID(LIB_MIXER, Mix_FreeChunk, chunk); }
int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    FORWARD(LIB_MIXER, Mix_PlayChannel, -1, channel, chunk, loops);
}
int Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks) {
    FORWARD(LIB_MIXER, Mix_PlayChannelTimed, -1, channel, chunk, loops, ticks);
}
int Mix_HaltChannel(int channel) { FORWARD(LIB_MIXER, Mix_HaltChannel, 0, channel); }

// ---- fontconfig: without it no family is matched

FcBool FcInit(void) { FORWARD(LIB_FONTCONFIG, FcInit, FcFalse); }
void FcFini(void) { FORWARD_VOID(LIB_FONTCONFIG, FcFini); }
FcBool FcConfigAppFontAddDir(FcConfig* config, const FcChar8* dir) {
    FORWARD(LIB_FONTCONFIG, FcConfigAppFontAddDir, FcFalse, config, dir);
}
FcPattern* FcPatternCreate(void) { FORWARD(LIB_FONTCONFIG, FcPatternCreate, nullptr); }
void FcPatternDestroy(FcPattern* p) { FORWARD_VOID(LIB_FONTCONFIG, FcPatternDestroy, p); }
FcBool FcPatternAddString(FcPattern* p, const char* object, const FcChar8* s) {
    FORWARD(LIB_FONTCONFIG, FcPatternAddString, FcFalse, p, object, s);
}
FcBool FcPatternAddInteger(FcPattern* p, const char* object, int i) {
    FORWARD(LIB_FONTCONFIG, FcPatternAddInteger, FcFalse, p, object, i);
}
FcResult FcPatternGetString(const FcPattern* p, const char* object, int n, FcChar8** s) {
    FORWARD(LIB_FONTCONFIG, FcPatternGetString, FcResultNoMatch, p, object, n, s);
}
FcBool FcConfigSubstitute(FcConfig* config, FcPattern* p, FcMatchKind kind) {
    FORWARD(LIB_FONTCONFIG, FcConfigSubstitute, FcFalse, config, p, kind);
}
void FcDefaultSubstitute(FcPattern* pattern) { FORWARD_VOID(LIB_FONTCONFIG, FcDefaultSubstitute, pattern); }
FcPattern* FcFontMatch(FcConfig* config, FcPattern* p, FcResult* result) {
    FORWARD(LIB_FONTCONFIG, FcFontMatch, nullptr, config, p, result);
}

// ---- nettle: without it a digest comes out as zeros, never as what was
// left in the caller's buffer

#define FORWARD_DIGEST(name, ctx, length, digest)                              \
    static const auto real = Resolve<decltype(&name)>(LIB_NETTLE, #name);      \
    if (real) real(ctx, length, digest);                                       \
    else std::memset(digest, 0, length)

void nettle_sha256_init(struct sha256_ctx* ctx) { FORWARD_VOID(LIB_NETTLE, nettle_sha256_init, ctx); }
void nettle_sha256_update(struct sha256_ctx* ctx, size_t length, const uint8_t* data) {
    FORWARD_VOID(LIB_NETTLE, nettle_sha256_update, ctx, length, data);
}
void nettle_sha256_digest(struct sha256_ctx* ctx, size_t length, uint8_t* digest) {
    FORWARD_DIGEST(nettle_sha256_digest, ctx, length, digest);
}
void nettle_hmac_sha256_set_key(struct hmac_sha256_ctx* ctx, size_t key_length, const uint8_t* key) {
    FORWARD_VOID(LIB_NETTLE, nettle_hmac_sha256_set_key, ctx, key_length, key);
}
void nettle_hmac_sha256_update(struct hmac_sha256_ctx* ctx, size_t length, const uint8_t* data) {
    FORWARD_VOID(LIB_NETTLE, nettle_hmac_sha256_update, ctx, length, data);
}
void nettle_hmac_sha256_digest(struct hmac_sha256_ctx* ctx, size_t length, uint8_t* digest) {
    FORWARD_DIGEST(nettle_hmac_sha256_digest, ctx, length, digest);
}

}  // extern "C"
