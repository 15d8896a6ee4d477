// The interface bitmaps: frames, sliders, boxes, arrows, buttons, the game
// panel, the name keyboard, markers and signs.
#include <string>

#include "content/gen/content.h"

namespace {

// The palette is shared by the drawing functions below, so changing one value recolours several
// bitmaps at once. The ground passed to MakeImage matters as much: pieces that start from
// kPanelGrey carry their own grey backing, while those that start from kKey or kKeyAlt must leave
// the pixels outside their shape in that key colour.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kPanelGrey{222, 223, 222};
constexpr Rgb kTitleGrey{198, 199, 198};
constexpr Rgb kDarkGrey{57, 56, 57};
constexpr Rgb kMidGrey{115, 117, 115};
constexpr Rgb kBlue{41, 134, 222};
constexpr Rgb kNavy{24, 40, 96};
constexpr Rgb kGold{224, 176, 48};
constexpr Rgb kRed{200, 30, 30};
constexpr Rgb kGreen{40, 150, 60};
constexpr Rgb kWood{150, 96, 48};

// Arrow pointing down into (w/2, h-1): shaft then head.
void DownArrow(Image& im, int w, int h, Rgb fill, Rgb edge) {
    // For the 24x30 marker cx is 12 and head is 13, so the shaft covers x 8..15 down to y 16,
    // where the head spreads to x 0..23 and narrows to the tip at (12, 29). An even width has no
    // middle column, hence the one pixel taken off the shaft's right side.
    int cx = w / 2;
    int head = h * 9 / 20;
    std::vector<Pt> outline = {{cx - w / 5, 0},       {cx + w / 5 - (w % 2 ? 0 : 1), 0}, {cx + w / 5 - (w % 2 ? 0 : 1), h - 1 - head},
                               {w - 1, h - 1 - head}, {cx, h - 1},                        {0, h - 1 - head},
                               {cx - w / 5, h - 1 - head}};
    FillPolygon(im, outline, edge);
    // The inner polygon is the outline pulled in by 2 pixels on the shaft and 4 on the head and
    // tip. It has to be filled second, because the edge colour is laid down as a full arrow and
    // what remains uncovered becomes the border.
    std::vector<Pt> inner = {{cx - w / 5 + 2, 2},       {cx + w / 5 - 3, 2},  {cx + w / 5 - 3, h - 1 - head + 2},
                             {w - 5, h - 1 - head + 2}, {cx, h - 5},          {4, h - 1 - head + 2},
                             {cx - w / 5 + 2, h - 1 - head + 2}};
    FillPolygon(im, inner, fill);
}

// Both variants share DownArrow's geometry and differ in colours and in the details painted on
// top, so they can be swapped at the same position. The details use coordinates fixed to the 24x30
// size and would not follow a change of it.
Image PlayerMarker(bool armour) {
    Image im = MakeImage(24, 30, kKey);
    if (!armour) {
        DownArrow(im, 24, 30, {250, 210, 40}, {120, 40, 0});
        FillRect(im, 11, 4, 2, 10, {255, 250, 180});
    } else {
        DownArrow(im, 24, 30, {170, 180, 195}, {30, 35, 50});
        FillRect(im, 9, 3, 6, 2, {235, 240, 250});
        // Rivets sit at y 6, 10 and 14, in two columns placed symmetrically one pixel inside the
        // shaft's x 8..15.
        for (int y = 6; y < 15; y += 4) {
            Plot(im, 9, y, {60, 60, 70});
            Plot(im, 14, y, {60, 60, 70});
        }
        FillRect(im, 8, 17, 8, 2, {230, 190, 60});
    }
    // The tip pixel is set by hand in the edge colour, so the point of the marker does not depend
    // on how the polygon fill treats its last row. It must match the (w/2, h-1) that DownArrow
    // uses.
    PlotRaw(im, 12, 29, armour ? Rgb{30, 35, 50} : Rgb{120, 40, 0});
    return im;
}

Image DialogTop() {
    Image im = MakeImage(240, 26, kNavy);
    VerticalGradient(im, 0, 0, 240, 26, {60, 90, 170}, {20, 30, 80});
    FillRect(im, 0, 0, 240, 1, {150, 170, 230});
    FillRect(im, 0, 25, 240, 1, kGold);
    // the close mark in the corner that closes the popup
    FillRoundRect(im, 214, 2, 17, 17, 3, {180, 40, 40});
    // The cross runs from (218, 6) to (226, 14), 4 pixels inside the 17x17 red square at (214, 2).
    // Moving the square means moving both strokes with it.
    Line(im, 218, 6, 226, 14, kWhite, 2);
    Line(im, 226, 6, 218, 14, kWhite, 2);
    return im;
}

// The two sides mirror each other: the gold line lies on the inner edge, x 0 for the right strip
// and x 3 for the left, and the gradient is reversed so that the lighter end is on the outside of
// both.
Image DialogSide(bool right) {
    Image im = MakeImage(4, 30, kNavy);
    HorizontalGradient(im, 0, 0, 4, 30, right ? Rgb{20, 30, 80} : Rgb{60, 90, 170},
                       right ? Rgb{60, 90, 170} : Rgb{20, 30, 80});
    FillRect(im, right ? 0 : 3, 0, 1, 30, kGold);
    return im;
}

Image DialogBottom() {
    Image im = MakeImage(240, 10, kNavy);
    VerticalGradient(im, 0, 0, 240, 10, {40, 60, 130}, {15, 20, 60});
    // The gold line covers x 4..235 only, leaving out 4 pixels at each end, the width of a
    // DialogSide strip. The two vertical lines then close the frame at the outermost columns.
    FillRect(im, 4, 0, 232, 1, kGold);
    FillRect(im, 0, 0, 1, 10, kGold);
    FillRect(im, 239, 0, 1, 10, kGold);
    return im;
}

// Bars are numbered from 0 and those below `bars` are lit, so 2 gives two green bars and one grey.
// A value of 0 or less would light none, and anything above 3 looks the same as 3.
Image VolumeLevel(int bars) {
    Image im = MakeImage(12, 23, kPanelGrey);
    for (int b = 0; b < 3; ++b) {
        // Heights are 5, 10 and 15. Subtracting the height from 19 puts the tops at y 14, 9 and 4
        // while all three bars end on row 18.
        int h = 5 + b * 5;
        Rgb c = b < bars ? kGreen : kTitleGrey;
        FillRect(im, b * 4, 19 - h, 3, h, c);
        FrameRect(im, b * 4, 19 - h, 3, h, b < bars ? Shade(kGreen, 60) : kMidGrey);
    }
    return im;
}

Image Speaker() {
    Image im = MakeImage(20, 23, kPanelGrey);
    FillRect(im, 2, 8, 5, 7, kDarkGrey);
    FillPolygon(im, {{6, 8}, {12, 3}, {12, 19}, {6, 14}}, kDarkGrey);
    // Sound waves are the right halves of two full ellipses around (13, 11). They reach left to x
    // 7, over the speaker itself.
    Ellipse(im, 13, 11, 3, 4, kMidGrey);
    Ellipse(im, 13, 11, 6, 7, kMidGrey);
    // This wipes x 7..12 to cut away the left halves of the ellipses, and it takes part of the
    // cone with it. That is why the body and cone are drawn again afterwards; the wipe and the
    // redraw must stay in this order.
    FillRect(im, 7, 3, 6, 17, kPanelGrey);
    FillRect(im, 2, 8, 5, 7, kDarkGrey);
    FillPolygon(im, {{6, 8}, {12, 3}, {12, 19}, {6, 14}}, kDarkGrey);
    return im;
}

Image SliderKnob() {
    Image im = MakeImage(13, 23, kPanelGrey);
    FillRoundRect(im, 0, 1, 13, 21, 3, kDarkGrey);
    FillRoundRect(im, 1, 2, 11, 19, 3, kBlue);
    FillRect(im, 3, 4, 2, 15, Mix(kBlue, kWhite, 1, 2));
    // Three grip lines, at y 8, 11 and 14.
    for (int y = 8; y <= 14; y += 3)
        FillRect(im, 4, y, 5, 1, Shade(kBlue, 60));
    return im;
}

// The bar has the same 23-pixel height and panel ground as SliderKnob, so a knob laid over it
// hides a full-height slice without leaving a seam.
Image SliderBar() {
    Image im = MakeImage(113, 23, kPanelGrey);
    FillRoundRect(im, 2, 8, 109, 7, 3, kMidGrey);
    FillRoundRect(im, 3, 9, 107, 5, 2, {250, 250, 250});
    FillRect(im, 4, 10, 105, 1, kTitleGrey);
    // Eleven ticks stand 10 pixels apart from x 6 to x 106; the first, middle and last are 4
    // pixels tall and the rest 2.
    for (int i = 0; i <= 10; ++i)
        FillRect(im, 6 + i * 10, 17, 1, i % 5 == 0 ? 4 : 2, kMidGrey);
    return im;
}

// `grey` changes the ground as well as the face and the cross, so the two versions suit different
// surroundings and are not just two states of one button.
Image CloseBox(bool grey) {
    Image im = MakeImage(17, 17, grey ? kTitleGrey : kPanelGrey);
    Bevel(im, 0, 0, 17, 17, grey ? kTitleGrey : Rgb{210, 60, 60}, true);
    Line(im, 4, 4, 12, 12, grey ? kDarkGrey : kWhite, 2);
    Line(im, 12, 4, 4, 12, grey ? kDarkGrey : kWhite, 2);
    return im;
}

// Options-frame corner: the top-left 4x4 is what shows. corner: 0 TL, 1 TR, 2 BL, 3 BR.
Image FrameCorner(int corner) {
    // The same 4x4 block at the top left is painted for all four corners; only the direction of
    // the pattern changes. The rest of the 8x8 image stays panel grey.
    Image im = MakeImage(8, 8, kPanelGrey);
    // the 2-pixel dark border meets the panel; round the outer pixel off in black
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Measuring from the outer edge lets one set of colour rules serve all corners. For
            // corner 3, pixel (3, 3) has ox 0 and oy 0 and turns black, while (0, 0) has 3 and 3
            // and stays title grey.
            int ox = (corner == 1 || corner == 3) ? 3 - x : x;   // distance from the outer edge
            int oy = (corner == 2 || corner == 3) ? 3 - y : y;
            Rgb c = kTitleGrey;
            if (ox < 2 || oy < 2)
                c = kDarkGrey;
            // Only ox 0 with oy 0 satisfies this, so exactly one pixel goes black. The test comes
            // after the border rule because that rule has already coloured the same pixel dark
            // grey.
            if (ox + oy < 1)
                c = kBlack;
            if (ox + oy == 2 && ox == 1)
                c = kDarkGrey;
            PlotRaw(im, x, y, c);
        }
    return im;
}

// The border is the dark rounded box showing around a face one pixel smaller. The light line is
// inset 4 pixels at each end to clear the rounded corners, so w must be greater than 8 for it to
// have any length.
Image TextButton(int w, int h, const std::string& label, Rgb face, Rgb ink) {
    Image im = MakeImage(w, h, kPanelGrey);
    FillRoundRect(im, 0, 0, w, h, 4, kDarkGrey);
    FillRoundRect(im, 1, 1, w - 2, h - 2, 4, face);
    FillRect(im, 4, 2, w - 8, 1, Mix(face, kWhite, 1, 2));
    TextCentred(im, 0, 0, w, h, label, ink);
    return im;
}

Image KeyPointer() {
    Image im = MakeImage(12, 21, kKey);
    // The white polygon lies inside the black one, which leaves a black rim around the arrow. The
    // hot corner at (0, 0) is then set separately, so the tip is black however the fill handles a
    // single-pixel vertex.
    std::vector<Pt> outer = {{0, 0}, {11, 11}, {6, 12}, {9, 19}, {6, 20}, {3, 13}, {0, 16}};
    FillPolygon(im, outer, kBlack);
    std::vector<Pt> inner = {{1, 3}, {8, 10}, {4, 11}, {7, 18}, {6, 18}, {3, 11}, {1, 13}};
    FillPolygon(im, inner, kWhite);
    PlotRaw(im, 0, 0, kBlack);
    return im;
}

Image MusicButton(bool on) {
    Image im = MakeImage(20, 18, kPanelGrey);
    Bevel(im, 0, 0, 20, 18, on ? Rgb{200, 220, 250} : Rgb{200, 200, 200}, true);
    Rgb ink = on ? Rgb{20, 40, 120} : kMidGrey;
    // Two note heads with a stem each, joined by the slanted beam between the stem tops at (9, 3)
    // and (16, 2).
    FillEllipse(im, 7, 13, 2, 2, ink);
    FillEllipse(im, 14, 11, 2, 2, ink);
    FillRect(im, 9, 3, 1, 10, ink);
    FillRect(im, 16, 2, 1, 9, ink);
    Line(im, 9, 3, 16, 2, ink, 2);
    // The red stroke goes on last so that it crosses over the note.
    if (!on)
        Line(im, 3, 15, 17, 2, kRed, 2);
    return im;
}

// Page arrows: vertical strips (11x30) point up (back) or down (forward);
// horizontal ones (30x11) point left (back) or right (forward).
Image PageArrow(bool vertical, bool forward, bool active) {
    int w = vertical ? 11 : 30, h = vertical ? 30 : 11;
    Image im = MakeImage(w, h, kBlack);
    Bevel(im, 0, 0, w, h, active ? Rgb{90, 70, 40} : Rgb{70, 70, 70}, true);
    Rgb ink = active ? Rgb{250, 210, 80} : Rgb{120, 120, 120};
    // The back arrow is the forward one mirrored in the 30-pixel length: y 10 becomes 29 - 10 =
    // 19, and the tip at 20 becomes 9. The horizontal pair uses the same numbers with x and y
    // exchanged.
    if (vertical) {
        if (forward)
            FillPolygon(im, {{1, 10}, {9, 10}, {5, 20}}, ink);
        else
            FillPolygon(im, {{1, 19}, {9, 19}, {5, 9}}, ink);
    } else {
        if (forward)
            FillPolygon(im, {{10, 1}, {10, 9}, {20, 5}}, ink);
        else
            FillPolygon(im, {{19, 1}, {19, 9}, {9, 5}}, ink);
    }
    return im;
}

// The flag picks the word as well as the colours: LOOK on a light face with a white inner frame,
// USE on a brown face without one. The 35x18 size equals the black space that ControlPanel
// reserves for this button.
Image LookUseButton(bool focused) {
    Image im = MakeImage(35, 18, kBlack);
    Bevel(im, 0, 0, 35, 18, focused ? Rgb{250, 220, 110} : Rgb{150, 120, 80}, true);
    if (focused)
        FrameRect(im, 1, 1, 33, 16, {255, 255, 255});
    TextCentred(im, 0, 0, 35, 18, focused ? "LOOK" : "USE", focused ? kBlack : kWhite);
    return im;
}

// The given rectangle is the black inside; the tan rim is drawn one pixel beyond it on each side.
// Callers must leave that pixel free, unlike with PanelButton, whose border lies within its
// rectangle.
void PanelBox(Image& im, int x, int y, int w, int h) {
    FillRect(im, x - 1, y - 1, w + 2, h + 2, {200, 170, 110});
    FillRect(im, x, y, w, h, kBlack);
}

void PanelButton(Image& im, int x, int y, int w, int h, const std::string& label, Rgb face) {
    FillRoundRect(im, x, y, w, h, 3, Shade(face, 45));
    FillRoundRect(im, x + 1, y + 1, w - 2, h - 2, 3, face);
    // The highlight is 6 pixels shorter than the button, so w has to exceed 6 for it to appear.
    FillRect(im, x + 3, y + 2, w - 6, 1, Mix(face, kWhite, 1, 2));
    TextCentred(im, x, y, w, h, label, kWhite, 1, true);
}

// Heart for the health box, coin for the score.
void HeartIcon(Image& im, int x, int y) {
    // Two round lobes and a triangle make a shape 9 pixels wide and 9 high from (x, y). The
    // triangle starts at y + 3, inside the lobes, so no gap opens between them.
    FillEllipse(im, x + 2, y + 2, 2, 2, kRed);
    FillEllipse(im, x + 6, y + 2, 2, 2, kRed);
    FillPolygon(im, {{x, y + 3}, {x + 8, y + 3}, {x + 4, y + 8}}, kRed);
}

// Control panel background; side = the 80x240 one of the 320x240 layout.
Image ControlPanel(bool side) {
    // Both layouts go through the same drawing steps below; the orientation only chooses the size,
    // the plank settings and one of two coordinate tables.
    int w = side ? 80 : 240, h = side ? 240 : 80;
    Image im = MakeImage(w, h, kWood);
    Planks(im, 0, 0, w, h, {120, 80, 45}, side ? 16 : 20, side, 4242);
    FrameRect(im, 0, 0, w, h, {60, 36, 18});
    struct Layout {
        // Both tables are filled by position, so the order of these fields must match the order of
        // the numbers. Inserting or moving a field without changing both tables would shift the
        // coordinates after it without a compile error.
        int hx, hy, sx, sy, ox, oy, lx, ly, bx, by, ax, ay, mx, my;
        // One width and height serve both page arrows: 11x30 in the bottom layout and 30x11 in the
        // side layout, the two sizes PageArrow produces.
        int pbx, pby, pbw, pbh, pfx, pfy;
        // Top-left corners of the eight item cells. In both tables the first four run along the
        // panel's long direction and the next four form the second line beside them.
        int cells[8][2];
    };
    const Layout bottom = {17, 8, 36, 8, 3, 31, 43, 31, 3, 57, 31, 57, 58, 57, 228, 4, 11, 30, 228, 46,
                           {{81, 4}, {118, 4}, {155, 4}, {192, 4}, {81, 41}, {118, 41}, {155, 41}, {192, 41}}};
    const Layout right = {17, 7, 36, 7, 2, 30, 42, 30, 2, 56, 30, 56, 57, 56, 4, 228, 30, 11, 46, 228,
                          {{4, 80}, {4, 117}, {4, 154}, {4, 191}, {41, 80}, {41, 117}, {41, 154}, {41, 191}}};
    const Layout& L = side ? right : bottom;
    // At 11 pixels left of the box, the 9-pixel heart ends two columns before the box's tan rim,
    // and the offset of 3 centres it roughly in the 14-pixel height.
    HeartIcon(im, L.hx - 11, L.hy + 3);
    PanelBox(im, L.hx, L.hy, 7, 14);
    PanelBox(im, L.sx, L.sy, 42, 14);
    PanelButton(im, L.ox, L.oy, 35, 18, "OPT", {60, 110, 170});
    FillRect(im, L.lx, L.ly, 35, 18, kBlack);   // covered by the look/use button
    PanelButton(im, L.bx, L.by, 20, 18, "<", {60, 140, 70});
    PanelButton(im, L.ax, L.ay, 20, 18, "X", {170, 50, 40});
    FillRect(im, L.mx, L.my, 20, 18, kBlack);   // covered by the music button
    for (const auto& c : L.cells) {
        // Cells are 35 pixels wide on a 37-pixel pitch, so the one-pixel rims of neighbours meet
        // without overlapping. In the bottom layout the cell at x 81 has its rim at 80 and 116,
        // and the next cell's rim begins at 117.
        FillRect(im, c[0] - 1, c[1] - 1, 37, 37, {60, 36, 18});
        FillRect(im, c[0], c[1], 35, 35, kBlack);
    }
    // Black beds for the back and forward page arrows, which are separate bitmaps of the same
    // size.
    FillRect(im, L.pbx, L.pby, L.pbw, L.pbh, kBlack);
    FillRect(im, L.pfx, L.pfy, L.pbw, L.pbh, kBlack);
    return im;
}

Image CornerMark() {
    Image im = MakeImage(10, 10, kKey);
    // The gold triangle has the same right angle at (9, 9) but starts 2 pixels later, so a black
    // band remains along the slanted side only.
    FillPolygon(im, {{9, 0}, {9, 9}, {0, 9}}, kBlack);
    FillPolygon(im, {{9, 2}, {9, 9}, {2, 9}}, kGold);
    return im;
}

// Main-menu corner pieces for the 320x320 layout: stone with a gold rim.
Image MenuCorner(int w, int h, bool right, bool topPiece) {
    Image im = MakeImage(w, h, {90, 90, 100});
    Stones(im, 0, 0, w, h, {120, 118, 125}, {60, 58, 64}, 10, topPiece ? (right ? 11u : 12u) : (right ? 13u : 14u));
    // Gold lines go on the two sides that face the middle of the screen: a right-hand piece has
    // one at its left edge, and a top piece has one along its bottom.
    FillRect(im, right ? 0 : w - 2, 0, 2, h, kGold);
    if (topPiece)
        FillRect(im, 0, h - 2, w, 2, kGold);
    else
        FillRect(im, 0, 0, w, 2, kGold);
    return im;
}

Image LanguagePicture() {
    Image im = MakeImage(200, 120, {255, 255, 204});
    const char* names[5] = {"English", "Greek", "Russian", "German", "Italian"};
    // little flags: simple stripes standing for each language's country
    const Rgb flags[5][3] = {{{200, 30, 40}, {255, 255, 255}, {20, 40, 140}},
                             {{20, 90, 190}, {255, 255, 255}, {20, 90, 190}},
                             {{255, 255, 255}, {30, 60, 170}, {210, 30, 40}},
                             {{20, 20, 20}, {220, 30, 30}, {250, 200, 0}},
                             {{0, 140, 70}, {255, 255, 255}, {210, 40, 50}}};
    // Five rows of 24 pixels fill the 120-pixel height exactly. Adding a language needs a taller
    // image and one more entry in both arrays.
    for (int k = 0; k < 5; ++k) {
        int y = 24 * k;
        if (k > 0)
            FillRect(im, 20, y, 170, 1, {220, 210, 150});
        Text(im, 24, y + 6, names[k], {40, 30, 20}, 2);
        // Only the last row, Italian, has upright stripes. Three of 8x15 cover the same 24x15 area
        // as three flat ones of 24x5, so the frame below fits either kind.
        bool vertical = k >= 4;
        for (int s = 0; s < 3; ++s) {
            if (vertical)
                FillRect(im, 164 + s * 8, y + 5, 8, 15, flags[k][s]);
            else
                FillRect(im, 164, y + 5 + s * 5, 24, 5, flags[k][s]);
        }
        // The first two flags need more than three stripes. They repaint the area just filled, so
        // these blocks must follow the stripe loop and come before the frame.
        if (k == 0) {   // a red cross on white
            FillRect(im, 164, y + 5, 24, 15, {255, 255, 255});
            FillRect(im, 174, y + 5, 4, 15, {200, 30, 40});
            FillRect(im, 164, y + 11, 24, 3, {200, 30, 40});
        }
        if (k == 1) {   // blue and white stripes with a cross in the corner
            // Five stripes of 3 pixels make up the 15-pixel height, starting and ending in blue.
            // The 9x9 corner square then covers the first three stripes, and its white cross has
            // 3-pixel arms.
            for (int s = 0; s < 5; ++s)
                FillRect(im, 164, y + 5 + s * 3, 24, 3, s % 2 ? Rgb{255, 255, 255} : Rgb{20, 90, 190});
            FillRect(im, 164, y + 5, 9, 9, {20, 90, 190});
            FillRect(im, 167, y + 5, 3, 9, {255, 255, 255});
            FillRect(im, 164, y + 8, 9, 3, {255, 255, 255});
        }
        FrameRect(im, 163, y + 4, 26, 17, {90, 80, 60});
    }
    return im;
}

Image FocusFrame() {
    Image im = MakeImage(35, 35, kKey);
    // Three nested one-pixel frames form the border. The inner 29x29 pixels keep the key colour,
    // and the 35x35 size matches an item cell of ControlPanel.
    FrameRect(im, 0, 0, 35, 35, {255, 230, 60});
    FrameRect(im, 1, 1, 33, 33, {255, 160, 0});
    FrameRect(im, 2, 2, 31, 31, {255, 230, 60});
    return im;
}

// The parchment holds the title and the five rows wherever a layout puts
// them (x 100..238, y 4..222 of this picture); the "Played:" line, written in
// white, always falls on the dark stone around it.
Image HighScoreBackground() {
    Image im = MakeImage(320, 320, {60, 40, 30});
    Stones(im, 0, 0, 320, 320, {96, 84, 74}, {44, 36, 30}, 16, 329);
    // The brown sheet is drawn first and the lighter one inside it, leaving a 4-pixel border
    // around the parchment.
    FillRoundRect(im, 96, 0, 146, 226, 8, {110, 80, 44});
    FillRoundRect(im, 100, 4, 138, 218, 6, {246, 232, 196});
    Noise(im, 104, 8, 130, 210, 5, 77);
    // Faint ruled lines at y 60, 76 and so on up to 204, ten in all, kept inside the parchment's
    // margins.
    for (int y = 60; y < 216; y += 16)
        FillRect(im, 108, y, 122, 1, {228, 210, 168});
    // laurels either side of the title line
    for (int i = 0; i < 5; ++i) {
        // The leaves climb inwards in steps of 3 across and 5 up. The left ones run from x 104 to
        // 116 and the right ones from 234 to 222, mirrored about x 169, near the middle of the
        // parchment.
        FillEllipse(im, 104 + i * 3, 40 - i * 5, 3, 2, {90, 140, 50});
        FillEllipse(im, 234 - i * 3, 40 - i * 5, 3, 2, {90, 140, 50});
    }
    // a gold cup on the wall to the left and a banner on the right
    FillPolygon(im, {{40, 120}, {70, 120}, {64, 142}, {46, 142}}, {220, 170, 40});
    FillRect(im, 52, 142, 6, 10, {220, 170, 40});
    FillRect(im, 45, 152, 20, 4, {150, 100, 20});
    FillPolygon(im, {{262, 110}, {298, 110}, {298, 200}, {280, 186}, {262, 200}}, {150, 30, 40});
    FillEllipse(im, 280, 140, 8, 8, {230, 190, 60});
    return im;
}

Image SideBorder() {
    Image im = MakeImage(40, 320, {80, 80, 90});
    Stones(im, 0, 0, 40, 320, {118, 116, 124}, {58, 56, 62}, 12, 330);
    FillRect(im, 0, 0, 3, 320, kGold);
    FillRect(im, 37, 0, 3, 320, kGold);
    return im;
}

Image CloseIcon() {
    Image im = MakeImage(17, 17, kKey);
    // A radius of 8 around (8, 8) spans 0..16, the full 17 pixels, so the disc touches all four
    // sides. The brighter disc on top is one pixel smaller and leaves a dark ring.
    FillEllipse(im, 8, 8, 8, 8, {120, 10, 10});
    FillEllipse(im, 8, 8, 7, 7, {220, 40, 40});
    Line(im, 5, 5, 11, 11, kWhite, 2);
    Line(im, 11, 5, 5, 11, kWhite, 2);
    return im;
}

Image Trophy() {
    Image im = MakeImage(62, 75, kWhite);
    Rgb gold = {230, 180, 40}, dark = {150, 100, 10};
    // The order builds the mouth of the cup: the body hides the lower half of the dark ellipse,
    // and the smaller bright ellipse then covers the middle, so the dark colour survives as the
    // back rim.
    FillEllipse(im, 31, 12, 20, 6, dark);
    FillPolygon(im, {{11, 12}, {51, 12}, {44, 36}, {36, 44}, {26, 44}, {18, 36}}, gold);
    FillEllipse(im, 31, 12, 18, 4, {255, 225, 110});
    Ellipse(im, 9, 22, 6, 9, dark);
    Ellipse(im, 53, 22, 6, 9, dark);
    FillRect(im, 28, 44, 6, 12, gold);
    FillRect(im, 18, 56, 26, 5, gold);
    FillRect(im, 14, 61, 34, 12, {100, 60, 30});
    FrameRect(im, 14, 61, 34, 12, {60, 30, 10});
    FillRect(im, 20, 65, 22, 4, gold);
    FillRect(im, 22, 18, 3, 14, {255, 240, 170});
    return im;
}

Image Logo() {
    Image im = MakeImage(103, 29, kWhite);
    FillRoundRect(im, 0, 0, 103, 29, 6, {40, 30, 80});
    FillRoundRect(im, 2, 2, 99, 25, 5, {80, 50, 130});
    TextCentred(im, 0, 0, 103, 29, "TARNHOLD", {255, 220, 90}, 2, true, {20, 10, 30});
    return im;
}

Image RadioButton(bool on) {
    Image im = MakeImage(19, 16, kPanelGrey);
    // Three discs share the centre (9, 8): the dark one becomes the ring, the white one the
    // inside, and the small black one the dot when selected.
    FillEllipse(im, 9, 8, 6, 6, kDarkGrey);
    FillEllipse(im, 9, 8, 5, 5, kWhite);
    if (on)
        FillEllipse(im, 9, 8, 2, 2, kBlack);
    return im;
}

Image CheckBox(bool ticked) {
    Image im = MakeImage(19, 16, kKey);
    FillRect(im, 2, 1, 15, 14, kDarkGrey);
    FillRect(im, 4, 3, 11, 10, kWhite);
    if (ticked) {
        // Both strokes meet at (8, 11), the low point of the tick, so that point has to be changed
        // in both calls.
        Line(im, 5, 8, 8, 11, {0, 120, 0}, 2);
        Line(im, 8, 11, 14, 3, {0, 120, 0}, 2);
    }
    return im;
}

// The look-and-use pair; `below` puts the pair under the tap (eye rows 6..18,
// hand 19..33), else above it (eye 0..12, hand 13..25). `tapRight` marks the
// tap on the right corner.
Image ActionIcons(bool below, bool tapRight) {
    Image im = MakeImage(35, 35, kKey);
    // The four corners of the tap differ only in these offsets and in the notch. The group keeps
    // clear of the tap's side: with `below` set, the eye starts at row 6 and rows 0..3 are free
    // for the notch.
    int eyeTop = below ? 6 : 0;
    int handTop = below ? 19 : 13;
    int handBottom = below ? 33 : 25;
    // eye: Look
    FillEllipse(im, 17, eyeTop + 6, 15, 6, kBlack);
    FillEllipse(im, 17, eyeTop + 6, 13, 5, kWhite);
    FillEllipse(im, 17, eyeTop + 6, 4, 4, {40, 120, 210});
    FillEllipse(im, 17, eyeTop + 6, 2, 2, kBlack);
    PlotRaw(im, 16, eyeTop + 5, kWhite);
    // hand: Use (a pointing hand)
    Rgb skin{245, 200, 150}, edge{120, 70, 40};
    // The hand's parts are placed as fractions of its height, because it has 15 rows below the tap
    // but 13 above it. A third, 5 or 4 rows, is the finger that rises above the palm.
    int hh = handBottom - handTop + 1;
    FillRoundRect(im, 9, handTop + hh / 3, 18, hh - hh / 3, 3, edge);
    FillRoundRect(im, 10, handTop + hh / 3 + 1, 16, hh - hh / 3 - 2, 3, skin);
    FillRect(im, 15, handTop, 5, hh / 3 + 2, edge);
    // The skin of the finger reaches one row further down than its outline and so paints over the
    // palm's upper edge; finger and palm become one shape. The thumb joins the palm sideways in
    // the same way.
    FillRect(im, 16, handTop + 1, 3, hh / 3 + 2, skin);
    FillRect(im, 6, handTop + hh / 2, 5, 4, edge);
    FillRect(im, 7, handTop + hh / 2 + 1, 4, 2, skin);
    for (int k = 0; k < 3; ++k)
        FillRect(im, 20 + k * 2, handTop + hh / 3 + 2, 1, 4, edge);
    // a notch that points at the tap
    int ty = below ? 0 : 34;
    int tx = tapRight ? 34 : 0;
    int dy = below ? 1 : -1, dx = tapRight ? -1 : 1;
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 4 - k; ++j)
            PlotRaw(im, tx + dx * j, ty + dy * k, {255, 240, 0});
    return im;
}

Image ExportIcon() {
    Image im = MakeImage(30, 32, kKeyAlt);
    FillPolygon(im, {{3, 1}, {19, 1}, {26, 8}, {26, 30}, {3, 30}}, kDarkGrey);
    FillPolygon(im, {{4, 2}, {18, 2}, {25, 9}, {25, 29}, {4, 29}}, kWhite);
    // The folded corner is a grey triangle over the white page, drawn after it and bounded by the
    // same slanted cut from (18, 2) to (25, 9).
    FillPolygon(im, {{18, 2}, {25, 9}, {18, 9}}, kTitleGrey);
    for (int y = 12; y < 20; y += 3)
        FillRect(im, 7, y, 14, 1, kMidGrey);
    FillRect(im, 10, 21, 6, 5, kGreen);
    FillPolygon(im, {{16, 18}, {16, 29}, {23, 23}}, kGreen);
    return im;
}

// This and AnswerBullet are both 21x19, so either can stand in the same place beside an answer.
Image AnswerMarker() {
    Image im = MakeImage(21, 19, kKey);
    FillPolygon(im, {{1, 2}, {19, 9}, {1, 16}, {5, 9}}, {120, 20, 0});
    FillPolygon(im, {{3, 5}, {15, 9}, {3, 13}, {6, 9}}, {255, 200, 0});
    return im;
}

Image AnswerBullet() {
    Image im = MakeImage(21, 19, kKey);
    FillEllipse(im, 10, 9, 6, 6, {40, 40, 40});
    FillEllipse(im, 10, 9, 5, 5, {230, 230, 230});
    FillEllipse(im, 9, 8, 2, 2, kWhite);
    return im;
}

// Exit sign: a green arrow plate pointing the way (0 up, 1 down, 2 right, 3 left).
Image ExitSign(int dir) {
    bool vertical = dir < 2;
    int w = vertical ? 22 : 30, h = vertical ? 30 : 22;
    Image im = MakeImage(w, h, kKey);
    Rgb edge{255, 255, 255}, fill{30, 170, 60};
    // The arrow is described once, pointing down in a space 22 across and 30 along, and its points
    // are then turned to suit `dir`. That keeps the four signs the same shape.
    auto arrow = [&](int inset, Rgb c) {
        std::vector<Pt> p;
        int L = 30 - 1 - inset, W = 22 - 1 - inset;   // along and across
        int head = 13;
        int shaft = 5 - inset / 2;
        int a0 = inset, c0 = inset, cm = 11;
        // arrow along +axis (down); mirrored and rotated below
        std::vector<Pt> base = {{cm - shaft, a0},       {cm + shaft, a0},   {cm + shaft, L - head},
                                {W, L - head},          {cm, L},            {c0, L - head},
                                {cm - shaft, L - head}};
        for (Pt q : base) {
            // Up and left mirror the length with 29 - along; right and left exchange the two axes.
            // The outermost tip at across 11, along 29 lands on (11, 0) for up, (11, 29) for down,
            // (29, 11) for right and (0, 11) for left.
            int across = q.x, along = q.y;
            Pt r{};
            switch (dir) {
            case 0: r = {across, 29 - along}; break;
            case 1: r = {across, along}; break;
            case 2: r = {along, across}; break;
            default: r = {29 - along, across}; break;
            }
            p.push_back(r);
        }
        FillPolygon(im, p, c);
    };
    // Three passes from the largest inset box to the smallest: dark, white, then green. Later
    // passes paint over earlier ones, so the green plate must come last.
    arrow(0, {20, 60, 20});
    arrow(2, edge);
    arrow(4, fill);
    return im;
}

// Language list pieces, on the key colour 254,203,254.
Image ListCorner(int w, int h, bool right, bool bottom) {
    Image im = MakeImage(w, h, kKeyAlt);
    // 15x4 is shown: a rounded end of the 2-pixel black frame with white inside
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 15; ++x) {
            // The mirror uses 14, not w - 1, because the art is 15 columns wide and anchored at
            // the left even when the image is 16 wide. The spare column and the rows below the
            // fourth keep the key colour.
            int ox = right ? 14 - x : x;   // from the outer side
            int oy = bottom ? 3 - y : y;   // from the outer edge
            Rgb c = kWhite;
            // the list's top edge is two black rows, its bottom edge one
            if (oy < (bottom ? 1 : 2) || ox < 2)
                c = kBlack;
            bool outside = (ox == 0 && oy < 3) || (ox == 1 && oy == 0) || (ox == 2 && oy == 0 && false);
            // Skipped pixels keep the key colour and so round the corner: the three outermost in
            // the first column and one in the second. For the bottom-left piece these are (0, 3),
            // (0, 2), (0, 1) and (1, 3).
            if (outside)
                continue;
            PlotRaw(im, x, y, c);
        }
    return im;
}

// Selection band end pieces: black frame side, blue band, key beyond the rounding.
Image ListBandEnd(int w, int h, bool right, bool first, bool keyed) {
    // The loop covers the whole image, so the ground shows only where a pixel is skipped. `keyed`
    // therefore decides just one thing: whether the rounded corner ends in the key colour or in
    // white.
    Image im = MakeImage(w, h, keyed ? kKeyAlt : kWhite);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Here the mirror does use w - 1, since the piece fills its full width.
            int ox = right ? w - 1 - x : x;
            Rgb c = kBlue;
            // The order of the tests gives the side frame priority over the top one. After both,
            // the third test can only match ox 2 on rows 2 and 3, which makes two white pixels
            // inside the bend.
            if (ox < 2)
                c = kBlack;
            else if (first && y < 2)
                c = kBlack;
            else if (first && y < 4 && ox < 3)
                c = kWhite;
            // Two pixels of the outer column are cut away: the top two for a `first` piece, the
            // bottom two otherwise.
            bool corner = first ? (ox == 0 && y < 2) : (ox == 0 && y >= h - 2);
            if (corner) {
                if (keyed)
                    continue;
                c = kWhite;
            }
            PlotRaw(im, x, y, c);
        }
    return im;
}

Image DropArrow() {
    Image im = MakeImage(15, 8, kKey);
    FillPolygon(im, {{0, 0}, {14, 0}, {7, 7}}, kDarkGrey);
    FillPolygon(im, {{3, 1}, {11, 1}, {7, 5}}, kBlue);
    return im;
}

// ---------------------------------------------------------------- keyboard

struct Key {
    // The caption to print with capitals on and with them off; keys that do not change carry the
    // same text twice.
    const char* capital;
    const char* small;
    // Both ends are inclusive, so a key from 22 to 38 is 17 pixels wide and its neighbour starts
    // at 39.
    int left, right;
};

// The five rows of keys: top and bottom of each row, and its keys.
struct KeyRow {
    int top, bottom;
    std::vector<Key> keys;
};

// Positions are pixels within the 240x79 key picture. ENTER is absent because it is not a
// rectangle: the third row stops at x 227 and the fourth at x 213 to leave room for it, and
// KeyboardKeys draws it there.
std::vector<KeyRow> KeyboardRows() {
    return {
        {0, 17, {{"@", "@", 0, 21}, {"1", "1", 22, 38}, {"2", "2", 39, 55}, {"3", "3", 56, 72}, {"4", "4", 73, 88},
                 {"5", "5", 89, 105}, {"6", "6", 106, 122}, {"7", "7", 123, 139}, {"8", "8", 140, 156},
                 {"9", "9", 157, 173}, {"0", "0", 174, 190}, {"-", "-", 191, 205}, {"=", "=", 206, 221},
                 {"CLR", "CLR", 222, 239}}},
        {18, 32, {{"#", "#", 0, 27}, {"Q", "q", 28, 45}, {"W", "w", 46, 63}, {"E", "e", 64, 80}, {"R", "r", 81, 98},
                  {"T", "t", 99, 116}, {"Y", "y", 117, 134}, {"U", "u", 135, 152}, {"I", "i", 153, 170},
                  {"O", "o", 171, 187}, {"P", "p", 188, 205}, {"(", "(", 206, 222}, {")", ")", 223, 239}}},
        {33, 48, {{"SHIFT", "SHIFT", 0, 31}, {"A", "a", 32, 48}, {"S", "s", 49, 66}, {"D", "d", 67, 84},
                  {"F", "f", 85, 102}, {"G", "g", 103, 120}, {"H", "h", 121, 138}, {"J", "j", 139, 156},
                  {"K", "k", 157, 174}, {"L", "l", 175, 192}, {":", ":", 193, 209}, {"'", "'", 210, 227}}},
        {49, 64, {{"$", "$", 0, 35}, {"Z", "z", 36, 53}, {"X", "x", 54, 71}, {"C", "c", 72, 88}, {"V", "v", 89, 106},
                  {"B", "b", 107, 124}, {"N", "n", 125, 142}, {"M", "m", 143, 159}, {",", ",", 160, 178},
                  {".", ".", 179, 196}, {"/", "/", 197, 213}}},
        {65, 78, {{"SPACE", "SPACE", 82, 168}}},
    };
}

// x1 and y1 are the last pixels of the key, which is why widths and heights add 1. The dark
// rectangle leaves a one-pixel border, and the light top row and shaded bottom row go over the
// face.
void KeyCap(Image& im, int x0, int y0, int x1, int y1, const std::string& label, Rgb face) {
    FillRect(im, x0, y0, x1 - x0 + 1, y1 - y0 + 1, {70, 70, 78});
    FillRect(im, x0 + 1, y0 + 1, x1 - x0 - 1, y1 - y0 - 1, face);
    FillRect(im, x0 + 1, y0 + 1, x1 - x0 - 1, 1, Mix(face, kWhite, 2, 3));
    FillRect(im, x0 + 1, y1 - 1, x1 - x0 - 1, 1, Shade(face, 70));
    // The inside is x1 - x0 - 1 pixels wide and the caption must leave at least one of them free.
    // CLR, from 222 to 239, has 16 pixels inside, so it is shortened when its text is wider than
    // 15.
    bool small = TextWidth(label) > x1 - x0 - 2;
    if (small) {
        // long captions in a condensed form: first letters
        std::string shortLabel = label.substr(0, static_cast<size_t>((x1 - x0 - 1) / 6));
        // The cut allows one letter for each 6 pixels inside. CLR gets 16 / 6 = 2 and becomes
        // "CL"; SHIFT gets 30 / 6 = 5 and would keep its whole word even on this path.
        TextCentred(im, x0, y0, x1 - x0 + 1, y1 - y0 + 1, shortLabel, {20, 20, 30});
    } else {
        TextCentred(im, x0, y0 + 1, x1 - x0 + 1, y1 - y0 + 1, label, {20, 20, 30});
    }
}

Image KeyboardKeys(bool capitals) {
    // The image must be as tall as the rows in KeyboardRows, which end at 78, and as wide as the
    // longest of them, which ends at 239.
    Image im = MakeImage(240, 79, {150, 150, 160});
    std::vector<KeyRow> rows = KeyboardRows();
    for (const KeyRow& row : rows)
        for (const Key& key : row.keys) {
            std::string label = capitals ? key.capital : key.small;
            // Captions of more than one character mark the command keys, which get a bluish face;
            // SHIFT turns yellow only in the capitals picture to show that it is on.
            Rgb face = (label.size() > 1) ? Rgb{200, 205, 220} : Rgb{238, 238, 242};
            if (label == "SHIFT" && capitals)
                face = {250, 220, 120};
            // Row 78 is the last one in the image. The table already ends there, so the limit
            // changes nothing unless a row is made taller.
            KeyCap(im, key.left, row.top, key.right, std::min(row.bottom, 78), label, face);
        }
    // ENTER: an L-shaped key over rows 3 and 4 on the right
    Rgb enter{150, 210, 150};
    // Both dark borders are drawn before either face. The faces then run together into one L;
    // finishing one arm before starting the other would leave a border line across the key.
    FillRect(im, 228, 33, 12, 32, {70, 70, 78});
    FillRect(im, 214, 49, 26, 16, {70, 70, 78});
    FillRect(im, 229, 34, 10, 30, enter);
    FillRect(im, 215, 50, 24, 14, enter);
    // The return symbol: an arrowhead at the left, a line to x 234, and a stem rising from y 57 to
    // y 40 into the upper arm.
    Text(im, 217, 54, "<", {20, 60, 20});
    Line(im, 221, 57, 234, 57, {20, 60, 20});
    Line(im, 234, 57, 234, 40, {20, 60, 20});
    return im;
}

Image KeyboardBackground() {
    Image im = MakeImage(240, 170, {190, 196, 210});
    VerticalGradient(im, 0, 0, 240, 56, {210, 216, 230}, {180, 186, 205});
    // name field frame x 12..230, y 24..50
    FillRect(im, 12, 24, 219, 27, {60, 60, 80});
    FillRect(im, 14, 26, 215, 23, kWhite);
    // This band has the size and ground colour of the KeyboardKeys picture, so either key set can
    // be laid at y 56 and cover it completely.
    FillRect(im, 0, 56, 240, 79, {150, 150, 160});
    // Save (9..82, 141..165) and Cancel (84..156, 141..165)
    FillRoundRect(im, 9, 141, 74, 25, 6, {30, 60, 30});
    FillRoundRect(im, 10, 142, 72, 23, 6, {90, 170, 90});
    TextCentred(im, 9, 141, 74, 25, "SAVE", kWhite, 1, true);
    FillRoundRect(im, 84, 141, 73, 25, 6, {80, 30, 30});
    FillRoundRect(im, 85, 142, 71, 23, 6, {200, 90, 80});
    TextCentred(im, 84, 141, 73, 25, "CANCEL", kWhite, 1, true);
    return im;
}

Image ProgramIcon() {
    Image im = MakeImage(32, 32, {40, 30, 80});
    VerticalGradient(im, 0, 0, 32, 32, {90, 140, 220}, {200, 220, 250});
    // The scene is painted from back to front: sky, ground, wall, battlements, towers, roofs and
    // door. The towers overlap the wall by one column at each side, so they have to follow it.
    FillRect(im, 0, 24, 32, 8, {60, 140, 50});
    FillRect(im, 8, 10, 16, 16, {150, 146, 140});
    for (int x = 8; x < 24; x += 4)
        FillRect(im, x, 7, 2, 3, {150, 146, 140});
    FillRect(im, 4, 6, 5, 20, {130, 126, 120});
    FillRect(im, 23, 6, 5, 20, {130, 126, 120});
    FillPolygon(im, {{3, 6}, {9, 6}, {6, 1}}, {180, 40, 40});
    FillPolygon(im, {{22, 6}, {28, 6}, {25, 1}}, {180, 40, 40});
    FillRoundRect(im, 13, 17, 6, 9, 2, {70, 40, 20});
    return im;
}

}  // namespace

// Appends to `out` without clearing it, so resources from other generators can share the list. The
// ids are written by hand and nothing here checks for duplicates; a new bitmap needs a number not
// already in use.
void MakeInterfaceBitmaps(std::vector<GeneratedResource>& out) {
    auto add = [&](int id, const Image& image) { out.push_back(BitmapResource(id, image)); };
    add(168, PlayerMarker(false));
    add(169, DialogTop());
    add(170, DialogSide(true));
    add(171, DialogSide(false));
    add(172, DialogBottom());
    {
        Image im = MakeImage(12, 24, kPanelGrey);   // loaded, never shown: a small slider notch
        FillPolygon(im, {{1, 4}, {10, 4}, {10, 16}, {5, 22}, {1, 16}}, kMidGrey);
        add(173, im);
    }
    add(174, VolumeLevel(1));
    add(175, VolumeLevel(2));
    add(176, VolumeLevel(3));
    add(177, Speaker());
    add(178, SliderKnob());
    add(179, SliderBar());
    add(180, CloseBox(true));
    // The ids run against the corner numbers: 181 is bottom right, 182 bottom left, 183 top right
    // and 184 top left.
    add(181, FrameCorner(3));
    add(182, FrameCorner(2));
    add(183, FrameCorner(1));
    add(184, FrameCorner(0));
    add(185, TextButton(50, 17, "RESET", {200, 70, 60}, kWhite));
    add(186, KeyPointer());
    add(187, MusicButton(false));
    add(188, MusicButton(true));
    add(189, CloseBox(false));
    // The active state does not alternate regularly. Of the vertical arrows, back is 190 active
    // and 191 inactive, but forward is 192 inactive and 193 active; the horizontal pairs each
    // start with the active one.
    add(190, PageArrow(true, false, true));
    add(191, PageArrow(true, false, false));
    add(192, PageArrow(true, true, false));
    add(193, PageArrow(true, true, true));
    add(194, PageArrow(false, true, true));
    add(195, PageArrow(false, true, false));
    add(196, PageArrow(false, false, true));
    add(197, PageArrow(false, false, false));
    add(198, ControlPanel(true));
    add(199, CornerMark());
    add(200, LookUseButton(false));
    add(201, LookUseButton(true));
    add(202, ControlPanel(false));
    add(203, MenuCorner(40, 20, true, true));
    add(204, MenuCorner(40, 20, false, true));
    add(205, MenuCorner(40, 60, true, false));
    add(206, MenuCorner(40, 60, false, false));
    add(207, LanguagePicture());
    add(208, FocusFrame());
    add(329, HighScoreBackground());
    add(330, SideBorder());
    add(331, CloseIcon());
    add(332, Trophy());
    add(333, Logo());
    add(334, RadioButton(true));
    add(335, RadioButton(false));
    add(336, CheckBox(true));
    add(337, CheckBox(false));
    add(338, ActionIcons(true, true));
    add(339, ActionIcons(true, false));
    add(340, ActionIcons(false, true));
    add(341, ActionIcons(false, false));
    add(342, ExportIcon());
    add(343, AnswerMarker());
    add(344, AnswerBullet());
    add(345, ExitSign(0));
    add(346, ExitSign(1));
    add(347, ExitSign(2));
    add(348, ExitSign(3));
    add(349, PlayerMarker(true));
    // `first` pieces are 23 pixels high and the others 21; the difference is the two black rows at
    // the top. Of the four, only 358 ends in white instead of the key colour.
    add(351, ListBandEnd(5, 23, true, true, true));
    add(352, DropArrow());
    add(353, ListCorner(16, 7, false, true));
    add(354, ListCorner(16, 7, true, true));
    add(355, ListCorner(15, 7, false, false));
    add(356, ListCorner(16, 7, true, false));
    add(357, ListBandEnd(4, 21, false, false, true));
    add(358, ListBandEnd(5, 21, true, false, false));
    add(359, ListBandEnd(4, 23, false, true, true));
    // The two key sets are 360 for capitals and 362 for small letters, with the background between
    // them at 361.
    add(360, KeyboardKeys(true));
    add(361, KeyboardBackground());
    add(362, KeyboardKeys(false));
    // The icon skips the `add` helper because its type is "ICON" instead of a bitmap, and its
    // bytes come straight from EncodeBmp.
    out.push_back({"ICON", 350, EncodeBmp(ProgramIcon())});
}
