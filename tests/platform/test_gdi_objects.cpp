// The object table: handles, selection, deletion and the stock objects.
#include "test_gdi_fixture.h"

namespace {

using GdiObjects = GdiTest;

// Follows pens, brushes, bitmaps, fonts and DCs through their handles and judges the table by what
// the calls return. A 0 from a creator or a selection means refusal, and false from a deletion
// means that the handle is null, dead, stock or still selected. Selecting returns the handle it
// replaces, and putting that one back frees the newer object for deletion. All kinds draw on one
// run of numbers, which goes on even after ShutdownGdi. What a test leaves behind is freed in the
// fixture's TearDown.
TEST_F(GdiObjects, HandlesAreNeverGivenTwice) {
    std::vector<uint32_t> seen;
    for (int i = 0; i < 20; ++i) {
        GdiHandle pen = CreateSolidPen(1, MakeRgb(1, 2, 3));
        GdiHandle brush = CreateSolidBrush(MakeRgb(1, 2, 3));
        DcHandle dc = CreateMemoryDc(0);
        for (uint32_t h : {pen, brush, dc}) {
            ASSERT_NE(h, 0u);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), h), 0);
            seen.push_back(h);
        }
        // Deleting in each round gives the table a chance to reuse an entry, which the search
        // through all earlier handles would then reveal.
        EXPECT_TRUE(DeleteGdiObject(pen));
        EXPECT_TRUE(DeleteGdiObject(brush));
        EXPECT_TRUE(DeleteMemoryDc(dc));
    }
}

TEST_F(GdiObjects, SelectReturnsThePreviousObjectOfThatKind) {
    DcHandle dc = CreateMemoryDc(0);
    GdiHandle pen = CreateSolidPen(2, MakeRgb(9, 9, 9));
    GdiHandle brush = CreateSolidBrush(MakeRgb(9, 9, 9));
    GdiHandle bitmap = CreateCompatibleBitmapFor(dc, 4, 4);
    // A new DC already holds an object of each kind, so even the first selection returns a handle.
    // The kind of the new object decides which one is replaced.
    GdiHandle defaultPen = SelectIntoDc(dc, pen);
    GdiHandle defaultBrush = SelectIntoDc(dc, brush);
    GdiHandle stockBitmap = SelectIntoDc(dc, bitmap);
    EXPECT_NE(defaultPen, 0u);
    EXPECT_NE(defaultBrush, 0u);
    EXPECT_NE(stockBitmap, 0u);
    EXPECT_EQ(SelectIntoDc(dc, defaultPen), pen);
    EXPECT_EQ(SelectIntoDc(dc, defaultBrush), brush);
    EXPECT_EQ(SelectIntoDc(dc, stockBitmap), bitmap);
    int w = 0, h = 0;
    EXPECT_TRUE(GetBitmapSize(stockBitmap, &w, &h));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
}

TEST_F(GdiObjects, SelectedObjectsCannotBeDeleted) {
    DcHandle dc = CreateMemoryDc(0);
    GdiHandle bitmap = CreateCompatibleBitmapFor(dc, 3, 3);
    GdiHandle pen = CreateSolidPen(1, 0);
    GdiHandle oldBitmap = SelectIntoDc(dc, bitmap);
    SelectIntoDc(dc, pen);
    EXPECT_FALSE(DeleteGdiObject(bitmap));
    EXPECT_FALSE(DeleteGdiObject(pen));
    // Both outputs may be null, which makes this call a plain test of whether the bitmap exists.
    EXPECT_TRUE(GetBitmapSize(bitmap, nullptr, nullptr));   // still alive
    SelectIntoDc(dc, oldBitmap);
    EXPECT_TRUE(DeleteGdiObject(bitmap));
    EXPECT_FALSE(GetBitmapSize(bitmap, nullptr, nullptr));
    // Deleting the DC lets go of what it held.
    EXPECT_TRUE(DeleteMemoryDc(dc));
    EXPECT_TRUE(DeleteGdiObject(pen));
}

TEST_F(GdiObjects, ABitmapLivesInOneDcAtATime) {
    DcHandle a = CreateMemoryDc(0);
    DcHandle b = CreateMemoryDc(0);
    GdiHandle bitmap = CreateCompatibleBitmapFor(a, 2, 2);
    EXPECT_NE(SelectIntoDc(a, bitmap), 0u);
    EXPECT_EQ(SelectIntoDc(b, bitmap), 0u);
    Canvas& window = MakeCanvas(2, 2, WHITE);
    EXPECT_EQ(SelectIntoDc(window.dc, bitmap), 0u);   // window DCs draw on the display only
}

TEST_F(GdiObjects, StockObjectsAndNullOrDeadHandlesAreHarmless) {
    EXPECT_FALSE(DeleteGdiObject(GetNullPen()));
    EXPECT_FALSE(DeleteGdiObject(GetNullBrush()));
    EXPECT_EQ(GetNullPen(), GetNullPen());
    EXPECT_FALSE(DeleteGdiObject(0));
    GdiHandle pen = CreateSolidPen(1, 0);
    EXPECT_TRUE(DeleteGdiObject(pen));
    EXPECT_FALSE(DeleteGdiObject(pen));

    DcHandle dead = CreateMemoryDc(0);
    EXPECT_TRUE(DeleteMemoryDc(dead));
    EXPECT_FALSE(DeleteMemoryDc(dead));
    // Null and once valid handles must fail alike, each call with its own failure value.
    for (DcHandle dc : {DcHandle{0}, dead}) {
        EXPECT_EQ(SelectIntoDc(dc, CreateSolidPen(1, 0)), 0u);
        EXPECT_FALSE(DrawRectangleShape(dc, 0, 0, 4, 4));
        EXPECT_FALSE(BlitCopy(dc, 0, 0, 1, 1, dc, 0, 0));
        // The failure value lies outside the 24-bit colours, so it cannot be taken for WHITE,
        // 0xFFFFFF.
        EXPECT_EQ(GetPixelAt(dc, 0, 0), 0xFFFFFFFFu);
        EXPECT_EQ(SetTextColour(dc, MakeRgb(1, 1, 1)), 0u);
        Rect r{0, 0, 10, 10};
        EXPECT_EQ(DrawTextInBox(dc, u"x", -1, &r, TEXT_LEFT), 0);
        // This uses dead and not dc, because 0 is a valid argument here and would create a DC.
        EXPECT_EQ(CreateMemoryDc(dead), 0u);
    }
    EXPECT_FALSE(GetBitmapSize(0, nullptr, nullptr));
    Surface s;
    EXPECT_FALSE(GetBitmapSurface(pen, &s));
}

TEST_F(GdiObjects, NewMemoryDcHoldsOneBlackPixelAndNewBitmapsStartBlack) {
    DcHandle dc = CreateMemoryDc(0);
    EXPECT_EQ(GetPixelAt(dc, 0, 0), 0u);
    EXPECT_EQ(GetPixelAt(dc, 1, 0), 0xFFFFFFFFu);
    GdiHandle bitmap = CreateCompatibleBitmapFor(dc, 5, 3);
    SelectIntoDc(dc, bitmap);
    Surface s;
    ASSERT_TRUE(GetBitmapSurface(bitmap, &s));
    EXPECT_EQ(s.width, 5);
    EXPECT_EQ(s.height, 3);
    // The 15 pixels are 5 * 3, with no padding between rows.
    EXPECT_TRUE(std::all_of(s.pixels, s.pixels + 15, [](uint32_t p) { return p == 0; }));
    EXPECT_EQ(GetPixelAt(dc, 4, 2), 0u);
    EXPECT_EQ(GetPixelAt(dc, 5, 2), 0xFFFFFFFFu);
    // The other side of the oversized bitmap is 1, so it is the limit on a side that refuses it,
    // not a large area.
    for (auto [w, h] : {std::pair{0, 4}, {4, 0}, {-1, 4}, {MAX_BITMAP_SIDE + 1, 1}})
        EXPECT_EQ(CreateCompatibleBitmapFor(dc, w, h), 0u) << w << "x" << h;
}

TEST_F(GdiObjects, DrawingInAMemoryDcChangesItsBitmap) {
    DcHandle dc = CreateMemoryDc(0);
    GdiHandle bitmap = CreateCompatibleBitmapFor(dc, 4, 4);
    SelectIntoDc(dc, bitmap);
    // The default pen would outline this 2x2 rectangle in black and leave no pixel for the brush.
    SelectIntoDc(dc, GetNullPen());
    SelectIntoDc(dc, CreateSolidBrush(MakeRgb(0x12, 0x34, 0x56)));
    DrawRectangleShape(dc, 1, 1, 3, 3);
    Surface s;
    GetBitmapSurface(bitmap, &s);
    EXPECT_EQ(s.pixels[1 * 4 + 1], 0x123456u);
    EXPECT_EQ(s.pixels[2 * 4 + 2], 0x123456u);
    EXPECT_EQ(s.pixels[3 * 4 + 3], 0u);
}

TEST_F(GdiObjects, ShutdownFreesEverythingAndDrawingStartsAfresh) {
    DcHandle dc = CreateMemoryDc(0);
    GdiHandle pen = CreateSolidPen(1, 0);
    GdiHandle font = CreateTextFont(u"Tahoma", 14, 700);
    SelectIntoDc(dc, font);
    // The font is still selected here, which does not save it. TearDown calls ShutdownGdi once
    // more, so a repeated call has to work.
    ShutdownGdi();
    EXPECT_FALSE(DeleteMemoryDc(dc));
    EXPECT_FALSE(DeleteGdiObject(pen));
    EXPECT_FALSE(DeleteGdiObject(font));
    DcHandle again = CreateMemoryDc(0);
    // The font had the highest number before the shutdown. A larger one now shows that counting
    // did not restart, so an old handle cannot name a new object.
    EXPECT_GT(again, font);
    Size size{};
    EXPECT_TRUE(MeasureText(again, u"abc", -1, &size));
    EXPECT_EQ(size.cy, 16);   // the system font
}

}  // namespace
