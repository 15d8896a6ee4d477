// A headless display of one of the four sizes with a game window, the game
// page's off-screen pictures and a stand-in paint context of the display's
// size. Every resource bitmap is a solid block of a colour of its own, and
// every screen picture file a solid block of its slot's colour, so a pixel
// tells what was drawn there.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../engine_ui/ui_fixture.h"
#include "tests/game_records.h"
#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/choices.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/panel.h"
#include "engine/screen_pictures.h"
#include "engine/screen_texts.h"
#include "engine/text_box.h"
#include "platform/core.h"
#include "platform/hss.h"
#include "platform/platform.h"

// Lets a test paint the game page and trace each pixel back to its source by colour. A test calls
// Start with a display size, changes the game's global records, calls Paint, and then reads the
// paint context through At or the off-screen pictures through LocationAt and StoryAt. Repaint
// requests are read from the window's invalid area, and music from the audio call log. TearDown
// undoes the device and its folder.
constexpr uint32_t UNTOUCHED = GREY;   // the paint context before anything is drawn

// The slot is split over two colour parts because one holds no more than 255: slot 300 gives 44,
// 200 and 18.
inline uint32_t FilePixel(int slot) { return Pixel(slot & 0xFF, 200, 17 + (slot >> 8)); }

// The file slot of a picture file name.
inline int SlotOf(const char16_t* name) {
    // The first match wins. An unknown name gives -1, which FilePixel would still turn into a
    // colour, so check the slot before using it.
    for (int i = 0; i < SCREEN_PICTURE_FILE_COUNT; ++i)
        if (std::u16string(SCREEN_PICTURE_FILES[i]) == name) return i;
    return -1;
}

// GoogleTest takes letters, digits and underscores in a parameter's name, hence "240x320" with a
// plain x.
inline std::string LayoutName(const ::testing::TestParamInfo<DisplaySize>& param) {
    return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
}

inline intptr_t PlainWindowProc(WindowHandle w, uint32_t m, WParam wp, LParam lp) { return DefaultWindowProc(w, m, wp, lp); }

class PageTest : public ::testing::Test {
protected:
    std::string dataDir;
    DcHandle display = 0;
    DcHandle screen = 0;   // stands for the paint context
    WindowHandle window = 0;
    int width = 0, height = 0;

    void TearDown() override {
        // The bitmaps go while the platform still runs, and the folder last; dataDir is empty when
        // Start was never called.
        FreeScreenBitmaps();
        PlatformStop();
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }

    // The order matters: the records are reset before the test's own values go in, and the display
    // context must exist before SolidBitmap draws with it. The size must be one that FindLayout
    // knows, since its entry is read at once.
    void Start(int w, int h, bool withFiles = true) {
        width = w;
        height = h;
        StartHeadlessDevice(dataDir, "/tmp/engine_page_test_XXXXXX", w, h);
        AudioUseHeadless(true);
        ResetGameRecords();
        appState.layoutMode = LayoutForSize(w, h);
        appState.screenWidth = w;
        appState.screenHeight = h;
        const LayoutEntry* layout = FindLayout(appState.layoutMode);
        appState.layoutOrigin = layout->locationOrigin;
        appState.storyOrigin = layout->storyOrigin;
        gameStatus.audioOn = 1;
        gameStatus.health = 3;

        WindowClass wc{};
        wc.proc = PlainWindowProc;
        wc.className = u"PageTest";
        wc.background = CLASS_BRUSH_NONE;
        RegisterWindowClass(wc);
        window = CreateAppWindow(0, u"PageTest", u"PageTest", WINDOW_VISIBLE, 0, 0, w, h, 0, 0, 0);
        // Drops whatever the window's creation left invalid, so that PaintPending tells of later
        // requests.
        ValidateWindowRect(window, nullptr);

        CreateGameFonts();
        display = GetWindowDc(0);
        for (int id = BITMAP_ID_FIRST; id <= BITMAP_ID_LAST; ++id)
            if (IsResourceBitmapId(id)) graphics.bitmaps[id] = SolidBitmap(id, 320, 320);

        screen = CreateMemoryDc(display);
        SelectIntoDc(screen, CreateCompatibleBitmapFor(display, w, h));
        FillRectRgb(screen, MakeRgb(60, 60, 60), {0, 0, w, h});
        // The first paint makes the off-screen pictures.
        PaintGameScreen(window, screen);
        // Wipes off that first paint, so a pixel that the test's own paint does not reach reads as
        // UNTOUCHED.
        FillRectRgb(screen, MakeRgb(60, 60, 60), {0, 0, w, h});

        const std::string folder = dataDir + "/";
        SetProgramFolder(Utf8ToUtf16(folder).c_str());
        if (withFiles) WritePictureFiles(folder);
    }

    GdiHandle SolidBitmap(int id, int w, int h) {
        GdiHandle bitmap = CreateCompatibleBitmapFor(display, w, h);
        DcHandle dc = CreateMemoryDc(display);
        GdiHandle old = SelectIntoDc(dc, bitmap);
        int r, g, b;
        BitmapColour(id, &r, &g, &b);
        FillRectRgb(dc, MakeRgb(r, g, b), {0, 0, w, h});
        // The bitmap is taken out of the context before the context is deleted, and the caller
        // gets it free to select elsewhere.
        SelectIntoDc(dc, old);
        DeleteMemoryDc(dc);
        return bitmap;
    }

    // Every picture file as a 24-bit BMP of its slot's colour, 240x240.
    static void WritePictureFiles(const std::string& folder) {
        for (int slot = 0; slot < SCREEN_PICTURE_FILE_COUNT; ++slot) {
            const std::string path = folder + Utf16ToUtf8(SCREEN_PICTURE_FILES[slot]);
            WriteSolidBmp(path, 240, 240, FilePixel(slot));
        }
    }

    static void WriteSolidBmp(const std::string& path, int w, int h, uint32_t rgb) {
        // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
        // (15 + 3) & ~3 = 16, while 240 needs 720 and takes no padding.
        const int row = (w * 3 + 3) & ~3;
        std::vector<uint8_t> data(54 + static_cast<size_t>(row) * h, 0);
        auto put32 = [&](size_t at, uint32_t v) {
            for (int i = 0; i < 4; ++i) data[at + i] = static_cast<uint8_t>(v >> (8 * i));
        };
        data[0] = 'B';
        data[1] = 'M';
        put32(2, static_cast<uint32_t>(data.size()));
        // The pixels start after the 14-byte file header and the 40-byte info header. Fields not
        // set here stay 0, which for the compression field means plain uncompressed pixels.
        put32(10, 54);
        put32(14, 40);
        put32(18, static_cast<uint32_t>(w));
        put32(22, static_cast<uint32_t>(h));
        data[26] = 1;
        data[28] = 24;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &data[54 + static_cast<size_t>(y) * row + x * 3];
                // BMP stores blue first, then green and red.
                p[0] = rgb & 0xFF;
                p[1] = (rgb >> 8) & 0xFF;
                p[2] = (rgb >> 16) & 0xFF;
            }
        FILE* f = std::fopen(path.c_str(), "wb");
        // A failed ASSERT leaves just this function, so WritePictureFiles still goes on to the
        // next slot, with the test marked as failed.
        ASSERT_NE(f, nullptr);
        std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
    }

    uint32_t At(int x, int y) const { return GetPixelAt(screen, x, y); }
    uint32_t LocationAt(int x, int y) const { return GetPixelAt(graphics.locationDC, x, y); }
    uint32_t StoryAt(int x, int y) const { return GetPixelAt(graphics.storyDC, x, y); }

    bool PaintPending() const {
        Rect r;
        return GetInvalidBounds(window, &r);
    }
    // What the next paint would be given, then the window is valid again.
    bool TakeInvalid(Rect* r) {
        const bool any = GetInvalidBounds(window, r);
        ValidateWindowRect(window, nullptr);
        return any;
    }
    void Paint() {
        // Validated before painting, not after, so an area that the paint itself invalidates still
        // shows in PaintPending.
        ValidateWindowRect(window, nullptr);
        PaintGameScreen(window, screen);
    }
    // Counts over the whole log, so to test a single step compare the number before and after it.
    int MusicStarts() const {
        size_t count = 0;
        const AudioCall* calls = AudioCallLog(&count);
        int n = 0;
        for (size_t i = 0; i < count; ++i)
            if (std::strcmp(calls[i].name, "playMusic") == 0) ++n;
        return n;
    }
};
