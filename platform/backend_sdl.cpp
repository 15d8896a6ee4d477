// The window backend: the display surface shown in an SDL2 window, scaled by
// a whole factor; the keyboard stands in for the keypad and the mouse for the
// stylus. Presenting never waits for the screen's refresh, and is spaced out
// so that a 2 ms game timer costs next to nothing.
#include <SDL.h>

#include <algorithm>

#include "core.h"
#include "replay.h"

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int scale = 1;
int textureWidth = 0, textureHeight = 0;
// True while the surface holds something not yet presented. Only a completed Present clears it, so
// a change that comes too soon after the last present is kept for a later call.
bool dirty = true;
uint32_t lastPresent = 0;
bool mouseHeld = false;
constexpr uint32_t kPresentSpacingMs = 15;
// Asking the host for events costs a round trip; a few milliseconds of delay
// on a key or a tap goes unnoticed.
constexpr uint32_t kPumpSpacingMs = 4;
// Shared by PumpDue and SdlWait, so a short wait that has just emptied the queue also holds back
// the next SdlPoll.
uint32_t lastPump = 0;
constexpr uint32_t kMinimumSleepMs = 10;

// A true answer also restarts the spacing, so the caller must then really poll. The unsigned
// difference stays right when the tick counter wraps.
bool PumpDue() {
    uint32_t now = SDL_GetTicks();
    if (now - lastPump < kPumpSpacingMs) return false;
    lastPump = now;
    return true;
}

struct KeyMap {
    SDL_Keycode sdl;
    uint32_t key;
};
const KeyMap kKeys[] = {
    {SDLK_UP, VKEY_UP},         {SDLK_DOWN, VKEY_DOWN},   {SDLK_LEFT, VKEY_LEFT},     {SDLK_RIGHT, VKEY_RIGHT},
    {SDLK_RETURN, VKEY_ENTER},  {SDLK_KP_ENTER, VKEY_ENTER}, {SDLK_ESCAPE, VKEY_ESCAPE}, {SDLK_BACKSPACE, VKEY_ESCAPE},
    {SDLK_F1, VKEY_F1},         {SDLK_F2, VKEY_F2},       {SDLK_KP_8, VKEY_UP},       {SDLK_KP_2, VKEY_DOWN},
    {SDLK_KP_4, VKEY_LEFT},     {SDLK_KP_6, VKEY_RIGHT},
};

// The table is searched first, then digits and letters by offset: SDL's code for the C key is a
// lower-case 'c' and gives 'C'. 0 means no key, and Handle drops it.
uint32_t VirtualKeyOf(SDL_Keycode code) {
    for (const KeyMap& k : kKeys)
        if (k.sdl == code) return k.key;
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<uint32_t>('0' + (code - SDLK_0));
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<uint32_t>('A' + (code - SDLK_a));
    return 0;
}

// At scale 3 a click at 100 becomes 33. Clamping keeps a point past the window's edge on the last
// pixel, and the inner max keeps the range valid for an empty surface.
void MapPoint(int wx, int wy, int* x, int* y) {
    Surface* s = DisplaySurface();
    *x = std::clamp(wx / std::max(1, scale), 0, std::max(0, s->width - 1));
    *y = std::clamp(wy / std::max(1, scale), 0, std::max(0, s->height - 1));
}

void Present() {
    Surface* s = DisplaySurface();
    if (!renderer) return;
    // When the surface changes size, both texture and window follow. A failed creation leaves
    // texture null, so the next call tries again.
    if (!texture || textureWidth != s->width || textureHeight != s->height) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, s->width, s->height);
        textureWidth = s->width;
        textureHeight = s->height;
        SDL_SetWindowSize(window, s->width * scale, s->height * scale);
    }
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, s->pixels, s->width * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    dirty = false;
    lastPresent = SDL_GetTicks();
}

void Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            InjectClose();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InjectFocus(false);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) InjectFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) dirty = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            uint32_t key = VirtualKeyOf(e.key.keysym.sym);
            if (key) InjectKey(e.type == SDL_KEYDOWN, key);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            int x, y;
            MapPoint(e.button.x, e.button.y, &x, &y);
            // Recorded for the left button alone, so motion is passed on just between its press
            // and its release.
            mouseHeld = e.type == SDL_MOUSEBUTTONDOWN;
            InjectStylus(mouseHeld ? StylusEvent::Down : StylusEvent::Up, x, y);
            break;
        }
        case SDL_MOUSEMOTION: {
            // A stylus moves only while it touches the screen.
            if (!mouseHeld) break;
            int x, y;
            MapPoint(e.motion.x, e.motion.y, &x, &y);
            InjectStylus(StylusEvent::Move, x, y);
            break;
        }
        default:
            break;
    }
}

}  // namespace

bool SdlStart(const PlatformOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    Surface* s = DisplaySurface();
    scale = options.scale;
    // Without a given scale the largest whole factor that fits is taken: a usable area of 1920 by
    // 1040 and a surface of 240 by 320 give min(7, 3) = 3. An area that is too small still gives
    // 1.
    if (scale <= 0) {
        SDL_Rect usable;
        scale = 1;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            int fit = std::min((usable.w - 16) / std::max(1, s->width), (usable.h - 48) / std::max(1, s->height));
            scale = std::clamp(fit, 1, 8);
        }
    }
    window = SDL_CreateWindow("Tarnhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s->width * scale,
                              s->height * scale, 0);
    if (!window) return false;
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return false;
    // SDL reads this hint when a texture is created. Present creates the texture later, so setting
    // it after the renderer is early enough.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    dirty = true;
    return true;
}

void SdlStop() {
    // SDL frees a renderer's textures along with it, so the texture has to go first; the window,
    // which the renderer draws into, goes last.
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

uint32_t SdlNow() {
    return SDL_GetTicks();
}

void SdlSleep(uint32_t ms) {
    SDL_Delay(ms);
}

void SdlPoll() {
    SDL_Event e;
    if (PumpDue())
        while (SDL_PollEvent(&e)) Handle(e);
    if (dirty && SDL_GetTicks() - lastPresent >= kPresentSpacingMs) Present();
}

bool SdlWait(bool hasDue, uint32_t due) {
    uint32_t now = SDL_GetTicks();
    // Without a replay an idle wait lasts about 100 ms at most. A true result therefore means
    // "look again", not that the tick is due.
    uint32_t deadline = now + 100;
    if (ReplayActive()) {
        uint32_t until = 0;
        switch (ReplayAdvance(now, &until)) {
            case ReplayStatus::Input: return true;
            case ReplayStatus::Finished: return false;
            case ReplayStatus::Waiting: deadline = until; break;
        }
    }
    // The signed difference orders times across the counter's wrap: due 5 against a deadline of
    // 0xFFFFFFF0 gives 21, so due is later.
    if (hasDue && static_cast<int32_t>(due - deadline) < 0) deadline = due;
    if (dirty) {
        // If the last present was 10 ms ago, the picture has to wait 5 more, so the deadline is
        // pulled in to end this wait in time.
        if (now - lastPresent >= kPresentSpacingMs) Present();
        else deadline = std::min(deadline, lastPresent + kPresentSpacingMs);
    }
    int timeout = static_cast<int32_t>(deadline - now) > 0 ? static_cast<int>(deadline - now) : 0;
    SDL_Event e;
    if (timeout <= static_cast<int>(kPumpSpacingMs)) {
        // The next tick is close: sleep without asking the host, and long
        // enough to take a few ticks in one wake-up (they keep their count).
        SDL_Delay(kMinimumSleepMs);
        // No events were taken here. The sleep is longer than the pump spacing, so the next
        // SdlPoll fetches them.
        return true;
    }
    lastPump = now;
    if (SDL_WaitEventTimeout(&e, timeout)) {
        Handle(e);
        while (SDL_PollEvent(&e)) Handle(e);
    }
    return true;
}

void SdlDisplayChanged() {
    dirty = true;
}

void SdlRaise() {
    if (window) {
        SDL_ShowWindow(window);
        SDL_RaiseWindow(window);
    }
}
