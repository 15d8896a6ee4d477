// The run: the executable's options, the display surface, the clock, the
// state line of the replay, and the start and end of the layer.
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "backend.h"
#include "core.h"
#include "hss.h"
#include "replay.h"
#include "window_internal.h"

// Takes the program from its command line to its exit code. RunProgram parses the options, loads
// the replay, starts the layer, calls the game's entry function and stops the layer again. The
// options, the display surface and the data folder are kept here for the whole run, and other code
// reaches them through the accessors below. PlatformStart must come first, because it stores the
// options and gives the surface its pixels.
void ResetMessageBoxes();

namespace {

PlatformOptions options;
// Empty until DataFolder is first asked for; PlatformStart empties it again so that new options
// take effect.
std::string dataFolder;
// Owns the memory that display.pixels points to, so both have to change together, as in
// ResizeDisplay.
std::vector<uint32_t> displayPixels;
Surface display;
StateReporter stateReporter = nullptr;
// True between a successful PlatformStart and PlatformStop.
bool started = false;

const char kUsage[] =
    "usage: tarnhold [--display WxH] [--dpi N] [--scale N] [--headless] [--data-dir DIR] [--seed N]\n"
    "                [--replay FILE|-] [--gpu]\n";

// The whole text must be a number: *end catches trailing characters such as "12px", and errno
// catches values too large for a long, which is why it is cleared first.
bool ParseInt(const char* text, long low, long high, long* out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno || *end || v < low || v > high) return false;
    *out = v;
    return true;
}

bool ParseOptions(int argc, char** argv, PlatformOptions* out, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        size_t eq = arg.find('=');
        bool inlineValue = arg.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inlineValue) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        auto take = [&](std::string* v) {
            if (inlineValue) return *v = value, true;
            if (i + 1 >= argc) return false;
            *v = argv[++i];
            return true;
        };
        long n = 0;
        if (arg == "--headless") {
            out->headless = true;
        } else if (arg == "--gpu") {
            out->accelerated = true;
        } else if (arg == "--display") {
            std::string v;
            size_t x;
            long w, h;
            if (!take(&v) || (x = v.find('x')) == std::string::npos || !ParseInt(v.substr(0, x).c_str(), 1, 4096, &w) ||
                !ParseInt(v.substr(x + 1).c_str(), 1, 4096, &h))
                return *error = "--display takes WxH, for example 240x320", false;
            out->displayWidth = static_cast<int>(w);
            out->displayHeight = static_cast<int>(h);
        } else if (arg == "--dpi") {
            std::string v;
            if (!take(&v) || !ParseInt(v.c_str(), 1, 2000, &n)) return *error = "--dpi takes a number", false;
            out->dpi = static_cast<int>(n);
        } else if (arg == "--scale") {
            std::string v;
            if (!take(&v) || !ParseInt(v.c_str(), 1, 16, &n)) return *error = "--scale takes a number 1..16", false;
            out->scale = static_cast<int>(n);
        } else if (arg == "--seed") {
            std::string v;
            if (!take(&v) || !ParseInt(v.c_str(), 0, 4294967295L, &n)) return *error = "--seed takes a number", false;
            out->seedGiven = true;
            out->seed = static_cast<uint32_t>(n);
        } else if (arg == "--data-dir") {
            static std::string dir;
            if (!take(&dir) || dir.empty()) return *error = "--data-dir takes a folder", false;
            out->dataDir = dir.c_str();
        } else if (arg == "--replay") {
            static std::string file;
            if (!take(&file) || file.empty()) return *error = "--replay takes a file, or - for standard input", false;
            out->replayPath = file.c_str();
        } else if (arg == "--help" || arg == "-h") {
            return *error = "", false;
        } else {
            return *error = "unknown option " + arg, false;
        }
    }
    return true;
}

// An XDG_DATA_HOME that is not an absolute path is ignored. The last resort carries the user id,
// so that users sharing /tmp get separate folders.
std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/tarnhold";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/tarnhold";
    return "/tmp/tarnhold-" + std::to_string(getuid());
}

// Creates the path from the top down: for "/a/b/c" it makes "/a", "/a/b" and then the whole.
// Results are not checked, as mkdir also fails for folders that already exist.
void MakeFolders(const std::string& folder) {
    for (size_t at = 1; at != std::string::npos;) {
        at = folder.find('/', at + 1);
        mkdir(folder.substr(0, at).c_str(), 0700);
    }
}

}  // namespace

const PlatformOptions& CurrentOptions() {
    return options;
}

bool IsHeadless() {
    return options.headless;
}

// The folder is worked out and created on the first call, then remembered. Trailing slashes are
// dropped, but a lone "/" stays.
std::string DataFolder() {
    if (dataFolder.empty()) {
        dataFolder = options.dataDir ? options.dataDir : DefaultDataFolder();
        while (dataFolder.size() > 1 && dataFolder.back() == '/') dataFolder.pop_back();
        MakeFolders(dataFolder);
    }
    return dataFolder;
}

Surface* DisplaySurface() {
    return &display;
}

// The new surface starts all white and the old picture is lost, so the windows are told to
// repaint. Pointers to the old pixels are no longer valid after this call.
void ResizeDisplay(int width, int height) {
    // Kept for the test below for a window that filled the old display.
    int oldWidth = display.width, oldHeight = display.height;
    displayPixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFFFFFF);
    display.pixels = displayPixels.data();
    display.width = width;
    display.height = height;
    // During PlatformStart only the surface is set up; there is no window to tell yet.
    if (!started) return;
    InvalidateWindowRect(0, nullptr, true);
    WindowHandle main = MainAppWindow();
    if (!IsAppWindow(main)) return;
    SendAppMessage(main, MSG_SETTING_CHANGE, 0, 0);
    // A window that covered the whole display is stretched over the new one,
    // as the system does with full-screen windows when the screen turns.
    Rect r;
    // Checked again because the message's handler may have closed the window. If it has already
    // resized the window, the old size no longer matches and its choice stands. Going from 240x320
    // to 320x240, only a window at exactly 0, 0, 240, 320 is stretched.
    if (IsAppWindow(main) && GetAppWindowRect(main, &r) && r.left == 0 && r.top == 0 && r.right == oldWidth &&
        r.bottom == oldHeight)
        MoveAppWindow(main, 0, 0, width, height, true);
}

uint32_t NowMs() {
    return BackendNow();
}

uint32_t TickCount() {
    return BackendNow();
}

void SleepMs(uint32_t ms) {
    BackendSleep(ms);
}

int GetDeviceDpi(DcHandle dc, int which) {
    return options.dpi;
}

void SetStateReporter(StateReporter reporter) {
    stateReporter = reporter;
}

std::string BuildStateLine() {
    std::string line = "{";
    if (stateReporter) {
        // One buffer for every line, cleared once: a reporter keeps its text
        // terminated, so only the first character needs resetting.
        static std::vector<char> buffer(1 << 16, 0);
        buffer[0] = 0;
        stateReporter(buffer.data(), buffer.size());
        buffer.back() = 0;
        line += buffer.data();
    }
    std::u16string title, text;
    if (line.size() > 1) line += ",";
    line += "\"messageBox\":";
    if (OpenMessageBox(&title, &text)) {
        line += "{\"title\":";
        AppendJsonString(&line, title);
        line += ",\"text\":";
        AppendJsonString(&line, text);
        line += "}";
    } else {
        line += "null";
    }
    line += "}";
    return line;
}

bool PlatformStart(const PlatformOptions& given) {
    // Must come first, as the steps below read the display size and the headless flag from it.
    options = given;
    dataFolder.clear();
    ResetWindowManager();
    ResetMessageBoxes();
    ResizeDisplay(options.displayWidth, options.displayHeight);
    AudioUseHeadless(options.headless);
    if (!BackendStart(options)) return false;
    // Set last, so that ResizeDisplay above leaves windows alone and PlatformStop does nothing
    // after a failed start.
    started = true;
    return true;
}

// A second call returns at once. The replay is cleared here and not in PlatformStart, since
// RunProgram loads it before starting.
void PlatformStop() {
    if (!started) return;
    AudioShutdown();
    InstanceRelease();
    ShutdownGdi();
    BackendStop();
    ReplayReset();
    started = false;
}

// The heap made ready for the pictures: decoded pictures, the display and
// the off-screen pictures take some megabytes, and the kernel hands out a
// fresh page at a fault a piece, which on some machines costs as much as
// decoding the page's pixels. So the heap grows once by a margin the game's
// pictures fit in, starting at a huge-page boundary, and the margin is
// offered to the kernel for huge pages (taken only where the system allows
// them) before anything is written in it. Memory a picture gives back stays
// in the heap for the next one rather than going back to the system.
void PrepareHeap() {
    constexpr size_t MARGIN = size_t{10} << 20;
    constexpr uintptr_t HUGE_PAGE = uintptr_t{2} << 20;
    constexpr uintptr_t LEAST_STEP = uintptr_t{256} << 10;   // more than the heap's top holds at the start
    const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
    if (before == static_cast<uintptr_t>(-1)) return;
    uintptr_t from = (before + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    if (from - before < LEAST_STEP) from += HUGE_PAGE;
    mallopt(M_TOP_PAD, static_cast<int>(MARGIN));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * MARGIN));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * HUGE_PAGE));   // the step below from the heap
    // The step up to the boundary, more than the heap's top can hold, grows
    // the heap by the margin. It is held for the whole run and never
    // written, so it takes no memory; what the game asks for next lies above.
    static void* volatile step = std::malloc(from - before);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);   // pictures of up to 512x512 in the heap
    const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
    if (!step || after == static_cast<uintptr_t>(-1) || after <= from) return;
    const uintptr_t to = after & ~(HUGE_PAGE - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

int RunProgram(int argc, char** argv, WinMainFunction entry) {
    PrepareHeap();
    PlatformOptions parsed;
    std::string error;
    if (!ParseOptions(argc, argv, &parsed, &error)) {
        if (!error.empty()) std::fprintf(stderr, "tarnhold: %s\n", error.c_str());
        std::fputs(kUsage, stderr);
        return error.empty() ? 0 : 2;
    }
    if (parsed.replayPath && !ReplayLoad(parsed.replayPath, &error)) {
        std::fprintf(stderr, "tarnhold: %s\n", error.c_str());
        return 2;
    }
    if (!PlatformStart(parsed)) {
        std::fprintf(stderr, "tarnhold: %s\n", BackendStartError());
        return 1;
    }
    int code = entry(1, 0, u"", SHOW_NORMAL);
    PlatformStop();
    std::fflush(stdout);
    return code;
}
