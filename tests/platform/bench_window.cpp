// One turn of the message loop (a small area of the main window invalidated,
// its paint taken and dispatched), on a fresh window manager and after a
// number of popups, each with a push button, were opened and closed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/core.h"

const EmbeddedResource g_embeddedResources[] = {{"", 0, nullptr, 0}};
const int g_embeddedResourceCount = 0;

namespace {

intptr_t PaintingProc(WindowHandle w, uint32_t m, WParam wp, LParam lp) {
    if (m == MSG_PAINT) {
        PaintInfo p;
        BeginWindowPaint(w, &p);
        EndWindowPaint(w, &p);
        return 0;
    }
    return DefaultWindowProc(w, m, wp, lp);
}

void MessageLoopTurn(benchmark::State& state) {
    char folder[] = "/tmp/tarnhold-bench-XXXXXX";
    const std::string dataDir = mkdtemp(folder) ? folder : "/tmp";
    PlatformOptions o;
    o.headless = true;
    o.dataDir = dataDir.c_str();
    PlatformStart(o);
    RegisterWindowClass(WindowClass{0, &PaintingProc, 1, 0, CLASS_BRUSH_WHITE, u"Main"});
    RegisterWindowClass(WindowClass{0, &PaintingProc, 1, 0, CLASS_BRUSH_WHITE, u"Popup"});
    WindowHandle main = CreateAppWindow(0, u"Main", u"Main", WINDOW_VISIBLE, WINDOW_DEFAULT_POSITION, 0,
                                        WINDOW_DEFAULT_POSITION, 0, 0, 0, 1);
    Message m;
    auto turn = [&] {
        const Rect r{0, 0, 20, 20};
        InvalidateWindowRect(main, &r, false);
        if (GetNextMessage(&m)) DispatchAppMessage(&m);
    };
    for (int i = 0; i < 4; ++i) turn();   // the first paints
    for (int64_t i = 0; i < state.range(0); ++i) {
        WindowHandle popup =
            CreateAppWindow(0, u"Popup", nullptr, WINDOW_POPUP | WINDOW_VISIBLE, 20, 60, 200, 150, 0, 0, 1);
        CreateAppWindow(0, u"button", u"OK", WINDOW_CHILD | WINDOW_VISIBLE, 70, 110, 60, 24, popup, 1, 1);
        UpdateAppWindow(popup);
        DestroyAppWindow(popup);
        for (int k = 0; k < 4; ++k) turn();
    }
    for (auto _ : state) turn();
    PlatformStop();
    std::string cmd = "rm -rf '" + dataDir + "'";
    (void)std::system(cmd.c_str());
}
BENCHMARK(MessageLoopTurn)->Arg(0)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
