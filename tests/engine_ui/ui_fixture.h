// A headless display of one of the four sizes with the text box, the panel
// and the questions drawing into an off-screen picture of the display's size.
// Every resource bitmap is replaced by a solid block of its own colour, so a
// pixel tells which bitmap was drawn there.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/choices.h"
#include "engine/engine_state.h"
#include "engine/panel.h"
#include "engine/screen_texts.h"
#include "engine/shown_texts.h"
#include "engine/text_box.h"
#include "platform/core.h"
#include "platform/platform.h"
#include "shell/start_page.h"
#include "tests/game_records.h"

// The colour a pixel reads back as (0x00RRGGBB).
constexpr uint32_t Pixel(int r, int g, int b) {
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}
constexpr uint32_t BLACK = Pixel(0, 0, 0);
constexpr uint32_t WHITE = Pixel(255, 255, 255);
constexpr uint32_t YELLOW = Pixel(255, 255, 0);
constexpr uint32_t GREY = Pixel(60, 60, 60);  // the screen before anything is drawn

// The solid colour standing in for resource bitmap `id`.
inline void BitmapColour(int id, int* r, int* g, int* b) {
    *r = id & 0xFF;
    *g = 16 + 64 * (id >> 8);
    *b = 99;
}
inline uint32_t BitmapPixel(int id) {
    int r, g, b;
    BitmapColour(id, &r, &g, &b);
    return Pixel(r, g, b);
}

class UiTest : public ::testing::Test {
protected:
    std::string dataDir;
    DcHandle display = 0;
    DcHandle screen = 0;  // stands for the paint context of the game page
    GdiHandle screenBitmap = 0;
    int width = 0, height = 0;

    void TearDown() override {
        PlatformStop();
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }

    void Start(int w, int h) {
        ConnectGameLayers();
        width = w;
        height = h;
        StartHeadlessDevice(dataDir, "/tmp/engine_ui_test_XXXXXX", w, h);
        ResetGameRecords();
        appState.layoutMode = LayoutForSize(w, h);
        appState.screenWidth = w;
        appState.screenHeight = h;
        gameStatus.audioOn = 1;
        gameStatus.health = 3;

        CreateGameFonts();
        display = GetWindowDc(0);
        for (int id = BITMAP_ID_FIRST; id <= BITMAP_ID_LAST; ++id) {
            if (!IsResourceBitmapId(id)) continue;
            const int bw = id == BMP_PANEL_BOTTOM ? 240 : id == BMP_PANEL_SIDE ? 80 : 40;
            const int bh = id == BMP_PANEL_BOTTOM ? 80 : id == BMP_PANEL_SIDE ? 240 : 40;
            graphics.bitmaps[id] = SolidBitmap(id, bw, bh);
        }
        graphics.panelDC = CreateMemoryDc(display);
        graphics.panelBitmap = CreateCompatibleBitmapFor(display, 240, 240);
        SelectIntoDc(graphics.panelDC, graphics.panelBitmap);

        screen = CreateMemoryDc(display);
        screenBitmap = CreateCompatibleBitmapFor(display, w, h);
        SelectIntoDc(screen, screenBitmap);
        ClearScreen();
    }

    // A bitmap of the id's colour; the focus frame keeps only a 3-pixel
    // border, its inside being the colour key.
    GdiHandle SolidBitmap(int id, int w, int h) {
        GdiHandle bitmap = CreateCompatibleBitmapFor(display, w, h);
        DcHandle dc = CreateMemoryDc(display);
        GdiHandle old = SelectIntoDc(dc, bitmap);
        int r, g, b;
        BitmapColour(id, &r, &g, &b);
        FillRectRgb(dc, MakeRgb(r, g, b), {0, 0, w, h});
        if (id == BMP_PANEL_FOCUS_FRAME) FillRectRgb(dc, MakeRgb(255, 204, 255), {3, 3, 32, 32});
        SelectIntoDc(dc, old);
        DeleteMemoryDc(dc);
        return bitmap;
    }

    void ClearScreen() { FillRectRgb(screen, MakeRgb(60, 60, 60), {0, 0, width, height}); }

    uint32_t At(int x, int y) const { return GetPixelAt(screen, x, y); }
    uint32_t PanelAt(int x, int y) const { return GetPixelAt(graphics.panelDC, x, y); }

    // The bounding box of the pixels within a rectangle that pass a test;
    // false when there are none.
    template <typename Test>
    bool FindPixels(Rect within, Rect* box, Test test) const {
        bool found = false;
        for (int y = std::max(0, within.top); y < std::min(height, within.bottom); ++y)
            for (int x = std::max(0, within.left); x < std::min(width, within.right); ++x) {
                if (!test(At(x, y))) continue;
                if (!found) *box = {x, y, x + 1, y + 1};
                found = true;
                box->left = std::min(box->left, x);
                box->top = std::min(box->top, y);
                box->right = std::max(box->right, x + 1);
                box->bottom = std::max(box->bottom, y + 1);
            }
        return found;
    }
    static uint32_t Red(uint32_t pixel) { return (pixel >> 16) & 0xFF; }

    // The pixels of one colour.
    bool FindColour(uint32_t colour, Rect within, Rect* box) const {
        return FindPixels(within, box, [colour](uint32_t p) { return p == colour; });
    }
    bool FindColour(uint32_t colour, Rect* box) const { return FindColour(colour, Rect{0, 0, width, height}, box); }

    // The lit pixels of text: white or yellow letters, whole or blended over
    // the grey screen or their black shadow, have more red than the grey.
    bool FindLit(Rect within, Rect* box) const {
        return FindPixels(within, box, [](uint32_t p) { return Red(p) > Red(GREY); });
    }
    // The shadow: black, whole or blended, has less red than the grey screen.
    bool FindDark(Rect within, Rect* box) const {
        return FindPixels(within, box, [](uint32_t p) { return Red(p) < Red(GREY); });
    }
    // The pixels yellow letters touched, whole or blended over the grey
    // screen or the black shadow: only they have more red than blue.
    bool FindYellowInk(Rect within, Rect* box) const {
        return FindPixels(within, box, [](uint32_t p) { return Red(p) > (p & 0xFF); });
    }

    // Width of a text in the text font.
    int TextWidth(const char16_t* text) {
        GdiHandle old = SelectIntoDc(screen, graphics.fonts[TEXT_FONT_SLOT]);
        Size size = {0, 0};
        MeasureText(screen, text, -1, &size);
        SelectIntoDc(screen, old);
        return size.cx;
    }
};

// The layouts with their display sizes.
struct DisplaySize {
    int width, height;
    uint32_t layout;
};
constexpr DisplaySize DISPLAY_SIZES[] = {
    {240, 320, LAYOUT_240X320},
    {320, 240, LAYOUT_320X240},
    {240, 240, LAYOUT_240X240},
    {320, 320, LAYOUT_320X320},
};

inline std::u16string Repeat(const std::u16string& word, int times, const std::u16string& gap = u" ") {
    std::u16string text;
    for (int i = 0; i < times; ++i) {
        if (i > 0) text += gap;
        text += word;
    }
    return text;
}
