// The shared drawing routines, pixel by pixel on an off-screen picture.
#include "shell_fixture.h"

namespace {

// Draws with the shared routines into a 320 by 320 memory picture and reads single pixels back,
// mostly on both sides of an edge so that a shift by one pixel fails. Start builds the device, the
// scale and layout settings and the picture, and has to run before Solid or At, which use its dc.
// Expected colours are packed by Px with red in the high byte, so Px(10, 20, 30) is 0x0A141E.
// Tests that loop over cases call Start and PlatformStop for each one, so every case gets a new
// picture.
constexpr uint32_t Px(int r, int g, int b) { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }

// Adds a memory dc and its picture to the headless device; both are valid only between Start and
// PlatformStop.
class Drawing : public ShellRun {
protected:
    DcHandle dc = 0;
    GdiHandle picture = 0, old = 0;

    void Start(int dpi = 96, uint32_t layout = LAYOUT_240X320) {
        StartPlatform(240, 320, dpi);
        // Set after StartPlatform, because that call puts the shell's records back to their
        // initial values.
        appState.dpiScaleX = appState.dpiScaleY = DensityFactor(dpi);
        appState.layoutMode = layout;
        dc = CreateMemoryDc(0);
        picture = CreateCompatibleBitmapFor(dc, 320, 320);
        old = SelectIntoDc(dc, picture);
        // The same colour as BACK, so a pixel that still equals BACK was not drawn on.
        FillRectRgb(dc, MakeRgb(10, 20, 30), {0, 0, 320, 320});
    }
    // A bitmap of one colour.
    GdiHandle Solid(int width, int height, int r, int g, int b) {
        GdiHandle bitmap = CreateCompatibleBitmapFor(dc, width, height);
        DcHandle memory = CreateMemoryDc(dc);
        GdiHandle previous = SelectIntoDc(memory, bitmap);
        FillRectRgb(memory, MakeRgb(r, g, b), {0, 0, width, height});
        // The bitmap is taken out of the temporary dc before that dc goes, which leaves it free to
        // be selected by the routine under test.
        SelectIntoDc(memory, previous);
        DeleteMemoryDc(memory);
        return bitmap;
    }
    uint32_t At(int x, int y) { return GetPixelAt(dc, x, y); }
};

const uint32_t BACK = Px(10, 20, 30);

TEST_F(Drawing, FillCoversLeftToRightMinusOne) {
    Start();
    // The rectangle is left, top, right, bottom with the last two excluded: columns 10 to 19 and
    // rows 10 to 29 are painted.
    FillRectRgb(dc, MakeRgb(255, 0, 0), {10, 10, 20, 30});
    EXPECT_EQ(At(10, 10), Px(255, 0, 0));
    EXPECT_EQ(At(19, 29), Px(255, 0, 0));
    EXPECT_EQ(At(20, 29), BACK);
    EXPECT_EQ(At(19, 30), BACK);
    EXPECT_EQ(At(9, 10), BACK);
}

TEST_F(Drawing, DialogFrameSidesFollowTheDialogHeight) {
    struct Case {
        // The piece count equals the height divided by the 30 rows of a side piece: 240 gives 8
        // and 210 gives 7.
        int height, pieces;
    } cases[] = {{240, 8}, {210, 7}};
    for (const Case& c : cases) {
        Start();
        // Each part gets its own colour, so a pixel tells which part was drawn there last.
        graphics.bitmaps[BMP_DIALOG_TOP] = Solid(240, 26, 1, 1, 1);
        graphics.bitmaps[BMP_DIALOG_LEFT] = Solid(4, 30, 200, 0, 0);
        graphics.bitmaps[BMP_DIALOG_RIGHT] = Solid(4, 30, 0, 200, 0);
        graphics.bitmaps[BMP_DIALOG_BOTTOM] = Solid(240, 10, 0, 0, 200);
        appState.dialogHeight = c.height;
        DrawDialogFrame(dc, u"", MakeRgb(90, 90, 90));
        // At height 240 the sides cover rows 26 to 265 while the bottom bar covers 230 to 239; at
        // 210 they end at row 235 and the bar at 209. The bar is therefore probed at column 120,
        // away from the sides.
        const int sidesEnd = 26 + 30 * c.pieces;   // first row below the last piece
        const int bar = c.height - 10;
        SCOPED_TRACE(c.height);
        EXPECT_EQ(At(120, 25), Px(1, 1, 1));
        EXPECT_EQ(At(120, 26), Px(90, 90, 90));
        EXPECT_EQ(At(0, 26), Px(200, 0, 0));
        EXPECT_EQ(At(3, sidesEnd - 1), Px(200, 0, 0));
        EXPECT_EQ(At(1, sidesEnd), Px(90, 90, 90));
        // The right piece is 4 wide and ends at column 239, so 236 is its first column and 235
        // still shows the body.
        EXPECT_EQ(At(236, sidesEnd - 1), Px(0, 200, 0));
        EXPECT_EQ(At(235, sidesEnd - 1), Px(90, 90, 90));
        EXPECT_EQ(At(239, sidesEnd), Px(90, 90, 90));
        EXPECT_EQ(At(120, bar), Px(0, 0, 200));
        EXPECT_EQ(At(120, bar + 9), Px(0, 0, 200));
        EXPECT_EQ(At(120, bar - 1), Px(90, 90, 90));
        PlatformStop();
    }
}

TEST_F(Drawing, RoundButtonScalesByDensityExceptOn320x320) {
    struct Case {
        int dpi;
        uint32_t layout;
        // Only 192 dpi outside the 320 by 320 layout doubles the button; 131 dpi still counts as
        // 1.
        int scale;
    } cases[] = {{96, LAYOUT_240X320, 1}, {192, LAYOUT_240X320, 2}, {192, LAYOUT_320X320, 1}, {131, LAYOUT_240X240, 1}};
    for (const Case& c : cases) {
        Start(c.dpi, c.layout);
        // Position 20, 30 and size 60 by 40 cover columns 20 to 79 and rows 30 to 69. At scale 2
        // that is 40 to 159 and 60 to 139, with the left outline in columns 40 to 43.
        DrawRoundButton(dc, u"", 20, 30, 60, 40, 0, 0, MakeRgb(0, 200, 0), MakeRgb(0, 0, 0));
        const int s = c.scale;
        SCOPED_TRACE(testing::Message() << c.dpi << " " << c.layout);
        // The pen is 2 (or 4) pixels wide and black, the inside the fill.
        EXPECT_EQ(At(20 * s, 50 * s), Px(0, 0, 0));
        EXPECT_EQ(At(20 * s + 2 * s - 1, 50 * s), Px(0, 0, 0));
        EXPECT_EQ(At(20 * s + 2 * s, 50 * s), Px(0, 200, 0));
        EXPECT_EQ(At(80 * s - 1, 50 * s), Px(0, 0, 0));
        EXPECT_EQ(At(80 * s, 50 * s), BACK);
        EXPECT_EQ(At(50 * s, 70 * s), BACK);
        EXPECT_EQ(At(50 * s, 30 * s - 1), BACK);
        PlatformStop();
    }
}

TEST_F(Drawing, RoundRectPenWidthFollowsTheDensity) {
    struct Case {
        int dpi, pen;
    } cases[] = {{131, 1}, {96, 1}, {192, 2}};
    for (const Case& c : cases) {
        Start(c.dpi);
        // Only the pen follows the density; the corner stays at 10. At 192 dpi columns 10 and 11
        // are outline and 12 is the first of the fill.
        DrawRoundRectRgb(dc, 1, 10, 10, 50, 50, 0, 0, MakeRgb(255, 0, 0), MakeRgb(0, 0, 255));
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(At(10 + c.pen - 1, 30), Px(255, 0, 0));
        EXPECT_EQ(At(10 + c.pen, 30), Px(0, 0, 255));
        PlatformStop();
    }
}

TEST_F(Drawing, LineLeavesOutItsEndPoint) {
    Start();
    DrawLine(dc, MakeRgb(255, 255, 0), 4, 54, 236, 54);
    EXPECT_EQ(At(4, 54), Px(255, 255, 0));
    EXPECT_EQ(At(235, 54), Px(255, 255, 0));
    EXPECT_EQ(At(236, 54), BACK);
    EXPECT_EQ(At(100, 55), BACK);
}

TEST_F(Drawing, TransparentCopyLeavesOutTheKeyColour) {
    Start();
    GdiHandle bitmap = Solid(20, 20, 255, 204, 255);
    DcHandle memory = CreateMemoryDc(dc);
    GdiHandle previous = SelectIntoDc(memory, bitmap);
    // The left half becomes green and the right half keeps the key colour, so after the copy to
    // 100, 100 column 105 tests the picture and column 115 the gap.
    FillRectRgb(memory, MakeRgb(0, 255, 0), {0, 0, 10, 20});
    SelectIntoDc(memory, previous);
    DeleteMemoryDc(memory);
    DrawBitmapTransparent(dc, bitmap, 20, 20, 100, 100, MakeRgb(255, 204, 255));
    EXPECT_EQ(At(105, 110), Px(0, 255, 0));
    EXPECT_EQ(At(115, 110), BACK);
    DrawBitmap(dc, bitmap, 20, 20, 100, 100);
    EXPECT_EQ(At(115, 110), Px(255, 204, 255));
    DrawBitmap(dc, 0, 20, 20, 0, 0);   // a missing bitmap draws nothing
    DrawBitmapTransparent(dc, 0, 20, 20, 0, 0, MakeRgb(255, 204, 255));
    StretchDrawBitmap(dc, 0, 20, 20, 0, 0, 0, 0, 20, 20);
    // All three calls aimed at the 20 by 20 square in the corner, which contains this pixel.
    EXPECT_EQ(At(5, 5), BACK);
}

TEST_F(Drawing, StretchedCopyTakesTheSourceRectangle) {
    Start();
    GdiHandle bitmap = Solid(20, 20, 0, 0, 255);
    // The target is 40 by 40 from 50, 50, so 89 is the last row and column. The source is one
    // colour, so the checks settle where the copy lands and not which source pixels it took.
    StretchDrawBitmap(dc, bitmap, 10, 10, 5, 5, 50, 50, 40, 40);
    EXPECT_EQ(At(50, 50), Px(0, 0, 255));
    EXPECT_EQ(At(89, 89), Px(0, 0, 255));
    EXPECT_EQ(At(90, 90), BACK);
}

TEST_F(Drawing, OpaqueTextPaintsItsBackgroundAndTransparentTextDoesNot) {
    Start();
    GdiHandle font = CreateTextFont(u"Tahoma", 15, 700);
    SelectIntoDc(dc, font);
    // The argument after the rectangle chooses the mode: 0 paints the background colour behind the
    // letters, 1 leaves the picture visible.
    DrawTextInRect(dc, u"Wide words", MakeRgb(255, 255, 255), MakeRgb(0, 0, 120), {10, 10, 200, 40}, 0, TEXT_LEFT);
    DrawTextInRect(dc, u"Wide words", MakeRgb(255, 255, 255), MakeRgb(0, 0, 120), {10, 100, 200, 140}, 1, TEXT_LEFT);
    // Pixels are counted over a 50 by 15 area with loose limits, so the test does not depend on
    // exact letter shapes.
    int opaqueBack = 0, transparentBack = 0, inked = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 10; x < 60; ++x) {
            opaqueBack += At(x, 10 + y) == Px(0, 0, 120);
            transparentBack += At(x, 100 + y) == Px(0, 0, 120);
            inked += At(x, 100 + y) != BACK;
        }
    }
    EXPECT_GT(opaqueBack, 100);
    EXPECT_EQ(transparentBack, 0);
    EXPECT_GT(inked, 10);
}

TEST_F(Drawing, NumbersAreWrittenWithTheirSign) {
    Start();
    DrawNumberInRect(dc, -5, MakeRgb(255, 255, 255), MakeRgb(0, 0, 0), {0, 0, 50, 20}, 1, TEXT_RIGHT);
    EXPECT_EQ(std::u16string(appState.numberText), u"-5");
    // The smallest 32-bit value has no positive counterpart, so simply negating it before writing
    // the digits would overflow.
    DrawNumberInRect(dc, INT32_MIN, MakeRgb(255, 255, 255), MakeRgb(0, 0, 0), {0, 0, 50, 20}, 1, TEXT_RIGHT);
    EXPECT_EQ(std::u16string(appState.numberText), u"-2147483648");
    DrawNumberInRect(dc, 0, MakeRgb(255, 255, 255), MakeRgb(0, 0, 0), {0, 0, 50, 20}, 1, TEXT_RIGHT);
    EXPECT_EQ(std::u16string(appState.numberText), u"0");
}

TEST_F(Drawing, KeyBadgeIsARedRoundedSquare) {
    Start();
    DrawKeyBadge(3, dc, MakeRgb(255, 0, 0), MakeRgb(255, 255, 255), 50, 50);
    EXPECT_EQ(At(50, 55), Px(0, 0, 0));      // the black outline
    EXPECT_EQ(At(51, 52), Px(255, 0, 0));
    // Column 61 is background, so a badge placed at 50 is at most 11 pixels wide.
    EXPECT_EQ(At(61, 55), BACK);
    EXPECT_EQ(std::u16string(appState.numberText), u"3");
}

TEST_F(Drawing, InvalidateAreaGivesUpOnAWindowThatIsGone) {
    Start();
    // Window 0 is accepted, while 12345 is a handle that no window was created for.
    EXPECT_EQ(InvalidateArea(0, 0, 0, 10, 10), 1);
    EXPECT_EQ(InvalidateArea(12345, 0, 0, 10, 10), 0);   // returns instead of asking for ever
}

TEST_F(Drawing, PathsThatDoNotFitAreRefused) {
    Start();
    std::u16string longFolder(300, u'a');
    SetProgramFolder((longFolder + u"/tarnhold").c_str());
    // A folder that is too long leaves the stored folder empty, not cut short.
    EXPECT_EQ(graphics.programFolder[0], 0);
    SetProgramFolder(u"/opt/tarnhold/bin/tarnhold");
    EXPECT_EQ(std::u16string(graphics.programFolder), u"/opt/tarnhold/bin/");
    EXPECT_TRUE(ComposeBitmapPath(u"MainTop.bmp"));
    EXPECT_EQ(std::u16string(graphics.bitmapPath), u"/opt/tarnhold/bin/MainTop.bmp");
    // The 18 characters of the folder and these 250 make 268, which is refused; the path from the
    // call before is cleared as well.
    EXPECT_FALSE(ComposeBitmapPath(std::u16string(250, u'b').c_str()));
    EXPECT_EQ(graphics.bitmapPath[0], 0);
}

}  // namespace
