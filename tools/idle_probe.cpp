// Measures what the window backend costs at rest: a window with the game's
// 2 ms timer running and a small area redrawn once a second, for a few
// seconds; prints the share of one core it used.
//   tarnhold-idle-probe [seconds]      (needs a display)
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

namespace {

int ticks = 0;
int seconds = 5;

intptr_t ProbeProc(WindowHandle w, uint32_t m, WParam wp, LParam lp) {
    switch (m) {
        case MSG_TIMER: {
            ++ticks;
            Rect r{0, 0, 20, 20};
            if (ticks % 500 == 0) InvalidateWindowRect(w, &r, false);
            if (ticks >= seconds * 500) PostQuit(0);
            return 0;
        }
        case MSG_PAINT: {
            PaintInfo p;
            DcHandle dc = BeginWindowPaint(w, &p);
            GdiHandle brush = CreateSolidBrush(MakeRgb(ticks & 255, 0, 0));
            GdiHandle old = SelectIntoDc(dc, brush);
            DrawRectangleShape(dc, 0, 0, 20, 20);
            SelectIntoDc(dc, old);
            DeleteGdiObject(brush);
            EndWindowPaint(w, &p);
            return 0;
        }
        default:
            return DefaultWindowProc(w, m, wp, lp);
    }
}

int ProbeMain(InstanceHandle instance, InstanceHandle, const char16_t*, int) {
    WindowClass c{0, &ProbeProc, instance, 0, CLASS_BRUSH_WHITE, u"Probe"};
    RegisterWindowClass(c);
    WindowHandle w = CreateAppWindow(0, u"Probe", u"Probe", WINDOW_VISIBLE, WINDOW_DEFAULT_POSITION, 0,
                                     WINDOW_DEFAULT_POSITION, 0, 0, 0, instance);
    StartTimer(w, 1, 2);
    uint32_t start = TickCount();
    Message m;
    while (GetNextMessage(&m)) DispatchAppMessage(&m);
    uint32_t elapsed = TickCount() - start;
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("%d ticks in %u ms; cpu %.3f s = %.2f%% of one core\n", ticks, elapsed, cpu, 100.0 * cpu * 1000.0 / elapsed);
    return 0;
}

}  // namespace

const EmbeddedResource g_embeddedResources[] = {{"", 0, nullptr, 0}};
const int g_embeddedResourceCount = 0;

int main(int argc, char** argv) {
    if (argc > 1) seconds = std::atoi(argv[1]);
    char* args[] = {argv[0]};
    return RunProgram(1, args, &ProbeMain);
}
