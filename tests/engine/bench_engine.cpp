// One full repaint of the game page on 320x320 (the location composed from
// its picture files, presented with marker and side borders, and the panel
// copied) against a plain copy of a 320x320 picture.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/panel.h"
#include "engine/screen_pictures.h"
#include "platform/core.h"
#include "platform/platform.h"

namespace {

// Measures a repaint of the game page in steps: composing plus presenting, presenting alone, a
// bare copy as the yardstick, and apart from these one game timer tick. The benchmarks call
// Prepare first, which builds one shared headless game and later hands back the same handles. The
// game lives in globals such as gameStatus and redrawRequests, so what one benchmark leaves there
// the next one finds.
struct Stage {
    DcHandle display = 0, paint = 0, frame = 0;
    WindowHandle window = 0;
};

// Google Benchmark may call a benchmark function several times while it settles the number of
// iterations; the flag keeps the platform from being started again.
Stage& Prepare() {
    static Stage stage;
    static bool ready = false;
    if (ready) return stage;
    ready = true;
    PlatformOptions options;
    options.displayWidth = 320;
    options.displayHeight = 320;
    options.headless = true;
    static std::string dir = "/tmp/engine_bench_data";
    options.dataDir = dir.c_str();
    PlatformStart(options);
    appState.layoutMode = LAYOUT_320X320;
    appState.screenWidth = appState.screenHeight = 320;
    // A picture 240 wide, centred on 320, leaves (320 - 240) / 2 = 40 at each side.
    appState.layoutOrigin = {40, 0};
    appState.storyOrigin = {40, 90};
    stage.display = GetWindowDc(0);
    for (int i = 0; i < FONT_COUNT; ++i)
        graphics.fonts[i] = CreateTextFont(u"Tahoma", FONT_SPECS[i].height, FONT_SPECS[i].weight);
    for (int id = BITMAP_ID_FIRST; id <= BITMAP_ID_LAST; ++id)
        if (IsResourceBitmapId(id)) graphics.bitmaps[id] = LoadResourceBitmap(0, id);
    // The picture files beside this program, as the game reads them.
    char16_t path[PROGRAM_PATH_UNITS];
    GetProgramFilePath(path, PROGRAM_PATH_UNITS);
    SetProgramFolder(path);
    auto makeDc = [&](int w, int h) {
        DcHandle dc = CreateMemoryDc(stage.display);
        SelectIntoDc(dc, CreateCompatibleBitmapFor(stage.display, w, h));
        return dc;
    };
    stage.paint = makeDc(320, 320);
    stage.frame = makeDc(320, 320);
    PaintGameScreen(0, stage.paint);   // makes the off-screen pictures
    gameStatus.currentScreen = SCREEN_PRISON_CELL;
    gameScreenState.locationViewShown = 1;
    EnterScreen(stage.paint, SCREEN_PRISON_CELL);
    // Written after EnterScreen, so these values hold whatever entering the screen stored.
    gameStatus.objectStates[0] = 2;
    gameStatus.objectStates[13] = 1;
    return stage;
}

void BM_GamePageFullRepaint320(benchmark::State& state) {
    Stage& s = Prepare();
    for (auto _ : state) {
        ComposeScreenPicture(SCREEN_PRISON_CELL);
        // Both requests are raised for each paint, so no pass depends on what the one before left
        // of them.
        redrawRequests.locationPictureRedraw = 1;
        redrawRequests.panelBlit = 1;
        PaintGameScreen(0, s.paint);
    }
    // Counted after the loop, outside the measured time; 0 means that no screen bitmap was held.
    int files = 0;
    for (GdiHandle b : graphics.screenBitmaps) files += b != 0;
    state.counters["files_loaded"] = files;
}
BENCHMARK(BM_GamePageFullRepaint320);

void BM_PresentOnly320(benchmark::State& state) {
    Stage& s = Prepare();
    // Composed once before the loop, so the difference from the full repaint is the cost of
    // composing.
    ComposeScreenPicture(SCREEN_PRISON_CELL);
    for (auto _ : state) {
        redrawRequests.locationPictureRedraw = 1;
        redrawRequests.panelBlit = 1;
        PaintGameScreen(0, s.paint);
    }
}
BENCHMARK(BM_PresentOnly320);

void BM_PlainFramebufferCopy320(benchmark::State& state) {
    Stage& s = Prepare();
    for (auto _ : state) BlitCopy(s.paint, 0, 0, 320, 320, s.frame, 0, 0);
}
BENCHMARK(BM_PlainFramebufferCopy320);

void BM_GameTimerTick(benchmark::State& state) {
    Prepare();
    timerState.gameTimerState = 1;
    for (auto _ : state) {
        OnGameTimer(0);
        // Released after each tick, so that a tick that leaves the queue busy does not change the
        // next one's work.
        actionQueue.actionBusy = 0;
    }
}
BENCHMARK(BM_GameTimerTick);

}  // namespace

BENCHMARK_MAIN();
