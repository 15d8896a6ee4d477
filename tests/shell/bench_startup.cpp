// Start-up to the first paint on a headless display: every track, sample,
// bitmap, font and menu picture loaded, the records read, the window shown.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "platform/core.h"
#include "shell/main_window.h"

// Times PlatformStart, the clearing of the shared records and InitInstance as one iteration.
// Counting what was loaded and PlatformStop run with the clock paused. One temporary data folder
// serves the whole loop and is removed after it.
static void StartUpToFirstPaint(benchmark::State& state) {
    char pattern[] = "/tmp/shell_bench_XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so the pattern has to be a writable
    // array.
    const std::string dataDir = mkdtemp(pattern);
    PlatformOptions options;
    options.headless = true;
    options.dataDir = dataDir.c_str();
    for (auto _ : state) {
        PlatformStart(options);
        // Cleared in each round so that handles left by the last one cannot be counted as loaded
        // in this one.
        std::memset(&appState, 0, sizeof appState);
        std::memset(&gameStatus, 0, sizeof gameStatus);
        std::memset(&highScoreTable, 0, sizeof highScoreTable);
        std::memset(&graphics, 0, sizeof graphics);
        benchmark::DoNotOptimize(InitInstance(1, SHOW_NORMAL));
        state.PauseTiming();
        int bitmaps = 0, menuPictures = 0, tracks = 0, samples = 0;
        for (GdiHandle bitmap : graphics.bitmaps) bitmaps += bitmap != 0;
        for (GdiHandle bitmap : graphics.menuBitmaps) menuPictures += bitmap != 0;
        for (const hssMusic& music : audio.musics) tracks += music.module != nullptr;
        for (const hssSound& sound : audio.sounds) samples += sound.sample != nullptr;
        // Assigned, not added up, so the report shows the last iteration's counts.
        state.counters["bitmaps"] = bitmaps;
        state.counters["menuPictures"] = menuPictures;
        state.counters["tracks"] = tracks;
        state.counters["samples"] = samples;
        PlatformStop();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(StartUpToFirstPaint)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
