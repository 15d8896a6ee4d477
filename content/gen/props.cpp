/*
 * Draws the named props, people and scenery of a scene from rectangles, ellipses, polygons and
 * lines. DrawProp takes a free-text name and a state, and the long chain in DrawPropUnclipped
 * picks a picture by looking for whole words in that name; the first branch that matches draws and
 * returns, so the order of the tests is part of the logic. Small helpers share the work of
 * outlining, planks, animals and bottles, while Tree, House, Landscape and DrawPerson can also be
 * called on their own. Randomness comes from the seed passed in, so equal arguments repeat the
 * same picture.
 */
#include "content/gen/props.h"

#include <algorithm>

namespace {

// Shared palette. Some branches spell the same values as literals: the bucket handles and the
// chains repeat kIron, the outstretched hand repeats kSkin and the shovel handle in the roof
// repeats kWood. Changing a constant here leaves those places in the old colour.
constexpr Rgb kInk{30, 22, 16};
constexpr Rgb kSkin{236, 190, 150};
constexpr Rgb kWood{140, 92, 48};
constexpr Rgb kStone{140, 136, 130};
constexpr Rgb kIron{120, 124, 134};
constexpr Rgb kWater{60, 120, 200};
constexpr Rgb kLeaf{50, 130, 50};

// A word standing in the name, alone or as a plural ("bottles" has "bottle",
// "manure" has no "man").
bool Has(const std::string& name, const char* word) {
    // Matching is case-sensitive, and only a to z count as letters. An apostrophe, a digit, a
    // space or a capital beside the word therefore ends it, which is how "guards' room" has
    // "guard".
    size_t length = std::char_traits<char>::length(word);
    auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    // A rejected hit must not end the search, so it resumes one character further on. In "human
    // man" the first "man" fails because a letter stands before it, and the second one is
    // accepted.
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
        char before = at == 0 ? ' ' : name[at - 1];
        size_t end = at + length;
        char after = end < name.size() ? name[end] : ' ';
        // One plural "s" is skipped and the character after it decides. "horses" has "horse", but
        // "horseshoe" has not, because the "s" is followed by the letter "h".
        if (after == 's')
            after = end + 1 < name.size() ? name[end + 1] : ' ';
        if (!letter(before) && !letter(after))
            return true;
    }
    return false;
}

// With an even width this is the right one of the two middle pixels: x 10 and w 6 cover 10 to 15
// and give 13. Cy rounds the same way, towards the bottom.
int Cx(Box b) {
    return b.x + b.w / 2;
}
int Cy(Box b) {
    return b.y + b.h / 2;
}

// The outline comes from painting the whole box in ink and then a box one pixel smaller on each
// side in the fill colour. A box 2 or less wide or high has no inside left, so it stays solid ink.
void Rim(Image& im, Box b, Rgb fill, int radius = 0) {
    FillRoundRect(im, b.x, b.y, b.w, b.h, radius, kInk);
    if (b.w > 2 && b.h > 2)
        FillRoundRect(im, b.x + 1, b.y + 1, b.w - 2, b.h - 2, radius, fill);
}

// The elliptic counterpart of Rim, with the same rule for tiny boxes.
void Oval(Image& im, Box b, Rgb fill) {
    FillEllipseRect(im, b.x, b.y, b.w, b.h, kInk);
    if (b.w > 2 && b.h > 2)
        FillEllipseRect(im, b.x + 1, b.y + 1, b.w - 2, b.h - 2, fill);
}

// Moves each side in by dx or dy but keeps at least one pixel of size, so callers can go on
// dividing and filling without a negative width. A width of 5 with dx 3 would be -1 and becomes 1,
// starting at b.x + 3.
Box Inset(Box b, int dx, int dy) {
    return {b.x + dx, b.y + dy, std::max(1, b.w - 2 * dx), std::max(1, b.h - 2 * dy)};
}

// Builds an animal that faces right. Legs go first so that the torso covers their tops, then come
// the spots, the neck and the head over the torso. In a 60x40 box the torso is 40x20 at (10, 10)
// and the head 15x13 against the right edge.
void Animal(Image& im, Box b, Rgb body, Rgb spots, bool legs, bool longNeck) {
    Box torso{b.x + b.w / 6, b.y + b.h / 4, b.w * 2 / 3, b.h / 2};
    if (legs)
        for (int k = 0; k < 4; ++k) {
            // Spreads four legs under the torso. For a torso at x 10 that is 40 wide they start at
            // 12, 23, 34 and 46. Multiplying by k before dividing by 3 keeps the last leg exactly
            // torso.w - 6 from the first.
            int lx = torso.x + 2 + k * (torso.w - 6) / 3;
            int lw = std::max(2, b.w / 14);
            // Each leg starts two rows inside the torso so no gap shows under the curved belly.
            // The ink strip is one pixel wider on both sides and one row longer than the coloured
            // one, which leaves an outline and a dark foot.
            FillRect(im, lx - 1, torso.y + torso.h - 2, lw + 2, b.y + b.h - (torso.y + torso.h) + 2, kInk);
            FillRect(im, lx, torso.y + torso.h - 2, lw, b.y + b.h - (torso.y + torso.h) + 1, Shade(body, 85));
        }
    Oval(im, torso, body);
    // Passing the body colour as the spot colour means an animal without spots; the horse and the
    // elephant are drawn that way.
    if (!(spots == body)) {
        FillEllipse(im, torso.x + torso.w / 3, torso.y + torso.h / 2, torso.w / 8, torso.h / 5, spots);
        FillEllipse(im, torso.x + torso.w * 2 / 3, torso.y + torso.h / 3, torso.w / 9, torso.h / 6, spots);
    }
    int hw = std::max(3, b.w / 4), hh = std::max(3, b.h / 3);
    int hx = b.x + b.w - hw, hy = longNeck ? b.y : b.y + b.h / 6;
    // The neck is a thick line from the shoulder to the middle of the head. It has to come before
    // the head, whose oval hides the end of the line.
    if (longNeck)
        Line(im, torso.x + torso.w - 3, torso.y + 2, hx + hw / 2, hy + hh / 2, body, std::max(2, b.w / 10));
    Oval(im, {hx, hy, hw, hh}, body);
    FillRect(im, hx + hw * 2 / 3, hy + hh / 3, 2, 2, kInk);
}

void Bird(Image& im, Box b, Rgb body, Rgb beak) {
    Oval(im, {b.x, b.y + b.h / 3, b.w * 3 / 4, b.h * 2 / 3 - 1}, body);
    Oval(im, {b.x + b.w / 2, b.y, b.w / 2, b.h / 2}, body);
    FillPolygon(im, {{b.x + b.w - 2, b.y + b.h / 5}, {b.x + b.w + 3, b.y + b.h / 4}, {b.x + b.w - 2, b.y + b.h / 3}},
                beak);
    FillRect(im, b.x + b.w * 3 / 4, b.y + b.h / 6, 2, 2, kInk);
}

// Upright iron bars, two pixels wide, starting two pixels in. The loop stops early enough that the
// second column of the last bar is still inside the box. The gap must be positive, because it is
// the loop step.
void Bars(Image& im, Box b, int gap) {
    for (int x = b.x + 2; x < b.x + b.w - 1; x += gap)
        FillRect(im, x, b.y, 2, b.h, kIron);
}

// cx and bottom give the middle of the flame's foot, and the flame grows upwards from there. The
// yellow core is half as wide and half as high as the orange part, and is painted over it.
void Flames(Image& im, int cx, int bottom, int w, int h) {
    FillPolygon(im, {{cx - w / 2, bottom}, {cx + w / 2, bottom}, {cx + w / 4, bottom - h * 2 / 3}, {cx, bottom - h},
                     {cx - w / 4, bottom - h * 2 / 3}},
                {240, 110, 20});
    FillPolygon(im, {{cx - w / 4, bottom}, {cx + w / 4, bottom}, {cx, bottom - h / 2}}, {255, 220, 80});
}

// A board with its grain along the longer side; a square one counts as upright. The grain starts
// three pixels in and repeats every four, so a board five pixels thick or less is plain. Many
// table tops and seats rely on that and stay smooth.
void Plank(Image& im, Box b, Rgb wood) {
    Rim(im, b, wood);
    if (b.w > b.h)
        for (int y = b.y + 3; y < b.y + b.h - 2; y += 4)
            FillRect(im, b.x + 2, y, b.w - 4, 1, Shade(wood, 80));
    else
        for (int x = b.x + 3; x < b.x + b.w - 2; x += 4)
            FillRect(im, x, b.y + 2, 1, b.h - 4, Shade(wood, 80));
}

// The darker inner oval takes the middle two thirds of the box, which gives the hole some depth.
// The lower limit of one pixel keeps the inner oval drawable in very small boxes.
void DarkHole(Image& im, Box b) {
    FillEllipseRect(im, b.x, b.y, b.w, b.h, {40, 30, 25});
    FillEllipseRect(im, b.x + b.w / 6, b.y + b.h / 6, std::max(1, b.w * 2 / 3), std::max(1, b.h * 2 / 3), {12, 8, 6});
}

// The neck takes the top third and the body takes b.h - b.h / 3 instead of two thirds, so that the
// parts add up to the full height. At height 20 the neck is 6 and the body 14, where 20 * 2 / 3
// would give 13.
void Bottle(Image& im, Box b, Rgb glass) {
    int nw = std::max(2, b.w / 3);
    FillRect(im, Cx(b) - nw / 2, b.y, nw, b.h / 3, kInk);
    // The glass of the neck runs one row into the body. The body is drawn afterwards, and its dark
    // top edge closes the neck cleanly.
    FillRect(im, Cx(b) - nw / 2 + 1, b.y + 1, std::max(1, nw - 2), b.h / 3, glass);
    Rim(im, {b.x, b.y + b.h / 3, b.w, b.h - b.h / 3}, glass, 2);
    FillRect(im, b.x + 2, b.y + b.h / 3 + 2, 1, b.h / 3, Mix(glass, {255, 255, 255}, 1, 2));
}

// The stone fills the upper two thirds of the box and the mound of earth the rest. A broken stone
// is a jagged stump without an outline, higher on its left side than on its right.
void Grave(Image& im, Box b, bool broken) {
    Box stone{b.x + b.w / 5, b.y, b.w * 3 / 5, b.h * 2 / 3};
    if (broken)
        FillPolygon(im, {{stone.x, stone.y + stone.h}, {stone.x, stone.y + stone.h / 2},
                         {stone.x + stone.w / 2, stone.y + stone.h / 3}, {stone.x + stone.w, stone.y + stone.h * 2 / 3},
                         {stone.x + stone.w, stone.y + stone.h}},
                    {150, 150, 155});
    else
        Rim(im, stone, {160, 160, 165}, std::min(stone.w, stone.h) / 3);
    // The cross belongs to the whole stone only, since it would hang in the air above the broken
    // one.
    if (!broken) {
        FillRect(im, Cx(stone) - 1, stone.y + 3, 2, stone.h / 2, {90, 90, 95});
        FillRect(im, Cx(stone) - 4, stone.y + 6, 8, 2, {90, 90, 95});
    }
    FillRect(im, b.x, b.y + b.h * 2 / 3, b.w, b.h / 3, {100, 80, 50});
    // There is no seed parameter, so the position serves as one. A grave keeps the same grain
    // whenever it is drawn at the same place, whatever its state.
    Noise(im, b.x, b.y + b.h * 2 / 3, b.w, b.h / 3, 8, static_cast<uint32_t>(b.x * 7 + b.y));
}

}  // namespace

// x is the middle of the trunk and groundY the row it stands on. The crown is made of five
// overlapping ellipses of radius r, scattered by up to r sideways and r / 2 up or down. For height
// 40 r is 10, the highest centre is 30 above the ground, and so the crown tops out at 40 and stays
// within the given height.
void Tree(Image& im, int x, int groundY, int height, Rgb leaves, uint32_t seed) {
    int trunkW = std::max(3, height / 8);
    FillRect(im, x - trunkW / 2, groundY - height / 2, trunkW, height / 2, {100, 66, 36});
    Rng rng{seed + 5u};
    int r = std::max(4, height / 4);
    for (int k = 0; k < 5; ++k) {
        // The two offsets are drawn in separate declarators, which fixes the order of the random
        // calls. As arguments of one function call their order would be up to the compiler, and
        // the tree could differ between machines.
        int dx = RandomRange(rng, -r, r), dy = RandomRange(rng, -r / 2, r / 2);
        FillEllipse(im, x + dx, groundY - height + r + dy + r / 2, r, r, Shade(leaves, RandomRange(rng, 80, 110)));
    }
}

// The walls take the lower two thirds and the roof the upper third. In a 40x30 box at the origin
// the walls are 40x20 from row 10, the door is 8x10 at (16, 20) and the lit window is 6x5 at (5,
// 15). The lower limit of 3 keeps door and window visible in the tiny houses of a distant town.
void House(Image& im, Box b, Rgb wall, Rgb roof, uint32_t seed) {
    Box body{b.x, b.y + b.h / 3, b.w, b.h - b.h / 3};
    Bricks(im, body.x, body.y, body.w, body.h, wall, Shade(wall, 70), 8, 4, seed);
    FrameRect(im, body.x, body.y, body.w, body.h, kInk);
    // The eaves stand two pixels out on both sides, to b.x - 2 and b.x + b.w + 1. A caller that
    // needs the whole roof must leave that room.
    FillPolygon(im, {{b.x - 2, body.y}, {b.x + b.w + 1, body.y}, {Cx(b), b.y}}, roof);
    FillRect(im, Cx(b) - b.w / 10, b.y + b.h - b.h / 3, std::max(3, b.w / 5), b.h / 3, {80, 50, 30});
    FillRect(im, b.x + b.w / 8, body.y + body.h / 4, std::max(3, b.w / 6), std::max(3, body.h / 4), {250, 220, 120});
}

// Paints the whole image as a background, so it has to run before anything that stands in the
// scene. Sky, clouds, hills and ground follow each other from back to front.
void Landscape(Image& im, int horizon, Rgb skyTop, Rgb skyBottom, Rgb ground, uint32_t seed) {
    VerticalGradient(im, 0, 0, im.width, horizon, skyTop, skyBottom);
    Rng rng{seed};
    for (int k = 0; k < 3; ++k) {
        // The centre of a cloud stays in the upper half of the sky. The inner maximum keeps the
        // range from turning over when the horizon is low: at horizon 12 half the sky is 6, below
        // the lower limit 8, so 9 is used. The image must be at least 20 wide for the horizontal
        // range.
        int cx = RandomRange(rng, 10, im.width - 10), cy = RandomRange(rng, 8, std::max(9, horizon / 2));
        FillEllipse(im, cx, cy, 16, 5, {245, 245, 250});
        FillEllipse(im, cx + 10, cy - 3, 10, 5, {245, 245, 250});
    }
    // The hills are ellipses centred just below the horizon, rising 12 and 14 rows above it. The
    // ground gradient that follows covers everything from the horizon down, so it must stay after
    // them.
    FillEllipse(im, im.width / 4, horizon + 10, im.width / 2, 22, Shade(ground, 85));
    FillEllipse(im, im.width * 3 / 4, horizon + 12, im.width / 2, 26, Shade(ground, 92));
    VerticalGradient(im, 0, horizon, im.width, im.height - horizon, ground, Shade(ground, 75));
    Noise(im, 0, horizon, im.width, im.height - horizon, 7, seed + 1);
}

// Draws a standing figure, scaled from the box, in the order legs, body, arms, belt, shoes, head
// and headgear, each covering the joints of the one before. In a 24x60 box the head radius is 6,
// the body starts at row 13 and the legs at row 40. Headgear 1, 2 and 3 reach above b.y, since the
// top of the head is already at b.y + 1.
void DrawPerson(Image& im, Box b, Rgb clothes, Rgb hair, int hat, bool facingLeft) {
    // The smaller of a quarter of the width and a ninth of the height keeps the head in proportion
    // for both narrow and flat boxes. Below radius 3 the face would have no room for its eye.
    int headR = std::max(3, std::min(b.w / 4, b.h / 9));
    int cx = Cx(b);
    int headY = b.y + headR + 1;
    int bodyTop = headY + headR;
    int legTop = b.y + b.h * 2 / 3;
    // legs
    FillRect(im, cx - b.w / 6 - 1, legTop, b.w / 6 + 1, b.y + b.h - legTop, kInk);
    FillRect(im, cx + 1, legTop, b.w / 6 + 1, b.y + b.h - legTop, kInk);
    // The coloured strip is two pixels narrower than the ink under it, which leaves an outline on
    // both sides. Its width is b.w / 6 - 1, so 12 is the smallest figure width that shows any
    // cloth on the legs.
    FillRect(im, cx - b.w / 6, legTop, b.w / 6 - 1, b.y + b.h - legTop - 1, Shade(clothes, 60));
    FillRect(im, cx + 2, legTop, b.w / 6 - 1, b.y + b.h - legTop - 1, Shade(clothes, 60));
    // body and arms
    std::vector<Pt> body = {{cx - b.w / 4, bodyTop}, {cx + b.w / 4, bodyTop}, {cx + b.w / 3, legTop + 2},
                            {cx - b.w / 3, legTop + 2}};
    // The outline is the same four-cornered shape with each corner moved out by one pixel. It must
    // come before the coloured one. The hem hangs two rows below legTop and so covers the upper
    // ends of the legs.
    FillPolygon(im, {{body[0].x - 1, body[0].y - 1}, {body[1].x + 1, body[1].y - 1}, {body[2].x + 1, body[2].y + 1},
                     {body[3].x - 1, body[3].y + 1}},
                kInk);
    FillPolygon(im, body, clothes);
    // arms in sleeves a shade darker than the clothes, hands at the ends
    int arm = std::max(2, b.w / 8);
    Rgb sleeve = Shade(clothes, 80);
    // Both ink lines are two pixels thicker than the sleeves that follow, which leaves one pixel
    // of outline along each side. They end at the same points as the sleeves, where the hands are
    // then placed.
    Line(im, cx - b.w / 4, bodyTop + 2, cx - b.w / 2 + 2, legTop - 2, kInk, arm + 2);
    Line(im, cx + b.w / 4, bodyTop + 2, cx + b.w / 2 - 2, legTop - 2, kInk, arm + 2);
    Line(im, cx - b.w / 4, bodyTop + 2, cx - b.w / 2 + 2, legTop - 2, sleeve, arm);
    Line(im, cx + b.w / 4, bodyTop + 2, cx + b.w / 2 - 2, legTop - 2, sleeve, arm);
    FillEllipse(im, cx - b.w / 2 + 2, legTop - 1, std::max(1, arm / 2 + 1), std::max(1, arm / 2 + 1), kSkin);
    FillEllipse(im, cx + b.w / 2 - 2, legTop - 1, std::max(1, arm / 2 + 1), std::max(1, arm / 2 + 1), kSkin);
    // a belt and shoes
    FillRect(im, cx - b.w / 3 + 1, legTop - 1, 2 * (b.w / 3) - 1, std::max(1, b.h / 40), Shade(clothes, 50));
    FillRect(im, cx - b.w / 6 - 2, b.y + b.h - 3, b.w / 6 + 3, 3, {50, 34, 20});
    FillRect(im, cx, b.y + b.h - 3, b.w / 6 + 3, 3, {50, 34, 20});
    // head
    FillEllipse(im, cx, headY, headR + 1, headR + 1, kInk);
    FillEllipse(im, cx, headY, headR, headR, kSkin);
    // The hair is a flat cap over the top of the round head: at radius 6 it covers four rows and
    // leaves the forehead free for the eye. Its corners are square, and a hat drawn later can hide
    // them.
    FillRect(im, cx - headR, headY - headR, 2 * headR + 1, headR / 2 + 1, hair);
    // The direction of the face is shown by a single eye half a radius off the middle, with the
    // mouth moved half as far. The rest of the body is the same both ways; only the nose guard of
    // the helmet also depends on it.
    int eye = facingLeft ? -headR / 2 : headR / 2;
    FillRect(im, cx + eye - 1, headY - 1, 2, 2, kInk);
    FillRect(im, cx + eye / 2 - 1, headY + headR / 2, 3, 1, {160, 60, 50});
    // The number comes from the hat field of the kWho table or straight from the caller. Values
    // without a case, 0 among them, leave the head bare.
    switch (hat) {
    case 1:   // helmet with a rim, a point and a nose guard
        FillEllipse(im, cx, headY - headR / 3, headR + 2, headR * 2 / 3 + 1, kInk);
        FillEllipse(im, cx, headY - headR / 3, headR + 1, headR * 2 / 3, {160, 165, 178});
        FillRect(im, cx - headR - 2, headY - 1, 2 * headR + 5, 2, {110, 112, 124});
        FillPolygon(im, {{cx - 2, headY - headR}, {cx + 2, headY - headR}, {cx, headY - headR - headR / 2 - 2}},
                    {160, 165, 178});
        FillRect(im, cx + (facingLeft ? -1 : 0), headY, 1, headR / 2 + 1, {110, 112, 124});
        break;
    case 2:   // crown
        FillPolygon(im, {{cx - headR, headY - headR}, {cx + headR, headY - headR}, {cx + headR, headY - headR * 2},
                         {cx + headR / 2, headY - headR * 3 / 2}, {cx, headY - headR * 2},
                         {cx - headR / 2, headY - headR * 3 / 2}, {cx - headR, headY - headR * 2}},
                    {240, 200, 40});
        break;
    case 3:   // pointed hat
        // The hat takes the colour of the clothes. Its tip is four radii above the middle of the
        // head: at radius 6 that is 17 rows above the box, so a wearer needs free space over the
        // box for the full cone.
        FillPolygon(im, {{cx - headR - 3, headY - headR / 2}, {cx + headR + 3, headY - headR / 2},
                         {cx + 2, headY - headR * 4}},
                    clothes);
        break;
    case 4:   // long hair
        FillRect(im, cx - headR - 1, headY - headR, 3, headR * 3, hair);
        FillRect(im, cx + headR - 1, headY - headR, 3, headR * 3, hair);
        break;
    default:
        break;
    }
}

namespace {
// Declared ahead because DrawProp calls it and the definition follows further down. Both unnamed
// namespace blocks are the same namespace within this source file, so this declares that very
// function.
void DrawPropUnclipped(Image& im, Box b, const std::string& n, PropState state, uint32_t seed);
}

// Draws the thing and keeps it inside its rectangle.
void DrawProp(Image& im, Box b, const std::string& name, PropState state, uint32_t seed) {
    // Here the picture goes straight onto the image, so anything a branch draws beyond the box
    // stays.
    if (state != PROP_NORMAL) {   // a changed thing may reach into the overlay drawn for it
        DrawPropUnclipped(im, b, name, state, seed);
        return;
    }
    // The thing is drawn on a full copy of the image, because many branches paint over their edges
    // and a few blend with nothing but their own shapes. Only the box is then copied back, and
    // whatever fell outside is dropped. The cost is one image copy per normal prop.
    Image scratch = im;
    DrawPropUnclipped(scratch, b, name, state, seed);
    // The copied area is the overlap of box and image: a box at x -5 that is 20 wide copies
    // columns 0 to 14. PlotRaw keeps each pixel as it is; Plot would shift background pixels that
    // hold a key colour.
    for (int y = std::max(0, b.y); y < std::min(im.height, b.y + b.h); ++y)
        for (int x = std::max(0, b.x); x < std::min(im.width, b.x + b.w); ++x)
            PlotRaw(im, x, y, GetPixel(scratch, x, y));
}

namespace {

// Chooses the picture by the words in the name. Each branch ends in a return, so a name with
// several known words gets the branch that comes first, and special phrases have to stand before
// the general words they contain. A new test must be checked against all the names that used to
// pass that point. Some branches return without drawing, which keeps such names away from the
// crate at the end.
void DrawPropUnclipped(Image& im, Box b, const std::string& n, PropState state, uint32_t seed) {
    // What these two mean is up to each branch: open can be an open door, a broken grave or an
    // emptied bin. Several branches compare with PROP_NORMAL instead, so that any other state
    // removes a detail.
    bool open = state == PROP_OPEN;
    bool changed = state == PROP_CHANGED;
    // A fresh generator per call makes the picture independent of what was drawn before. The same
    // seed also starts the same sequence in each state, so parts placed by the first draws stay
    // where they were when the state changes.
    Rng rng{seed};
    // the whole room or wall behind: the setting already shows it
    if ((Has(n, "hall") && !Has(n, "torture")) || Has(n, "palace wall")) {
        // A hall leaves the image untouched, while a palace wall gets its bricks. The torture hall
        // is kept out of this test so that it reaches the stone building among the map places.
        if (Has(n, "palace wall"))
            Bricks(im, b.x, b.y, b.w, b.h, {230, 220, 200}, {180, 170, 150}, 12, 6, seed);
        return;
    }
    // Stands before the people, so that a person mentioned along with a bucket does not replace
    // it. Buckets with fish pass on to the fish branch, which can show them full or empty.
    if (Has(n, "bucket") && !Has(n, "fish")) {
        Rim(im, {b.x + 2, b.y + b.h / 4, b.w - 4, b.h * 3 / 4}, {150, 110, 60});
        Ellipse(im, Cx(b), b.y + b.h / 4, b.w / 2 - 2, b.h / 4, {120, 124, 134});
        return;
    }
    // people first: the names say who
    struct Who {
        // Looked up with Has, so the whole word or its plural must stand in the name.
        const char* word;
        Rgb clothes, hair;
        // Selects the case in the switch of DrawPerson, 0 being bare-headed.
        int hat;
    };
    // The first row whose word fits decides, so special words belong above general ones. "man" is
    // last: a man named together with a guard is drawn as the guard. "fisherman" is safe from the
    // "man" row anyway, since Has wants whole words.
    static const Who kWho[] = {
        {"guard", {120, 40, 40}, {60, 40, 20}, 1},        {"knight", {170, 175, 190}, {90, 60, 30}, 1},
        {"miner", {120, 100, 60}, {40, 30, 20}, 1},       {"worker", {70, 120, 170}, {150, 110, 50}, 0},
        {"innkeeper", {230, 230, 220}, {50, 40, 30}, 0},  {"card player", {60, 90, 60}, {40, 30, 20}, 0},
        {"couple", {190, 80, 120}, {200, 160, 60}, 4},    {"priest", {30, 30, 40}, {150, 150, 150}, 0},
        {"old lady", {130, 90, 140}, {220, 220, 220}, 4}, {"librarian", {90, 70, 50}, {230, 230, 230}, 0},
        {"blacksmith", {80, 60, 50}, {30, 20, 15}, 0},    {"lazy man", {170, 150, 90}, {90, 60, 30}, 0},
        {"brunette", {200, 40, 60}, {70, 40, 20}, 4},     {"blond", {80, 160, 220}, {250, 220, 90}, 4},
        {"grocery", {200, 180, 120}, {40, 30, 20}, 0},    {"witch", {60, 30, 80}, {30, 30, 30}, 3},
        {"assistant", {230, 120, 160}, {250, 220, 90}, 4}, {"wizard", {40, 50, 140}, {230, 230, 230}, 3},
        {"fisherman", {60, 110, 70}, {120, 90, 50}, 0},   {"seller", {200, 120, 40}, {40, 30, 20}, 0},
        {"tourist", {230, 200, 60}, {140, 90, 40}, 0},    {"guide", {60, 60, 150}, {40, 30, 20}, 0},
        {"brother", {120, 30, 120}, {90, 60, 30}, 2},     {"heroine", {240, 160, 200}, {250, 220, 90}, 4},
        {"prisoner", {150, 140, 110}, {60, 50, 40}, 0},   {"man", {120, 90, 60}, {60, 40, 20}, 0},
    };
    // These words mark a thing that merely belongs to a person. "guard's belt" goes on to the belt
    // branch and "guards' room" to the stone buildings, instead of showing a guard. A house also
    // blocks the figures unless the name has "man" as well, so a man at a house is still drawn as
    // a man.
    if (!Has(n, "hand") && !Has(n, "hat") && !Has(n, "belt") && !Has(n, "lunch") && !Has(n, "chair") &&
        !Has(n, "room") && !Has(n, "place") && !Has(n, "bed") && !Has(n, "box") && !Has(n, "head") &&
        !(Has(n, "house") && !Has(n, "man")))
        for (const Who& w : kWho)
            if (Has(n, w.word)) {
                // Each of the two gets half the width, and they face each other. The figure on the
                // left has fixed colours; the one on the right uses those of the table row.
                if (Has(n, "couple")) {
                    DrawPerson(im, {b.x, b.y, b.w / 2, b.h}, {90, 90, 160}, {60, 40, 20}, 0, false);
                    DrawPerson(im, {b.x + b.w / 2, b.y, b.w / 2, b.h}, w.clothes, w.hair, w.hat, true);
                } else if ((Has(n, "asleep") || Has(n, "lying") || Has(n, "sleeping")) && state == PROP_NORMAL) {
                    // A sleeper is two ovals, body and head, in the lower two thirds of the box.
                    // In any other state the test above fails and the same name is drawn upright
                    // by one of the branches below, which shows the person awake.
                    Box lying{b.x, b.y + b.h / 3, b.w, b.h * 2 / 3};
                    Oval(im, {lying.x + lying.w / 5, lying.y + lying.h / 4, lying.w * 3 / 5, lying.h / 2}, w.clothes);
                    Oval(im, {lying.x, lying.y + lying.h / 4, lying.w / 4, lying.h / 2}, kSkin);
                    Text(im, b.x + 2, b.y, "Z", {255, 255, 255});
                } else if (Has(n, "stabbed")) {
                    // The figure is at most two fifths as wide as it is high and centred in the
                    // box. The chain bar at the top is two pixels wider on each side.
                    Box body{Cx(b) - std::min(b.w, b.h * 2 / 5) / 2, b.y, std::min(b.w, b.h * 2 / 5), b.h};
                    FillRect(im, body.x - 2, b.y, body.w + 4, 3, {120, 124, 134});   // the chains he hangs from
                    DrawPerson(im, body, w.clothes, w.hair, 0, false);
                    // The blade is there as long as the state is neither open nor changed;
                    // afterwards the same figure hangs without it.
                    if (!open && !changed)
                        Line(im, Cx(b) - 2, Cy(b) - 4, Cx(b) + body.w / 2 + 6, Cy(b) - 10, {200, 205, 215}, 2);
                } else {
                    // people keep their build however wide the tap area is
                    Box body = b;
                    // Someone behind a table is drawn at four fifths of the height, and the table
                    // then covers the legs. At height 50 the figure is 40 high, and the table top
                    // begins at row 30, just below the start of the legs at row 26.
                    bool atTable = Has(n, "table") || Has(n, "grocery") || Has(n, "seller");
                    int h = atTable ? b.h * 4 / 5 : b.h;
                    // The width follows from the height, at two fifths, with 12 as the smallest
                    // wanted value and the box as the limit. A 100x50 box gives a figure 20 wide
                    // placed 40 pixels in, while a box only 10 wide gives 10.
                    body.w = std::min(b.w, std::max(12, h * 2 / 5));
                    body.h = h;
                    body.x = b.x + (b.w - body.w) / 2;
                    // Anyone whose middle lies right of column 120 looks left. The limit is a
                    // fixed column and does not follow im.width.
                    DrawPerson(im, body, w.clothes, w.hair, w.hat, Cx(b) > 120);
                    if (atTable) {
                        // The table is drawn after the person so that it stands in front. Its legs
                        // start four rows down, under the top, whose thickness is at least four,
                        // and the goods rest on its upper edge.
                        Box table{b.x, b.y + b.h * 3 / 5, b.w, b.h * 2 / 5};
                        Plank(im, {table.x, table.y, table.w, std::max(4, table.h / 4)}, kWood);
                        FillRect(im, table.x + 2, table.y + 4, 3, table.h - 4, Shade(kWood, 70));
                        FillRect(im, table.x + table.w - 5, table.y + 4, 3, table.h - 4, Shade(kWood, 70));
                        if (Has(n, "grocery") || Has(n, "seller"))
                            for (int k = 0; k < 4; ++k)
                                Oval(im, {table.x + 3 + k * (table.w - 8) / 4, table.y - 6, 7, 7},
                                     k % 2 ? Rgb{230, 60, 40} : Rgb{240, 200, 40});
                    }
                }
                // Rod and line go over the finished figure, and disappear as soon as the state is
                // no longer normal.
                if (Has(n, "fisherman") && state == PROP_NORMAL) {   // his rod over the water
                    Line(im, Cx(b) + b.w / 6, b.y + b.h * 3 / 5, b.x + b.w - 2, b.y + 2, {120, 80, 40}, 2);
                    Line(im, b.x + b.w - 2, b.y + 2, b.x + b.w - 2, b.y + b.h * 4 / 5, {230, 230, 230});
                }
                // Leaves after the first matching row. Without it a name with two person words
                // would get both figures on top of each other.
                return;
            }
    // animals
    if (Has(n, "horse")) {
        // The horse's shoe or hoof is a thing of its own, so it is sorted out before the whole
        // animal is drawn. It is grey at first and brown in any other state.
        if (Has(n, "shoe") || Has(n, "hoof")) {
            Rim(im, b, state == PROP_NORMAL ? Rgb{160, 160, 170} : Rgb{120, 80, 50}, 2);
            return;
        }
        Animal(im, b, {150, 100, 60}, {150, 100, 60}, true, true);
        return;
    }
    if (Has(n, "cow")) {
        Animal(im, b, {245, 245, 240}, {40, 35, 30}, true, false);
        return;
    }
    if (Has(n, "elephant")) {
        Animal(im, b, {150, 150, 160}, {150, 150, 160}, true, false);
        Line(im, b.x + b.w - 6, b.y + b.h / 3, b.x + b.w - 4, b.y + b.h * 5 / 6, {150, 150, 160}, std::max(3, b.w / 12));
        if (changed)
            FillEllipse(im, b.x + b.w - 10, b.y + b.h / 2, 5, 4, {230, 60, 120});
        return;
    }
    if (Has(n, "hen") || Has(n, "chicken") || Has(n, "duck") || Has(n, "hawk")) {
        // The colours are tried in this order, hen, duck, hawk, and what is left is the tan of a
        // chicken. A new bird needs its word both here and in the test above.
        Rgb body = Has(n, "hen") && !Has(n, "chickens") ? Rgb{250, 250, 245}
                   : Has(n, "duck")                     ? Rgb{240, 220, 60}
                   : Has(n, "hawk")                     ? Rgb{120, 80, 40}
                                                        : Rgb{200, 140, 70};
        // Has accepts plurals, so "chicken" fits one bird as well as many. Asking for "chickens"
        // is what tells a flock apart. The four birds stand in a grid of two by two, each a third
        // of the box in size.
        if (Has(n, "chickens")) {
            for (int k = 0; k < 4; ++k)
                Bird(im, {b.x + (k % 2) * b.w / 2 + 2, b.y + (k / 2) * b.h / 2 + 2, b.w / 3, b.h / 3}, body,
                     {240, 160, 30});
        } else if (Has(n, "hawk")) {
            // The post comes first, so that the hawk in the upper half covers its top.
            FillRect(im, Cx(b) - 3, b.y + b.h / 2, 6, b.h / 2, {110, 80, 50});
            Bird(im, {b.x, b.y, b.w, b.h / 2}, body, {240, 200, 40});
        } else {
            Bird(im, Inset(b, 2, 2), body, {240, 160, 30});
        }
        return;
    }
    if (Has(n, "frog")) {
        FillEllipseRect(im, b.x, b.y + b.h / 2, b.w, b.h / 2, kWater);
        Oval(im, {b.x + b.w / 4, b.y + b.h / 4, b.w / 2, b.h / 2}, {70, 170, 60});
        return;
    }
    if (Has(n, "rabbit")) {
        DarkHole(im, {b.x + b.w / 2, b.y + b.h * 2 / 3, b.w / 2, b.h / 3});
        Oval(im, {b.x + 2, b.y + b.h / 3, b.w / 2, b.h / 2}, {200, 190, 180});
        FillRect(im, b.x + b.w / 4, b.y + 2, 3, b.h / 3, {200, 190, 180});
        FillRect(im, b.x + b.w / 4 + 5, b.y + 2, 3, b.h / 3, {200, 190, 180});
        return;
    }
    if (Has(n, "squirrel")) {
        Rim(im, {b.x + 4, b.y + b.h / 2, b.w - 8, b.h / 2 - 2}, {140, 140, 150});
        Bars(im, {b.x + 4, b.y + b.h / 2, b.w - 8, b.h / 2 - 2}, 4);
        Oval(im, {b.x + b.w / 3, b.y + b.h / 4, b.w / 3, b.h / 3}, {190, 100, 40});
        return;
    }
    if (Has(n, "cobra")) {
        FillEllipseRect(im, b.x, b.y + b.h * 2 / 3, b.w, b.h / 3, {60, 150, 60});
        FillEllipse(im, Cx(b), b.y + b.h * 5 / 6, b.w / 6, b.h / 10, {240, 200, 220});
        Line(im, Cx(b), b.y + b.h * 3 / 4, Cx(b) + 2, b.y + b.h / 4, {200, 170, 50}, std::max(3, b.w / 10));
        Oval(im, {Cx(b) - b.w / 8, b.y + 2, b.w / 4 + 2, b.h / 4}, {200, 170, 50});
        return;
    }
    if (Has(n, "piranha") || (Has(n, "fish") && !Has(n, "fisherman"))) {
        // A bucket of fish keeps its place in the open state and just loses the fish.
        if (Has(n, "bucket")) {
            Rim(im, {b.x + 2, b.y + b.h / 4, b.w - 4, b.h * 3 / 4}, {150, 110, 60});
            if (!open)
                for (int k = 0; k < 3; ++k)
                    Oval(im, {b.x + 3 + k * (b.w / 4), b.y + b.h / 6, b.w / 3, b.h / 5}, {150, 190, 210});
            return;
        }
        for (int k = 0; k < 3; ++k) {
            // The values inside braces are evaluated from left to right, so the random x comes
            // before the random y on every compiler. The range leaves room for the fish: with a
            // box 60 wide it is 20 long and starts 0 to 40 pixels in.
            Box f{b.x + RandomRange(rng, 0, std::max(0, b.w - b.w / 3)), b.y + RandomRange(rng, 0, std::max(0, b.h - b.h / 4)),
                  std::max(6, b.w / 3), std::max(4, b.h / 5)};
            Oval(im, f, Has(n, "piranha") ? Rgb{200, 60, 50} : Rgb{150, 190, 210});
        }
        return;
    }
    if (Has(n, "insects")) {
        for (int k = 0; k < 4; ++k) {
            int fx = b.x + RandomRange(rng, 2, b.w - 4);
            Line(im, fx, b.y + b.h, fx, b.y + b.h / 3, kLeaf, 1);
            FillEllipse(im, fx, b.y + b.h / 3, 3, 3, {60, 100, 240});
        }
        // The crawling insects use random numbers only after the flowers have taken theirs. The
        // flowers therefore stand at the same places in each state, and just the insects vanish.
        if (state == PROP_NORMAL)
            for (int k = 0; k < 6; ++k)
                FillRect(im, b.x + RandomRange(rng, 0, b.w - 2), b.y + b.h - RandomRange(rng, 2, 6), 2, 1, kInk);
        return;
    }
    if (Has(n, "lion") || Has(n, "bear")) {
        Oval(im, Inset(b, 2, 2), Has(n, "lion") ? Rgb{220, 170, 60} : Rgb{110, 70, 40});
        FillRect(im, Cx(b) - b.w / 5, Cy(b) - 2, 3, 3, kInk);
        FillRect(im, Cx(b) + b.w / 5 - 2, Cy(b) - 2, 3, 3, kInk);
        FillEllipse(im, Cx(b), Cy(b) + b.h / 5, b.w / 8, b.h / 10, {60, 30, 20});
        return;
    }
    // doors, gates, windows, holes
    if (Has(n, "brick")) {
        // Tested before doors, windows and walls, so any name with "brick" in it ends here.
        if (open) {   // pulled out or smashed: a hole in the wall
            DarkHole(im, Inset(b, 1, 1));
            // Behind a loose brick something pale lies in the hole; other bricks leave the hole
            // empty.
            if (Has(n, "loose"))
                FillEllipse(im, Cx(b), Cy(b), std::max(1, b.w / 5), std::max(1, b.h / 5), {250, 240, 190});
            return;
        }
        Rim(im, Inset(b, 1, 1), {170, 90, 60});
        FillRect(im, b.x + 2, b.y + b.h / 2, b.w - 4, 1, {120, 60, 40});
        return;
    }
    // Has to stand before the general house test further down, which would also accept this name
    // and draw a brick building.
    if (Has(n, "tree house")) {
        Plank(im, {b.x, b.y + b.h * 3 / 4, b.w, b.h / 4}, kWood);
        Box hut{b.x + b.w / 8, b.y + b.h / 5, b.w * 3 / 4, b.h * 3 / 5};
        Planks(im, hut.x, hut.y, hut.w, hut.h, {150, 100, 55}, 6, true, seed);
        FrameRect(im, hut.x, hut.y, hut.w, hut.h, kInk);
        FillPolygon(im, {{hut.x - 4, hut.y}, {hut.x + hut.w + 3, hut.y}, {hut.x + hut.w / 2, b.y}}, {60, 110, 50});
        // the hatch in the floor
        Rim(im, {b.x + b.w / 2 - 10, b.y + b.h * 3 / 4 - 1, 20, 7}, open ? Rgb{20, 15, 12} : Rgb{110, 72, 38});
        FillRect(im, hut.x + hut.w / 4, hut.y + hut.h / 4, hut.w / 5, hut.h / 4, {250, 220, 120});
        return;
    }
    if (Has(n, "gate")) {
        // An open gate is a dark passage with boards along its lowest fifth. The iron bands and
        // the pulleys belong to the closed one and are not reached.
        if (open) {
            FillRect(im, b.x, b.y, b.w, b.h, {30, 25, 20});
            Plank(im, {b.x, b.y + b.h - b.h / 5, b.w, b.h / 5}, kWood);
            return;
        }
        Plank(im, b, kWood);
        // The bands start a quarter down and repeat every third of the height: for height 30 at
        // rows 7, 17 and 27. The gate must be at least 3 high, because b.h / 3 is the loop step.
        for (int y = b.y + b.h / 4; y < b.y + b.h; y += b.h / 3)
            FillRect(im, b.x, y, b.w, 2, kIron);
        if (Has(n, "pulleys")) {
            Line(im, b.x, b.y, b.x + b.w / 4, b.y + b.h / 2, {200, 180, 120});
            Line(im, b.x + b.w - 1, b.y, b.x + b.w * 3 / 4, b.y + b.h / 2, {200, 180, 120});
            FillRect(im, b.x + b.w / 2, b.y + b.h / 2, b.w / 2, 4, {120, 100, 80});
        }
        return;
    }
    if (Has(n, "door") || Has(n, "hatch")) {
        // An open door is the dark opening alone, so handle, bars and keyholes appear on closed
        // doors only.
        if (open) {
            Rim(im, b, {20, 15, 12}, 2);
            return;
        }
        Plank(im, b, Has(n, "shed") ? Rgb{110, 130, 80} : kWood);
        FillRect(im, b.x + b.w - 5, Cy(b), 3, 3, {230, 190, 60});
        // The two bars lie at one third and two thirds of the height and go away in any state but
        // the normal one, even while the door itself stays closed.
        if (Has(n, "barred") && state == PROP_NORMAL)
            for (int k = 1; k < 3; ++k)
                FillRect(im, b.x, b.y + k * b.h / 3, b.w, 3, kIron);
        if (Has(n, "circular"))
            FillEllipse(im, Cx(b) - 4, Cy(b) - 6, 4, 4, {60, 60, 70});
        if (Has(n, "triangular"))
            FillPolygon(im, {{Cx(b) - 4, Cy(b) + 8}, {Cx(b) + 4, Cy(b) + 8}, {Cx(b), Cy(b) + 2}}, {60, 60, 70});
        return;
    }
    // The two excluded words send names such as "window light" and "below the window" past this
    // branch, towards the patches of ground that handle them.
    if (Has(n, "window") && !Has(n, "light") && !Has(n, "below")) {
        bool barred = Has(n, "barred");
        bool dark = open && !barred;   // a broken pane shows the dark room behind; sawn bars still show the sky
        // Picks the pane: dark for a broken window, purple under the coloured strips of cut glass,
        // otherwise pale blue. The sky and the cloud are painted into the pale one only.
        Rim(im, b, dark ? Rgb{30, 30, 40} : Has(n, "cut-glass") ? Rgb{180, 60, 160} : Rgb{150, 200, 240}, 3);
        if (!dark && !Has(n, "cut-glass")) {
            VerticalGradient(im, b.x + 2, b.y + 2, b.w - 4, b.h - 4, {110, 160, 230}, {190, 220, 250});
            FillEllipse(im, b.x + b.w / 3, b.y + b.h / 4, b.w / 6, b.h / 14 + 1, {250, 250, 250});
        }
        if (Has(n, "cut-glass"))
            for (int k = 0; k < 4; ++k)
                FillRect(im, b.x + 2 + k * b.w / 4, b.y + 2, b.w / 4 - 1, b.h - 4,
                         k % 2 ? Rgb{60, 90, 220} : Rgb{230, 190, 40});
        if (barred) {
            Box in = Inset(b, 2, 2);
            // Each bar is a light strip two pixels wide on a dark one of four. In a box 40 wide
            // the closed window has bars at 5, 13, 21 and 29 from its left edge, and the sawn one
            // at 5, 19 and 33, so the gaps look wide enough to pass.
            for (int x = in.x + 3; x < in.x + in.w - 2; x += open ? 14 : 8) {
                FillRect(im, x - 1, in.y, 4, in.h, {30, 30, 36});
                FillRect(im, x, in.y, 2, in.h, {90, 92, 100});
                if (open)   // sawn through: each bar ends in a stub
                    FillRect(im, x - 1, in.y + in.h / 3, 4, in.h / 3, {110, 160, 230});
            }
            FillRect(im, b.x - 2, b.y + b.h - 3, b.w + 4, 3, {150, 146, 140});   // the sill
        }
        else if (!open) {
            FillRect(im, Cx(b), b.y, 2, b.h, kWood);
            FillRect(im, b.x, Cy(b), b.w, 2, kWood);
        } else {
            // Three splinters hang from the top edge of the broken pane. The closed, unbarred
            // window has a wooden cross here instead.
            for (int k = 0; k < 3; ++k)
                FillPolygon(im, {{b.x + 2 + k * b.w / 3, b.y + 2}, {b.x + 6 + k * b.w / 3, b.y + 2},
                                 {b.x + 3 + k * b.w / 3, b.y + b.h / 3}},
                            {200, 230, 250});
        }
        return;
    }
    if ((Has(n, "hole") || Has(n, "pothole") || Has(n, "tunnel") || Has(n, "crack")) && !Has(n, "sunlight")) {
        // A sunny spot is a shallow, light brown dip in place of the dark hole. Names with
        // "sunlight" skip this branch altogether and can reach the beam of light further down.
        if (Has(n, "sunny")) {
            FillEllipseRect(im, b.x, b.y, b.w, b.h, {120, 95, 60});
            FillEllipseRect(im, b.x + 3, b.y + 3, b.w - 6, b.h - 6, {150, 120, 80});
            return;
        }
        DarkHole(im, b);
        return;
    }
    // places on the maps
    if (Has(n, "tower room") || Has(n, "prison") || Has(n, "castle gate") || Has(n, "torture hall") ||
        Has(n, "guards' room")) {
        Stones(im, b.x, b.y, b.w, b.h, kStone, {90, 88, 84}, 7, seed);
        FrameRect(im, b.x, b.y, b.w, b.h, kInk);
        FillRect(im, Cx(b) - 3, b.y + b.h / 3, 6, b.h / 4, {30, 20, 15});
        // A yard keeps a ring of stonework three pixels wide. Everything inside it, the doorway
        // included, is painted over.
        if (Has(n, "yard"))
            FillRect(im, b.x + 3, b.y + 3, b.w - 6, b.h - 6, {170, 150, 110});
        return;
    }
    if (Has(n, "temple") || Has(n, "mansion") || Has(n, "inn") || Has(n, "library") || Has(n, "house") ||
        Has(n, "palace") || Has(n, "capital") || Has(n, "worksite") || Has(n, "farm")) {
        // The palace garden and the walls are picked out first, since all that remains here is
        // drawn as a house.
        if (Has(n, "palace") && Has(n, "garden")) {
            FillRect(im, b.x, b.y, b.w, b.h, {70, 150, 60});
            for (int k = 0; k < 4; ++k)
                FillEllipse(im, b.x + 4 + k * b.w / 4, b.y + b.h / 2, 3, 3, {230, 80, 120});
            return;
        }
        if (Has(n, "wall")) {
            Bricks(im, b.x, b.y, b.w, b.h, {230, 220, 200}, {180, 170, 150}, 12, 6, seed);
            return;
        }
        if (Has(n, "farm")) {
            // The meadow is 20 pixels wider than the box on both sides, so after the clipping in
            // DrawProp its rounded ends are gone and it looks like part of a wider field.
            FillEllipseRect(im, b.x - 20, b.y + b.h / 3, b.w + 40, b.h, {110, 160, 70});
            House(im, {b.x + b.w / 3, b.y + 2, b.w / 4, b.h * 2 / 3}, {220, 200, 170}, {160, 60, 40}, seed);
            return;
        }
        Rgb roof = Has(n, "temple") ? Rgb{200, 190, 170} : Has(n, "palace") ? Rgb{60, 80, 160} : Rgb{160, 60, 40};
        // House adds eaves two pixels wide, and the inset of one takes back half of that: the roof
        // corners lie at b.x - 1 and b.x + b.w, one pixel outside on each side.
        House(im, Inset(b, 1, 1), Has(n, "palace") ? Rgb{240, 230, 210} : Rgb{200, 180, 150}, roof, seed);
        if (Has(n, "temple"))
            FillRect(im, Cx(b) - 1, b.y, 2, b.h / 4, {240, 200, 40});
        return;
    }
    if (Has(n, "grave")) {
        Grave(im, b, open);
        return;
    }
    if (Has(n, "cemetery")) {
        FillRect(im, b.x, b.y, b.w, b.h, {80, 110, 70});
        for (int k = 0; k < 3; ++k)
            Rim(im, {b.x + 3 + k * b.w / 3, b.y + b.h / 3, std::max(3, b.w / 5), b.h / 2}, {170, 170, 175}, 2);
        return;
    }
    if (Has(n, "mine entrance") || Has(n, "way into the mine") || Has(n, "blocked mine")) {
        // The mound is an ellipse twice as high as the box, so its upper half fills the box like a
        // hill and the lower half falls below it.
        FillEllipseRect(im, b.x, b.y, b.w, b.h * 2, {110, 90, 70});
        if (open || Has(n, "way into"))
            DarkHole(im, Inset(b, b.w / 4, b.h / 4));
        else {
            // The blocked entrance is the same hole with six boulders over it, so that opening it
            // seems to clear the rocks away. In a box 60 wide they start between 15 and 39 and are
            // 10 wide, which covers most of the hole. The random ranges need a box at least 12
            // wide and high.
            DarkHole(im, Inset(b, b.w / 4, b.h / 4));
            for (int k = 0; k < 6; ++k)
                Oval(im, {b.x + b.w / 4 + RandomRange(rng, 0, b.w / 2 - 6), b.y + b.h / 4 + RandomRange(rng, 0, b.h / 2 - 6),
                          std::max(6, b.w / 6), std::max(5, b.h / 7)},
                     {150, 140, 130});
        }
        return;
    }
    // Stands before the water test, which would turn a bowl of water into a lake.
    if (Has(n, "bowl")) {
        Box bowl{b.x + 2, b.y + b.h / 3, b.w - 4, b.h / 3};
        FillRect(im, Cx(b) - b.w / 8, bowl.y + bowl.h, std::max(3, b.w / 4), b.y + b.h - (bowl.y + bowl.h), {200, 195, 185});
        Oval(im, bowl, {210, 205, 195});
        FillEllipseRect(im, bowl.x + 3, bowl.y + 2, bowl.w - 6, std::max(2, bowl.h / 3), {130, 190, 250});
        return;
    }
    if (Has(n, "lake") || Has(n, "pond") || Has(n, "water") || Has(n, "puddle")) {
        FillEllipseRect(im, b.x, b.y, b.w, b.h, kWater);
        FillEllipseRect(im, b.x + b.w / 5, b.y + b.h / 4, b.w / 3, std::max(1, b.h / 6), {140, 190, 240});
        if (Has(n, "running"))
            for (int y = b.y + 2; y < b.y + b.h; y += 4)
                Line(im, b.x + 2, y, b.x + b.w - 3, y + 1, {150, 200, 250});
        return;
    }
    if (Has(n, "forest") || Has(n, "trees") || Has(n, "woods") || Has(n, "plane tree") || Has(n, "shady tree") ||
        Has(n, "tree trunk")) {
        if (Has(n, "trunk")) {
            Plank(im, {b.x + b.w / 3, b.y, b.w / 3, b.h}, {110, 75, 40});
            return;
        }
        int count = std::max(1, b.w / 30);
        // One tree for every 30 pixels of width, each in the middle of its own share: three trees
        // in a box 90 wide stand at 15, 45 and 75. Adding k to the seed gives them different
        // crowns, and the green steps through three shades.
        for (int k = 0; k < count; ++k)
            Tree(im, b.x + b.w * (2 * k + 1) / (2 * count), b.y + b.h, b.h, Rgb{40, static_cast<uint8_t>(120 + 10 * (k % 3)), 45}, seed + k);
        return;
    }
    if (Has(n, "sky")) {
        VerticalGradient(im, b.x, b.y, b.w, b.h, {100, 150, 230}, {180, 210, 250});
        return;
    }
    if (Has(n, "mountains")) {
        // The second peak is painted over the foot of the first, and the snow cap goes on last at
        // the very top of the higher one.
        FillPolygon(im, {{b.x, b.y + b.h}, {b.x + b.w / 3, b.y}, {b.x + b.w * 2 / 3, b.y + b.h}}, {130, 130, 150});
        FillPolygon(im, {{b.x + b.w / 3, b.y + b.h}, {b.x + b.w * 2 / 3, b.y + b.h / 4}, {b.x + b.w, b.y + b.h}},
                    {110, 110, 135});
        FillPolygon(im, {{b.x + b.w / 3 - 4, b.y + 6}, {b.x + b.w / 3, b.y}, {b.x + b.w / 3 + 4, b.y + 6}},
                    {250, 250, 250});
        return;
    }
    if (Has(n, "view") || Has(n, "town ahead") || Has(n, "the town")) {
        // A house every 24 pixels, each 20 wide, with every second one four rows lower. There are
        // at least two, so in a box less than 46 wide the second one runs over the right edge.
        for (int k = 0; k < std::max(2, b.w / 24); ++k)
            House(im, {b.x + k * 24 + 2, b.y + b.h / 3 + (k % 2) * 4, 20, b.h * 2 / 3 - 4}, {210, 190, 160},
                  {170, 70, 50}, seed + k);
        return;
    }
    if (Has(n, "maze") && !Has(n, "way")) {
        FillRect(im, b.x, b.y, b.w, b.h, {40, 110, 40});
        for (int y = b.y + 6; y < b.y + b.h; y += 12)
            FillRect(im, b.x + 4, y, b.w - 8, 3, {150, 130, 90});
        for (int x = b.x + 20; x < b.x + b.w; x += 30)
            FillRect(im, x, b.y + 4, 3, b.h - 8, {150, 130, 90});
        Noise(im, b.x, b.y, b.w, b.h, 10, seed);
        return;
    }
    if (Has(n, "ceiling") || Has(n, "stalactites")) {
        // The length of a spike depends on its column: two, three or four fifths of the height in
        // turn, at x 0, 12 and 24 for example. No random numbers are used, so the seed has no
        // effect here.
        for (int x = b.x; x < b.x + b.w; x += 12)
            FillPolygon(im, {{x, b.y}, {x + 10, b.y}, {x + 5, b.y + b.h * (2 + (x / 12) % 3) / 5}}, {120, 105, 90});
        return;
    }
    if (Has(n, "hall") || Has(n, "palace wall")) {
        return;   // the setting already is the hall
    }
    if (Has(n, "staircase")) {
        // Eight steps are stacked from the bottom, each a tenth of the width narrower than the
        // last. In an 80x64 box the lowest is 80 wide at row 56 and the highest 24 wide at row 0.
        // The extra row in the height lets neighbours overlap, so rounding leaves no gap.
        for (int k = 0; k < 8; ++k)
            Rim(im, {b.x, b.y + b.h - (k + 1) * b.h / 8, b.w - k * b.w / 10, b.h / 8 + 1}, {235, 230, 225});
        return;
    }
    // furniture and things
    if (Has(n, "bed")) {
        Plank(im, {b.x, b.y + b.h / 2, b.w, b.h / 2}, kWood);
        // The cover turns from near white to brown when the bed is open; the frame and the pillow
        // stay.
        Rim(im, {b.x + 2, b.y + b.h / 3, b.w - 4, b.h / 3}, open ? Rgb{150, 120, 90} : Rgb{230, 230, 245});
        Oval(im, {b.x + 3, b.y + b.h / 4, b.w / 4, b.h / 4}, {250, 250, 250});
        return;
    }
    if (Has(n, "table") || Has(n, "desk")) {
        Plank(im, {b.x, b.y + b.h / 3, b.w, std::max(3, b.h / 6)}, kWood);
        FillRect(im, b.x + 2, b.y + b.h / 3, 3, b.h * 2 / 3, Shade(kWood, 70));
        FillRect(im, b.x + b.w - 5, b.y + b.h / 3, 3, b.h * 2 / 3, Shade(kWood, 70));
        if (Has(n, "wine") || Has(n, "card"))
            Bottle(im, {Cx(b) - 3, b.y, 6, b.h / 3}, {110, 20, 40});
        // A bedside table gets here although its name starts with "bed": in "bedside" the "s" is
        // followed by a letter, so Has finds no "bed" in it. The solid front hides the legs drawn
        // above, and the open state adds a dark drawer.
        if (Has(n, "bedside")) {
            Rim(im, {b.x + 2, b.y + b.h / 3, b.w - 4, b.h * 2 / 3}, kWood);
            if (open)
                Rim(im, {b.x + 4, b.y + b.h / 2, b.w - 8, b.h / 4}, {20, 15, 12});
        }
        return;
    }
    if (Has(n, "seats")) {   // rows of pews
        // A row of pews takes 14 pixels: five for the back, one free, three for the seat and five
        // for the legs. The loop step must change together with these numbers.
        for (int y = b.y + 4; y + 8 < b.y + b.h; y += 14) {
            Plank(im, {b.x + 2, y, b.w - 4, 5}, kWood);
            Plank(im, {b.x + 2, y + 6, b.w - 4, 3}, Shade(kWood, 80));
            FillRect(im, b.x + 4, y + 9, 3, 5, Shade(kWood, 60));
            FillRect(im, b.x + b.w - 7, y + 9, 3, 5, Shade(kWood, 60));
        }
        return;
    }
    if (Has(n, "chair") || Has(n, "bench")) {
        // Repeats the seat every quarter of the width but at least every 12 pixels. A box up to 16
        // wide gets a single chair, and one 48 wide gets four.
        for (int x = b.x; x < b.x + b.w - 4; x += std::max(12, b.w / 4)) {
            Plank(im, {x, b.y + b.h / 2, std::min(14, b.w), 4}, kWood);
            FillRect(im, x, b.y, 3, b.h, Shade(kWood, 80));
        }
        return;
    }
    if (Has(n, "bookshelf") || Has(n, "books") || Has(n, "pile of books")) {
        // The place under the books shows nothing until its state is changed; then it is drawn
        // like a shelf.
        if (Has(n, "place under") && !changed)
            return;
        Plank(im, b, {100, 66, 36});
        static const Rgb kSpines[5] = {{170, 40, 40}, {40, 80, 160}, {40, 130, 60}, {200, 160, 50}, {120, 50, 120}};
        // A shelf is 17 pixels high. The books stand on the board 14 rows below its top, and the
        // loop ends when no full row of books fits any more.
        for (int y = b.y + 3; y + 13 < b.y + b.h; y += 17) {
            FillRect(im, b.x + 1, y + 14, b.w - 2, 2, {70, 44, 24});
            for (int x = b.x + 3; x + 4 < b.x + b.w - 2; x += 5) {
                // Height and colour come from two separate statements, which fixes the order of
                // the random calls. The index range 0 to 4 is inclusive and has to match the five
                // entries of kSpines.
                int tall = 10 + RandomRange(rng, 0, 3);
                Rgb c = kSpines[RandomRange(rng, 0, 4)];
                FillRect(im, x, y + 14 - tall, 4, tall, c);
                // The title band lies two rows below the top of the book, whatever its height: the
                // top is at y + 14 - tall.
                FillRect(im, x, y + 16 - tall, 4, 1, {240, 220, 150});
            }
        }
        return;
    }
    if (Has(n, "painting") || Has(n, "picture")) {
        Rim(im, b, {230, 190, 60});
        Box in = Inset(b, 3, 3);
        FillRect(im, in.x, in.y, in.w, in.h, {120, 160, 200});
        // Clothes, hair and headgear are the values of the heroine row in kWho, which makes the
        // portrait look like her. A change there has to be repeated here.
        DrawPerson(im, Inset(in, in.w / 5, 2), {240, 160, 200}, {250, 220, 90}, 4, false);
        return;
    }
    if (Has(n, "chest") || Has(n, "box") || Has(n, "mailbox") || Has(n, "case")) {
        Rgb c = Has(n, "magic") ? Rgb{120, 40, 140} : Has(n, "metal") ? Rgb{130, 130, 140} : kWood;
        Rim(im, {b.x, b.y + b.h / 4, b.w, b.h * 3 / 4}, c, 2);
        // An open box shows its dark inside and has no lid; a closed one has a lid in a slightly
        // darker shade that overlaps the upper edge.
        if (open)
            Rim(im, Inset({b.x, b.y + b.h / 4, b.w, b.h * 3 / 4}, 3, 3), {20, 15, 12});
        else
            Rim(im, {b.x, b.y + b.h / 6, b.w, b.h / 5}, Shade(c, 85), 2);
        // The extras that follow do not exclude each other, so one name can have several. They are
        // tested inside this branch because the later tests for a saw or a bottle are not reached
        // by a box.
        if (Has(n, "saw"))
            Line(im, b.x - 2, Cy(b), b.x + b.w + 1, Cy(b), {210, 215, 225}, 3);
        if (Has(n, "wands"))
            for (int k = 0; k < 4; ++k)
                FillRect(im, b.x + 3 + k * (b.w - 6) / 4, b.y, 2, b.h / 3, {40, 30, 30});
        if (Has(n, "bottles"))
            for (int k = 0; k < 3; ++k)
                Bottle(im, {b.x + 3 + k * b.w / 3, b.y + b.h / 3, std::max(4, b.w / 5), b.h / 3},
                       k == 0 ? Rgb{230, 120, 30} : k == 1 ? Rgb{240, 140, 190} : Rgb{40, 80, 220});
        if (Has(n, "weight") && state == PROP_NORMAL)
            Rim(im, {b.x + b.w / 3, b.y, b.w / 3, b.h / 3}, {70, 70, 80});
        if (Has(n, "weight") && changed) {   // a bucket of water stands on it now
            Rim(im, {b.x + b.w / 4, b.y, b.w / 2, b.h / 3}, {150, 110, 60});
            FillEllipse(im, Cx(b), b.y + 2, b.w / 4 - 2, 1, {80, 150, 240});
        }
        return;
    }
    if (Has(n, "bottle")) {
        // The general test above accepts one bottle or many, so this longer phrase is needed to
        // draw three. A single bottle is dark blue for ink and brown otherwise.
        if (Has(n, "empty bottles")) {
            for (int k = 0; k < 3; ++k)
                Bottle(im, {b.x + k * b.w / 3 + 1, b.y + b.h / 4, std::max(4, b.w / 3 - 2), b.h * 3 / 4}, {90, 140, 90});
            return;
        }
        Bottle(im, Inset(b, b.w / 5, 1), Has(n, "ink") ? Rgb{20, 20, 80} : Rgb{110, 60, 30});
        return;
    }
    if (Has(n, "bucket")) {
        Rim(im, {b.x + 2, b.y + b.h / 4, b.w - 4, b.h * 3 / 4}, {150, 110, 60});
        Ellipse(im, Cx(b), b.y + b.h / 4, b.w / 2 - 2, b.h / 4, {120, 124, 134});
        return;
    }
    if (Has(n, "fireplace") || Has(n, "candle")) {
        if (Has(n, "candle")) {
            // Burning candles are shown as four and any other candle as one. The flame is drawn in
            // both cases, so it is the number that tells them apart.
            int count = Has(n, "burning") ? 4 : 1;
            for (int k = 0; k < count; ++k) {
                int cx = b.x + b.w * (2 * k + 1) / (2 * count);
                FillRect(im, cx - 2, b.y + b.h / 3, 4, b.h * 2 / 3, {240, 235, 220});
                Flames(im, cx, b.y + b.h / 3, 5, b.h / 4 + 2);
            }
            return;
        }
        Stones(im, b.x, b.y, b.w, b.h, {150, 120, 100}, {90, 70, 60}, 8, seed);
        FillRect(im, b.x + b.w / 5, b.y + b.h / 3, b.w * 3 / 5, b.h * 2 / 3, {30, 20, 15});
        Flames(im, Cx(b), b.y + b.h - 2, b.w / 3, b.h / 3);
        return;
    }
    if (Has(n, "torch")) {
        FillRect(im, Cx(b) - 2, b.y + b.h / 3, 4, b.h * 2 / 3, kWood);
        Flames(im, Cx(b), b.y + b.h / 3, b.w / 2, b.h / 3);
        return;
    }
    if (Has(n, "well")) {
        Stones(im, b.x, b.y + b.h / 2, b.w, b.h / 2, kStone, {90, 88, 84}, 7, seed);
        FillRect(im, b.x + 2, b.y + 2, 3, b.h / 2, kWood);
        FillRect(im, b.x + b.w - 5, b.y + 2, 3, b.h / 2, kWood);
        // The peak of the roof is at b.y - 4 and the eaves stand two pixels out, so DrawProp trims
        // the top and the sides in the normal state.
        FillPolygon(im, {{b.x - 2, b.y + 4}, {b.x + b.w + 1, b.y + 4}, {Cx(b), b.y - 4}}, {150, 60, 40});
        // The rope and its coil are there in the normal state only; the well itself looks the same
        // afterwards.
        if (Has(n, "rope") && state == PROP_NORMAL) {
            FillRect(im, Cx(b), b.y + 4, 1, b.h / 2, {210, 190, 130});
            FillEllipse(im, Cx(b), b.y + 6, 3, 2, {210, 190, 130});
        }
        return;
    }
    if (Has(n, "pickax")) {   // the head hangs on a nail
        FillRect(im, Cx(b) - 1, b.y + 1, 2, 3, kIron);
        FillPolygon(im, {{b.x + 2, b.y + b.h / 2}, {Cx(b) - 3, b.y + 4}, {Cx(b) + 3, b.y + 4}, {b.x + b.w - 3, b.y + b.h / 2},
                         {Cx(b) + 2, b.y + b.h / 3}, {Cx(b) - 2, b.y + b.h / 3}},
                    kInk);
        FillPolygon(im, {{b.x + 4, b.y + b.h / 2 - 1}, {Cx(b) - 2, b.y + 5}, {Cx(b) + 2, b.y + 5},
                         {b.x + b.w - 5, b.y + b.h / 2 - 1}, {Cx(b) + 1, b.y + b.h / 3 + 1}, {Cx(b) - 1, b.y + b.h / 3 + 1}},
                    {150, 150, 160});
        return;
    }
    if (Has(n, "stalagmite")) {
        FillPolygon(im, {{b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}, {Cx(b) + 2, b.y}, {Cx(b) - 2, b.y}}, {150, 130, 110});
        FillPolygon(im, {{b.x + b.w / 4, b.y + b.h}, {Cx(b), b.y + 4}, {Cx(b), b.y + b.h}}, {175, 155, 135});
        // The changed stone shows readable letters in place of three faint marks.
        if (changed)
            TextCentred(im, b.x, b.y + b.h / 2, b.w, b.h / 3, "ABC", {40, 20, 10});
        else
            for (int k = 0; k < 3; ++k)
                FillRect(im, Cx(b) - 6 + k * 5, b.y + b.h * 2 / 3, 3, 4, {80, 60, 50});
        return;
    }
    if (Has(n, "apple")) {
        FillEllipse(im, Cx(b), Cy(b) + 1, std::max(2, b.w / 3), std::max(2, b.h / 3), kInk);
        FillEllipse(im, Cx(b), Cy(b) + 1, std::max(1, b.w / 3 - 1), std::max(1, b.h / 3 - 1), {220, 30, 30});
        FillRect(im, Cx(b), b.y + 1, 1, b.h / 4, {90, 60, 30});
        FillEllipse(im, Cx(b) + 2, b.y + 2, 2, 1, {60, 160, 50});
        return;
    }
    if (Has(n, "tub") || Has(n, "bathtub")) {
        Oval(im, {b.x, b.y + b.h / 3, b.w, b.h * 2 / 3}, {240, 240, 245});
        // Open stands for a drained tub, which keeps its shape and loses the water.
        if (!open)
            FillEllipseRect(im, b.x + 4, b.y + b.h / 3 + 3, b.w - 8, b.h / 4, {120, 180, 240});
        return;
    }
    if (Has(n, "rug") || Has(n, "carpet")) {
        FillEllipseRect(im, b.x, b.y, b.w, b.h, {160, 40, 50});
        FillEllipseRect(im, b.x + 6, b.y + 4, b.w - 12, b.h - 8, {200, 160, 60});
        FillEllipseRect(im, b.x + 12, b.y + 8, b.w - 24, b.h - 16, {160, 40, 50});
        return;
    }
    if (Has(n, "bin") || Has(n, "rubbish")) {
        Rim(im, {b.x + 3, b.y + b.h / 4, b.w - 6, b.h * 3 / 4}, {90, 110, 90}, 2);
        // The rubbish sticks out over the rim and is gone when the bin is open, that is, emptied.
        if (!open)
            for (int k = 0; k < 4; ++k)
                Oval(im, {b.x + 2 + k * b.w / 5, b.y + b.h / 8, b.w / 4, b.h / 5},
                     k % 2 ? Rgb{200, 200, 200} : Rgb{180, 160, 60});
        return;
    }
    if (Has(n, "sack")) {
        Oval(im, Inset(b, 1, 1), {200, 180, 130});
        FillRect(im, Cx(b) - 2, b.y, 4, b.h / 4, {160, 140, 100});
        return;
    }
    if (Has(n, "fountain")) {
        Stones(im, b.x, b.y + b.h * 2 / 3, b.w, b.h / 3, {200, 200, 205}, {150, 150, 155}, 8, seed);
        FillRect(im, Cx(b) - 3, b.y + b.h / 4, 6, b.h / 2, {200, 200, 205});
        // Five jets fall from the top of the column, spread evenly up to a third of the width to
        // each side. In a box 60 wide they land at -20, -10, 0, 10 and 20 from the middle.
        for (int k = -2; k <= 2; ++k)
            Line(im, Cx(b), b.y + b.h / 4, Cx(b) + k * b.w / 6, b.y + b.h * 2 / 3, {150, 200, 250});
        return;
    }
    if (Has(n, "tracks") || Has(n, "rail")) {
        FillRect(im, b.x, b.y + b.h / 3, b.w, 3, kIron);
        FillRect(im, b.x, b.y + b.h * 2 / 3, b.w, 3, kIron);
        for (int x = b.x; x < b.x + b.w; x += 8)
            FillRect(im, x, b.y + b.h / 4, 4, b.h / 2 + 3, kWood);
        // The rails are painted a second time because the sleepers have just covered them. This
        // pass is two rows high instead of three, so the dark third row of the first pass stays
        // visible as a shadow between the sleepers.
        FillRect(im, b.x, b.y + b.h / 3, b.w, 2, {170, 170, 180});
        FillRect(im, b.x, b.y + b.h * 2 / 3, b.w, 2, {170, 170, 180});
        return;
    }
    if (Has(n, "wagon") || Has(n, "cart")) {
        Rim(im, {b.x, b.y + b.h / 5, b.w, b.h * 3 / 5}, Has(n, "iron") ? kIron : kWood, 2);
        // Both sides of the wheel come from the height, which keeps it round however long the
        // wagon is.
        Oval(im, {b.x + 3, b.y + b.h * 2 / 3, b.h / 3, b.h / 3}, {60, 60, 70});
        Oval(im, {b.x + b.w - 3 - b.h / 3, b.y + b.h * 2 / 3, b.h / 3, b.h / 3}, {60, 60, 70});
        return;
    }
    if (Has(n, "scaffold")) {
        for (int x = b.x + 2; x < b.x + b.w; x += b.w / 3)
            FillRect(im, x, b.y, 3, b.h, kWood);
        // The steps of both loops are a third of the box, so a scaffold has to be at least 3
        // pixels in each direction for them to advance.
        for (int y = b.y + 4; y < b.y + b.h; y += b.h / 3)
            FillRect(im, b.x, y, b.w, 3, kWood);
        return;
    }
    if (Has(n, "anvil")) {
        FillPolygon(im, {{b.x, b.y + b.h / 3}, {b.x + b.w, b.y + b.h / 3}, {b.x + b.w * 3 / 4, b.y + b.h / 2},
                         {b.x + b.w * 3 / 4, b.y + b.h}, {b.x + b.w / 4, b.y + b.h}, {b.x + b.w / 4, b.y + b.h / 2}},
                    {60, 60, 70});
        FillEllipse(im, Cx(b), b.y + b.h / 3 - 2, b.w / 6, 2, {255, 120, 40});
        return;
    }
    if (Has(n, "mill")) {
        Oval(im, b, {170, 165, 160});
        FillEllipse(im, Cx(b), Cy(b), 2, 2, kInk);
        if (changed)
            FillEllipse(im, Cx(b), Cy(b) + b.h / 4, b.w / 4, b.h / 6, {230, 200, 60});
        return;
    }
    if (Has(n, "dung") || Has(n, "soil") || Has(n, "manure") || Has(n, "ground") || Has(n, "patch")) {
        // Special kinds of ground come first, and each returns before the plain heap at the end.
        // This one is the slanted patch of light that falls through a window.
        if (Has(n, "window light")) {
            FillPolygon(im, {{b.x + b.w / 6, b.y}, {b.x + b.w, b.y}, {b.x + b.w * 5 / 6, b.y + b.h}, {b.x, b.y + b.h}},
                        {190, 180, 140});
            // The shadows of the window bars cross the patch until the state is open, which
            // matches the sawn bars of the window itself.
            if (!open)
                for (int x = b.x + b.w / 5; x < b.x + b.w; x += 10)
                    FillRect(im, x, b.y, 2, b.h, {120, 110, 90});
            return;
        }
        if (Has(n, "vegetable")) {
            for (int y = b.y + 6; y < b.y + b.h; y += 12)
                for (int x = b.x + 4; x < b.x + b.w; x += 10) {
                    FillRect(im, x, y + 4, 6, 2, {110, 80, 50});
                    FillEllipse(im, x + 3, y + 2, 3, 2, {60, 160, 50});
                }
            return;
        }
        if (Has(n, "channels")) {
            // Five channels run from the middle to the edges, in turn to the top and to the
            // bottom, at 0, 1/4, 1/2, 3/4 and the whole of the width.
            for (int k = 0; k < 5; ++k)
                Line(im, Cx(b), Cy(b), b.x + k * b.w / 4, b.y + (k % 2) * (b.h - 1), {110, 85, 60}, 3);
            return;
        }
        // These names only mark a spot in the scene. Returning here keeps both the heap and the
        // crate from covering it.
        if (Has(n, "below the window") || Has(n, "ground with"))
            return;
        FillEllipseRect(im, b.x, b.y + b.h / 3, b.w, b.h * 2 / 3, Has(n, "dung") ? Rgb{110, 80, 30} : Rgb{100, 70, 40});
        Noise(im, b.x, b.y + b.h / 3, b.w, b.h * 2 / 3, 10, seed);
        return;
    }
    if (Has(n, "pot")) {
        // Has takes "pot" for the plural too, so the plural is asked for by itself. Three pots in
        // a box 60 wide are each 18 wide and start at 1, 21 and 41.
        int count = Has(n, "pots") ? 3 : 1;
        for (int k = 0; k < count; ++k) {
            Box p{b.x + k * b.w / count + 1, b.y + b.h / 3, b.w / count - 2, b.h * 2 / 3};
            // Among ceramic pots the second one is blue and the others grey; a single ceramic pot
            // has k 0 and is grey. Pots without that word have the colour of clay.
            Rgb clay = Has(n, "ceramic") ? (k == 1 ? Rgb{60, 90, 200} : Rgb{200, 200, 190}) : Rgb{200, 110, 60};
            FillPolygon(im, {{p.x, p.y}, {p.x + p.w, p.y}, {p.x + p.w * 5 / 6, p.y + p.h}, {p.x + p.w / 6, p.y + p.h}},
                        kInk);
            FillPolygon(im, {{p.x + 1, p.y + 1}, {p.x + p.w - 1, p.y + 1}, {p.x + p.w * 5 / 6 - 1, p.y + p.h - 1},
                             {p.x + p.w / 6 + 1, p.y + p.h - 1}},
                        clay);
        }
        return;
    }
    if (Has(n, "can") || Has(n, "oilcan")) {
        Rim(im, Inset(b, b.w / 5, b.h / 5), {190, 60, 40}, 2);
        Line(im, b.x + b.w * 4 / 5, b.y + b.h / 2, b.x + b.w - 1, b.y + 2, {190, 60, 40}, 2);
        return;
    }
    if (Has(n, "seeds")) {
        Rim(im, Inset(b, 3, 3), {230, 210, 160}, 2);
        FillPolygon(im, {{Cx(b) - 3, Cy(b) - 4}, {Cx(b) + 3, Cy(b) - 4}, {Cx(b), Cy(b) + 8}}, {240, 130, 20});
        return;
    }
    if (Has(n, "tools") || Has(n, "rake")) {
        // One tool for every 14 pixels, at least two, and the shape of the head changes in a cycle
        // of three: a cross bar, an oval and a wedge. A box 50 wide has one of each, at 4, 18 and
        // 32.
        for (int k = 0; k < std::max(2, b.w / 14); ++k) {
            int x = b.x + 4 + k * 14;
            FillRect(im, x, b.y + 6, 3, b.h - 12, kWood);
            if (k % 3 == 0)
                FillRect(im, x - 4, b.y + 4, 11, 4, kIron);
            else if (k % 3 == 1)
                Oval(im, {x - 3, b.y + b.h - 14, 9, 10}, kIron);
            else
                FillPolygon(im, {{x - 4, b.y + 6}, {x + 7, b.y + 6}, {x + 1, b.y + 16}}, kIron);
        }
        return;
    }
    if (Has(n, "mechanism") || Has(n, "machine") || Has(n, "blender") || Has(n, "contraption") || Has(n, "plough")) {
        Rim(im, Inset(b, 2, b.h / 5), {120, 100, 80}, 3);
        // Width and height are both taken from b.w, so the wheel stays round in a flat box.
        Oval(im, {Cx(b) - b.w / 5, Cy(b) - b.w / 5, b.w * 2 / 5, b.w * 2 / 5}, {150, 150, 160});
        // The six squares are two pixels wide and two apart, so they join into one dark bar from
        // Cx(b) - 7 to Cx(b) + 4.
        for (int k = 0; k < 6; ++k)
            FillRect(im, Cx(b) - 1 + (k - 3) * 2, Cy(b) - 1, 2, 2, kInk);
        if (Has(n, "lever"))
            Line(im, Cx(b), Cy(b), b.x + b.w - 3, b.y + 3, kWood, 3);
        if (Has(n, "blender")) {
            Rim(im, {b.x + b.w / 4, b.y, b.w / 2, b.h / 2}, changed ? Rgb{150, 50, 180} : Rgb{200, 220, 240}, 2);
        }
        return;
    }
    if (Has(n, "rack")) {
        Plank(im, {b.x, b.y + b.h / 3, b.w, b.h / 3}, kWood);
        FillEllipse(im, b.x + 4, b.y + b.h / 2, 4, 4, {90, 90, 100});
        FillEllipse(im, b.x + b.w - 5, b.y + b.h / 2, 4, 4, {90, 90, 100});
        Line(im, b.x + 4, b.y + b.h / 2, b.x + b.w - 5, b.y + b.h / 2, {210, 190, 130});
        return;
    }
    if (Has(n, "bones") || Has(n, "skull")) {
        if (Has(n, "skull")) {
            // The skull is no wider than 26 pixels even in a wide box, because its eye sockets lie
            // at fixed distances of 8 and 16 from the left edge.
            Oval(im, {b.x + 2, b.y + 2, std::min(b.w, 30) - 4, b.h - 4}, {240, 235, 220});
            FillRect(im, b.x + 8, b.y + b.h / 3, 4, 4, kInk);
            FillRect(im, b.x + 16, b.y + b.h / 3, 4, 4, kInk);
            return;
        }
        for (int k = 0; k < 4; ++k) {
            int y = b.y + 3 + k * b.h / 4;
            Line(im, b.x + 3, y, b.x + b.w - 4, y + (k % 2 ? 3 : -3), {240, 235, 220}, 2);
        }
        return;
    }
    if (Has(n, "whip")) {
        // Once taken there is nothing to draw. The test is inside the branch on purpose: as part
        // of the condition above it would let the name fall through to the crate at the end. The
        // belt does the same.
        if (state != PROP_NORMAL)
            return;
        for (int k = 0; k < 3; ++k) {
            int x = b.x + 6 + k * b.w / 3;
            FillRect(im, x - 1, b.y + 4, 3, 2, kIron);
            Line(im, x, b.y + 5, x + 4, b.y + b.h - 6, {100, 60, 30}, 2);
        }
        return;
    }
    if (Has(n, "ring")) {
        Ellipse(im, Cx(b), b.y + 5, 4, 4, kIron);
        if (Has(n, "log"))
            Plank(im, {b.x + 4, b.y + b.h - 12, b.w / 3, 10}, kWood);
        if (Has(n, "tree"))
            Tree(im, b.x + b.w - 16, b.y + b.h, b.h, kLeaf, seed);
        if (changed)
            for (int k = 0; k < 6; ++k) {
                // The net has six slanting lines in each direction. Dividing by 5 places the first
                // and the last on the edges: in a box 58 wide they start at 4, 14, 24, 34, 44 and
                // 54.
                Line(im, b.x + 4 + k * (b.w - 8) / 5, b.y + 8, b.x + 6 + k * (b.w - 8) / 5, b.y + b.h - 4,
                     {220, 210, 170});
                Line(im, b.x + 4, b.y + 10 + k * (b.h - 14) / 5, b.x + b.w - 4, b.y + 8 + k * (b.h - 14) / 5,
                     {220, 210, 170});
            }
        return;
    }
    if (Has(n, "seesaw")) {
        // An open seesaw is broken: two pieces lie near the ground with a gap of eight pixels at
        // the middle. Otherwise it is one plank with the right end raised. The stone support comes
        // last and covers the plank.
        if (open) {
            Line(im, b.x + 2, b.y + b.h - 4, Cx(b) - 4, b.y + b.h - 8, kWood, 4);
            Line(im, Cx(b) + 4, b.y + b.h - 6, b.x + b.w - 3, b.y + b.h - 2, kWood, 4);
        } else {
            Line(im, b.x + 2, b.y + b.h - 4, b.x + b.w - 3, b.y + b.h / 3, kWood, 4);
        }
        FillPolygon(im, {{Cx(b) - 8, b.y + b.h - 1}, {Cx(b) + 8, b.y + b.h - 1}, {Cx(b), b.y + b.h * 2 / 3}}, kStone);
        return;
    }
    if (Has(n, "roots")) {
        if (open) {   // torn out: a hole up to the daylight
            DarkHole(im, Inset(b, b.w / 8, b.h / 8));
            FillPolygon(im, {{Cx(b) - 6, b.y + 2}, {Cx(b) + 6, b.y + 2}, {Cx(b) + 12, Cy(b)}, {Cx(b) - 12, Cy(b)}},
                        {200, 190, 140});
            return;
        }
        for (int k = 0; k < 6; ++k)
            Line(im, b.x + RandomRange(rng, 0, b.w), b.y, b.x + RandomRange(rng, 0, b.w), b.y + b.h - 1, {120, 90, 50}, 2);
        return;
    }
    if (Has(n, "pole")) {
        FillRect(im, Cx(b) - b.w / 4, b.y, std::max(3, b.w / 2), b.h, kWood);
        FrameRect(im, Cx(b) - b.w / 4, b.y, std::max(3, b.w / 2), b.h, kInk);
        if (Has(n, "rope") && state == PROP_NORMAL)
            for (int y = b.y + b.h / 4; y < b.y + b.h / 2; y += 3)
                FillRect(im, b.x, y, b.w, 2, {210, 190, 130});
        if (Has(n, "base") || Has(n, "log"))
            Plank(im, {b.x, b.y + b.h - b.h / 4, b.w, b.h / 4}, kWood);
        return;
    }
    if (Has(n, "sword")) {
        if (Has(n, "rock"))
            Oval(im, {b.x, b.y + b.h * 2 / 3, b.w, b.h / 3}, kStone);
        // The rock is already drawn at this point, so it stays behind when the sword has been
        // pulled out.
        if (open)
            return;
        Line(im, Cx(b), b.y + 2, Cx(b), b.y + b.h * 3 / 4, {210, 215, 225}, 3);
        FillRect(im, Cx(b) - 5, b.y + b.h / 4, 11, 2, {230, 190, 60});
        return;
    }
    if (Has(n, "stack of rocks") || Has(n, "pile") || Has(n, "rock") || Has(n, "stone") || Has(n, "brick")) {
        if (Has(n, "brick")) {
            Rim(im, b, {170, 90, 60});
            FillRect(im, b.x + 1, b.y + b.h / 2, b.w - 2, 1, {120, 60, 40});
            return;
        }
        // Has lets the singular tests fit plurals too, so "stones" and "rocks" are asked for
        // explicitly to get a heap of six. Anything else is a single large stone, which has room
        // for details such as writing or a gap.
        int count = (Has(n, "pile") || Has(n, "stack") || Has(n, "stones") || Has(n, "rocks")) ? 6 : 1;
        Rgb c = Has(n, "slimy") ? Rgb{80, 120, 70} : Has(n, "chain") ? Rgb{170, 165, 160} : kStone;
        if (count == 1) {
            Oval(im, Inset(b, 1, 1), c);
            Box in = Inset(b, std::max(2, b.w / 6), std::max(2, b.h / 6));
            // Lightens the stone a quarter of the way to white in its upper left part, as if lit
            // from there.
            FillEllipseRect(im, in.x, in.y, in.w / 2, in.h / 3, Mix(c, {255, 255, 255}, 1, 4));
            for (int k = 0; k < 3; ++k) {
                int x0 = in.x + RandomRange(rng, 0, in.w), y0 = in.y + RandomRange(rng, in.h / 3, in.h);
                Line(im, x0, y0, x0 + RandomRange(rng, -6, 6), y0 + RandomRange(rng, 2, 7), Shade(c, 70));
            }
            if (Has(n, "writing"))
                TextCentred(im, b.x, b.y, b.w, b.h, "II", {60, 50, 40});
            if (Has(n, "gap"))
                FillRect(im, Cx(b) - 4, Cy(b) - 6, 8, 12, {40, 30, 25});
            if (Has(n, "chain"))
                Line(im, Cx(b), b.y, Cx(b), b.y - 30, kIron, 2);
            return;
        }
        for (int k = 0; k < count; ++k) {
            // Each stone is a third of the box, and the ranges subtract its size so that it stays
            // inside. In a 60x60 box the stones are 20x20, start 0 to 40 across and 20 to 40 down,
            // and so fill the lower two thirds.
            int rw = std::max(5, b.w / 3), rh = std::max(4, b.h / 3);
            Oval(im, {b.x + RandomRange(rng, 0, std::max(0, b.w - rw)), b.y + b.h / 3 + RandomRange(rng, 0, std::max(0, b.h * 2 / 3 - rh)), rw, rh},
                 Shade(c, RandomRange(rng, 85, 110)));
        }
        return;
    }
    if (Has(n, "wood") && (Has(n, "pieces") || Has(n, "under") || Has(n, "firewood"))) {
        for (int k = 0; k < 3; ++k)
            Plank(im, {b.x + 2, b.y + b.h / 3 + k * (b.h / 5), b.w - 4, std::max(3, b.h / 6)}, kWood);
        if (Has(n, "under"))
            for (int k = 0; k < 3; ++k)
                Oval(im, {b.x + k * b.w / 3, b.y, b.w / 3, b.h / 3}, kStone);
        return;
    }
    if (Has(n, "gold")) {
        for (int k = 0; k < 4; ++k)
            FillRect(im, b.x + RandomRange(rng, 0, b.w - 3), b.y + RandomRange(rng, 0, b.h - 3), 3, 3, {250, 210, 50});
        return;
    }
    if (Has(n, "roof") || Has(n, "tile")) {
        if (Has(n, "ground") || Has(n, "fallen")) {
            // A fallen tile cannot be seen before the state is changed, and then it is drawn like
            // a piece of roof.
            if (!changed)
                return;
        }
        // The tiles are five rows high but the rows are four apart, so each row covers the lower
        // edge of the one above. Every second row is moved by half a tile: y 40 gives a shift of 0
        // and y 44 a shift of 3.
        for (int y = b.y; y < b.y + b.h; y += 4)
            for (int x = b.x + ((y / 4) % 2) * 3; x < b.x + b.w; x += 6)
                Rim(im, {x, y, 6, 5}, {180, 80, 50}, 1);
        if (Has(n, "cracked") && !open)
            Line(im, b.x + 2, b.y + 2, b.x + b.w - 3, b.y + b.h - 3, kInk);
        // A shovel hidden in the roof is handled here, ahead of the loose tools below, and is gone
        // in any state but the normal one.
        if (Has(n, "shovel") && state == PROP_NORMAL) {   // the handle peeps out between the tiles
            Line(im, b.x + b.w / 3, b.y + b.h - 2, b.x + b.w / 2, b.y + 2, {140, 92, 48}, 3);
            FillRect(im, b.x + b.w / 2 - 3, b.y + 1, 7, 3, {120, 124, 134});
        }
        return;
    }
    if (Has(n, "spoon")) {
        Line(im, b.x + 2, b.y + b.h - 3, b.x + b.w - 6, b.y + 4, {200, 205, 215}, 2);
        FillEllipse(im, b.x + b.w - 5, b.y + 4, 3, 2, {200, 205, 215});
        return;
    }
    if (Has(n, "crowbar")) {
        Line(im, b.x + 3, b.y + b.h - 3, b.x + b.w - 4, b.y + 4, {80, 85, 100}, 3);
        Line(im, b.x + b.w - 4, b.y + 4, b.x + b.w - 1, b.y + 8, {80, 85, 100}, 3);
        return;
    }
    if (Has(n, "saw") || Has(n, "nail") || Has(n, "shovel") || Has(n, "hammer")) {
        // The tests from here to the end of the branch are independent, so a name with two of
        // these tools gets both drawn over each other.
        if (Has(n, "saw"))
            FillPolygon(im, {{b.x, b.y + b.h / 3}, {b.x + b.w - 6, b.y + b.h / 3}, {b.x + b.w - 6, b.y + b.h * 2 / 3},
                             {b.x, b.y + b.h * 2 / 3}},
                        {210, 215, 225});
        if (Has(n, "saw"))
            FillRect(im, b.x + b.w - 6, b.y + b.h / 4, 6, b.h / 2, {150, 70, 30});
        if (Has(n, "nail"))
            for (int k = 0; k < 3; ++k)
                FillRect(im, b.x + 2 + k * b.w / 3, b.y + 2, 2, b.h - 4, {160, 160, 170});
        if (Has(n, "hammer")) {
            FillRect(im, b.x + 2, b.y + 2, b.w - 4, 4, {80, 80, 90});
            FillRect(im, Cx(b) - 1, b.y + 5, 2, b.h - 6, kWood);
        }
        if (Has(n, "shovel"))
            FillRect(im, b.x + b.w / 3, b.y + 2, b.w / 3, b.h - 4, kIron);
        return;
    }
    if (Has(n, "ladder")) {
        // The shape of the box decides whether the ladder lies or stands; a square one stands.
        bool lying = b.w > b.h;
        if (lying) {
            FillRect(im, b.x + 2, b.y + b.h / 3, b.w - 4, 3, kWood);
            FillRect(im, b.x + 2, b.y + b.h * 2 / 3, b.w - 4, 3, kWood);
            for (int x = b.x + 6; x < b.x + b.w - 4; x += 8)
                FillRect(im, x, b.y + b.h / 3, 2, b.h / 3 + 3, kWood);
        } else {
            FillRect(im, b.x + 4, b.y, 3, b.h, kWood);
            FillRect(im, b.x + b.w - 7, b.y, 3, b.h, kWood);
            for (int y = b.y + 4; y < b.y + b.h; y += 8)
                FillRect(im, b.x + 4, y, b.w - 8, 2, kWood);
        }
        // Start and step are those of the rungs of a standing ladder, so the rope colour covers
        // exactly these rungs and leaves the side poles visible.
        if (Has(n, "rope"))
            for (int y = b.y + 4; y < b.y + b.h; y += 8)
                FillRect(im, b.x + 4, y, b.w - 8, 2, {210, 190, 130});
        return;
    }
    if (Has(n, "log")) {
        Plank(im, Inset(b, 1, b.h / 4), kWood);
        return;
    }
    if (Has(n, "red x") || Has(n, "x marker")) {
        Line(im, b.x + 2, b.y + 2, b.x + b.w - 3, b.y + b.h - 3, {220, 30, 30}, 3);
        Line(im, b.x + b.w - 3, b.y + 2, b.x + 2, b.y + b.h - 3, {220, 30, 30}, 3);
        return;
    }
    if (Has(n, "quill")) {
        Line(im, b.x + 2, b.y + b.h - 2, b.x + b.w - 3, b.y + 2, {250, 250, 250}, 3);
        return;
    }
    if (Has(n, "paper") || Has(n, "scroll") || Has(n, "sheet")) {
        Rim(im, Inset(b, 2, 2), {240, 235, 210});
        for (int y = b.y + 6; y < b.y + b.h - 4; y += 4)
            FillRect(im, b.x + 5, y, b.w - 10, 1, {150, 140, 120});
        return;
    }
    if (Has(n, "belt")) {
        // Names such as "guard's belt" arrive here because the people test leaves out names with a
        // belt.
        if (state != PROP_NORMAL)
            return;
        FillRect(im, b.x, Cy(b) - 2, b.w, 5, {110, 70, 30});
        FrameRect(im, Cx(b) - 3, Cy(b) - 4, 7, 9, {230, 190, 60});
        return;
    }
    if (Has(n, "lunch")) {
        Oval(im, {b.x, b.y + b.h / 2, b.w, b.h / 2}, {230, 230, 230});
        Oval(im, {b.x + 4, b.y + b.h / 3, b.w / 2, b.h / 3}, {200, 150, 60});
        return;
    }
    if (Has(n, "crystal ball")) {
        FillRect(im, b.x + b.w / 4, b.y + b.h * 3 / 4, b.w / 2, b.h / 4, {120, 80, 40});
        Oval(im, {b.x + 2, b.y, b.w - 4, b.h * 3 / 4}, {170, 200, 250});
        FillEllipse(im, b.x + b.w / 3, b.y + b.h / 4, 2, 2, {255, 255, 255});
        return;
    }
    if (Has(n, "cards")) {
        for (int k = 0; k < 3; ++k)
            Rim(im, {b.x + 2 + k * b.w / 3, b.y + 2, b.w / 3 - 2, b.h - 4}, {250, 240, 220}, 1);
        return;
    }
    if (Has(n, "charms")) {
        for (int k = 0; k < 4; ++k) {
            int x = b.x + 3 + k * (b.w - 6) / 4;
            Line(im, x, b.y, x, b.y + b.h / 2, {200, 180, 120});
            FillEllipse(im, x, b.y + b.h / 2 + 2, 2, 3, k % 2 ? Rgb{230, 190, 40} : Rgb{60, 160, 90});
        }
        return;
    }
    // There are three pictures: with the wand in the normal state, without it when open, and with
    // the wand and a shimmer when changed.
    if (Has(n, "hand")) {
        Oval(im, {b.x + b.w / 3, b.y + b.h / 3, b.w / 3, b.h / 3}, {236, 190, 150});
        if (!open)   // the wand held low in the fingers
            Line(im, Cx(b), Cy(b) + b.h / 10, b.x + b.w - 6, b.y + b.h - 8, {240, 240, 240}, 3);
        if (changed)   // frozen stiff: a frosty shimmer around it
            for (int k = 0; k < 8; ++k)
                FillRect(im, b.x + b.w / 4 + RandomRange(rng, 0, b.w / 2), b.y + b.h / 4 + RandomRange(rng, 0, b.h / 2), 2, 2,
                         {170, 220, 255});
        return;
    }
    if (Has(n, "hat")) {
        FillPolygon(im, {{b.x, b.y + b.h - 1}, {b.x + b.w - 1, b.y + b.h - 1}, {Cx(b) + 3, b.y}}, {40, 50, 140});
        FillRect(im, Cx(b) - 2, Cy(b), 3, 3, {250, 220, 60});
        return;
    }
    if (Has(n, "beetroot")) {
        for (int k = 0; k < 3; ++k) {
            int x = b.x + 6 + k * (b.w - 8) / 3;
            FillEllipse(im, x, b.y + b.h * 2 / 3, 4, 4, {150, 20, 70});
            FillEllipse(im, x, b.y + b.h / 3, 3, 5, {60, 160, 50});
        }
        return;
    }
    if (Has(n, "reeds")) {
        for (int x = b.x + 3; x < b.x + b.w; x += 7) {
            Line(im, x, b.y + b.h, x + 2, b.y + 6, {110, 160, 70}, 2);
            FillEllipse(im, x + 2, b.y + 8, 2, 5, {130, 80, 40});
        }
        return;
    }
    if (Has(n, "platform") || Has(n, "dock")) {
        Planks(im, b.x, b.y + b.h / 3, b.w, b.h / 2, kWood, 5, true, seed);
        for (int x = b.x + 4; x < b.x + b.w; x += 20)
            FillRect(im, x, b.y + b.h / 3, 4, b.h * 2 / 3, Shade(kWood, 70));
        return;
    }
    if (Has(n, "sheath")) {
        FillRect(im, b.x + 1, b.y + b.h / 3, b.w - 2, b.h * 2 / 3, {110, 70, 30});
        // The hilt shows above the sheath unless the state is open, and its colour tells whether
        // the state is changed.
        if (!open)
            FillRect(im, Cx(b) - 1, b.y, 3, b.h / 3 + 1, changed ? Rgb{240, 80, 140} : Rgb{90, 50, 25});
        return;
    }
    if (Has(n, "screw")) {
        FillEllipse(im, Cx(b), Cy(b), b.w / 2 - 1, b.h / 2 - 1, {200, 205, 215});
        Line(im, b.x + 2, Cy(b), b.x + b.w - 3, Cy(b), kInk);
        return;
    }
    // A beam that widens from the middle third at the top to the full width at the bottom. "light"
    // is a common word, so this test stands late, after the windows and the patches of ground.
    if (Has(n, "sunlight") || Has(n, "light")) {
        FillPolygon(im, {{b.x + b.w / 3, b.y}, {b.x + b.w * 2 / 3, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}},
                    {230, 220, 150});
        return;
    }
    // Must come before the general flower test, which also fits this name and would show the
    // flowers in bloom.
    if (Has(n, "his flower")) {   // wilted until he is helped
        for (int k = 0; k < 4; ++k) {
            int x = b.x + 4 + k * (b.w - 8) / 3;
            Line(im, x, b.y + b.h, x + 2, b.y + b.h / 2, {110, 120, 60}, 1);
            FillEllipse(im, x + 4, b.y + b.h / 2 + 3, 2, 2, {140, 100, 60});
        }
        return;
    }
    if (Has(n, "flower")) {
        for (int k = 0; k < 4; ++k) {
            // Four flowers have three gaps between them, hence the division by 3: in a box 38 wide
            // they stand at 4, 14, 24 and 34.
            int x = b.x + 4 + k * (b.w - 8) / 3;
            Line(im, x, b.y + b.h, x, b.y + b.h / 3, kLeaf, 1);
            FillEllipse(im, x, b.y + b.h / 3, 3, 3, open ? Rgb{120, 100, 60} : Rgb{230, 70, 110});
        }
        return;
    }
    if (Has(n, "shield")) {
        FillPolygon(im, {{b.x + 2, b.y + 2}, {b.x + b.w - 3, b.y + 2}, {b.x + b.w - 3, b.y + b.h / 2},
                         {Cx(b), b.y + b.h - 2}, {b.x + 2, b.y + b.h / 2}},
                    {190, 150, 90});
        FillEllipse(im, Cx(b), b.y + b.h / 3, 3, 3, {70, 50, 30});
        return;
    }
    // Without this return a wall or a place not caught by an earlier branch would get the crate
    // below.
    if (Has(n, "wall") || Has(n, "place")) {
        return;   // the setting shows it
    }
    // anything else: a small crate with a mark, so the spot is never blank
    Rim(im, Inset(b, b.w / 6, b.h / 6), {170, 130, 80}, 2);
}

}  // namespace
