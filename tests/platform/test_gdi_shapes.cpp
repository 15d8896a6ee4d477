// Rectangles, rounded rectangles and lines, pixel for pixel, and clipping.
#include "test_gdi_fixture.h"

namespace {

// Draws shapes on small canvases and compares the result with pictures typed as text, so one
// misplaced pixel fails a test. MakeCanvas supplies a surface and its DC, a pen and brush are
// selected, the shape is drawn, and Picture turns each pixel into a character through LEGEND for
// comparison with Rows. A colour absent from LEGEND becomes '?', which no expected picture
// contains. Where two calls should draw the same, two canvases are compared directly. Rectangles
// take in their left and top edges and leave out right and bottom, and lines leave out their last
// point.
const std::map<uint32_t, char> LEGEND = {{WHITE, '.'}, {BLACK, '#'}, {RED, 'r'}, {BLUE, 'b'}};

using GdiShapes = GdiTest;

TEST_F(GdiShapes, FillWithNullPenCoversTheWholeRectangle) {
    Canvas& c = MakeCanvas(7, 6, WHITE);
    // Without an outline the brush also gets the edge pixels: columns 1 to 4 and rows 1 to 3.
    UsePenAndBrush(c.dc, -1, 0, MakeRgb(255, 0, 0));
    EXPECT_TRUE(DrawRectangleShape(c.dc, 1, 1, 5, 4));
    EXPECT_EQ(Picture(c, LEGEND), Rows({".......",
                                        ".rrrr..",
                                        ".rrrr..",
                                        ".rrrr..",
                                        ".......",
                                        "......."}));
    // The corner pixel (right - 1, bottom - 1) is filled, (right, bottom) is not.
    EXPECT_EQ(c.At(4, 3), RED);
    EXPECT_EQ(c.At(5, 4), WHITE);
}

TEST_F(GdiShapes, OneLineFillsDrawOneLine) {
    // A 1-pixel high fill such as a separator line from (2, 2) to (6, 3).
    Canvas& c = MakeCanvas(8, 4, WHITE);
    UsePenAndBrush(c.dc, -1, 0, MakeRgb(0, 0, 0));
    // The height is 3 - 2 = 1. If the null pen still cost the fill a row, the line would vanish.
    DrawRectangleShape(c.dc, 2, 2, 6, 3);
    EXPECT_EQ(Picture(c, LEGEND), Rows({"........", "........", "..####..", "........"}));
}

TEST_F(GdiShapes, OutlineLiesOnTheEdgePixelsInside) {
    struct Case {
        int penWidth;
        bool nullBrush;
        std::string picture;
    };
    // The rectangle is 6x4 pixels. Width 0 draws like width 1. Width 2 takes two rows from the top
    // and two from the bottom, 4 - 2 * 2 = 0, so no interior is left and the brush makes no
    // difference.
    const Case cases[] = {
        {1, false, Rows({"........", ".######.", ".#rrrr#.", ".#rrrr#.", ".######.", "........"})},
        {0, false, Rows({"........", ".######.", ".#rrrr#.", ".#rrrr#.", ".######.", "........"})},
        {2, false, Rows({"........", ".######.", ".######.", ".######.", ".######.", "........"})},
        {2, true, Rows({"........", ".######.", ".######.", ".######.", ".######.", "........"})},
        {1, true, Rows({"........", ".######.", ".#....#.", ".#....#.", ".######.", "........"})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.penWidth);
        Canvas& c = MakeCanvas(8, 6, WHITE);
        UsePenAndBrush(c.dc, k.penWidth, MakeRgb(0, 0, 0), MakeRgb(255, 0, 0));
        // UsePenAndBrush has just selected a solid brush, so the null brush must come after it.
        if (k.nullBrush) SelectIntoDc(c.dc, GetNullBrush());
        DrawRectangleShape(c.dc, 1, 1, 7, 5);
        EXPECT_EQ(Picture(c, LEGEND), k.picture);
    }
}

TEST_F(GdiShapes, WidePenKeepsTheInteriorForTheBrush) {
    Canvas& c = MakeCanvas(8, 8, WHITE);
    UsePenAndBrush(c.dc, 2, MakeRgb(0, 0, 0), MakeRgb(255, 0, 0));
    // The interior is 8 - 4 = 4 columns by 7 - 4 = 3 rows, and row 7 lies outside the rectangle.
    DrawRectangleShape(c.dc, 0, 0, 8, 7);
    EXPECT_EQ(Picture(c, LEGEND), Rows({"########", "########", "##rrrr##", "##rrrr##", "##rrrr##",
                                        "########", "########", "........"}));
}

TEST_F(GdiShapes, SwappedCornersDrawTheSameRectangle) {
    Canvas& a = MakeCanvas(6, 6, WHITE);
    Canvas& b = MakeCanvas(6, 6, WHITE);
    UsePenAndBrush(a.dc, 1, MakeRgb(0, 0, 0), MakeRgb(255, 0, 0));
    UsePenAndBrush(b.dc, 1, MakeRgb(0, 0, 0), MakeRgb(255, 0, 0));
    DrawRectangleShape(a.dc, 1, 1, 5, 4);
    // The corners are put in order before the edges are applied, so column 5 and row 4 stay
    // excluded, just as in the first call.
    DrawRectangleShape(b.dc, 5, 4, 1, 1);
    EXPECT_EQ(a.pixels, b.pixels);
}

TEST_F(GdiShapes, DefaultPenIsBlackAndDefaultBrushWhite) {
    // The canvas is red because a white one would hide the white fill of the default brush.
    Canvas& c = MakeCanvas(5, 5, RED);
    DrawRectangleShape(c.dc, 0, 0, 4, 4);
    EXPECT_EQ(Picture(c, LEGEND), Rows({"####r", "#..#r", "#..#r", "####r", "rrrrr"}));
}

TEST_F(GdiShapes, KeyBadgeRoundedSquare) {
    // The 11x11 badge with a 5x5 corner ellipse and a 1-pixel black pen.
    Canvas& c = MakeCanvas(13, 13, WHITE);
    UsePenAndBrush(c.dc, 1, MakeRgb(0, 0, 0), MakeRgb(255, 0, 0));
    // The corner radius is 2.5. The centre of the corner pixel is 2 pixels off the ellipse centre
    // both ways, a distance of 2.83, so it is left out; its neighbour, at 2.24, is drawn.
    DrawRoundRectShape(c.dc, 1, 1, 12, 12, 5, 5);
    EXPECT_EQ(Picture(c, LEGEND), Rows({".............",
                                        "..#########..",
                                        ".#rrrrrrrrr#.",
                                        ".#rrrrrrrrr#.",
                                        ".#rrrrrrrrr#.",
                                        ".#rrrrrrrrr#.",
                                        ".#rrrrrrrrr#.",
                                        ".#rrrrrrrrr#.",
                                        ".#rrrrrrrrr#.",
                                        ".#rrrrrrrrr#.",
                                        ".#rrrrrrrrr#.",
                                        "..#########..",
                                        "............."}));
}

TEST_F(GdiShapes, LargerCornersWithAWidePen) {
    Canvas& c = MakeCanvas(16, 12, WHITE);
    UsePenAndBrush(c.dc, 2, MakeRgb(0, 0, 0), MakeRgb(255, 0, 0));
    // In the top row the pixel at x = 1 is 2.5 across and 3.5 down from the corner's centre, a
    // distance of 4.3, and stays white; x = 2 is at 3.8 and is drawn. Pixel (2, 2) is 2.12 away,
    // beyond the inner radius of 2, so it belongs to the outline.
    DrawRoundRectShape(c.dc, 0, 0, 16, 12, 8, 8);
    // Pixels whose centres fall inside the 4-pixel corner radius; the inner
    // edge of the 2-pixel outline follows a 2-pixel radius.
    EXPECT_EQ(Picture(c, LEGEND), Rows({"..############..",
                                        ".##############.",
                                        "###rrrrrrrrrr###",
                                        "##rrrrrrrrrrrr##",
                                        "##rrrrrrrrrrrr##",
                                        "##rrrrrrrrrrrr##",
                                        "##rrrrrrrrrrrr##",
                                        "##rrrrrrrrrrrr##",
                                        "##rrrrrrrrrrrr##",
                                        "###rrrrrrrrrr###",
                                        ".##############.",
                                        "..############.."}));
}

TEST_F(GdiShapes, RoundRectWithNoCornerIsARectangle) {
    Canvas& a = MakeCanvas(9, 9, WHITE);
    Canvas& b = MakeCanvas(9, 9, WHITE);
    UsePenAndBrush(a.dc, 1, MakeRgb(0, 0, 0), MakeRgb(255, 0, 0));
    UsePenAndBrush(b.dc, 1, MakeRgb(0, 0, 0), MakeRgb(255, 0, 0));
    // A corner size of 0 is valid input and must give square corners, outline included.
    DrawRoundRectShape(a.dc, 1, 1, 8, 8, 0, 0);
    DrawRectangleShape(b.dc, 1, 1, 8, 8);
    EXPECT_EQ(a.pixels, b.pixels);
}

TEST_F(GdiShapes, LinesLeaveOutTheirEndPoint) {
    struct Case {
        Point from, to;
        std::string picture;
    };
    // Direction matters: from 6 to 1 the line covers columns 6 to 2. The sloped line takes 6 steps
    // in x, and a y halfway between two rows stays on the earlier one, so x = 1 with y = 0.5 is
    // drawn in row 0. A line from a point to itself draws nothing.
    const Case cases[] = {
        {{1, 1}, {6, 1}, Rows({"........", ".#####..", "........", "........"})},
        {{6, 2}, {1, 2}, Rows({"........", "........", "..#####.", "........"})},
        {{2, 0}, {2, 3}, Rows({"..#.....", "..#.....", "..#.....", "........"})},
        {{0, 0}, {6, 3}, Rows({"##......", "..##....", "....##..", "........"})},
        {{3, 3}, {3, 3}, Rows({"........", "........", "........", "........"})},
    };
    for (const Case& k : cases) {
        Canvas& c = MakeCanvas(8, 4, WHITE);
        SelectIntoDc(c.dc, CreateSolidPen(1, MakeRgb(0, 0, 0)));
        Point points[] = {k.from, k.to};
        // The call succeeds even for the line of no length.
        EXPECT_TRUE(DrawPolylineShape(c.dc, points, 2));
        EXPECT_EQ(Picture(c, LEGEND), k.picture) << k.from.x << "," << k.from.y << " to " << k.to.x << "," << k.to.y;
    }
}

TEST_F(GdiShapes, PolylineJoinsSegmentsAndLeavesOutOnlyTheLastPoint) {
    Canvas& c = MakeCanvas(6, 5, WHITE);
    SelectIntoDc(c.dc, CreateSolidPen(1, MakeRgb(0, 0, 255)));
    Point points[] = {{1, 1}, {4, 1}, {4, 4}, {1, 4}};
    // Each segment omits its end, but the next one starts there, so (4, 1) and (4, 4) are drawn
    // once and only (1, 4) is missing. The shape is not closed: nothing joins the last point to
    // the first.
    DrawPolylineShape(c.dc, points, 4);
    EXPECT_EQ(Picture(c, LEGEND), Rows({"......", ".bbbb.", "....b.", "....b.", "..bbb."}));
}

TEST_F(GdiShapes, NullPenDrawsNoLine) {
    Canvas& c = MakeCanvas(6, 3, WHITE);
    SelectIntoDc(c.dc, GetNullPen());
    Point points[] = {{0, 1}, {6, 1}};
    DrawPolylineShape(c.dc, points, 2);
    EXPECT_EQ(Picture(c, LEGEND), Rows({"......", "......", "......"}));
}

TEST_F(GdiShapes, ClipWithTwoDisjointRectanglesLimitsEveryShape) {
    Region clip;
    RegionAddRect(&clip, Rect{0, 0, 3, 2});
    RegionAddRect(&clip, Rect{5, 3, 8, 5});
    Canvas& c = MakeCanvas(8, 5, WHITE, &clip);
    UsePenAndBrush(c.dc, -1, 0, MakeRgb(255, 0, 0));
    DrawRectangleShape(c.dc, 0, 0, 8, 5);
    // The pen is changed only after the fill, which needed the null pen. The line then covers the
    // fill in row 4, where only columns 5 to 7 are in the clip.
    SelectIntoDc(c.dc, CreateSolidPen(1, MakeRgb(0, 0, 0)));
    Point line[] = {{0, 4}, {8, 4}};
    DrawPolylineShape(c.dc, line, 2);
    EXPECT_EQ(Picture(c, LEGEND), Rows({"rrr.....", "rrr.....", "........", ".....rrr", ".....###"}));
}

TEST_F(GdiShapes, WindowOriginMovesDrawingAndClipStaysInSurfaceCoordinates) {
    Canvas& c = MakeCanvas(8, 5, WHITE);
    Region clip;
    RegionAddRect(&clip, Rect{2, 1, 7, 4});
    // This replaces both the origin and the whole-surface clip that MakeCanvas set. The origin is
    // added to drawing coordinates but not to the clip.
    SetSurfaceDcClip(c.dc, Point{2, 1}, clip);
    UsePenAndBrush(c.dc, -1, 0, MakeRgb(255, 0, 0));
    DrawRectangleShape(c.dc, -5, -5, 2, 1);   // logical (0,0)-(2,1) is surface (2,1)-(4,2)
    // Logical (4, 2) is surface (6, 3), and the clip ends at (7, 4), so a single pixel remains.
    DrawRectangleShape(c.dc, 4, 2, 20, 20);   // reaches past the clip
    EXPECT_EQ(Picture(c, LEGEND), Rows({"........", "..rr....", "........", "......r.", "........"}));
    EXPECT_EQ(GetPixelAt(c.dc, 0, 0), RED);
    // This reads surface (0, 0), which is outside the clip: reading is limited by the surface
    // alone. The next read lands on (8, 5), past the surface, and fails.
    EXPECT_EQ(GetPixelAt(c.dc, -2, -1), WHITE);
    EXPECT_EQ(GetPixelAt(c.dc, 6, 4), 0xFFFFFFFFu);
}

TEST_F(GdiShapes, DrawingOutsideTheSurfaceIsCut) {
    Region huge;
    RegionAddRect(&huge, Rect{-100, -100, 100, 100});
    // The clip is larger than the 4x3 surface, so it cannot keep drawing inside the pixel array;
    // the surface's own size has to.
    Canvas& c = MakeCanvas(4, 3, WHITE, &huge);
    UsePenAndBrush(c.dc, 3, MakeRgb(0, 0, 0), MakeRgb(255, 0, 0));
    // The outline and corners lie far outside, so all that shows is the red interior.
    DrawRoundRectShape(c.dc, -50, -50, 50, 50, 30, 30);
    SelectIntoDc(c.dc, CreateSolidPen(1, MakeRgb(0, 0, 0)));
    Point line[] = {{-10, -10}, {10, 10}};
    DrawPolylineShape(c.dc, line, 2);
    // A line from far away takes only the steps that reach the surface.
    Point far[] = {{-2000000000, 2}, {2000000000, 2}};
    // The ends are 4000000000 apart, more than a 32-bit int can hold, so the length needs wider
    // arithmetic. The line fills row 2.
    DrawPolylineShape(c.dc, far, 2);
    EXPECT_EQ(Picture(c, LEGEND), Rows({"#rrr", "r#rr", "####"}));
    UsePenAndBrush(c.dc, -1, 0, MakeRgb(0, 0, 255));
    // The width, 4294967295, overflows an int as well. The bottom edge at 1 leaves only row 0 to
    // fill, and with the null pen that last row goes to the brush.
    DrawRoundRectShape(c.dc, INT32_MIN, INT32_MIN, INT32_MAX, 1, INT32_MAX, 0);
    EXPECT_EQ(Picture(c, LEGEND), Rows({"bbbb", "r#rr", "####"}));
}

}  // namespace
