// The 120 item icons (35x35): a simple drawing of each object in its colours
// on the dark ground of an inventory cell.
#include <functional>

#include "content/gen/content.h"

namespace {

using Draw = std::function<void(Image&)>;

// Near-black but not zero. Pure black {0, 0, 0} serves Bottle as its "no label" value, so keep
// this colour distinct from it.
constexpr Rgb kInk{25, 18, 12};
constexpr Rgb kWoodC{160, 104, 52};
constexpr Rgb kIron{150, 155, 165};
constexpr Rgb kSteel{200, 205, 215};
constexpr Rgb kWhiteC{245, 245, 245};
constexpr Rgb kGoldC{240, 190, 40};

// Gives each icon a fresh ground: the gradient covers the full 35x35 area, and the frame goes on
// after it so that it is not painted over.
Image Cell() {
    Image im = MakeImage(35, 35, {0, 0, 0});
    // These two end colours are copied by eye elsewhere. The horseshoe and both glass bowls paint
    // patches in similar shades to look cut open, so a change here must be carried over to their
    // gradients.
    VerticalGradient(im, 0, 0, 35, 35, {52, 44, 40}, {26, 22, 20});
    FrameRect(im, 0, 0, 35, 35, {70, 60, 52});
    return im;
}

// Moves each corner one pixel away from the average of the corners, separately in x and y; a
// coordinate equal to the average stays put. For the wedge {5,26}, {30,12}, {30,26} the average is
// (21,21), so the grown corners are (4,27), (31,11) and (31,27). The list must not be empty, since
// its size is a divisor.
void Outline(Image& im, const std::vector<Pt>& p, Rgb fill) {
    // a dark rim one pixel wide around the polygon: draw it grown, then the fill
    std::vector<Pt> grown;
    int cx = 0, cy = 0;
    for (Pt q : p) {
        cx += q.x;
        cy += q.y;
    }
    // The cast keeps the division signed. Dividing by size_t directly would convert the sum to
    // unsigned and turn a negative sum into a huge number.
    cx /= static_cast<int>(p.size());
    cy /= static_cast<int>(p.size());
    for (Pt q : p)
        grown.push_back({q.x + (q.x > cx) - (q.x < cx), q.y + (q.y > cy) - (q.y < cy)});
    // The grown shape must go first: the fill then hides all of it except the rim.
    FillPolygon(im, grown, kInk);
    FillPolygon(im, p, fill);
}

// The rim comes from a first ellipse with both radii one larger. The highlight sits a third of the
// radii up and to the left with a quarter of their size, so 10 by 9 gives an offset of (3,3) and
// radii of 2 by 2. The lower limit of 1 matters for radii below 4, where the division yields 0.
void Blob(Image& im, int cx, int cy, int rx, int ry, Rgb fill) {
    FillEllipse(im, cx, cy, rx + 1, ry + 1, kInk);
    FillEllipse(im, cx, cy, rx, ry, fill);
    FillEllipse(im, cx - rx / 3, cy - ry / 3, std::max(1, rx / 4), std::max(1, ry / 4), Mix(fill, kWhiteC, 1, 2));
}

// Draws the same line twice, first two pixels thicker in ink, so about one pixel of dark shows on
// either side of the colour. Where sticks meet, the rim of the later one cuts across the earlier
// one, so call order decides which looks on top.
void Stick(Image& im, int x0, int y0, int x1, int y1, Rgb c, int t) {
    Line(im, x0, y0, x1, y1, kInk, t + 2);
    Line(im, x0, y0, x1, y1, c, t);
}

// The level is the height of the liquid in pixels, counted up from row 31. A level of 14 fills
// rows 17 to 30, just the straight-sided part of the glass, and 0 or less draws no liquid.
void Bottle(Image& im, Rgb glass, Rgb liquid, int level, Rgb label) {
    FillRect(im, 14, 3, 7, 4, {120, 80, 40});   // cork
    Outline(im, {{14, 7}, {20, 7}, {20, 12}, {26, 17}, {26, 31}, {8, 31}, {8, 17}, {14, 12}}, glass);
    if (level > 0)
        FillRect(im, 9, 31 - level, 17, level, liquid);
    // The reflection goes over the liquid, and its columns 10 and 11 end just before the label
    // starts at column 12, so both stay visible.
    FillRect(im, 10, 18, 2, 10, Mix(glass, kWhiteC, 2, 3));
    // Pure black means that no label is wanted. Callers that pass it get plain glass, or paint a
    // label of their own afterwards as the acid does.
    if (!(label == Rgb{0, 0, 0}))
        FillRect(im, 12, 21, 11, 6, label);
}

// The handle is drawn before the body so that the body covers its lower ends. The content colour
// is read only when the bucket is full, which is why the empty buckets can pass black for it.
void Bucket(Image& im, Rgb body, Rgb content, bool full) {
    Stick(im, 8, 14, 17, 4, kIron, 1);
    Stick(im, 17, 4, 26, 14, kIron, 1);
    Outline(im, {{6, 13}, {28, 13}, {25, 31}, {9, 31}}, body);
    FillRect(im, 7, 19, 21, 2, Shade(body, 60));
    FillRect(im, 8, 26, 18, 2, Shade(body, 60));
    if (full)
        FillEllipse(im, 17, 13, 10, 2, content);
}

// The lip is a plain rectangle laid over the top of the body, so it needs its own ink frame. Soil
// goes on last, as a two-row strip over the lip that leaves two columns free at each end. Callers
// that want a visible surface add an ellipse around row 12.
void Pot(Image& im, Rgb clay, Rgb soil, bool hasSoil) {
    Outline(im, {{7, 15}, {27, 15}, {24, 31}, {10, 31}}, clay);
    FillRect(im, 6, 13, 23, 4, Shade(clay, 85));
    FrameRect(im, 6, 13, 23, 4, kInk);
    if (hasSoil)
        FillRect(im, 8, 13, 19, 2, soil);
}

void Apple(Image& im, Rgb c) {
    Blob(im, 17, 20, 10, 9, c);
    Stick(im, 17, 11, 19, 5, {110, 70, 30}, 1);
    FillEllipse(im, 22, 8, 3, 2, {60, 160, 50});
}

// All corners derive from the centre and r with integer halves. For r = 5 at (11,22) they are
// (6,24), (9,17), (13,18), (16,22), (13,27) and (9,27). The extra +1 on the second top corner
// tilts the top edge so the rock looks less regular.
void Rock(Image& im, Rgb c, int cx, int cy, int r) {
    Outline(im, {{cx - r, cy + r / 2}, {cx - r / 2, cy - r}, {cx + r / 2, cy - r + 1}, {cx + r, cy}, {cx + r / 2, cy + r},
                 {cx - r / 2, cy + r}},
            c);
    FillRect(im, cx - r / 3, cy - r / 2, 2, 2, Mix(c, kWhiteC, 1, 2));
}

// The head covers the upper end of the stick, and the flames then cover the upper part of the head
// from row 8 up, leaving its lower part in view. The two flags are independent, and the glint is
// painted last so that neither head nor flame hides it.
void Torch(Image& im, Rgb head, bool lit, bool shine) {
    Stick(im, 12, 31, 20, 12, kWoodC, 3);
    Blob(im, 21, 10, 5, 4, head);
    if (lit) {
        FillPolygon(im, {{16, 8}, {26, 8}, {24, 1}, {21, 4}, {19, 0}}, {255, 140, 20});
        FillPolygon(im, {{18, 8}, {24, 8}, {22, 3}}, {255, 230, 80});
    }
    if (shine)
        FillRect(im, 19, 8, 2, 2, kWhiteC);
}

// The rim is built by hand because the outline mixes an ellipse and a polygon: the ink versions of
// both come first, one pixel larger. The mouth ellipse must follow the body, whose flat top edge
// at row 18 would otherwise cut through it. An empty bowl ignores the liquid colour and shows a
// shade of the body.
void Bowl(Image& im, Rgb body, Rgb liquid, bool full) {
    FillEllipse(im, 17, 18, 13, 4, kInk);
    FillPolygon(im, {{4, 18}, {30, 18}, {24, 28}, {10, 28}}, kInk);
    FillPolygon(im, {{5, 18}, {29, 18}, {23, 27}, {11, 27}}, body);
    FillEllipse(im, 17, 18, 12, 3, full ? liquid : Shade(body, 70));
    FillRect(im, 13, 28, 9, 3, body);
}

// The content colour matters only for an open can; a closed one gets a steel lid. The label has
// the same columns as the body, 9 to 25, so its frame closes flush with the sides.
void Can(Image& im, Rgb body, Rgb label, bool open, Rgb content) {
    Outline(im, {{9, 9}, {25, 9}, {25, 30}, {9, 30}}, body);
    FillRect(im, 9, 15, 17, 9, label);
    FillEllipse(im, 17, 9, 8, 2, open ? content : kSteel);
    FrameRect(im, 9, 15, 17, 9, Shade(label, 60));
}

// The top right corner is cut off between (24,5) and (28,9). Drawings placed on the sheet have to
// stay within columns 7 to 28 and rows 5 to 30.
void Paper(Image& im, Rgb sheet) {
    Outline(im, {{7, 5}, {24, 5}, {28, 9}, {28, 30}, {7, 30}}, sheet);
}

// Only the round grip, its hole and the start of the shaft follow the size; the far end and the
// teeth are fixed. Size 5 gives a hole of radius 1 and a shaft from (15,14), size 6 a hole of
// radius 2 and a shaft from (16,15). The hole is not transparent but painted in a dark tone near
// that of the cell.
void Key(Image& im, Rgb c, int size) {
    int r = size;
    Blob(im, 10, 12, r, r, c);
    FillEllipse(im, 10, 12, r / 3, r / 3, {40, 34, 30});
    Stick(im, 10 + r, 12 + r / 2, 29, 27, c, 2);
    Stick(im, 25, 23, 22, 27, c, 2);
    Stick(im, 28, 26, 25, 30, c, 2);
}

// Both states share every coordinate of blade, guard and grip, so they line up when one replaces
// the other; sharpness changes the colours and adds glints. The grip comes last because the blade
// starts at (6,29), on the grip's own line, and has to disappear under it.
void Sword(Image& im, bool sharp) {
    Stick(im, 6, 29, 27, 6, sharp ? kSteel : kIron, 3);
    FillPolygon(im, {{26, 4}, {31, 3}, {30, 8}}, sharp ? kWhiteC : kIron);
    Stick(im, 6, 21, 14, 29, kGoldC, 2);
    Stick(im, 3, 32, 8, 27, {110, 60, 30}, 3);
    if (sharp) {
        Line(im, 10, 23, 26, 7, kWhiteC);
        FillRect(im, 28, 11, 2, 2, kWhiteC);
        FillRect(im, 30, 13, 1, 1, kWhiteC);
    }
}

// The whole and the broken blade share the corners (13,20) and (15,23) at the handle, so only the
// far end differs: the whole one reaches (29,4), the broken one stops near (22,15).
void Knife(Image& im, Rgb blade, bool broken) {
    Stick(im, 5, 30, 13, 22, {90, 50, 25}, 4);
    if (broken)
        Outline(im, {{13, 20}, {20, 13}, {22, 15}, {18, 19}, {15, 23}}, blade);
    else
        Outline(im, {{13, 20}, {29, 4}, {28, 9}, {15, 23}}, blade);
}

// The eyes have to follow the head, because the head's fill and highlight would paint over them.
// They sit two pixels either side of the centre column 17 and are the same whether or not the
// figure is sleepy; only the "z" changes.
void Person(Image& im, Rgb shirt, Rgb hat, bool sleepy) {
    Blob(im, 17, 9, 5, 5, {240, 200, 160});
    FillRect(im, 12, 3, 11, 3, hat);
    Outline(im, {{10, 15}, {24, 15}, {26, 30}, {8, 30}}, shirt);
    if (sleepy)
        Text(im, 24, 1, "z", kWhiteC);
    FillRect(im, 15, 9, 1, 1, kInk);
    FillRect(im, 19, 9, 1, 1, kInk);
}

// Fills the first holes in list order, as many as the given count. Zero leaves all five empty, and
// a count above 5 looks the same as 5. The icons run downwards: 297 has no crystals and 292 has
// five, so the id is 297 minus the count.
void Shield(Image& im, int crystals) {
    Outline(im, {{5, 4}, {29, 4}, {29, 17}, {17, 32}, {5, 17}}, {150, 110, 60});
    FillPolygon(im, {{7, 6}, {27, 6}, {27, 16}, {17, 29}, {7, 16}}, {190, 150, 90});
    // The two arrays are matched by index, so hole k always takes colour k. Reordering or
    // extending one means changing the other, and the loop bound if the length changes.
    const Pt holes[5] = {{11, 9}, {23, 9}, {11, 20}, {23, 20}, {17, 15}};
    const Rgb gems[5] = {{40, 100, 255}, {230, 30, 40}, {255, 220, 0}, {30, 200, 70}, {20, 20, 20}};
    for (int k = 0; k < 5; ++k) {
        FillEllipse(im, holes[k].x, holes[k].y, 3, 3, {70, 50, 30});
        if (k < crystals) {
            FillEllipse(im, holes[k].x, holes[k].y, 3, 3, gems[k]);
            // The fifth stone is nearly black and gets a grey glint in place of the white one.
            PlotRaw(im, holes[k].x - 1, holes[k].y - 1, k == 4 ? Rgb{160, 160, 160} : kWhiteC);
        } else {
            // An empty hole uses radius 2 inside the brown radius 3, which leaves a ring around
            // it. A stone has radius 3 and covers the ring completely.
            FillEllipse(im, holes[k].x, holes[k].y, 2, 2, {30, 22, 14});
        }
    }
}

// Cooking changes the eye to dark and adds three slanted scorch marks, starting at columns 11, 15
// and 19. The marks come last so that they lie on top of the body.
void Fish(Image& im, Rgb body, bool cooked) {
    Blob(im, 15, 18, 10, 6, body);
    Outline(im, {{24, 18}, {31, 11}, {31, 25}}, Shade(body, 85));
    FillEllipse(im, 9, 16, 1, 1, cooked ? kInk : kWhiteC);
    if (cooked)
        for (int x = 11; x < 22; x += 4)
            Line(im, x, 14, x + 2, 22, {90, 40, 10});
}

// Either part can be drawn alone, at the same place it has in the complete tool. The stick comes
// first so that the head lies across it. The loose stick, icon 270, does not use this function and
// has its own position.
void Pickax(Image& im, bool head, bool stick) {
    if (stick)
        Stick(im, 9, 31, 21, 8, kWoodC, 3);
    if (head)
        Outline(im, {{6, 9}, {14, 5}, {22, 5}, {31, 10}, {21, 8}, {14, 8}}, kIron);
}

void Wand(Image& im, Rgb shaft, Rgb tip) {
    Stick(im, 6, 30, 26, 9, shaft, 2);
    FillEllipse(im, 27, 8, 3, 3, tip);
    Plot(im, 31, 4, kWhiteC);
    Plot(im, 22, 4, kWhiteC);
    Plot(im, 31, 13, kWhiteC);
}

// The liquid is a polygon inset from the glass, with its surface at row 20. Its corners follow the
// sloping walls, so a change to the flask outline needs a matching change here.
void Mixture(Image& im, Rgb liquid) {
    Outline(im, {{14, 5}, {20, 5}, {20, 13}, {28, 23}, {24, 31}, {10, 31}, {6, 23}, {14, 13}}, {215, 225, 235});
    FillPolygon(im, {{9, 20}, {25, 20}, {27, 23}, {24, 30}, {10, 30}, {7, 23}}, liquid);
    FillRect(im, 13, 3, 8, 3, {120, 80, 40});
}

// The given point is the middle of the carrot's top edge: the root tapers to a point 12 rows below
// and the leaves start 5 rows above. With y = 14 the drawing runs from row 9 to row 26, plus the
// rim.
void Carrot(Image& im, int x, int y) {
    Outline(im, {{x - 3, y}, {x + 3, y}, {x, y + 12}}, {240, 130, 20});
    FillRect(im, x - 2, y - 5, 1, 5, {60, 170, 40});
    FillRect(im, x + 1, y - 4, 1, 4, {60, 170, 40});
}

// Pairs a resource id with the function that paints the object. The function receives an image
// that already holds the cell ground and adds to it in place.
struct IconDef {
    int id;
    Draw draw;
};

// Holds each id from 209 to 328 exactly once, though not in numeric order. The order here becomes
// the order of the resources in the output. Nothing checks for repeats, so a duplicated id would
// be emitted twice.
std::vector<IconDef> Icons() {
    // Within an entry the call order is the layering: later shapes cover earlier ones. Entries do
    // not depend on one another, but several repeat the coordinates of a related icon so that the
    // two states of an item line up.
    return {
        {328, [](Image& im) {  // spoon
             Stick(im, 8, 30, 19, 15, kSteel, 2);
             Blob(im, 23, 10, 5, 7, kSteel);
         }},
        {301, [](Image& im) {  // crowbar
             Stick(im, 7, 30, 26, 7, {90, 95, 110}, 3);
             Stick(im, 26, 7, 30, 10, {90, 95, 110}, 3);
             Stick(im, 7, 30, 4, 27, {90, 95, 110}, 2);
         }},
        {263, [](Image& im) {  // ladder
             Stick(im, 10, 3, 10, 32, kWoodC, 2);
             Stick(im, 24, 3, 24, 32, kWoodC, 2);
             // Gives rungs at rows 7, 13, 19, 25 and 31. They run from column 11 to 23, just
             // between the rails at 10 and 24.
             for (int y = 7; y < 32; y += 6)
                 Stick(im, 11, y, 23, y, kWoodC, 1);
         }},
        {285, [](Image& im) {  // shovel
             Stick(im, 9, 5, 19, 20, kWoodC, 2);
             Stick(im, 6, 5, 12, 5, kWoodC, 2);
             Outline(im, {{17, 18}, {25, 14}, {31, 24}, {27, 31}, {21, 28}}, kIron);
         }},
        {274, [](Image& im) {  // saw
             Outline(im, {{4, 12}, {30, 16}, {30, 22}, {4, 19}}, kSteel);
             // The teeth have no rim of their own, so they merge with the blade and break its
             // lower dark edge. Each one ends at the column where the next begins, and the handle
             // drawn afterwards covers the last of them.
             for (int x = 5; x < 30; x += 3)
                 FillPolygon(im, {{x, 19}, {x + 3, 20}, {x + 1, 23}}, kSteel);
             Outline(im, {{24, 10}, {32, 11}, {32, 24}, {25, 24}}, {150, 70, 30});
             FillRect(im, 27, 15, 3, 6, {40, 30, 25});
         }},
        {252, [](Image& im) {  // log
             Outline(im, {{6, 14}, {28, 14}, {28, 25}, {6, 25}}, {130, 80, 40});
             Blob(im, 28, 19, 3, 6, {210, 170, 110});
             Ellipse(im, 28, 19, 1, 3, {130, 80, 40});
             Line(im, 8, 17, 24, 17, {100, 60, 30});
             Line(im, 10, 22, 26, 22, {100, 60, 30});
         }},
        {241, [](Image& im) {  // rope
             // Three loops with radii 11 by 9, 8 by 6 and 5 by 3 make the coil.
             for (int r = 11; r >= 5; r -= 3)
                 Ellipse(im, 17, 18, r, r - 2, {200, 170, 110});
             Stick(im, 27, 20, 31, 31, {200, 170, 110}, 2);
         }},
        {229, [](Image& im) {  // whip
             Stick(im, 5, 31, 11, 20, {80, 40, 20}, 3);
             // The four pieces share their end points, and the thickness drops from 2 to 1 halfway
             // so the lash tapers.
             Line(im, 11, 20, 16, 10, {120, 70, 35}, 2);
             Line(im, 16, 10, 24, 6, {120, 70, 35}, 2);
             Line(im, 24, 6, 30, 10, {120, 70, 35}, 1);
             Line(im, 30, 10, 29, 18, {120, 70, 35}, 1);
         }},
        {219, [](Image& im) { Knife(im, kSteel, false); }},
        {327, [](Image& im) { Bucket(im, {150, 110, 60}, {0, 0, 0}, false); }},
        {316, [](Image& im) { Bucket(im, {150, 110, 60}, {110, 100, 60}, true); }},
        {309, [](Image& im) {  // weight
             Outline(im, {{8, 13}, {26, 13}, {30, 30}, {4, 30}}, {70, 70, 80});
             Ellipse(im, 17, 9, 4, 4, {70, 70, 80});
             TextCentred(im, 4, 17, 26, 12, "5KG", kWhiteC);
         }},
        {308, [](Image& im) { Bottle(im, {90, 60, 30}, {170, 110, 40}, 14, {240, 230, 200}); }},
        {307, [](Image& im) {  // net
             // The upright cords are 5 pixels apart at the top but 4 at the bottom, so the net
             // narrows downwards. The cross cords each rise by one pixel from left to right.
             for (int k = 0; k < 6; ++k) {
                 Line(im, 4 + k * 5, 5, 6 + k * 4, 30, {210, 200, 170});
                 Line(im, 4, 6 + k * 5, 30, 5 + k * 5, {210, 200, 170});
             }
         }},
        {306, [](Image& im) {  // red X marker
             Stick(im, 7, 7, 27, 27, {220, 30, 30}, 4);
             Stick(im, 27, 7, 7, 27, {220, 30, 30}, 4);
         }},
        {305, [](Image& im) { Pickax(im, true, true); }},
        {304, [](Image& im) {  // armour
             // The neck opening that follows is painted in a dark tone close to the cell ground,
             // since the picture cannot be cut through.
             Outline(im, {{8, 6}, {26, 6}, {30, 12}, {26, 14}, {26, 31}, {8, 31}, {8, 14}, {4, 12}}, {175, 180, 195});
             FillEllipse(im, 17, 7, 4, 2, {40, 34, 30});
             Line(im, 17, 10, 17, 30, {110, 115, 130});
             FillRect(im, 8, 22, 18, 2, {230, 190, 60});
         }},
        {303, [](Image& im) {  // small rocks
             Rock(im, {150, 140, 130}, 11, 22, 5);
             Rock(im, {130, 125, 120}, 23, 24, 5);
             Rock(im, {165, 155, 140}, 17, 14, 4);
         }},
        {302, [](Image& im) { Person(im, {60, 120, 170}, {200, 180, 60}, true); }},
        {300, [](Image& im) {  // trumpet
             Stick(im, 4, 17, 22, 17, kGoldC, 2);
             Outline(im, {{21, 17}, {31, 8}, {31, 26}}, kGoldC);
             Ellipse(im, 12, 21, 5, 3, kGoldC);
             FillRect(im, 9, 12, 2, 4, kGoldC);
             FillRect(im, 13, 12, 2, 4, kGoldC);
         }},
        {299, [](Image& im) { Fish(im, {120, 170, 200}, false); }},
        {298, [](Image& im) {  // roast chicken
             Blob(im, 16, 20, 11, 8, {190, 110, 40});
             Stick(im, 24, 14, 30, 7, {230, 200, 160}, 2);
             Stick(im, 9, 14, 5, 7, {230, 200, 160}, 2);
             FillEllipse(im, 30, 6, 2, 2, kWhiteC);
         }},
        {297, [](Image& im) { Shield(im, 0); }},
        {296, [](Image& im) { Shield(im, 1); }},
        {295, [](Image& im) { Shield(im, 2); }},
        {294, [](Image& im) { Shield(im, 3); }},
        {293, [](Image& im) { Shield(im, 4); }},
        {292, [](Image& im) { Shield(im, 5); }},
        {291, [](Image& im) { Fish(im, {200, 130, 50}, true); }},
        {290, [](Image& im) {  // fishing rod
             Stick(im, 4, 31, 28, 4, kWoodC, 2);
             // The line starts at the tip of the rod, (28,4), and ends at row 24, where the red
             // float begins; moving either end means moving its neighbour too.
             Line(im, 28, 4, 30, 24, {230, 230, 230});
             Ellipse(im, 8, 26, 3, 3, kIron);
             FillRect(im, 29, 24, 3, 3, {220, 40, 40});
         }},
        {289, [](Image& im) { Bowl(im, {200, 200, 210}, {130, 190, 255}, true); }},
        {288, [](Image& im) { Bowl(im, {200, 200, 210}, {140, 50, 160}, true); }},
        {287, [](Image& im) {  // acid
             // Black switches off the built-in label, because this bottle gets a taller yellow one
             // starting a row higher. Both the label and the mark must be painted after the
             // bottle. Level 16 puts the surface of the acid at row 15.
             Bottle(im, {200, 230, 200}, {120, 240, 40}, 16, {0, 0, 0});
             FillRect(im, 12, 20, 11, 7, {250, 240, 50});
             Text(im, 15, 20, "!", kInk);
         }},
        {286, [](Image& im) {  // belt
             Outline(im, {{3, 14}, {31, 14}, {31, 21}, {3, 21}}, {120, 70, 30});
             // Two nested frames, the second one pixel further in on each side, make a buckle two
             // pixels thick while the strap stays visible inside it.
             FrameRect(im, 12, 12, 9, 11, kGoldC);
             FrameRect(im, 13, 13, 7, 9, kGoldC);
             for (int x = 24; x < 31; x += 3)
                 Plot(im, x, 17, kInk);
         }},
        {284, [](Image& im) { Bowl(im, {190, 150, 100}, {0, 0, 0}, false); }},
        {283, [](Image& im) {  // bed sheet
             Outline(im, {{4, 8}, {30, 6}, {29, 27}, {22, 30}, {14, 26}, {6, 29}}, {235, 235, 250});
             Line(im, 10, 10, 14, 24, {190, 190, 215});
             Line(im, 22, 9, 24, 26, {190, 190, 215});
         }},
        {282, [](Image& im) { Apple(im, {110, 200, 50}); }},
        {281, [](Image& im) { Rock(im, {140, 135, 130}, 17, 19, 11); }},
        {280, [](Image& im) {  // horseshoe
             // Built by subtraction: an ink disc, a metal disc one pixel smaller, then a dark disc
             // of radius 6 for the inside. The 13 columns cleared below it, 11 to 23, match the
             // width of that inner disc, so the opening runs straight down.
             FillEllipse(im, 17, 15, 12, 12, kInk);
             FillEllipse(im, 17, 15, 11, 11, {150, 150, 160});
             FillEllipse(im, 17, 15, 6, 6, {40, 34, 30});
             FillRect(im, 11, 15, 13, 18, {40, 34, 30});
             // Imitates the cell gradient at rows 15 to 32, so the gap between the arms looks like
             // the ground behind the horseshoe.
             VerticalGradient(im, 11, 15, 13, 18, {44, 38, 35}, {27, 23, 21});
             for (int k = 0; k < 3; ++k) {
                 // Columns 8 and 26 are the middles of the two arms; the nail holes fall at rows
                 // 10, 15 and 20.
                 Plot(im, 8, 10 + k * 5, kInk);
                 Plot(im, 26, 10 + k * 5, kInk);
             }
         }},
        {279, [](Image& im) {  // roof tile
             Outline(im, {{5, 10}, {29, 6}, {31, 24}, {7, 29}}, {190, 80, 50});
             Line(im, 8, 16, 29, 12, {150, 60, 35});
             Line(im, 9, 22, 30, 18, {150, 60, 35});
         }},
        {278, [](Image& im) {  // the librarian's crowbar: shorter, red-handled
             // The red grip below is drawn last because it lies along the lower end of this shaft
             // and has to cover it.
             Stick(im, 8, 28, 24, 9, {90, 95, 110}, 3);
             Stick(im, 24, 9, 28, 12, {90, 95, 110}, 3);
             Stick(im, 5, 31, 10, 26, {200, 40, 40}, 4);
         }},
        {277, [](Image& im) {  // quill
             Outline(im, {{8, 30}, {22, 6}, {29, 3}, {27, 11}, {11, 30}}, kWhiteC);
             Line(im, 9, 30, 26, 5, {170, 170, 170});
         }},
        {276, [](Image& im) {  // paper with the tile outline
             Paper(im, {240, 235, 210});
             FrameRect(im, 11, 12, 13, 12, kInk);
             Line(im, 11, 16, 23, 14, kInk);
         }},
        {275, [](Image& im) {  // inked quill
             // The feather and its shaft repeat icon 277 point for point, so only the ink on the
             // nib differs. Keep the two in step.
             Outline(im, {{8, 30}, {22, 6}, {29, 3}, {27, 11}, {11, 30}}, kWhiteC);
             Line(im, 9, 30, 26, 5, {170, 170, 170});
             FillPolygon(im, {{6, 32}, {9, 26}, {12, 29}}, {20, 20, 90});
             FillEllipse(im, 6, 32, 2, 1, {20, 20, 90});
         }},
        {273, [](Image& im) {  // books
             // The stack is drawn from the bottom up, each book two pixels narrower on either
             // side. The rim of each upper book therefore falls over the top edge of the one
             // below.
             Outline(im, {{5, 22}, {30, 22}, {30, 30}, {5, 30}}, {170, 40, 40});
             Outline(im, {{7, 14}, {28, 14}, {28, 21}, {7, 21}}, {40, 90, 170});
             Outline(im, {{9, 6}, {26, 6}, {26, 13}, {9, 13}}, {50, 140, 60});
             FillRect(im, 6, 25, 23, 1, {240, 220, 150});
             FillRect(im, 8, 17, 19, 1, {240, 220, 150});
             FillRect(im, 10, 9, 15, 1, {240, 220, 150});
         }},
        {272, [](Image& im) { Key(im, kGoldC, 5); }},
        {271, [](Image& im) { Pickax(im, true, false); }},
        {270, [](Image& im) { Stick(im, 8, 30, 26, 5, kWoodC, 3); }},
        {269, [](Image& im) {  // mended pickax: head tied on with cord
             Pickax(im, true, true);
             // The cord covers the spot where the stick passes under the head, and is all that
             // sets this icon apart from the intact pickax, 305.
             FillRect(im, 17, 6, 3, 4, {220, 200, 120});
         }},
        {268, [](Image& im) { Torch(im, {90, 60, 40}, false, false); }},
        {267, [](Image& im) { Torch(im, {200, 190, 160}, false, false); }},
        {266, [](Image& im) { Torch(im, {200, 190, 160}, true, false); }},
        {265, [](Image& im) {  // old cloth
             Outline(im, {{6, 10}, {27, 7}, {30, 20}, {24, 29}, {9, 27}, {4, 18}}, {190, 175, 140});
             FillRect(im, 12, 14, 4, 3, {150, 130, 100});
             FillRect(im, 20, 20, 3, 3, {150, 130, 100});
         }},
        {264, [](Image& im) { Torch(im, {160, 140, 60}, false, true); }},
        {262, [](Image& im) {  // blue glass
             Outline(im, {{8, 10}, {20, 5}, {29, 15}, {22, 29}, {9, 24}}, {60, 130, 240});
             Line(im, 12, 12, 18, 9, {200, 230, 255});
         }},
        {261, [](Image& im) { Stick(im, 4, 17, 31, 17, {110, 110, 120}, 3); }},
        {260, [](Image& im) {  // crank
             // The four pieces join end to end: (6,8), (6,24), (22,24), (22,14), (30,14). The last
             // is the thicker brown handle.
             Stick(im, 6, 8, 6, 24, kIron, 2);
             Stick(im, 6, 24, 22, 24, kIron, 2);
             Stick(im, 22, 24, 22, 14, kIron, 2);
             Stick(im, 22, 14, 30, 14, {120, 70, 30}, 3);
         }},
        {259, [](Image& im) {  // steel screw
             FillRect(im, 11, 6, 13, 5, kSteel);
             FrameRect(im, 11, 6, 13, 5, kInk);
             Outline(im, {{15, 11}, {20, 11}, {20, 27}, {17, 32}, {15, 27}}, kSteel);
             // Five threads, at rows 13 to 25 in steps of 3. Each slopes down by one pixel and
             // sticks out one pixel past the shaft on either side, which makes the edge look
             // ridged.
             for (int y = 13; y < 28; y += 3)
                 Line(im, 14, y, 21, y + 1, kInk);
         }},
        {258, [](Image& im) { Outline(im, {{5, 26}, {30, 12}, {30, 26}}, kWoodC); }},
        {257, [](Image& im) {  // wedge with dung
             // The same triangle as the clean wedge, icon 258, so that only the dung differs
             // between them.
             Outline(im, {{5, 26}, {30, 12}, {30, 26}}, kWoodC);
             FillEllipse(im, 24, 19, 5, 4, {100, 70, 20});
             FillEllipse(im, 15, 23, 3, 2, {100, 70, 20});
         }},
        {256, [](Image& im) { Bucket(im, {170, 170, 180}, {0, 0, 0}, false); }},
        {255, [](Image& im) { Bucket(im, {170, 170, 180}, {80, 150, 240}, true); }},
        {254, [](Image& im) {  // bucket on a rope
             // The rope goes under the bucket's handle and the loop around it comes last, so the
             // rope appears to be tied on.
             Line(im, 17, 0, 17, 10, {200, 170, 110}, 2);
             Bucket(im, {170, 170, 180}, {0, 0, 0}, false);
             Ellipse(im, 17, 8, 3, 2, {200, 170, 110});
         }},
        {253, [](Image& im) {  // little stones
             const Pt p[6] = {{9, 24}, {16, 27}, {24, 24}, {12, 17}, {21, 17}, {17, 11}};
             for (int k = 0; k < 6; ++k)
                 Blob(im, p[k].x, p[k].y, 3, 2, {180, 170, 150});
         }},
        {251, [](Image& im) { Blob(im, 17, 18, 10, 10, {160, 155, 150}); }},
        {250, [](Image& im) { Outline(im, {{17, 5}, {30, 29}, {4, 29}}, {150, 145, 140}); }},
        {249, [](Image& im) {  // flints
             Outline(im, {{5, 20}, {12, 12}, {17, 20}, {11, 27}}, {90, 90, 100});
             Outline(im, {{18, 18}, {26, 11}, {31, 19}, {24, 26}}, {70, 70, 85});
             FillRect(im, 16, 12, 2, 2, {255, 230, 80});
             Plot(im, 14, 9, {255, 230, 80});
         }},
        {248, [](Image& im) {  // gold
             Outline(im, {{6, 22}, {13, 10}, {24, 9}, {30, 20}, {22, 28}, {10, 28}}, kGoldC);
             FillRect(im, 13, 14, 3, 3, {255, 250, 190});
         }},
        {247, [](Image& im) { Apple(im, {220, 30, 30}); }},
        {246, [](Image& im) {  // white hen
             Blob(im, 15, 21, 10, 8, kWhiteC);
             Blob(im, 25, 11, 5, 5, kWhiteC);
             FillPolygon(im, {{29, 11}, {33, 12}, {29, 14}}, {250, 180, 30});
             FillRect(im, 24, 4, 3, 3, {230, 30, 30});
             Plot(im, 26, 10, kInk);
             Stick(im, 14, 29, 14, 32, {250, 180, 30}, 1);
             Stick(im, 18, 29, 18, 32, {250, 180, 30}, 1);
         }},
        {245, [](Image& im) {  // blue flower
             Stick(im, 17, 31, 17, 14, {50, 150, 50}, 1);
             FillEllipse(im, 12, 23, 4, 2, {50, 150, 50});
             for (int k = 0; k < 5; ++k) {
                 const Pt p[5] = {{17, 6}, {23, 10}, {21, 16}, {13, 16}, {11, 10}};
                 Blob(im, p[k].x, p[k].y, 3, 3, {60, 100, 240});
             }
             // Painted after the petals so that it covers the place where they meet.
             FillEllipse(im, 17, 11, 2, 2, {250, 220, 40});
         }},
        {244, [](Image& im) {  // frog
             Blob(im, 17, 21, 11, 7, {70, 170, 60});
             Blob(im, 11, 12, 3, 3, {70, 170, 60});
             Blob(im, 23, 12, 3, 3, {70, 170, 60});
             FillRect(im, 11, 12, 1, 1, kInk);
             FillRect(im, 23, 12, 1, 1, kInk);
             Line(im, 12, 24, 22, 24, {30, 80, 30});
         }},
        {243, [](Image& im) {  // wet dynamite
             // The sticks cover columns 8 to 13, 15 to 20 and 22 to 27. The grown rims of
             // neighbours meet in columns 14 and 21, so a single dark line separates them.
             for (int k = 0; k < 3; ++k)
                 Outline(im, {{8 + k * 7, 10}, {13 + k * 7, 10}, {13 + k * 7, 29}, {8 + k * 7, 29}}, {180, 40, 40});
             Line(im, 17, 10, 20, 3, {210, 200, 180});
             FillEllipse(im, 9, 32, 2, 1, {80, 160, 240});
             FillEllipse(im, 27, 31, 1, 2, {80, 160, 240});
             FillEllipse(im, 31, 20, 1, 2, {80, 160, 240});
         }},
        {242, [](Image& im) {  // dry dynamite
             // Same sticks and fuse as the wet dynamite, icon 243, in a brighter red. The drops
             // are gone, and a band and a spark at the fuse's end (20,3) take their place.
             for (int k = 0; k < 3; ++k)
                 Outline(im, {{8 + k * 7, 10}, {13 + k * 7, 10}, {13 + k * 7, 29}, {8 + k * 7, 29}}, {230, 60, 40});
             FillRect(im, 7, 17, 21, 3, {240, 220, 150});
             Line(im, 17, 10, 20, 3, {210, 200, 180});
             FillRect(im, 20, 1, 3, 3, {255, 200, 40});
         }},
        {240, [](Image& im) {  // hammer and chisel
             Stick(im, 6, 30, 16, 14, kWoodC, 2);
             Outline(im, {{10, 12}, {20, 6}, {24, 12}, {14, 18}}, kIron);
             Stick(im, 22, 31, 29, 14, kSteel, 2);
         }},
        {239, [](Image& im) { Key(im, {160, 165, 175}, 6); }},
        {238, [](Image& im) {  // cobra
             Stick(im, 6, 29, 26, 29, {200, 170, 50}, 3);
             Stick(im, 26, 29, 20, 16, {200, 170, 50}, 3);
             Blob(im, 19, 10, 6, 6, {200, 170, 50});
             FillEllipse(im, 19, 10, 2, 3, {120, 80, 20});
             Plot(im, 17, 8, kInk);
             Plot(im, 21, 8, kInk);
             Line(im, 19, 16, 19, 19, {220, 30, 30});
         }},
        {237, [](Image& im) {  // piranha in the glass bowl
             FillEllipse(im, 17, 19, 13, 12, {200, 220, 240});
             FillEllipse(im, 17, 20, 12, 10, {110, 170, 230});
             // Cuts off the top of both ellipses to give the round bowl a flat, open mouth. It has
             // to follow the glass and the water, or the bowl would be a closed ball.
             FillRect(im, 6, 6, 23, 5, {40, 34, 30});
             // Covers only rows 6 to 9 in shades close to the cell gradient. The flat dark colour
             // painted just before remains in row 10 and reads as the edge of the mouth.
             VerticalGradient(im, 6, 6, 23, 4, {48, 41, 37}, {44, 37, 34});
             Blob(im, 15, 21, 6, 4, {200, 60, 50});
             FillPolygon(im, {{20, 21}, {25, 17}, {25, 25}}, {200, 60, 50});
             for (int x = 10; x < 15; x += 2)
                 Plot(im, x, 23, kWhiteC);
         }},
        {236, [](Image& im) {  // glass bowl
             // The glass and the cut at the top use the same coordinates as the bowl with the
             // piranha, icon 237; only the inside and the reflection differ.
             FillEllipse(im, 17, 19, 13, 12, {200, 220, 240});
             FillEllipse(im, 17, 20, 11, 10, {150, 180, 210});
             FillRect(im, 6, 6, 23, 5, {40, 34, 30});
             VerticalGradient(im, 6, 6, 23, 4, {48, 41, 37}, {44, 37, 34});
             FillRect(im, 10, 14, 2, 8, kWhiteC);
         }},
        {235, [](Image& im) {  // mouse
             Blob(im, 15, 22, 9, 6, {150, 150, 160});
             FillPolygon(im, {{22, 19}, {31, 22}, {22, 26}}, {150, 150, 160});
             FillEllipse(im, 20, 15, 3, 3, {230, 170, 180});
             Plot(im, 27, 21, kInk);
             Line(im, 6, 24, 2, 14, {200, 150, 160});
         }},
        {234, [](Image& im) {  // saw from the magic box: golden with stars
             Outline(im, {{4, 14}, {30, 14}, {30, 20}, {4, 20}}, {220, 220, 235});
             for (int x = 5; x < 30; x += 3)
                 FillPolygon(im, {{x, 20}, {x + 3, 20}, {x + 1, 23}}, {220, 220, 235});
             Outline(im, {{24, 9}, {32, 9}, {32, 23}, {25, 23}}, {130, 40, 160});
             FillRect(im, 8, 7, 2, 2, kGoldC);
             FillRect(im, 16, 5, 2, 2, kGoldC);
         }},
        {232, [](Image& im) {  // the witch's wand: crooked, purple, with a green spark
             Stick(im, 6, 30, 14, 20, {150, 70, 170}, 3);
             Stick(im, 14, 20, 24, 12, {150, 70, 170}, 3);
             Blob(im, 26, 9, 4, 4, {80, 230, 90});
             Plot(im, 31, 4, kWhiteC);
             Plot(im, 21, 4, kWhiteC);
         }},
        {231, [](Image& im) {  // comb
             Outline(im, {{4, 10}, {30, 10}, {30, 15}, {4, 15}}, {220, 120, 170});
             // Nine teeth, two pixels wide with one pixel between them, the last ending at column
             // 30 like the spine. They start on row 15, the spine's bottom row, so they cover its
             // rim and look like one piece with it.
             for (int x = 5; x < 30; x += 3)
                 FillRect(im, x, 15, 2, 12, {220, 120, 170});
         }},
        {230, [](Image& im) {  // the woodsman's knife: a broad jungle blade, cord-wrapped grip
             Stick(im, 4, 31, 11, 24, {60, 40, 20}, 4);
             // The dots at (6,29), (8,27) and (10,25) follow the diagonal of the grip.
             for (int k = 0; k < 3; ++k)
                 Plot(im, 6 + k * 2, 29 - k * 2, {220, 200, 130});
             Outline(im, {{10, 22}, {24, 5}, {31, 4}, {29, 12}, {14, 27}}, {190, 200, 210});
             Line(im, 13, 23, 27, 8, {240, 245, 250});
         }},
        {228, [](Image& im) { Knife(im, kSteel, true); }},
        {227, [](Image& im) {  // lollipop
             Stick(im, 17, 31, 17, 18, kWhiteC, 1);
             Blob(im, 17, 11, 9, 9, {240, 80, 140});
             Ellipse(im, 17, 11, 5, 5, {255, 230, 240});
             Ellipse(im, 17, 11, 2, 2, {255, 230, 240});
         }},
        {226, [](Image& im) {  // duck
             Blob(im, 15, 22, 11, 7, {240, 220, 60});
             Blob(im, 24, 12, 5, 5, {240, 220, 60});
             FillPolygon(im, {{28, 12}, {33, 13}, {28, 15}}, {250, 140, 20});
             Plot(im, 25, 11, kInk);
         }},
        {225, [](Image& im) {  // reed flute
             Stick(im, 4, 24, 30, 10, {200, 180, 100}, 3);
             // The holes move 4 pixels right and 2 up each time, from (12,18) to (24,12), to keep
             // roughly to the slant of the flute.
             for (int k = 0; k < 4; ++k)
                 FillRect(im, 12 + k * 4, 18 - k * 2, 2, 2, kInk);
         }},
        {224, [](Image& im) {  // reed
             Stick(im, 17, 32, 17, 8, {120, 170, 70}, 2);
             FillEllipse(im, 17, 8, 2, 6, {130, 80, 40});
             Line(im, 17, 24, 25, 14, {120, 170, 70});
         }},
        {223, [](Image& im) {  // sticks tied with the rope
             for (int k = 0; k < 4; ++k)
                 Stick(im, 6 + k * 6, 6, 6 + k * 6, 29, kWoodC, 2);
             // The two cords are drawn over the four poles and reach past the outer ones on both
             // sides, so they seem to bind them.
             Line(im, 4, 12, 29, 12, {220, 200, 130}, 2);
             Line(im, 4, 23, 29, 23, {220, 200, 130}, 2);
         }},
        {233, [](Image& im) {  // squirrel
             Blob(im, 14, 22, 7, 7, {190, 100, 40});
             Blob(im, 24, 14, 6, 11, {210, 120, 50});
             Blob(im, 12, 12, 4, 4, {190, 100, 40});
             FillPolygon(im, {{10, 8}, {12, 3}, {14, 8}}, {190, 100, 40});
             Plot(im, 11, 11, kInk);
         }},
        {222, [](Image& im) {  // sticks of wood
             Stick(im, 5, 26, 29, 20, kWoodC, 2);
             Stick(im, 6, 14, 30, 26, kWoodC, 2);
             Stick(im, 8, 20, 28, 10, {140, 90, 45}, 2);
         }},
        {221, [](Image& im) { Mixture(im, {120, 220, 80}); FillRect(im, 12, 24, 2, 2, kWhiteC); }},
        {220, [](Image& im) { Bottle(im, {230, 120, 30}, {250, 150, 40}, 12, {0, 0, 0}); }},
        {218, [](Image& im) { Bottle(im, {240, 140, 190}, {255, 170, 210}, 12, {0, 0, 0}); }},
        {217, [](Image& im) { Bottle(im, {40, 80, 220}, {80, 120, 250}, 12, {0, 0, 0}); }},
        {216, [](Image& im) { Bottle(im, {130, 130, 135}, {170, 170, 175}, 12, {0, 0, 0}); }},
        {215, [](Image& im) { Mixture(im, {220, 40, 40}); }},
        {214, [](Image& im) { Mixture(im, {40, 90, 230}); }},
        {213, [](Image& im) { Mixture(im, {150, 50, 180}); }},
        {212, [](Image& im) { Mixture(im, {25, 25, 30}); }},
        {211, [](Image& im) {  // scroll
             Outline(im, {{8, 7}, {26, 7}, {26, 28}, {8, 28}}, {240, 225, 180});
             // The rollers follow the sheet so that they hide its upper and lower edges at rows 7
             // and 28.
             Blob(im, 17, 6, 11, 2, {210, 190, 140});
             Blob(im, 17, 29, 11, 2, {210, 190, 140});
             for (int y = 11; y < 26; y += 3)
                 FillRect(im, 11, y, 13, 1, {120, 60, 120});
         }},
        {210, [](Image& im) { Wand(im, {240, 240, 240}, {255, 230, 60}); }},
        {209, [](Image& im) {  // potion labelled as an immobilizing spell
             Bottle(im, {170, 230, 200}, {120, 220, 80}, 14, {250, 245, 220});
             // Must follow the bottle, since the letter stands on the label that Bottle paints
             // from (12,21).
             Text(im, 15, 21, "Z", {200, 30, 30});
         }},
        {326, [](Image& im) { Can(im, {180, 185, 190}, {220, 210, 60}, true, {40, 40, 40}); }},
        {325, [](Image& im) { Can(im, {180, 185, 190}, {220, 210, 60}, true, {170, 20, 60}); }},
        {324, [](Image& im) {  // empty oilcan
             Outline(im, {{6, 14}, {22, 14}, {22, 30}, {6, 30}}, {190, 60, 40});
             Stick(im, 22, 18, 31, 9, {190, 60, 40}, 2);
             Stick(im, 8, 14, 18, 8, {90, 90, 100}, 1);
         }},
        {323, [](Image& im) {  // oilcan with suntan lotion
             // The body and spout repeat the empty oilcan, icon 324. The drop hangs just below the
             // end of the spout at (31,9).
             Outline(im, {{6, 14}, {22, 14}, {22, 30}, {6, 30}}, {190, 60, 40});
             Stick(im, 22, 18, 31, 9, {190, 60, 40}, 2);
             FillEllipse(im, 31, 13, 1, 2, {250, 230, 170});
             FillEllipse(im, 14, 22, 5, 5, {250, 210, 50});
         }},
        {322, [](Image& im) {  // maze map
             Paper(im, {230, 215, 170});
             FrameRect(im, 10, 9, 15, 18, {90, 60, 30});
             // The walls hang from the frame or from each other: this one from the top, the one at
             // column 19 from the bottom. The gaps between them form the passages, and the red
             // square marks a place in the lower right.
             Line(im, 13, 9, 13, 22, {90, 60, 30});
             Line(im, 16, 12, 22, 12, {90, 60, 30});
             Line(im, 19, 12, 19, 26, {90, 60, 30});
             Line(im, 13, 22, 17, 22, {90, 60, 30});
             FillRect(im, 21, 22, 3, 3, {220, 30, 30});
         }},
        {321, [](Image& im) {  // beetroot
             Blob(im, 17, 22, 9, 8, {150, 20, 70});
             Line(im, 17, 30, 17, 33, {150, 20, 70});
             FillEllipse(im, 13, 8, 3, 6, {60, 160, 50});
             FillEllipse(im, 21, 8, 3, 6, {60, 160, 50});
         }},
        {320, [](Image& im) { Pot(im, {200, 110, 60}, {0, 0, 0}, false); }},
        {319, [](Image& im) {
             Pot(im, {200, 110, 60}, {90, 60, 30}, true);
             // Pot draws its soil as a flat strip two rows high; this ellipse adds a rounded
             // surface reaching above the lip, around row 12.
             FillEllipse(im, 17, 12, 8, 2, {90, 60, 30});
         }},
        {318, [](Image& im) { Sword(im, false); }},
        {317, [](Image& im) { Sword(im, true); }},
        {315, [](Image& im) {  // can opener
             Stick(im, 5, 29, 20, 14, {200, 40, 40}, 3);
             Outline(im, {{19, 10}, {27, 6}, {31, 12}, {24, 16}, {26, 20}, {21, 17}}, kSteel);
         }},
        {314, [](Image& im) {  // pot with seeds and pesticide
             Pot(im, {200, 110, 60}, {90, 60, 30}, true);
             // The blue covers most of the soil's surface, and the seeds are painted after it so
             // that they show on top.
             FillEllipse(im, 17, 12, 8, 2, {60, 110, 220});
             FillRect(im, 14, 12, 1, 1, {230, 210, 140});
             FillRect(im, 19, 12, 1, 1, {230, 210, 140});
         }},
        {313, [](Image& im) {  // pot of carrots
             Pot(im, {200, 110, 60}, {90, 60, 30}, true);
             Carrot(im, 12, 3);
             Carrot(im, 22, 4);
             // Paints the lip a second time, over the roots. The carrot tips lie at rows 15 and
             // 16, behind the lip's rows 13 to 16, so the carrots seem to stand inside the pot.
             // The frame has to be redrawn as well because the roots crossed it.
             FillRect(im, 7, 13, 21, 4, {200, 110, 60});
             FrameRect(im, 6, 13, 23, 4, kInk);
         }},
        {312, [](Image& im) {  // carrot seeds: a paper bag with a carrot drawn on it
             Outline(im, {{8, 6}, {26, 6}, {27, 30}, {7, 30}}, {230, 210, 160});
             Carrot(im, 17, 14);
             for (int k = 0; k < 4; ++k)
                 Plot(im, 10 + k * 5, 28, {120, 80, 40});
         }},
        {311, [](Image& im) {  // pot with soil and seeds
             Pot(im, {200, 110, 60}, {90, 60, 30}, true);
             FillEllipse(im, 17, 12, 8, 2, {90, 60, 30});
             // Seeds fall at columns 11, 15, 19 and 23, with the odd ones a row lower so that they
             // look scattered.
             for (int k = 0; k < 4; ++k)
                 FillRect(im, 11 + k * 4, 11 + (k % 2), 2, 2, {250, 230, 150});
             Stick(im, 25, 3, 25, 12, {200, 160, 100}, 1);   // a little marker stick
             // The tag is drawn after its stick and hides the top of it.
             FillRect(im, 22, 2, 7, 4, {250, 250, 240});
         }},
        {310, [](Image& im) {  // pot with the blue liquid
             // Passes the liquid's colour as the soil, so the strip in the lip matches the blue
             // surface painted next.
             Pot(im, {200, 110, 60}, {60, 110, 220}, true);
             FillEllipse(im, 17, 12, 8, 2, {60, 110, 220});
             FillEllipse(im, 17, 12, 4, 1, {150, 190, 255});
         }},
    };
}

}  // namespace

// Appends to the list without clearing it, so resources already collected by other generators stay
// in place.
void MakeItemIcons(std::vector<GeneratedResource>& out) {
    // The table is a temporary, but the range-based loop keeps it alive until the last icon is
    // done, so the reference stays valid.
    for (const IconDef& def : Icons()) {
        // A new cell for each icon; a shared image would carry one drawing over into the next.
        Image im = Cell();
        def.draw(im);
        out.push_back(BitmapResource(def.id, im));
    }
}
