// Timings of the drawing calls the game leans on most: a full-picture copy,
// a keyed copy of a panel and one line of the text box.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/gdi_internal.h"

const EmbeddedResource g_embeddedResources[] = {{"", 0, nullptr, 0}};
const int g_embeddedResourceCount = 0;

namespace {

struct Scene {
    std::vector<uint32_t> display;
    Surface surface;
    DcHandle window = 0;
    DcHandle picture = 0;
};

// A display (320x320 unless said) with a window DC over it and a memory DC
// holding a width x height picture with bands of the key colour.
Scene MakeScene(int width, int height, int displayWidth = 320) {
    Scene s;
    s.display.assign(static_cast<size_t>(displayWidth) * 320, 0xFFFFFF);
    s.surface = Surface{s.display.data(), displayWidth, 320};
    Region all;
    RegionAddRect(&all, Rect{0, 0, displayWidth, 320});
    s.window = CreateSurfaceDc(&s.surface, Point{0, 0}, all);
    s.picture = CreateMemoryDc(s.window);
    GdiHandle bitmap = CreateCompatibleBitmapFor(s.window, width, height);
    SelectIntoDc(s.picture, bitmap);
    Surface pixels;
    GetBitmapSurface(bitmap, &pixels);
    for (int i = 0; i < width * height; ++i) pixels.pixels[i] = (i / width) % 7 == 0 ? 0xFFCCFF : 0x102030u * (i % 5);
    return s;
}

void BlitCopy320(benchmark::State& state) {
    Scene s = MakeScene(320, 320);
    for (auto _ : state) {
        BlitCopy(s.window, 0, 0, 320, 320, s.picture, 0, 0);
        benchmark::DoNotOptimize(s.display.data());
    }
    ShutdownGdi();
}
BENCHMARK(BlitCopy320);

void BlitTransparent240(benchmark::State& state) {
    Scene s = MakeScene(240, 240);
    for (auto _ : state) {
        BlitTransparent(s.window, 0, 0, 240, 240, s.picture, 0, 0, 240, 240, MakeRgb(255, 204, 255));
        benchmark::DoNotOptimize(s.display.data());
    }
    ShutdownGdi();
}
BENCHMARK(BlitTransparent240);

void TextLine60(benchmark::State& state) {
    // Wide enough for the whole line, so that every glyph is drawn.
    Scene s = MakeScene(1, 1, 640);
    SelectIntoDc(s.window, CreateTextFont(u"Tahoma", 18, 700));
    SetBackMode(s.window, BACK_TRANSPARENT);
    static constexpr char16_t line[] = u"The old ferryman looks at you and shakes his grey head, no. ";
    static_assert(sizeof line / sizeof line[0] == 61);
    Rect box{0, 100, 640, 120};
    for (auto _ : state) benchmark::DoNotOptimize(DrawTextInBox(s.window, line, 60, &box, TEXT_CENTER | TEXT_WORDBREAK));
    ShutdownGdi();
}
BENCHMARK(TextLine60);

}  // namespace

BENCHMARK_MAIN();
