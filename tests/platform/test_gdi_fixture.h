// Shared by the drawing tests: canvases over plain surfaces and pictures of
// pixels as text, so that expected shapes can be written out row by row.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi_internal.h"

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;

// A surface with a DC over it, like a window's DC over the display.
struct Canvas {
    std::vector<uint32_t> pixels;
    Surface surface;
    DcHandle dc = 0;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * surface.width + x]; }
    void Fill(uint32_t value) { std::fill(pixels.begin(), pixels.end(), value); }
};

class GdiTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& canvas : canvases_) DestroySurfaceDc(canvas->dc);
        ShutdownGdi();
    }

    // A canvas filled with `fill`; the clip is the whole surface unless given.
    Canvas& MakeCanvas(int width, int height, uint32_t fill, const Region* clip = nullptr) {
        auto canvas = std::make_unique<Canvas>();
        canvas->pixels.assign(static_cast<size_t>(width) * height, fill);
        canvas->surface = Surface{canvas->pixels.data(), width, height};
        Region whole;
        RegionAddRect(&whole, Rect{0, 0, width, height});
        canvas->dc = CreateSurfaceDc(&canvas->surface, Point{0, 0}, clip ? *clip : whole);
        canvases_.push_back(std::move(canvas));
        return *canvases_.back();
    }

    // The canvas as rows of characters: each pixel through `legend`, '?' for
    // a colour missing from it.
    static std::string Picture(const Canvas& canvas, const std::map<uint32_t, char>& legend) {
        std::string out;
        for (int y = 0; y < canvas.surface.height; ++y) {
            for (int x = 0; x < canvas.surface.width; ++x) {
                auto it = legend.find(canvas.At(x, y));
                out += it == legend.end() ? '?' : it->second;
            }
            out += '\n';
        }
        return out;
    }

    // Selects a new pen and brush into dc; a width of -1 selects the null pen.
    static void UsePenAndBrush(DcHandle dc, int penWidth, Rgb pen, Rgb brush) {
        SelectIntoDc(dc, penWidth < 0 ? GetNullPen() : CreateSolidPen(penWidth, pen));
        SelectIntoDc(dc, CreateSolidBrush(brush));
    }

private:
    std::vector<std::unique_ptr<Canvas>> canvases_;
};

inline std::string Rows(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* row : rows) {
        out += row;
        out += '\n';
    }
    return out;
}
