// The window manager, message loop, timers, message boxes and replay driver,
// run headless in this process.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/replay.h"
#include "platform/window_internal.h"

namespace {

// Shared log of what the window procedures receive, in order. Window procedures are plain function
// pointers, so they can only reach it as a global. Tests that check exact sequences clear it after
// their first Pump, so creation messages do not mix with the ones under test.
std::vector<std::string> seen;

// Codes without a case become "other" instead of being dropped, so an unexpected message still
// breaks an exact comparison of the log.
std::string Name(uint32_t m) {
    switch (m) {
        case MSG_CREATE: return "create";
        case MSG_DESTROY: return "destroy";
        case MSG_WINDOW_POS_CHANGED: return "poschanged";
        case MSG_ACTIVATE: return "activate";
        case MSG_SET_FOCUS: return "setfocus";
        case MSG_KILL_FOCUS: return "killfocus";
        case MSG_PAINT: return "paint";
        case MSG_ERASE_BACKGROUND: return "erase";
        case MSG_KEY_DOWN: return "keydown";
        case MSG_KEY_UP: return "keyup";
        case MSG_TIMER: return "timer";
        case MSG_STYLUS_DOWN: return "down";
        case MSG_STYLUS_UP: return "up";
        case MSG_STYLUS_MOVE: return "move";
        case MSG_COMMAND: return "command";
        case MSG_CLOSE: return "close";
        case MSG_USER: return "user";
        default: return "other";
    }
}

// Logs a message before handing it to DefaultWindowProc. Messages that the default handling sends
// in turn therefore land after their cause, which is why a close shows as "close" and then
// "destroy".
intptr_t RecordingProc(WindowHandle w, uint32_t m, WParam wp, LParam lp) {
    std::string entry = Name(m);
    if (m == MSG_ACTIVATE) entry += wp ? "(1)" : "(0)";
    if (m == MSG_KEY_DOWN || m == MSG_KEY_UP) entry += "(" + std::to_string(wp) + ")";
    // Stylus positions are packed into lp with x in the low word and y in the high word, so a tap
    // at 12 34 is logged as "down(12,34)".
    if (m == MSG_STYLUS_DOWN || m == MSG_STYLUS_UP || m == MSG_STYLUS_MOVE)
        entry += "(" + std::to_string(LowWord(static_cast<uintptr_t>(lp))) + "," +
                 std::to_string(HighWord(static_cast<uintptr_t>(lp))) + ")";
    // The empty bracket takes the invalid region away; without it the window would still be due
    // for painting. Returning here also keeps paints out of the log, so expected sequences need
    // not count them.
    if (m == MSG_PAINT) {
        PaintInfo p;
        BeginWindowPaint(w, &p);
        EndWindowPaint(w, &p);
        return 0;
    }
    seen.push_back(entry);
    // Destroying a window that uses this procedure ends the run with code 0. A procedure for a
    // secondary window has to catch MSG_DESTROY before delegating here, as PopupProc does.
    if (m == MSG_DESTROY) PostQuit(0);
    return DefaultWindowProc(w, m, wp, lp);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char folder[] = "/tmp/tarnhold-window-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dataDir = folder;
        PlatformOptions o;
        o.headless = true;
        o.dataDir = dataDir.c_str();
        ASSERT_TRUE(PlatformStart(o));
        seen.clear();
    }
    void TearDown() override {
        // Stop before deleting: a running instance keeps its lock file in this folder and empties
        // it on stopping.
        PlatformStop();
        std::string cmd = "rm -rf '" + dataDir + "'";
        (void)std::system(cmd.c_str());
    }
    // Uses one string as both class name and title, which is what lets FindAppWindow be asked for
    // the same name twice. With the default position the window fills the 240 by 320 display.
    WindowHandle MakeMain(const char16_t* cls = u"Test", WindowProc proc = &RecordingProc) {
        WindowClass c{CLASS_REDRAW_ON_RESIZE, proc, 1, 0, CLASS_BRUSH_WHITE, cls};
        RegisterWindowClass(c);
        return CreateAppWindow(0, cls, cls, WINDOW_VISIBLE, WINDOW_DEFAULT_POSITION, 0, WINDOW_DEFAULT_POSITION, 0, 0, 0, 1);
    }
    // Only parses and queues the commands; they take effect when the test pumps messages
    // afterwards. The ASSERT needs a void function and leaves just this helper, so after a parse
    // error the test body carries on with the failure recorded.
    void Replay(const std::string& text) {
        std::istringstream in(text);
        std::string error;
        ASSERT_TRUE(ReplayParse(in, &error)) << error;
        ResumeRun();
    }
    // Runs the loop until the run ends; returns the quit code.
    int Pump() {
        // Tests pump several times, and each earlier call has run the loop to its end, so the run
        // has to be resumed before GetNextMessage can deliver again.
        ResumeRun();
        Message m;
        while (GetNextMessage(&m)) DispatchAppMessage(&m);
        // The message that ends the loop carries the quit code in wParam; PostQuit(0) comes back
        // here as 0.
        return static_cast<int>(m.wParam);
    }
    std::string dataDir;
};

TEST_F(WindowTest, CreationSendsItsMessagesBeforeReturning) {
    WindowHandle w = MakeMain();
    ASSERT_NE(w, 0u);
    // No paint or erase belongs in this list: painting waits for the message loop, and nothing has
    // been pumped yet.
    std::vector<std::string> expected{"create", "activate(1)", "setfocus", "poschanged"};
    EXPECT_EQ(seen, expected);
    Rect r;
    ASSERT_TRUE(GetAppWindowRect(w, &r));
    EXPECT_EQ(r.right, 240);
    EXPECT_EQ(r.bottom, 320);
}

TEST_F(WindowTest, PostedAndInputComeBeforePaintAndPaintBeforeTimer) {
    WindowHandle w = MakeMain();
    Pump();   // the first paint
    seen.clear();
    StartTimer(w, 7, 2);
    Replay("wait 2\n");
    // The work is queued in the reverse of the expected order, paint first and the posted message
    // last, so the result can only come from the ranking of message kinds and not from arrival
    // time.
    InvalidateWindowRect(w, nullptr, false);
    InjectKey(true, VKEY_ENTER);
    PostAppMessage(w, MSG_USER, 0, 0);
    // Let the timer fall due at once, so all three kinds wait together.
    AdvanceVirtualClock(5);
    std::vector<std::string> order;
    Message m;
    // The count is tested before GetNextMessage, so no fifth message is taken. The 2 ms timer
    // keeps running and could otherwise go on supplying ticks.
    for (int i = 0; i < 4 && GetNextMessage(&m); ++i) {
        order.push_back(Name(m.message));
        DispatchAppMessage(&m);
    }
    std::vector<std::string> expected{"user", "keydown", "paint", "timer"};
    EXPECT_EQ(order, expected);
}

TEST_F(WindowTest, TimerTicksFollowTheVirtualClockWithoutCatchingUp) {
    WindowHandle w = MakeMain();
    Pump();
    seen.clear();
    StartTimer(w, 1, 2);
    Replay("wait 1000\n");
    Pump();
    int ticks = 0;
    for (const std::string& s : seen) ticks += s == "timer";
    // 1000 ms of virtual time at a period of 2 ms gives exactly 500 ticks, independent of how fast
    // the machine runs.
    EXPECT_EQ(ticks, 500);

    // A long handler (a sleep) misses periods; they are not made up.
    seen.clear();
    StartTimer(w, 1, 2);
    // The sleep spans 25 periods but yields a single late tick. The next one is due 2 ms after
    // that, beyond the 1 ms the replay still waits, so the count stays at 1.
    SleepMs(50);
    Replay("wait 1\n");
    Pump();
    ticks = 0;
    for (const std::string& s : seen) ticks += s == "timer";
    EXPECT_EQ(ticks, 1);
}

// The window's loop sleeps a frame or more while a 2 ms timer runs: what it
// slept through is made up, a handler's stall or a machine's suspend is not.
TEST(TimerSchedule, TicksMissedInTheLoopsOwnWaitAreMadeUpAndAStallIsNot) {
    struct Case {
        const char* what;
        // due is the tick being served and now the moment it is served; waitFrom and waitUntil
        // bound the loop's latest wait. next is the due time expected for the following tick.
        uint32_t due, period, now, waitFrom, waitUntil, next;
    };
    // There are two outcomes: keep the schedule (due + period) or restart it (now + period). A
    // tick due at 1000 inside the wait 996 to 1050 gives 1002 even when served at 1048, so the
    // missed ticks follow. Outside the wait, 18 ms late still gives 1002, but 30 ms late gives
    // 1030 + 2 = 1032. An hour's lateness restarts the schedule even inside a wait, while a 500 ms
    // timer keeps it when 1500 ms late.
    const Case cases[] = {
        {"on time", 1000, 2, 1000, 990, 1000, 1002},
        {"a little late after a handler", 1000, 2, 1018, 900, 990, 1002},
        {"a handler's stall of 30 ms", 1000, 2, 1030, 900, 990, 1032},
        {"slept through, 48 ms late", 1000, 2, 1048, 996, 1050, 1002},
        {"slept through, the last tick of the wait", 1050, 2, 1052, 996, 1050, 1052},
        {"due just after the wait, handlers since", 1051, 2, 1075, 996, 1050, 1077},
        {"a suspended machine, an hour in one wait", 1000, 2, 3601000, 996, 3601000, 3601002},
        {"a slow timer, three periods late", 1000, 500, 2500, 0, 10, 1500},
        {"slept through across the clock's wrap", 0xFFFFFFF0u, 2, 0x20, 0xFFFFFFE0u, 0x20, 0xFFFFFFF2u},
    };
    // The wrap row depends on unsigned arithmetic: 0x20 - 0xFFFFFFF0 is 0x30, so the tick is 48 ms
    // late and not far in the future. It fell within the wait, hence due + 2 = 0xFFFFFFF2.
    for (const Case& c : cases)
        EXPECT_EQ(NextTickDue(c.due, c.period, c.now, c.waitFrom, c.waitUntil), c.next) << c.what;
}

TEST_F(WindowTest, RestartingATimerResetsItAndStoppingEndsIt) {
    WindowHandle w = MakeMain();
    Pump();
    StartTimer(w, 1, 10);
    // With 8 of the 10 ms gone, a restart that kept the old due time would leave 2 ms, which the
    // check against NowMs() + 10 would catch.
    AdvanceVirtualClock(8);
    StartTimer(w, 1, 10);   // due again 10 ms from now, not 2
    uint32_t due = 0;
    ASSERT_TRUE(NextTimerDue(&due));
    EXPECT_EQ(due, NowMs() + 10);
    EXPECT_TRUE(StopTimer(w, 1));
    // This was the only timer, so no due time is left. Stopping it a second time reports false
    // because the id no longer names a running timer.
    EXPECT_FALSE(NextTimerDue(&due));
    EXPECT_FALSE(StopTimer(w, 1));
}

// Fills the whole window on each paint and ignores the rectangle in PaintInfo, so whatever stays
// white was protected by the clipping of the device context alone.
intptr_t ClipProbeProc(WindowHandle w, uint32_t m, WParam wp, LParam lp) {
    if (m != MSG_PAINT) return DefaultWindowProc(w, m, wp, lp);
    PaintInfo p;
    DcHandle dc = BeginWindowPaint(w, &p);
    // Paint everything black: only the invalid region may change.
    GdiHandle brush = CreateSolidBrush(MakeRgb(0, 0, 0));
    // SelectIntoDc returns the object it replaces. Both old objects go back in before the brush is
    // deleted, so that the context never holds a deleted brush.
    GdiHandle old = SelectIntoDc(dc, brush);
    GdiHandle oldPen = SelectIntoDc(dc, GetNullPen());
    DrawRectangleShape(dc, 0, 0, 240, 320);
    SelectIntoDc(dc, oldPen);
    SelectIntoDc(dc, old);
    DeleteGdiObject(brush);
    EndWindowPaint(w, &p);
    return 0;
}

TEST_F(WindowTest, PaintIsClippedToTheTrueInvalidRegion) {
    WindowHandle w = MakeMain(u"Clip", &ClipProbeProc);
    Pump();
    // Make it white again without a paint.
    Surface* s = DisplaySurface();
    // Writing straight to the surface bypasses the window manager and marks nothing invalid, so
    // the two rectangles below are the only regions waiting to be painted.
    for (int i = 0; i < s->width * s->height; ++i) s->pixels[i] = 0xFFFFFF;
    // Right and bottom are exclusive: with right = 31 and bottom = 29 the last painted pixel is
    // (30,28), and (31,28) stays white.
    Rect a{10, 10, 31, 29}, b{100, 100, 121, 119};
    InvalidateWindowRect(w, &a, false);
    InvalidateWindowRect(w, &b, false);
    Pump();
    auto px = [&](int x, int y) { return s->pixels[y * s->width + x]; };
    EXPECT_EQ(px(10, 10), 0u);
    EXPECT_EQ(px(30, 28), 0u);
    EXPECT_EQ(px(31, 28), 0xFFFFFFu);
    EXPECT_EQ(px(120, 118), 0u);
    // Between the two rectangles nothing was painted: no bounding box.
    EXPECT_EQ(px(60, 60), 0xFFFFFFu);
    // A null rectangle asks only whether anything is invalid. The answer must be no here, since
    // the paint has used up both rectangles.
    EXPECT_FALSE(GetInvalidBounds(w, nullptr));
}

TEST_F(WindowTest, AnEmptyOrOffWindowInvalidationIsAcceptedAndPaintsNothing) {
    WindowHandle w = MakeMain();
    Pump();
    seen.clear();
    // The first rectangle lies wholly outside the 240 by 320 window; the second has equal left and
    // right edges and so covers no pixels.
    Rect off{500, 500, 600, 600}, empty{5, 5, 5, 9};
    EXPECT_TRUE(InvalidateWindowRect(w, &off, false));
    EXPECT_TRUE(InvalidateWindowRect(w, &empty, false));
    EXPECT_TRUE(InvalidateWindowRect(0, nullptr, false));   // every window
    EXPECT_FALSE(InvalidateWindowRect(9999, nullptr, false));
    // It is the call for every window that leaves this one with something to paint; the unknown
    // handle 9999 was refused.
    EXPECT_TRUE(GetInvalidBounds(w, nullptr));
}

TEST_F(WindowTest, ATapInsideAPaintBracketDropsThePendingRepaint) {
    WindowHandle w = MakeMain();
    Pump();
    InvalidateWindowRect(w, nullptr, false);
    PaintInfo p;
    // The bracket is called directly, without a MSG_PAINT being dispatched. It is therefore the
    // bracket itself, not delivery of the message, that clears the pending region.
    BeginWindowPaint(w, &p);
    EndWindowPaint(w, &p);
    EXPECT_FALSE(GetInvalidBounds(w, nullptr));
}

TEST_F(WindowTest, KeyAndTapCommandsPressThenReleaseAfterTheGameHasRun) {
    MakeMain();
    Pump();
    seen.clear();
    // The forms of a key name differ: 0x71 is a raw code (113), while a lone digit or letter means
    // that character's key, so 7 gives 55 and a gives 65, the code of the capital.
    Replay("key Escape\ntap 12 34\nkey 0x71\nkey 7\nkey a\n");
    Pump();
    std::vector<std::string> expected{"keydown(27)", "keyup(27)", "down(12,34)", "up(12,34)", "keydown(113)", "keyup(113)",
                                      "keydown(55)", "keyup(55)", "keydown(65)", "keyup(65)"};
    EXPECT_EQ(seen, expected);
}

TEST_F(WindowTest, StylusMovesOnlyWhileDown) {
    MakeMain();
    Pump();
    seen.clear();
    Replay("move 5 5\ndown 10 10\nmove 20 20\nup 30 30\nmove 40 40\n");
    Pump();
    // Moves before the press and after the release are dropped. The release carries its own
    // position, so a jump from (20,20) to (30,30) adds no extra move.
    std::vector<std::string> expected{"down(10,10)", "move(20,20)", "up(30,30)"};
    EXPECT_EQ(seen, expected);
}

TEST_F(WindowTest, FocusOutAndInFollowTheActivationOrder) {
    MakeMain();
    Pump();
    seen.clear();
    Replay("focus out\nfocus in\n");
    Pump();
    // Activation changes before focus in both directions, so a handler for killfocus or setfocus
    // has already been told the new activation state.
    std::vector<std::string> expected{"activate(0)", "killfocus", "activate(1)", "setfocus"};
    EXPECT_EQ(seen, expected);
}

TEST_F(WindowTest, CloseDestroysTheWindowThroughTheDefaultProcedure) {
    MakeMain();
    Pump();
    seen.clear();
    Replay("close\nstate\n");
    EXPECT_EQ(Pump(), 0);
    // Guards the two index accesses below. Only the first two entries are fixed; further messages
    // may follow the destroy.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "close");
    EXPECT_EQ(seen[1], "destroy");
}

// ---- message boxes

int boxAnswer = -1;
int ticksDuringBox = 0;
// ShowMessageBox does not return until there is an answer, and meanwhile this procedure is entered
// again for timer ticks. MSG_USER reaches the log only after the box has closed, because
// RecordingProc is called last.
intptr_t BoxProc(WindowHandle w, uint32_t m, WParam wp, LParam lp) {
    if (m == MSG_TIMER) ++ticksDuringBox;
    if (m == MSG_USER) boxAnswer = ShowMessageBox(w, u"Do you want to exit the game?", u"Exit the Game?", BOX_YES_NO | BOX_ICON_EXCLAMATION);
    return RecordingProc(w, m, wp, lp);
}

TEST_F(WindowTest, AMessageBoxKeepsDispatchingAndTakesTheReplaysAnswer) {
    WindowHandle w = MakeMain(u"Box", &BoxProc);
    Pump();
    seen.clear();
    boxAnswer = -1;
    ticksDuringBox = 0;
    StartTimer(w, 1, 2);
    PostAppMessage(w, MSG_USER, 0, 0);
    // The 20 ms wait at a 2 ms period accounts for the ten ticks required below. The box stays
    // open throughout, as the answer comes only in the last command.
    Replay("wait 20\nkey 5\nstate\nanswer no\n");
    Pump();
    EXPECT_EQ(boxAnswer, ANSWER_NO);
    EXPECT_GE(ticksDuringBox, 10);   // timers went on while it was open
    // The owner took no key while the box was open; the box lost and gave back activation.
    for (const std::string& s : seen) EXPECT_NE(s, "keydown(13)");
    auto find = [&](const std::string& what) { return std::find(seen.begin(), seen.end(), what) != seen.end(); };
    EXPECT_TRUE(find("killfocus"));
    EXPECT_TRUE(find("setfocus"));
}

TEST_F(WindowTest, EnterPicksTheFirstButtonAndAPresetAnswerNeedsNoLoop) {
    WindowHandle w = MakeMain(u"Box", &BoxProc);
    Pump();
    boxAnswer = -1;
    PostAppMessage(w, MSG_USER, 0, 0);
    Replay("key Enter\n");
    Pump();
    EXPECT_EQ(boxAnswer, ANSWER_YES);

    // No message is pumped from here on, so both boxes must take the answer left for them
    // beforehand. A box with only an OK button returns ANSWER_OK even when the waiting answer is
    // yes.
    AnswerMessageBox(ANSWER_NO);   // given before the box opens
    EXPECT_EQ(ShowMessageBox(w, u"Sure?", u"Q", BOX_YES_NO), ANSWER_NO);
    AnswerMessageBox(ANSWER_YES);
    EXPECT_EQ(ShowMessageBox(w, u"Fine.", u"Q", BOX_OK), ANSWER_OK);
}

TEST_F(WindowTest, TheStateLineShowsTheOpenBox) {
    WindowHandle w = MakeMain(u"Box", &BoxProc);
    Pump();
    PostAppMessage(w, MSG_USER, 0, 0);
    // Replay only queues the commands, so capturing from here up to the end of Pump catches both
    // state lines: the first with the box open, the second after the answer has closed it.
    testing::internal::CaptureStdout();
    Replay("state\nanswer yes\nstate\n");
    Pump();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\"messageBox\":{\"title\":\"Exit the Game?\",\"text\":\"Do you want to exit the game?\"}"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\"messageBox\":null"), std::string::npos) << out;
}

// ---- popup and child button

int commands = 0;
intptr_t PopupProc(WindowHandle w, uint32_t m, WParam wp, LParam lp) {
    // The low word of wp is the id given to the button when it was created, which tells its press
    // apart from other commands.
    if (m == MSG_COMMAND && LowWord(wp) == 0xE508) {
        ++commands;
        // The button's press is still being handled further up the call stack when both parent and
        // button disappear, so the code that sent the command must cope with dead handles on
        // return.
        DestroyAppWindow(w);   // from inside its own command
        return 0;
    }
    // RecordingProc would post a quit here and end the run as soon as the popup closed.
    if (m == MSG_DESTROY) return 0;   // only the main window ends the run
    return RecordingProc(w, m, wp, lp);
}

TEST_F(WindowTest, AChildButtonReportsAPressToItsParentWhichMayDestroyItself) {
    WindowHandle main = MakeMain();
    Pump();
    WindowClass pc{CLASS_REDRAW_ON_RESIZE, &PopupProc, 1, 0, CLASS_BRUSH_WHITE, u"PopUp"};
    EXPECT_NE(RegisterWindowClass(pc), 0);
    EXPECT_EQ(RegisterWindowClass(pc), 0);   // a second registration fails
    WindowHandle popup = CreateAppWindow(0, u"PopUp", u"PopUp", WINDOW_POPUP | WINDOW_VISIBLE, 0, 38, 240, 240, 0, 0, 1);
    ASSERT_NE(popup, 0u);
    EXPECT_EQ(GetActiveAppWindow(), popup);
    // Child positions are relative to the parent. The popup starts at y = 38, so the button covers
    // display rows 238 to 259 and columns 80 to 159, and the tap at (100,248) hits it.
    WindowHandle button = CreateAppWindow(0, u"button", u"OK", WINDOW_CHILD | WINDOW_VISIBLE, 80, 200, 80, 22, popup, 0xE508, 1);
    ASSERT_NE(button, 0u);
    commands = 0;
    Replay("tap 100 248\n");   // display y = 38 + 210
    Pump();
    EXPECT_EQ(commands, 1);
    EXPECT_FALSE(IsAppWindow(popup));
    // Destroying the popup takes its child with it, and activation returns to the main window
    // without being asked for.
    EXPECT_FALSE(IsAppWindow(button));
    EXPECT_EQ(GetActiveAppWindow(), main);
    // Calls on the dead handle are harmless.
    EXPECT_FALSE(ShowAppWindow(popup, SHOW_NORMAL));
    EXPECT_FALSE(InvalidateWindowRect(popup, nullptr, false));
}

TEST_F(WindowTest, UncoveringAWindowInvalidatesWhatShowsAgainWithErase) {
    WindowHandle main = MakeMain();
    Pump();
    WindowClass pc{CLASS_REDRAW_ON_RESIZE, &PopupProc, 1, 0, CLASS_BRUSH_WHITE, u"PopUp"};
    RegisterWindowClass(pc);
    WindowHandle popup = CreateAppWindow(0, u"PopUp", u"PopUp", WINDOW_POPUP | WINDOW_VISIBLE, 0, 140, 240, 180, 0, 0, 1);
    Pump();
    seen.clear();
    DestroyAppWindow(popup);
    Rect bounds;
    ASSERT_TRUE(GetInvalidBounds(main, &bounds));
    // The popup covered rows 140 up to 140 + 180 = 320, and only that strip of the main window
    // becomes invalid.
    EXPECT_EQ(bounds.top, 140);
    EXPECT_EQ(bounds.bottom, 320);
    Pump();
    // The log was cleared before the popup went, so this erase comes from the main window
    // repainting the uncovered strip.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "erase"), seen.end());
}

std::vector<WindowHandle> painted;

// Notes which window is painting, in call order. It posts no quit on destroy, so windows of this
// class can come and go without ending the run.
intptr_t PaintOrderProc(WindowHandle w, uint32_t m, WParam wp, LParam lp) {
    if (m != MSG_PAINT) return DefaultWindowProc(w, m, wp, lp);
    painted.push_back(w);
    PaintInfo p;
    BeginWindowPaint(w, &p);
    EndWindowPaint(w, &p);
    return 0;
}

TEST_F(WindowTest, ADestroyedWindowsHandleNeverReachesALaterWindow) {
    WindowHandle main = MakeMain();
    Pump();
    WindowClass pc{0, &PaintOrderProc, 1, 0, CLASS_BRUSH_WHITE, u"Order"};
    RegisterWindowClass(pc);
    std::vector<WindowHandle> gone;
    // More popups, one after another, than there are places for windows at once.
    for (int i = 0; i < 5000; ++i) {
        WindowHandle popup = CreateAppWindow(0, u"Order", nullptr, WINDOW_POPUP | WINDOW_VISIBLE, 0, 40, 240, 100, 0, 0, 1);
        ASSERT_NE(popup, 0u) << i;
        ASSERT_TRUE(DestroyAppWindow(popup));
        // The oldest handles are kept because their places have been reused many times by the end
        // of the loop. They must still be told apart from the window created last.
        if (i < 3) gone.push_back(popup);
    }
    WindowHandle later = CreateAppWindow(0, u"Order", nullptr, WINDOW_POPUP | WINDOW_VISIBLE, 0, 40, 240, 100, 0, 0, 1);
    ASSERT_NE(later, 0u);
    for (WindowHandle old : gone) {
        EXPECT_NE(old, later);
        EXPECT_FALSE(IsAppWindow(old));
        EXPECT_FALSE(InvalidateWindowRect(old, nullptr, false));
        EXPECT_FALSE(DestroyAppWindow(old));
    }
    EXPECT_TRUE(IsAppWindow(later));
    EXPECT_TRUE(IsAppWindow(main));
    DestroyAppWindow(later);
}

TEST_F(WindowTest, WindowsPaintInTheOrderTheyWereMadeWhateverPlaceTheyTake) {
    MakeMain();
    Pump();
    WindowClass pc{0, &PaintOrderProc, 1, 0, CLASS_BRUSH_WHITE, u"Order"};
    RegisterWindowClass(pc);
    // Two windows made and destroyed leave two places; a parent and its child
    // made next must still paint parent first, as the child is drawn over it.
    for (int i = 0; i < 2; ++i) {
        // These two lack WINDOW_VISIBLE: they only take and free places and never paint. The
        // second round starts with places freed by a parent and child instead, giving another
        // reuse pattern.
        WindowHandle a = CreateAppWindow(0, u"Order", nullptr, WINDOW_POPUP, 0, 40, 240, 100, 0, 0, 1);
        WindowHandle b = CreateAppWindow(0, u"Order", nullptr, WINDOW_POPUP, 0, 40, 240, 100, 0, 0, 1);
        DestroyAppWindow(a);
        DestroyAppWindow(b);
        WindowHandle parent = CreateAppWindow(0, u"Order", nullptr, WINDOW_POPUP | WINDOW_VISIBLE, 0, 40, 240, 100, 0, 0, 1);
        WindowHandle child =
            CreateAppWindow(0, u"Order", nullptr, WINDOW_CHILD | WINDOW_VISIBLE, 10, 10, 50, 20, parent, 1, 1);
        painted.clear();
        Pump();
        // The main window cannot appear here because its class uses RecordingProc, so the list
        // must hold exactly the parent and then the child.
        EXPECT_EQ(painted, (std::vector<WindowHandle>{parent, child})) << "round " << i;
        DestroyAppWindow(parent);
        EXPECT_FALSE(IsAppWindow(child));
    }
}

// ---- replay parsing

TEST(ReplayParser, MalformedLinesNameTheLine) {
    struct Case {
        const char* text;
        const char* expect;
    } cases[] = {
        {"key\n", "line 1"},
        {"wait 10\nkey Banana\n", "line 2"},
        {"# comment\n\ntap 1\n", "line 3"},
        {"tap -1 5\n", "line 1"},
        {"wait ten\n", "line 1"},
        {"answer maybe\n", "line 1"},
        {"focus sideways\n", "line 1"},
        {"shot picture.bmp\n", "line 1"},
        {"jump 3\n", "line 1"},
        {"state now\n", "line 1"},
        {"display 240by320\n", "line 1"},
        // Vertical tabs, form feeds and other control characters are no
        // word separators: such a line is malformed.
        {"state\n\v\v\n", "line 2: control character 0x0B"},
        {"\f\n", "line 1: control character 0x0C"},
        {"\v \f\t\v\n", "line 1"},
        {"key\vEnter\n", "line 1"},
        {"wait 10\x01\n", "line 1"},
        {"state\rstate\n", "line 1"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        std::string error;
        EXPECT_FALSE(ReplayParse(in, &error)) << c.text;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.text << " -> " << error;
    }
    std::istringstream good("key Up # a comment\n  tap 0 0\nkeydown F1\nkeyup f\nwait 0\nanswer ok\nfocus in\nshot a.png\nstate\nclose\n");
    std::string error;
    EXPECT_TRUE(ReplayParse(good, &error)) << error;
    // A successful parse leaves its commands queued, and this test has no fixture to stop the
    // platform, so they are dropped before they can reach a later test.
    ReplayReset();
}

}  // namespace

namespace {

TEST_F(WindowTest, ASecondInstanceFindsTheFirstAndAsksItToComeForward) {
    // The child writes one byte once its window exists. Without that signal the parent could
    // search too early and find nothing.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first instance: owns the window and waits to be raised.
        PlatformStop();
        PlatformOptions o;
        o.headless = true;
        o.dataDir = dataDir.c_str();
        PlatformStart(o);
        WindowClass c{0, &DefaultWindowProc, 1, 0, CLASS_BRUSH_WHITE, u"Tarnhold"};
        RegisterWindowClass(c);
        CreateAppWindow(0, u"Tarnhold", u"Tarnhold", WINDOW_VISIBLE, WINDOW_DEFAULT_POSITION, 0, WINDOW_DEFAULT_POSITION, 0, 0, 0, 1);
        (void)!write(ready[1], "r", 1);
        for (int i = 0; i < 500; ++i) {
            // _exit skips the fixture's TearDown and the test runner's own ending, which belong to
            // the parent; the child must not delete the shared data folder. The 500 rounds of 10
            // ms bound the wait to about five seconds.
            if (InstancePollRaise()) _exit(0);
            usleep(10000);
        }
        _exit(1);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    WindowHandle other = FindAppWindow(u"Tarnhold", u"Tarnhold");
    EXPECT_EQ(other, REMOTE_WINDOW);
    EXPECT_TRUE(BringWindowToFront(other));
    int status = 0;
    // Reaping the child first makes sure the first instance is gone before the last search expects
    // nothing.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(ready[0]);
    close(ready[1]);
    // Once it has gone, nothing is found.
    EXPECT_EQ(FindAppWindow(u"Tarnhold", u"Tarnhold"), 0u);
}

// Two starts at the same moment on one data folder, each with its own
// runtime folder: exactly one runs, the other finds it and brings it forward.
TEST_F(WindowTest, TwoStartsAtOnceGiveOneInstanceWhateverTheirRuntimeFolders) {
    // The outcome of a race depends on timing, so one pass would prove little.
    constexpr int ROUNDS = 20;
    for (int round = 0; round < ROUNDS; ++round) {
        // go releases both children together, reports brings back one byte from each, and done
        // keeps both alive until the parent has read the two reports.
        int go[2], reports[2], done[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(reports), 0);
        ASSERT_EQ(pipe(done), 0);
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = fork();
            ASSERT_GE(children[c], 0);
            if (children[c] != 0) continue;
            const std::string runtime = dataDir + "/runtime" + std::to_string(c);
            mkdir(runtime.c_str(), 0700);
            // Set before PlatformStart so that each child starts with a different runtime folder.
            // The data folder is then the only thing the two have in common.
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            PlatformStop();
            PlatformOptions o;
            o.headless = true;
            o.dataDir = dataDir.c_str();
            PlatformStart(o);
            char byte;
            if (read(go[0], &byte, 1) != 1) _exit(3);
            char report = 'S';
            // Both children may get here before either has made a window, yet just one may be told
            // 0. That one reports R if it was raised and F if not; the other reports S on success
            // and X on failure.
            if (FindAppWindow(u"Race", u"Race") == 0) {
                WindowClass wc{0, &DefaultWindowProc, 1, 0, CLASS_BRUSH_WHITE, u"Race"};
                RegisterWindowClass(wc);
                CreateAppWindow(0, u"Race", u"Race", WINDOW_VISIBLE, WINDOW_DEFAULT_POSITION, 0, WINDOW_DEFAULT_POSITION,
                                0, 0, 0, 1);
                report = 'F';
                // The first waits to be asked forward by the second.
                for (int i = 0; i < 300; ++i) {
                    if (InstancePollRaise()) {
                        report = 'R';
                        break;
                    }
                    usleep(10000);
                }
            } else {
                WindowHandle other = FindAppWindow(u"Race", u"Race");
                report = other == REMOTE_WINDOW && BringWindowToFront(other) ? 'S' : 'X';
            }
            (void)!write(reports[1], &report, 1);
            (void)!read(done[0], &byte, 1);   // the lock is held until the round ends
            _exit(0);
        }
        (void)!write(go[1], "gg", 2);
        std::string seenReports;
        for (int c = 0; c < 2; ++c) {
            char byte = '?';
            ASSERT_EQ(read(reports[0], &byte, 1), 1);
            seenReports += byte;
        }
        (void)!write(done[1], "dd", 2);
        for (pid_t child : children) waitpid(child, nullptr, 0);
        for (int fd : {go[0], go[1], reports[0], reports[1], done[0], done[1]}) close(fd);
        // The reports arrive in either order, so they are sorted before comparing. "RS" means one
        // first instance that was raised and one second that found it; two firsts, or a first
        // never raised, give other letters.
        std::sort(seenReports.begin(), seenReports.end());
        EXPECT_EQ(seenReports, "RS") << "round " << round;
    }
}

// The lock lives in the data folder and names the socket of its holder.
TEST_F(WindowTest, TheInstanceLockSitsInTheDataFolderAndNamesTheSocket) {
    MakeMain(u"Tarnhold");
    std::string lock;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        if (entry.path().extension() == ".lock") lock = entry.path().string();
    ASSERT_FALSE(lock.empty());
    std::ifstream in(lock);
    std::string socketPath;
    // The first line of the lock file is the path of the holder's socket, which is how another
    // process sharing the data folder can find it whatever its own runtime folder is.
    std::getline(in, socketPath);
    struct stat st;
    ASSERT_EQ(stat(socketPath.c_str(), &st), 0) << socketPath;
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // TearDown stops the platform again, so PlatformStop has to tolerate a second call.
    PlatformStop();
    EXPECT_NE(stat(socketPath.c_str(), &st), 0);
    std::ifstream again(lock);
    std::string rest;
    EXPECT_FALSE(std::getline(again, rest));   // emptied when the instance ends
}

}  // namespace
