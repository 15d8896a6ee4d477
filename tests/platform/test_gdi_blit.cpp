// Block transfers: plain, stretched and colour-keyed copies, cut to the
// source bitmap and to the destination's clip.
#include <climits>

#include "test_gdi_fixture.h"

namespace {

// Blits small numbered bitmaps onto canvases and checks the pixels against a formula that maps
// each destination position back to the source pixel it should show. Source() builds the bitmap in
// a memory DC and points source_ at its pixels, so source_ follows the latest Source() call, and a
// test that alters source colours does so between that call and the blit. Canvases come from the
// base fixture, which destroys their DCs and shuts GDI down after each test.
class GdiBlit : public GdiTest {
protected:
    // A memory DC holding a width x height bitmap whose pixel (x, y) is
    // 0x0100 * y + x + 1 unless `pixel` says otherwise.
    DcHandle Source(int width, int height) {
        DcHandle dc = CreateMemoryDc(0);
        GdiHandle bitmap = CreateCompatibleBitmapFor(dc, width, height);
        SelectIntoDc(dc, bitmap);
        GetBitmapSurface(bitmap, &source_);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) source_.pixels[y * width + x] = Numbered(x, y);
        return dc;
    }
    // The low byte holds the column plus one and the next byte the row, so pixels in these small
    // bitmaps are all different and none equals WHITE or GREEN.
    static uint32_t Numbered(int x, int y) { return 0x100u * y + x + 1; }
    Surface source_;
};

TEST_F(GdiBlit, CopyPlacesTheSourceRectangleExactly) {
    DcHandle src = Source(5, 4);
    Canvas& c = MakeCanvas(6, 5, WHITE);
    EXPECT_TRUE(BlitCopy(c.dc, 2, 1, 3, 2, src, 1, 2));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            // Rectangles are half open: columns 2 to 4 and rows 1 to 2. Canvas (2, 1) must show
            // source (1, 2), which is 0x202.
            bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(c.At(x, y), inside ? Numbered(x - 1, y + 1) : WHITE) << x << "," << y;
        }
}

TEST_F(GdiBlit, CopyNeverReadsOutsideTheSource) {
    // Asking for more than the bitmap holds copies only what it holds.
    struct Case {
        int srcX, srcY;
    };
    // The 3x2 source lands whole at (1, 1), then whole but shifted to (3, 2) by the negative
    // start, then as its single last pixel (2, 1) at (1, 1).
    for (Case k : {Case{0, 0}, Case{-2, -1}, Case{2, 1}}) {
        DcHandle src = Source(3, 2);
        Canvas& c = MakeCanvas(8, 6, WHITE);
        BlitCopy(c.dc, 1, 1, 7, 5, src, k.srcX, k.srcY);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                int sx = x - 1 + k.srcX, sy = y - 1 + k.srcY;
                bool copied = x >= 1 && y >= 1 && sx >= 0 && sx < 3 && sy >= 0 && sy < 2;
                EXPECT_EQ(c.At(x, y), copied ? Numbered(sx, sy) : WHITE) << k.srcX << "," << k.srcY << " at " << x << "," << y;
            }
    }
}

TEST_F(GdiBlit, CopyIsCutToTheDestinationClip) {
    Region clip;
    // The two rectangles leave gaps but their bounding box is the whole canvas, so clipping to the
    // bounds alone would fail here.
    RegionAddRect(&clip, Rect{0, 0, 2, 2});
    RegionAddRect(&clip, Rect{3, 2, 5, 4});
    Canvas& c = MakeCanvas(5, 4, WHITE, &clip);
    DcHandle src = Source(5, 4);
    BlitCopy(c.dc, 0, 0, 5, 4, src, 0, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(c.At(x, y), RegionContains(clip, x, y) ? Numbered(x, y) : WHITE);
}

TEST_F(GdiBlit, CopyWithinOneSurfaceReadsTheOldPixels) {
    DcHandle dc = Source(6, 6);
    // Source and destination overlap. A plain forward loop would write (0, 0) into (1, 1) and then
    // read that new value for (2, 2), smearing one pixel down the diagonal.
    BlitCopy(dc, 1, 1, 4, 4, dc, 0, 0);
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x) EXPECT_EQ(source_.pixels[y * 6 + x], Numbered(x - 1, y - 1));
    EXPECT_EQ(source_.pixels[0], Numbered(0, 0));
    EXPECT_EQ(source_.pixels[5 * 6 + 5], Numbered(5, 5));
}

TEST_F(GdiBlit, StretchUsesTheNearestSourcePixel) {
    DcHandle src = Source(4, 2);
    Canvas& grown = MakeCanvas(4, 4, WHITE);
    // Each source pixel fills a 2x2 block: canvas column 3 reads source column 1 + 3 / 2 = 2, and
    // columns 0 and 3 of the bitmap are never used.
    StretchBlitCopy(grown.dc, 0, 0, 4, 4, src, 1, 0, 2, 2);   // 2x2 to 4x4
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(grown.At(x, y), Numbered(1 + x / 2, y / 2));
    Canvas& shrunk = MakeCanvas(2, 1, WHITE);
    // Shrinking picks pixels and does not average: canvas column 1 takes source column 1 * 4 / 2 =
    // 2.
    StretchBlitCopy(shrunk.dc, 0, 0, 2, 1, src, 0, 0, 4, 2);   // 4x2 to 2x1
    EXPECT_EQ(shrunk.At(0, 0), Numbered(0, 0));
    EXPECT_EQ(shrunk.At(1, 0), Numbered(2, 0));
}

TEST_F(GdiBlit, OneToOneStretchEqualsCopyAndStaysInsideTheSource) {
    DcHandle src = Source(3, 3);
    Canvas& a = MakeCanvas(6, 6, WHITE);
    // The reference `a` stays valid while this canvas is added, because the fixture stores
    // canvases through unique_ptr.
    Canvas& b = MakeCanvas(6, 6, WHITE);
    // The box asks for source columns 1 to 5 but only 1 and 2 exist, so both calls must leave
    // canvas columns from 3 on white.
    BlitCopy(a.dc, 1, 1, 5, 5, src, 1, 0);
    StretchBlitCopy(b.dc, 1, 1, 5, 5, src, 1, 0, 5, 5);
    EXPECT_EQ(a.pixels, b.pixels);
}

TEST_F(GdiBlit, TransparentCopyLeavesOutExactlyTheKey) {
    DcHandle src = Source(4, 1);
    source_.pixels[0] = 0xFFCCFF;   // RGB(255, 204, 255): the usual key
    source_.pixels[1] = 0xFECBFE;   // RGB(254, 203, 254): a different colour
    source_.pixels[2] = 0x0000FF;   // blue: the key's bytes reversed would be red
    Canvas& c = MakeCanvas(4, 1, GREEN);
    BlitTransparent(c.dc, 0, 0, 4, 1, src, 0, 0, 4, 1, MakeRgb(255, 204, 255));
    EXPECT_EQ(c.At(0, 0), GREEN);
    EXPECT_EQ(c.At(1, 0), 0xFECBFEu);
    EXPECT_EQ(c.At(2, 0), BLUE);
    EXPECT_EQ(c.At(3, 0), Numbered(3, 0));

    Canvas& d = MakeCanvas(4, 1, GREEN);
    // 0xFFCCFF reads the same with red and blue swapped, so the first key cannot show a byte order
    // mistake. Blue can: swapped it would match nothing and pixel 2 would be drawn.
    BlitTransparent(d.dc, 0, 0, 4, 1, src, 0, 0, 4, 1, MakeRgb(0, 0, 255));   // blue key
    EXPECT_EQ(d.At(2, 0), GREEN);
    EXPECT_EQ(d.At(0, 0), 0xFFCCFFu);
}

TEST_F(GdiBlit, TransparentCopyStretchesAndClips) {
    DcHandle src = Source(2, 2);
    // Index 3 is source pixel (1, 1), which grows to the 2x2 block at canvas (2, 2); the clip then
    // removes row 3, so both reasons for white overlap there.
    source_.pixels[3] = 0xFFCCFF;
    Region clip;
    RegionAddRect(&clip, Rect{0, 0, 4, 3});
    Canvas& c = MakeCanvas(4, 4, WHITE, &clip);
    BlitTransparent(c.dc, 0, 0, 4, 4, src, 0, 0, 2, 2, MakeRgb(255, 204, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint32_t expected = Numbered(x / 2, y / 2);
            if ((x / 2 == 1 && y / 2 == 1) || y == 3) expected = WHITE;
            EXPECT_EQ(c.At(x, y), expected) << x << "," << y;
        }
}

TEST_F(GdiBlit, EmptyOrNullTransfersDrawNothing) {
    DcHandle src = Source(2, 2);
    Canvas& c = MakeCanvas(3, 3, WHITE);
    BlitCopy(c.dc, 0, 0, 0, 2, src, 0, 0);
    // A source width of zero must be caught before any scaling divides by it.
    StretchBlitCopy(c.dc, 0, 0, 2, 2, src, 0, 0, 0, 2);
    // A negative width draws nothing here; it does not mirror the picture.
    BlitTransparent(c.dc, 0, 0, -2, 2, src, 0, 0, 2, 2, 0);
    EXPECT_FALSE(BlitCopy(c.dc, 0, 0, 2, 2, 0, 0, 0));
    BlitCopy(c.dc, 0, 0, 2, 2, src, 5, 5);
    EXPECT_TRUE(std::all_of(c.pixels.begin(), c.pixels.end(), [](uint32_t p) { return p == WHITE; }));
}

// Positions near the limits of int (saved positions far off) draw nothing
// and never overflow; a copy reaching in from far off still lands exactly.
TEST_F(GdiBlit, PositionsAtTheLimitsOfIntDrawNothingAndNeverOverflow) {
    DcHandle src = Source(2, 2);
    Canvas& c = MakeCanvas(3, 3, WHITE);
    const int far[] = {INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN + 1};
    for (int v : far) {
        BlitCopy(c.dc, v, 0, 2, 2, src, 0, 0);
        BlitCopy(c.dc, 0, v, 2, 2, src, 0, 0);
        BlitCopy(c.dc, 0, 0, 2, 2, src, v, v);
        // Position plus size is the risk: INT_MAX + INT_MAX does not fit an int, while INT_MIN +
        // INT_MAX is -1, a right edge still left of the canvas.
        BlitCopy(c.dc, v, v, INT_MAX, INT_MAX, src, 0, 0);
        BlitTransparent(c.dc, v, 0, 2, 2, src, 0, 0, 2, 2, MakeRgb(255, 204, 255));
        BlitTransparent(c.dc, 0, v, 4, 4, src, 0, 0, 2, 2, MakeRgb(255, 204, 255));
        StretchBlitCopy(c.dc, v, v, 4, 4, src, v, 0, 2, 2);
    }
    EXPECT_TRUE(std::all_of(c.pixels.begin(), c.pixels.end(), [](uint32_t p) { return p == WHITE; }));
    // A huge box starting off to the upper left covers the canvas from the
    // source's matching pixel.
    DcHandle big = Source(8, 8);
    // Canvas (0, 0) shows source (5, 5) and canvas (2, 2) shows (7, 7), the last pixel of the 8x8
    // bitmap.
    BlitCopy(c.dc, -5, -5, INT_MAX, INT_MAX, big, 0, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(c.At(x, y), Numbered(x + 5, y + 5)) << x << "," << y;
}

TEST_F(GdiBlit, ReadsFromAWindowDcUseItsOrigin) {
    Canvas& display = MakeCanvas(6, 6, WHITE);
    display.pixels[3 * 6 + 4] = RED;
    Region all;
    RegionAddRect(&all, Rect{0, 0, 6, 6});
    DcHandle window = CreateSurfaceDc(&display.surface, Point{2, 2}, all);
    // Here source_ describes the destination, since Source() made the bitmap being written. The
    // red display pixel (4, 3) is (2, 1) in the window and so arrives at index 1.
    DcHandle dst = Source(2, 2);
    BlitCopy(dst, 0, 0, 2, 2, window, 1, 1);   // display (3,3)-(5,5)
    EXPECT_EQ(source_.pixels[0], WHITE);
    EXPECT_EQ(source_.pixels[1], RED);
    // This DC was not made by MakeCanvas, so TearDown does not know of it.
    DestroySurfaceDc(window);
}

}  // namespace
