// The device layer: the only door between the game and the machine.
//
// The game sees a small window system over a 32-bit software framebuffer:
// top-level windows and child buttons, a message queue with the usual
// priorities (posted and input messages, then paints, then timers), paint
// brackets and invalid regions, device contexts with pens, brushes, shapes,
// block transfers and text, bitmaps, a registry of binary values, embedded
// resources, modal message boxes and a 15-bit random generator.
// Two backends sit below it: an SDL2 window and a headless run driven by a
// replay on a virtual clock. Both draw through the same code.
//
// Conventions: coordinates are display pixels, origin at the top-left of a
// window's client area. A rectangle (left, top, right, bottom) covers
// left..right-1 and top..bottom-1. Handles are small numbers that are never
// reused; 0 is the null handle, and every call on a null or dead handle is a
// harmless no-op that returns 0 / false.
#pragma once

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------- basic types

using WindowHandle = uint32_t;
using DcHandle = uint32_t;
using GdiHandle = uint32_t;      // bitmaps, fonts, pens and brushes
using InstanceHandle = uintptr_t;

using WParam = uintptr_t;
using LParam = intptr_t;
using WindowProc = intptr_t (*)(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);

struct Rect {
    int32_t left, top, right, bottom;
};
struct Point {
    int32_t x, y;
};
struct Size {
    int32_t cx, cy;
};

// 0x00BBGGRR, as three 0..255 values combined.
using Rgb = uint32_t;
constexpr Rgb MakeRgb(int r, int g, int b) {
    return static_cast<Rgb>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RgbRed(Rgb c) { return static_cast<int>(c & 0xFF); }
constexpr int RgbGreen(Rgb c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int RgbBlue(Rgb c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr uint16_t LowWord(uintptr_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
constexpr uint16_t HighWord(uintptr_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }
constexpr LParam PackPoint(int x, int y) {
    return static_cast<LParam>((static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF));
}

// ---------------------------------------------------------------- messages

enum : uint32_t {
    MSG_NULL = 0,
    MSG_CREATE = 1,
    MSG_DESTROY = 2,
    MSG_WINDOW_POS_CHANGED = 3,   // sent synchronously by MoveAppWindow, even when nothing moved
    MSG_ACTIVATE = 4,             // wParam 1 active, 0 inactive
    MSG_SET_FOCUS = 5,
    MSG_KILL_FOCUS = 6,
    MSG_PAINT = 7,
    MSG_CLOSE = 8,
    MSG_QUIT = 9,                 // never dispatched: GetNextMessage returns false
    MSG_ERASE_BACKGROUND = 10,    // wParam = the paint DC; the default fills with the class colour
    MSG_SETTING_CHANGE = 11,
    MSG_KEY_DOWN = 20,            // wParam = virtual key
    MSG_KEY_UP = 21,
    MSG_CHAR = 22,                // produced by TranslateAppMessage; wParam = UTF-16 unit
    MSG_COMMAND = 30,             // child button: wParam = control id | (notification << 16), lParam = button
    MSG_TIMER = 31,               // wParam = timer id
    MSG_STYLUS_MOVE = 40,         // only while the stylus is down; lParam = PackPoint(x, y)
    MSG_STYLUS_DOWN = 41,
    MSG_STYLUS_UP = 42,
    MSG_USER = 0x400,
};

// Virtual keys the game uses.
enum : uint32_t {
    VKEY_ENTER = 0x0D,
    VKEY_ESCAPE = 0x1B,
    VKEY_LEFT = 0x25,
    VKEY_UP = 0x26,
    VKEY_RIGHT = 0x27,
    VKEY_DOWN = 0x28,
    VKEY_F1 = 0x70,   // left soft key
    VKEY_F2 = 0x71,   // right soft key
};

constexpr uint32_t BUTTON_CLICKED = 0;  // the notification of a child button press

struct Message {
    WindowHandle window;
    uint32_t message;
    WParam wParam;
    LParam lParam;
    uint32_t time;
};

// ---------------------------------------------------------------- windows

enum : uint32_t {
    CLASS_REDRAW_ON_RESIZE = 0x0003,   // whole window invalidated, with erase, when its size changes
};
enum : uint32_t {
    WINDOW_VISIBLE = 0x10000000,
    WINDOW_CHILD = 0x40000000,
    WINDOW_POPUP = 0x80000000,
    WINDOW_CLIP_CHILDREN = 0x02000000,
};
constexpr int WINDOW_DEFAULT_POSITION = static_cast<int>(0x80000000);

enum : int {
    SHOW_HIDE = 0,
    SHOW_NORMAL = 1,
    SHOW_PLAIN = 5,
};

// The colour of a class's background brush; -1 means none (no erase fill).
constexpr int64_t CLASS_BRUSH_WHITE = 0xFFFFFF;
constexpr int64_t CLASS_BRUSH_NONE = -1;

struct WindowClass {
    uint32_t style;
    WindowProc proc;
    InstanceHandle instance;
    int iconId;              // resource id of the class icon, 0 for none
    int64_t background;      // CLASS_BRUSH_WHITE, an Rgb, or CLASS_BRUSH_NONE
    const char16_t* className;
};

// Returns a non-zero atom, or 0 when the class exists already or is invalid.
uint16_t RegisterWindowClass(const WindowClass& windowClass);

// The system class u"button" always exists: a push button that sends
// MSG_COMMAND (id | BUTTON_CLICKED << 16, lParam = the button) to its parent
// when the stylus is pressed and released on it.
WindowHandle CreateAppWindow(uint32_t exStyle, const char16_t* className, const char16_t* title, uint32_t style,
                             int x, int y, int width, int height, WindowHandle parent, uintptr_t controlId,
                             InstanceHandle instance);
bool DestroyAppWindow(WindowHandle window);
bool IsAppWindow(WindowHandle window);
bool ShowAppWindow(WindowHandle window, int showCommand);
bool UpdateAppWindow(WindowHandle window);   // synchronous paint when something is invalid
bool MoveAppWindow(WindowHandle window, int x, int y, int width, int height, bool repaint);
bool GetAppWindowRect(WindowHandle window, Rect* rect);   // in display coordinates
bool GetAppClientRect(WindowHandle window, Rect* rect);   // (0, 0, width, height)

enum : uint32_t {
    FULLSCREEN_HIDE_TASKBAR = 0x02,
    FULLSCREEN_HIDE_INPUT_BUTTON = 0x08,
    FULLSCREEN_HIDE_START_ICON = 0x20,
};
bool MakeWindowFullScreen(WindowHandle window, uint32_t flags);

// Looks in this process and then for another running instance of the game
// (same data folder). A window of another process can only be brought to the
// front.
WindowHandle FindAppWindow(const char16_t* className, const char16_t* title);
bool BringWindowToFront(WindowHandle window);
WindowHandle SetActiveAppWindow(WindowHandle window);   // returns the previously active window
WindowHandle GetActiveAppWindow();

enum : int {
    METRIC_SCREEN_WIDTH = 0,
    METRIC_SCREEN_HEIGHT = 1,
};
int GetSystemMetric(int which);

intptr_t DefaultWindowProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);
intptr_t SendAppMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);

// ---------------------------------------------------------------- message loop

// Waits for the next message for any window. Returns false for the quit message
// (its code in message->wParam).
bool GetNextMessage(Message* message);
void TranslateAppMessage(const Message* message);
intptr_t DispatchAppMessage(const Message* message);
bool PostAppMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);
void PostQuit(int exitCode);

// ---------------------------------------------------------------- painting

// Adds the rectangle (or the whole client area for nullptr) to the window's
// invalid region. Returns true for every live window and for window 0.
bool InvalidateWindowRect(WindowHandle window, const Rect* rect, bool erase);
bool ValidateWindowRect(WindowHandle window, const Rect* rect);
bool GetInvalidBounds(WindowHandle window, Rect* bounds);   // false when nothing is invalid

struct PaintInfo {
    DcHandle dc;
    bool erase;
    Rect bounds;   // bounding box of the region being painted
};
// Takes the invalid region (erasing it first when asked), validates it, and
// returns a DC clipped to it. Brackets nest.
DcHandle BeginWindowPaint(WindowHandle window, PaintInfo* paint);
void EndWindowPaint(WindowHandle window, const PaintInfo* paint);

// ---------------------------------------------------------------- time

// Starts or restarts (same window and id) a timer. Returns the id, 0 on failure.
uintptr_t StartTimer(WindowHandle window, uintptr_t id, uint32_t periodMs);
bool StopTimer(WindowHandle window, uintptr_t id);
uint32_t TickCount();
void SleepMs(uint32_t ms);

// ---------------------------------------------------------------- random numbers

constexpr int RANDOM_MAX = 32767;
void SeedRandom(uint32_t seed);
int Random15();   // 0..32767

// ---------------------------------------------------------------- device contexts

DcHandle GetWindowDc(WindowHandle window);   // window 0: the whole display
void ReleaseWindowDc(WindowHandle window, DcHandle dc);

enum : int {
    DPI_ACROSS = 88,
    DPI_DOWN = 90,
};
int GetDeviceDpi(DcHandle dc, int which);

DcHandle CreateMemoryDc(DcHandle like);   // holds a 1x1 bitmap until one is selected
bool DeleteMemoryDc(DcHandle dc);
GdiHandle CreateCompatibleBitmapFor(DcHandle like, int width, int height);   // starts black
GdiHandle SelectIntoDc(DcHandle dc, GdiHandle object);   // returns the previous object of that kind
bool DeleteGdiObject(GdiHandle object);   // fails for an object still selected somewhere

GdiHandle CreateSolidPen(int width, Rgb colour);   // width 0 draws 1 pixel
GdiHandle GetNullPen();                             // stock: never deleted
GdiHandle CreateSolidBrush(Rgb colour);
GdiHandle GetNullBrush();                           // stock

// A filled rectangle covers left..right-1, top..bottom-1; with a visible pen
// the outline lies on its edge pixels.
bool DrawRectangleShape(DcHandle dc, int left, int top, int right, int bottom);
bool DrawRoundRectShape(DcHandle dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
// Lines between consecutive points; each segment's end point is not drawn.
bool DrawPolylineShape(DcHandle dc, const Point* points, int count);

bool BlitCopy(DcHandle dst, int x, int y, int width, int height, DcHandle src, int srcX, int srcY);
bool StretchBlitCopy(DcHandle dst, int x, int y, int width, int height, DcHandle src, int srcX, int srcY,
                     int srcWidth, int srcHeight);
// Leaves out every source pixel of colour `key` (exact compare).
bool BlitTransparent(DcHandle dst, int x, int y, int width, int height, DcHandle src, int srcX, int srcY,
                     int srcWidth, int srcHeight, Rgb key);

uint32_t GetPixelAt(DcHandle dc, int x, int y);   // 0x00RRGGBB, or 0xFFFFFFFF outside

// ---------------------------------------------------------------- text

Rgb SetTextColour(DcHandle dc, Rgb colour);
Rgb SetBackColour(DcHandle dc, Rgb colour);
enum : int {
    BACK_TRANSPARENT = 1,
    BACK_OPAQUE = 2,
};
int SetBackMode(DcHandle dc, int mode);

// Height is the cell height in pixels (ascent plus descent); weight 100..900.
GdiHandle CreateTextFont(const char16_t* face, int height, int weight);
// Length -1: up to the terminating 0.
bool MeasureText(DcHandle dc, const char16_t* text, int length, Size* size);

enum : uint32_t {
    TEXT_LEFT = 0x00,
    TEXT_CENTER = 0x01,
    TEXT_RIGHT = 0x02,
    TEXT_VCENTER = 0x04,     // centres the block of lines vertically, also when wrapped
    TEXT_WORDBREAK = 0x10,
};
// Draws the text in the rectangle, clipped to it. Breaks lines at "\n" and,
// with TEXT_WORDBREAK, at spaces; a word longer than the rectangle is not
// split. Opaque mode paints the background behind each drawn line. Returns
// the height of the text drawn.
int DrawTextInBox(DcHandle dc, const char16_t* text, int length, Rect* rect, uint32_t format);

// ---------------------------------------------------------------- bitmaps

// BMP data: 1, 4, 8, 24 and 32 bits, bottom-up or top-down, uncompressed.
// Anything missing or malformed gives 0.
GdiHandle LoadBitmapFile(const char16_t* path);
// LoadBitmapFile for a bitmap that is only ever drawn from: hands back
// `previous` itself when it was loaded from this same file and the file has
// not changed since; otherwise releases `previous` (0 for none) and loads.
GdiHandle ReloadBitmapFile(const char16_t* path, GdiHandle previous);
// Deletes such a bitmap; its pixels may serve a later load of its file, if
// the file is then as it was.
void ReleaseBitmapFile(GdiHandle bitmap);
GdiHandle LoadBitmapFromMemory(const uint8_t* data, size_t size);
GdiHandle LoadResourceBitmap(InstanceHandle instance, int id);
bool GetBitmapSize(GdiHandle bitmap, int* width, int* height);

// ---------------------------------------------------------------- resources

struct EmbeddedResource {
    const char* type;   // "BITMAP", "ICON", "PTMOD", "WAVE"
    int id;
    const unsigned char* data;
    unsigned size;
};
// Provided by whatever is linked into the program (the generated content, or a
// test's own table).
extern const EmbeddedResource g_embeddedResources[];
extern const int g_embeddedResourceCount;

bool FindResourceData(InstanceHandle instance, const char* type, int id, const unsigned char** data, size_t* size);
// The full path of the program's file; returns the length, cut to capacity - 1.
int GetProgramFilePath(char16_t* buffer, int capacity);

// ---------------------------------------------------------------- registry

using RegistryKey = uint32_t;
constexpr uintptr_t REGISTRY_CURRENT_USER = 0x80000001u;
constexpr uint32_t REGISTRY_ALL_ACCESS = 0xF003F;
constexpr uint32_t REGISTRY_BINARY = 3;
enum : int32_t {
    REGISTRY_OK = 0,
    REGISTRY_NOT_FOUND = 2,
    REGISTRY_ACCESS_DENIED = 5,
    REGISTRY_MORE_DATA = 234,
};

constexpr uint32_t REGISTRY_READ = 0x20019;
// Opens the key. Asked for writing, it creates the key's folders when missing
// and fails when the data folder cannot be written; asked only for reading,
// it needs no write access and a missing key opens empty. Fails when the
// key's file is there but cannot be read.
int32_t RegistryCreateKey(uintptr_t root, const char16_t* path, uint32_t access, RegistryKey* key);
// Reads at most *size bytes; *size becomes the stored length. A longer value
// fills the buffer's beginning and returns REGISTRY_MORE_DATA.
int32_t RegistryQueryValue(RegistryKey key, const char16_t* name, uint32_t* type, uint8_t* data, uint32_t* size);
// Replaces the value in the open key (opened for writing); nothing reaches the
// file before the key is closed.
int32_t RegistrySetValue(RegistryKey key, const char16_t* name, uint32_t type, const uint8_t* data, uint32_t size);
// Closes the key. When values were set, the whole key is written to a new
// file, flushed and renamed over the old one, so every value set since the
// key was opened lands, or none does; the result tells which.
int32_t RegistryCloseKey(RegistryKey key);
// What the last failure of opening or saving a key was, and where ("Cannot
// write FILE: reason"); returns the length, cut to capacity - 1.
int RegistryLastFailure(char16_t* buffer, int capacity);

// ---------------------------------------------------------------- message boxes

enum : uint32_t {
    BOX_OK = 0x00,
    BOX_YES_NO = 0x04,
    BOX_ICON_EXCLAMATION = 0x30,
};
enum : int {
    ANSWER_OK = 1,
    ANSWER_YES = 6,
    ANSWER_NO = 7,
};
// Modal: drawn over the display; while it is open, paints, timers and the
// popup's messages go on being dispatched, and the owner takes no input.
int ShowMessageBox(WindowHandle owner, const char16_t* text, const char16_t* title, uint32_t flags);

// ---------------------------------------------------------------- the program

// Defined by the game.
int WinMain(InstanceHandle instance, InstanceHandle previousInstance, const char16_t* commandLine, int showCommand);

// The replay's `state` line: the game appends `"name":value` pairs (comma
// separated, no braces), keeping the text terminated. The layer wraps them
// into one JSON object.
using StateReporter = void (*)(char* buffer, size_t capacity);
void SetStateReporter(StateReporter reporter);

// The options of the executable, parsed by RunProgram.
struct PlatformOptions {
    int displayWidth = 240;
    int displayHeight = 320;
    int dpi = 96;
    int scale = 0;             // 0: the largest whole scale that fits the desktop
    bool accelerated = false;  // present through SDL's accelerated renderer (--gpu)
    bool headless = false;
    const char* dataDir = nullptr;   // nullptr: the XDG data folder
    const char* replayPath = nullptr;
    bool seedGiven = false;
    uint32_t seed = 0;
};

using WinMainFunction = int (*)(InstanceHandle, InstanceHandle, const char16_t*, int);
// Parses the options, starts the backend, runs the entry (the game's WinMain)
// and shuts down. Returns the exit code: the entry's, or 2 for bad options or
// a malformed replay line.
int RunProgram(int argc, char** argv, WinMainFunction entry);
