// The real window on a virtual X server: real key presses and mouse clicks
// (through xdotool, which sends them by the X test extension) must reach the
// game as the keypad and the stylus, at a window zoom other than 1, and the
// window keeps whole zooms, centred, when it is made larger.
//
// Skipped, saying so, where no X server can run (no Xvfb or xdotool). And
// without any display the program stops at once instead of running unseen.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/endtoend/run_helpers.h"

// Last: Xlib's macros (None, Bool, Status) would trouble the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/scrnsaver.h>

namespace {

constexpr int kZoom = 3;

bool OnPath(const char* tool) {
    std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

void Pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A virtual X server on a display number it picks itself.
struct VirtualServer {
    pid_t pid = -1;
    std::string name;

    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1100x1100x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buffer[32] = {};
        ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
        close(fds[0]);
        if (n <= 0) return false;
        name = ":" + std::to_string(std::atoi(buffer));
        return true;
    }
    void Stop() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    ~VirtualServer() { Stop(); }
};

// Windows come and go while the tree is searched: an error about one that is
// gone is no reason to end the test program.
int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;   // 0xRRGGBB
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

class RealWindow : public ::testing::Test {
protected:
    TempFolder folder;
    VirtualServer server;
    Display* x = nullptr;
    pid_t game = -1;
    Window window = 0;

    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "no Xvfb or xdotool here: the real window is not tested";
        XSetErrorHandler(IgnoreXErrors);
        // A busy machine may be slow to bring a server up: give it time, and
        // a second chance.
        for (int attempt = 0; attempt < 2 && !x; ++attempt) {
            if (attempt) server.Stop();
            ASSERT_TRUE(server.Start()) << "Xvfb did not start";
            for (int i = 0; i < 300 && !x; ++i, Pause(50)) x = XOpenDisplay(server.name.c_str());
        }
        ASSERT_NE(x, nullptr) << "cannot reach " << server.name;
    }

    void TearDown() override {
        StopGame();
        if (x) XCloseDisplay(x);
    }

    void StartGame(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {TARNHOLD_EXE, "--data-dir", folder.path + "/data", "--scale",
                                         std::to_string(kZoom)};
        args.insert(args.end(), extra.begin(), extra.end());
        game = fork();
        if (game == 0) {
            setenv("DISPLAY", server.name.c_str(), 1);
            // Under the leak checker, what the desktop's libraries keep is theirs.
            std::string leaks = std::string("suppressions=") + TARNHOLD_LEAK_SUPPRESSIONS + ":print_suppressions=0";
            setenv("LSAN_OPTIONS", leaks.c_str(), 1);
            int err = open((folder.path + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err >= 0) dup2(err, 2);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        // The window may be made anew while it opens: take the one that is
        // still there once it has settled.
        window = FindWindow("Tarnhold");
        Pause(800);
        window = FindWindow("Tarnhold");
        ASSERT_NE(window, 0u) << "no window titled Tarnhold appeared";
        XSetInputFocus(x, window, RevertToParent, CurrentTime);
        XSync(x, False);
        Pause(600);
    }

    // Waits for the game to end by itself; its exit code, or -1.
    int WaitForExit(int ms) {
        for (int waited = 0; waited < ms; waited += 50, Pause(50)) {
            int status = 0;
            if (waitpid(game, &status, WNOHANG) == game) {
                game = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        return -1;
    }

    void StopGame() {
        if (game <= 0) return;
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        game = -1;
    }

    Window Search(Window at, const char* title) {
        char* name = nullptr;
        if (XFetchName(x, at, &name) && name) {
            bool same = std::string(name) == title;
            XFree(name);
            XWindowAttributes a;
            if (same && XGetWindowAttributes(x, at, &a) && a.map_state == IsViewable) return at;
        }
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (XQueryTree(x, at, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !found; ++i) found = Search(children[i], title);
            if (children) XFree(children);
        }
        return found;
    }

    Window FindWindow(const char* title) {
        for (int i = 0; i < 200; ++i, Pause(50))
            if (Window w = Search(DefaultRootWindow(x), title)) return w;
        return 0;
    }

    void Xdo(const std::string& args) {
        std::string cmd = "DISPLAY=" + server.name + " xdotool " + args + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }

    void Key(const std::string& key, int waitMs = 300) {
        Xdo("key --delay 40 " + key);
        Pause(waitMs);
    }

    // A click at a point of the game's display, where the window shows it.
    void Click(int displayX, int displayY, int offsetX = 0, int offsetY = 0, int waitMs = 300) {
        Xdo("mousemove --window " + std::to_string(window) + " " + std::to_string(offsetX + displayX * kZoom + 1) +
            " " + std::to_string(offsetY + displayY * kZoom + 1) + " click 1");
        Pause(waitMs);
    }

    Picture Shot() {
        XSync(x, False);
        XWindowAttributes a;
        Picture p;
        if (!XGetWindowAttributes(x, window, &a)) return p;
        XImage* image = XGetImage(x, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        if (!image) return p;
        p.width = a.width;
        p.height = a.height;
        p.pixels.resize(static_cast<size_t>(a.width) * a.height);
        for (int yy = 0; yy < a.height; ++yy)
            for (int xx = 0; xx < a.width; ++xx)
                p.pixels[static_cast<size_t>(yy) * a.width + xx] = XGetPixel(image, xx, yy) & 0xFFFFFF;
        XDestroyImage(image);
        return p;
    }

    // Shots until one passes `ready` (the window repaints in its own time on
    // a busy machine), at most `ms`; the last one taken.
    template <typename Ready>
    Picture ShotWhen(Ready ready, int ms = 10000) {
        Picture p = Shot();
        for (int waited = 0; waited < ms && !ready(p); waited += 100) {
            Pause(100);
            p = Shot();
        }
        return p;
    }

    std::string State() {
        TempFolder reader;
        std::string cmd = std::string("'") + TARNHOLD_EXE + "' --headless --data-dir '" + folder.path +
                          "/data' --replay - > '" + reader.path + "/out' 2>/dev/null <<'EOF'\nwait 1500\nstate\nEOF";
        (void)std::system(cmd.c_str());
        return ReadWhole(reader.path + "/out");
    }
};

// How many pixels of a rectangle (in window pixels) differ between two shots.
int Changed(const Picture& a, const Picture& b, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += a.At(x, y) != b.At(x, y);
    return n;
}

// Every display pixel shows as a kZoom x kZoom block of one colour.
bool WholeZoom(const Picture& p, int offsetX, int offsetY, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t c = p.At(offsetX + x * kZoom, offsetY + y * kZoom);
            for (int k = 1; k < kZoom; ++k)
                if (p.At(offsetX + x * kZoom + k, offsetY + y * kZoom + k) != c) return false;
        }
    return true;
}

TEST_F(RealWindow, KeysAndClicksArriveAsTheKeypadAndTheStylus) {
    StartGame();
    Picture languagePage = Shot();
    ASSERT_EQ(languagePage.width, 240 * kZoom);
    ASSERT_EQ(languagePage.height, 320 * kZoom);
    EXPECT_TRUE(WholeZoom(languagePage, 0, 0, 240, 320));

    Key("2");        // Greek, on the first-run page
    Key("Return");   // New game, where the menu's cursor starts
    // The intro's lines, into the cell: spaced out so that each press finds
    // its line on show even on a busy machine.
    for (int i = 0; i < 17; ++i) Key("Return", 450);
    Pause(500);

    // A tap on the picture at (60, 60): the look and use icons open right
    // below it, at the zoomed place, and nowhere else.
    Picture before = Shot();
    Click(60, 60);
    Picture after = Shot();
    EXPECT_GT(Changed(before, after, 60 * kZoom, 62 * kZoom, 35 * kZoom, 35 * kZoom), 300);
    EXPECT_EQ(Changed(before, after, 150 * kZoom, 150 * kZoom, 80 * kZoom, 80 * kZoom), 0);
    Click(60, 60);   // a second tap closes them again
    Pause(300);

    // Escape asks whether to go back to the menu; the second answer stays.
    Picture playing = Shot();
    Key("Escape");
    Picture asked = Shot();
    EXPECT_GT(Changed(playing, asked, 0, 0, 240 * kZoom, 240 * kZoom), 1000);
    Key("Down", 100);
    Key("Return");

    // The panel's abort button, tapped, and its question answered by Enter:
    // the game saves where it is and ends.
    Click(41, 306);
    Key("Return");
    EXPECT_EQ(WaitForExit(5000), 0);

    std::string state = State();
    EXPECT_EQ(StateField(state, "language"), 1) << state;
    EXPECT_EQ(StateField(state, "currentScreen"), 10) << state;

    // Where there is no sound device the game says so once, and the sound
    // system's own complaints stay out of the way.
    std::string err = ReadWhole(folder.path + "/stderr.txt");
    if (err.find("no sound device") != std::string::npos) {
        EXPECT_EQ(err, "tarnhold: no sound device found; playing without sound\n");
    }
}

// The desktop asks the game to close (at log-out, by a signal) while nothing
// else is coming: here a replay's minute-long wait, the longest the loop
// sleeps. The game saves and ends at once rather than at its next wake-up.
TEST_F(RealWindow, AskedToCloseWhileWaitingTheGameSavesAndEndsAtOnce) {
    const std::string replay = folder.path + "/wait.replay";
    {
        std::ofstream out(replay);
        out << "key 2\nwait 40\nkey Enter\nwait 300\nwait 60000\n";   // Greek, a new game, then a minute
    }
    StartGame({"--replay", replay});
    ASSERT_EQ(kill(game, SIGTERM), 0);
    EXPECT_EQ(WaitForExit(5000), 0);
    std::string state = State();
    EXPECT_EQ(StateField(state, "language"), 1) << state;
}

// A window like any other: the desktop's screen saver still comes on while
// the game waits for the player.
TEST_F(RealWindow, TheScreenSaverStillComesOnWhileTheGameWaits) {
    int eventBase = 0, errorBase = 0;
    if (!XScreenSaverQueryExtension(x, &eventBase, &errorBase)) GTEST_SKIP() << "no screen saver extension here";
    XSetScreenSaver(x, 1, 0, DontPreferBlanking, AllowExposures);   // after a second without input
    XSync(x, False);
    StartGame();
    Pause(2000);
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(XScreenSaverQueryInfo(x, DefaultRootWindow(x), info));
    EXPECT_EQ(info->state, ScreenSaverOn);
    XFree(info);
    XSetScreenSaver(x, 0, 0, DontPreferBlanking, AllowExposures);
    XSync(x, False);
}

TEST_F(RealWindow, ALargerWindowKeepsWholeZoomsWithThePictureCentred) {
    StartGame();
    Picture normal = Shot();
    XResizeWindow(x, window, 240 * kZoom + 100, 320 * kZoom + 60);
    XSync(x, False);
    Picture larger = ShotWhen([](const Picture& p) {
        return p.width == 240 * kZoom + 100 && p.height == 320 * kZoom + 60 && p.At(10, 10) == 0u &&
               WholeZoom(p, 50, 30, 240, 320);
    });
    ASSERT_EQ(larger.width, 240 * kZoom + 100);
    ASSERT_EQ(larger.height, 320 * kZoom + 60);
    EXPECT_EQ(larger.At(10, 10), 0u);   // the margin is black
    EXPECT_TRUE(WholeZoom(larger, 50, 30, 240, 320));
    int same = 0;
    for (int y = 0; y < 320 * kZoom; y += 7)
        for (int xx = 0; xx < 240 * kZoom; xx += 7) same += normal.At(xx, y) == larger.At(50 + xx, 30 + y);
    EXPECT_GT(same, 240 * 320 * kZoom * kZoom / 49 * 99 / 100);

    // A click lands where the picture now is: Greek, the second row of the
    // first-run page.
    Click(120, 130, 50, 30);
    Key("Escape");   // the exit question, from the menu
    Key("Return");
    EXPECT_EQ(WaitForExit(5000), 0);
    EXPECT_EQ(StateField(State(), "language"), 1);
}

TEST(NoDisplay, ThePlayCommandStopsAtOnceWithOneClearLine) {
    TempFolder folder;
    std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 '") + TARNHOLD_EXE +
                      "' --data-dir '" + folder.path + "/data' >'" + folder.path + "/out' 2>'" + folder.path +
                      "/err' </dev/null";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);   // not 124: it did not run on unseen
    EXPECT_EQ(ReadWhole(folder.path + "/err"), "tarnhold: no display found; set DISPLAY, or use --headless\n");
    EXPECT_EQ(ReadWhole(folder.path + "/out"), "");
}

}  // namespace
