// The window backend: the display surface shown in an SDL2 window, scaled by
// a whole factor and centred when the window is larger; the keyboard stands
// in for the keypad and the mouse for the stylus. Presenting never waits for
// the screen's refresh, and is spaced out so that a 2 ms game timer costs next
// to nothing; between ticks the loop sleeps on the X server's connection, so
// that an idle window neither spins nor asks the server for nothing. The
// picture goes straight into the window's own surface (no GPU renderer to
// load for a few hundred pixels scaled by whole numbers); --gpu asks for
// SDL's accelerated renderer instead.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core.h"
#include "replay.h"
#include "surface.h"
#include "x_connection.h"

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;   // only with --gpu
SDL_Texture* texture = nullptr;
int scale = 1;                      // the zoom in use
int offsetX = 0, offsetY = 0;       // where the picture starts in the window
int textureWidth = 0, textureHeight = 0;
int shownWidth = 0, shownHeight = 0;   // the display size the window was laid out for
std::string startError;
bool dirty = true;
uint32_t lastPresent = 0;
bool mouseHeld = false;
constexpr uint32_t kPresentSpacingMs = 15;
// Asking the host for events costs a round trip; a few milliseconds of delay
// on a key or a tap goes unnoticed.
constexpr uint32_t kPumpSpacingMs = 4;
uint32_t lastPump = 0;
// While a short timer runs the loop sleeps a frame at a time and takes the
// ticks that fell due in one wake-up. Once nothing has been shown or pressed
// for a second (a text box being read, the music playing on) it sleeps
// longer: input still wakes it at once, and a change the timer brings comes
// at most that much late.
constexpr uint32_t kFrameSleepMs = 16;
constexpr uint32_t kQuietSleepMs = 50;
constexpr uint32_t kQuietAfterMs = 1000;
uint32_t lastActivity = 0;   // the last present or event from the host

// On X the loop sleeps on the server's connection and asks SDL for events
// only when the server has sent something, when Xlib or SDL hold events
// already, after a call that may have read some (a present waits for the
// server), and at least every kQuietPumpMs for whatever SDL does on its own
// (a signal becoming a quit, a delayed focus change).
XConnection xServer;
bool pumpNext = true;
uint32_t lastLook = 0;
constexpr uint32_t kQuietPumpMs = 100;

bool PumpDue() {
    uint32_t now = SDL_GetTicks();
    if (xServer.fd < 0) {
        if (now - lastPump < kPumpSpacingMs) return false;
        lastPump = now;
        return true;
    }
    if (!pumpNext && now - lastLook >= kPumpSpacingMs) {
        lastLook = now;
        pumpNext = XWaitReadable(xServer, 0);
    }
    if (!pumpNext && XEventsRead(xServer) == 0 && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) &&
        now - lastPump < kQuietPumpMs)
        return false;
    pumpNext = false;
    lastPump = lastLook = now;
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

void MapPoint(int wx, int wy, int* x, int* y) {
    Surface* s = DisplaySurface();
    int sx = wx - offsetX, sy = wy - offsetY;
    // Floor division, so that a point left of or above the picture clamps to 0.
    int px = sx >= 0 ? sx / scale : -1, py = sy >= 0 ? sy / scale : -1;
    *x = std::clamp(px, 0, std::max(0, s->width - 1));
    *y = std::clamp(py, 0, std::max(0, s->height - 1));
}

// The largest whole zoom at which the display fits in w x h, at least 1, and
// the picture centred in what is left.
void LayOut(int w, int h) {
    Surface* s = DisplaySurface();
    scale = std::max(1, std::min(w / std::max(1, s->width), h / std::max(1, s->height)));
    offsetX = std::max(0, (w - s->width * scale) / 2);
    offsetY = std::max(0, (h - s->height * scale) / 2);
}

// After a rotation the window takes the new display's size at the same zoom.
void FollowDisplaySize() {
    Surface* s = DisplaySurface();
    if (s->width == shownWidth && s->height == shownHeight) return;
    shownWidth = s->width;
    shownHeight = s->height;
    SDL_SetWindowSize(window, s->width * scale, s->height * scale);
    LayOut(s->width * scale, s->height * scale);
}

// Whole-number zoom of the display into 32-bit pixels, margins black.
void ScaleInto(uint32_t* out, int pitchPixels, int w, int h, bool rgbOrder) {
    Surface* s = DisplaySurface();
    int cols = std::min(s->width, (w - offsetX) / scale), rows = std::min(s->height, (h - offsetY) / scale);
    // Only a window larger than the zoomed picture has margins to blacken.
    if (offsetX > 0 || offsetY > 0 || cols * scale < w || rows * scale < h)
        for (int y = 0; y < h; ++y) std::memset(out + static_cast<size_t>(y) * pitchPixels, 0, sizeof(uint32_t) * w);
    for (int y = 0; y < rows; ++y) {
        const uint32_t* src = s->pixels + static_cast<size_t>(y) * s->width;
        uint32_t* row = out + static_cast<size_t>(offsetY + y * scale) * pitchPixels + offsetX;
        for (int x = 0; x < cols; ++x) {
            uint32_t p = src[x];
            if (!rgbOrder) p = ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
            for (int k = 0; k < scale; ++k) row[x * scale + k] = p;
        }
        for (int k = 1; k < scale; ++k)
            std::memcpy(row + static_cast<size_t>(k) * pitchPixels, row, sizeof(uint32_t) * cols * scale);
    }
}

void PresentThroughRenderer() {
    Surface* s = DisplaySurface();
    if (!texture || textureWidth != s->width || textureHeight != s->height) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, s->width, s->height);
        textureWidth = s->width;
        textureHeight = s->height;
    }
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, s->pixels, s->width * 4);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect to = {offsetX, offsetY, s->width * scale, s->height * scale};
    SDL_RenderCopy(renderer, texture, nullptr, &to);
    SDL_RenderPresent(renderer);
}

void PresentThroughWindowSurface() {
    SDL_Surface* out = SDL_GetWindowSurface(window);
    if (!out) return;
    uint32_t format = out->format->format;
    bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    bool swapped = format == SDL_PIXELFORMAT_BGR888 || format == SDL_PIXELFORMAT_ABGR8888;
    if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
    if (direct || swapped) {
        ScaleInto(static_cast<uint32_t*>(out->pixels), out->pitch / 4, out->w, out->h, direct);
    } else {
        // An unusual window format: zoom into a plain buffer and let SDL convert.
        std::vector<uint32_t> buffer(static_cast<size_t>(out->w) * out->h);
        ScaleInto(buffer.data(), out->w, out->w, out->h, true);
        SDL_ConvertPixels(out->w, out->h, SDL_PIXELFORMAT_RGB888, buffer.data(), out->w * 4, format, out->pixels,
                          out->pitch);
    }
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    SDL_UpdateWindowSurface(window);
}

void Present() {
    if (!window) return;
    FollowDisplaySize();
    if (renderer) PresentThroughRenderer();
    else PresentThroughWindowSurface();
    dirty = false;
    lastPresent = lastActivity = SDL_GetTicks();
    pumpNext = true;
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
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                LayOut(e.window.data1, e.window.data2);
                dirty = true;
            }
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

bool HasEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// SDL falls back to an invisible off-screen driver when there is no display,
// and the game would then run unseen for ever: refuse that unless it was
// asked for by name.
bool DisplayAvailable() {
    if (HasEnv("SDL_VIDEODRIVER")) return true;
    return HasEnv("DISPLAY") || HasEnv("WAYLAND_DISPLAY");
}

bool HeadlessDriver() {
    if (HasEnv("SDL_VIDEODRIVER")) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The program icon in the window's title bar and the task bar.
void SetWindowIcon() {
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!FindResourceData(0, "ICON", 350, &data, &size)) return;
    GdiHandle bitmap = LoadBitmapFromMemory(data, size);
    Surface pixels;
    if (bitmap && GetBitmapSurface(bitmap, &pixels)) {
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels, pixels.width, pixels.height, 32,
                                                               pixels.width * 4, SDL_PIXELFORMAT_RGB888);
        if (icon) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }
    if (bitmap) DeleteGdiObject(bitmap);
}

}  // namespace

const char* SdlStartError() {
    return startError.c_str();
}

bool SdlStart(const PlatformOptions& options) {
    startError = "no display found; set DISPLAY, or use --headless";
    if (!DisplayAvailable()) return false;
    // Left to itself SDL backs the window's surface with a GPU texture, and
    // with no GPU that means OpenGL on a software rasteriser: tens of
    // megabytes and threads to show a few hundred pixels. The desktop's own
    // shared-memory images do it for nothing.
    if (!options.accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A window like any other: the desktop's screen saver and blanking still
    // come on while the game waits for the player (SDL would hold them off).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The names by which docks and task bars match the window to the
    // desktop entry (its StartupWMClass, and its file name on Wayland).
    setenv("SDL_VIDEO_X11_WMCLASS", "tarnhold", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "invalid.tarnhold.Tarnhold", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        startError = std::string("cannot open the display: ") + SDL_GetError();
        return false;
    }
    if (HeadlessDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    Surface* s = DisplaySurface();
    scale = options.scale;
    if (scale <= 0) {
        // First start: the largest whole zoom that leaves room for the
        // desktop's panels and the window's frame.
        SDL_Rect usable;
        scale = 1;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            int fit = std::min((usable.w - 16) / std::max(1, s->width), (usable.h - 48) / std::max(1, s->height));
            scale = std::clamp(fit, 1, 8);
        }
    }
    shownWidth = s->width;
    shownHeight = s->height;
    window = SDL_CreateWindow("Tarnhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s->width * scale,
                              s->height * scale, SDL_WINDOW_RESIZABLE);
    if (!window) {
        startError = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window, s->width, s->height);
    SetWindowIcon();
    xServer = FindXConnection(window);
    LayOut(s->width * scale, s->height * scale);
    if (options.accelerated) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) std::fprintf(stderr, "tarnhold: no accelerated renderer (%s); drawing without it\n", SDL_GetError());
    }
    dirty = true;
    return true;
}

void SdlStop() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    xServer = XConnection{};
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
        while (SDL_PollEvent(&e)) {
            Handle(e);
            pumpNext = true;   // input comes in bursts: look again at the next turn
            lastActivity = SDL_GetTicks();
        }
    if (dirty && SDL_GetTicks() - lastPresent >= kPresentSpacingMs) Present();
}

bool SdlWait(bool hasDue, uint32_t due) {
    uint32_t now = SDL_GetTicks();
    uint32_t deadline = now + 100;
    if (ReplayActive()) {
        uint32_t until = 0;
        switch (ReplayAdvance(now, &until)) {
            case ReplayStatus::Input: return true;
            case ReplayStatus::Finished: return false;
            case ReplayStatus::Waiting: deadline = until; break;
        }
    }
    if (hasDue && static_cast<int32_t>(due - deadline) < 0) deadline = due;
    if (dirty) {
        if (now - lastPresent >= kPresentSpacingMs) Present();
        else deadline = std::min(deadline, lastPresent + kPresentSpacingMs);
    }
    int timeout = static_cast<int32_t>(deadline - now) > 0 ? static_cast<int>(deadline - now) : 0;
    SDL_Event e;
    if (timeout <= static_cast<int>(kPumpSpacingMs)) {
        // The next tick is close: sleep without asking the host (on X,
        // until the server sends something).
        if (xServer.fd >= 0) {
            const uint32_t nap = now - lastActivity >= kQuietAfterMs ? kQuietSleepMs : kFrameSleepMs;
            if (XWaitReadable(xServer, static_cast<int>(nap))) pumpNext = true;
            lastLook = SDL_GetTicks();
        } else {
            SDL_Delay(kFrameSleepMs);
        }
        return true;
    }
    lastPump = lastLook = now;
    if (SDL_WaitEventTimeout(&e, timeout)) {
        Handle(e);
        while (SDL_PollEvent(&e)) Handle(e);
        lastActivity = SDL_GetTicks();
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
        pumpNext = true;
    }
}
