// The screen pictures: the story pictures (240x140) and the location
// pictures (240x240) with their overlays. A location is drawn whole from its
// setting and its objects, each inside its tap rectangle; the background
// files are cut from it, and each overlay is cut from the same picture drawn
// with that one object changed, so that composing them lines up.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "content/gen/painted.h"
#include "content/gen/props.h"
#include "content/gen/screen_files.h"
#include "content/hotspots.h"

namespace {

// Turns each entry of kScreenFiles into a bitmap and appends it to the caller's list in table
// order. Story entries are cut from a picture that StoryPicture draws once per screen, location
// entries from a base that RenderObjects builds once per screen out of DrawSetting, the hotspot
// rectangles and the touches. An overlay draws its place again with one object changed, and for a
// keyed one the difference from the base is kept. That works only if two renders of a place agree
// outside the change, so the seeds come from screen numbers, object numbers and positions. Two
// tables matched by file name, kTouches and kSpecial, hold the cases that the general rules do not
// cover.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

bool Has(const std::string& s, const char* word) {
    return s.find(word) != std::string::npos;
}

// Changes only the letters A to Z and leaves other bytes as they are, so the result does not
// depend on the locale. The word tests on names and descriptions are written in lower case and
// rely on this being called first.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// ---------------------------------------------------------------- settings

enum Setting {
    SET_DUNGEON,   // stone walls, straw floor
    SET_TUNNEL,    // earth below, the yard above
    // The horizon is not used for this one, and RenderObjects draws its exits as things rather
    // than as doorways or trodden ground.
    SET_MAP,
    SET_CASTLE_OUT,
    SET_RIVER,
    SET_QUARRY,
    SET_TAVERN,    // wooden walls and floor
    SET_MANOR_OUT,
    SET_MARBLE,
    SET_DUSK,      // cemetery
    SET_TOWN,
    SET_FARM,
    SET_CAVE,
    SET_PURPLE_ROOM,
    SET_POND,
    SET_WOODS,
    SET_BLUE_ROOM,
    SET_GARDEN,
    SET_SHED,
    SET_PALACE_OUT,
};

// One row per location; `screen` is the key that LookOf searches for.
struct LocationLook {
    int screen;
    Setting setting;
    int horizon;   // where the back wall meets the floor, or the sky the ground
};

// The first row doubles as the answer for a screen that is not listed, so moving another row to
// the front changes that fallback. The two map rows have 0 because a map has no horizon.
const LocationLook kLooks[] = {
    {10, SET_DUNGEON, 150},    {11, SET_TUNNEL, 140},   {12, SET_MAP, 0},          {13, SET_DUNGEON, 140},
    {14, SET_DUNGEON, 150},    {15, SET_DUNGEON, 150},  {16, SET_CASTLE_OUT, 150}, {17, SET_MAP, 0},
    {18, SET_RIVER, 70},       {19, SET_QUARRY, 60},    {20, SET_QUARRY, 70},      {21, SET_TAVERN, 120},
    {22, SET_MANOR_OUT, 130},  {23, SET_TAVERN, 130},   {24, SET_TAVERN, 130},     {25, SET_MARBLE, 140},
    {26, SET_MANOR_OUT, 150},  {27, SET_DUSK, 110},     {28, SET_DUSK, 120},       {29, SET_TOWN, 130},
    {30, SET_TOWN, 140},       {31, SET_FARM, 60},      {32, SET_QUARRY, 90},      {33, SET_CAVE, 150},
    {34, SET_PURPLE_ROOM, 150}, {35, SET_POND, 50},     {36, SET_WOODS, 130},      {37, SET_WOODS, 140},
    {38, SET_BLUE_ROOM, 150},  {39, SET_GARDEN, 40},    {40, SET_SHED, 140},       {41, SET_PALACE_OUT, 120},
    {42, SET_MARBLE, 120},
};

// An unknown screen does not fail: it gets the first row, a dungeon with its horizon at 150. The
// reference points into the constant table, so it stays valid.
const LocationLook& LookOf(int screen) {
    for (const LocationLook& l : kLooks)
        if (l.screen == screen)
            return l;
    return kLooks[0];
}

// Paints wall, then floor, then the seam between them. `texture` 0 is stone, 1 is planks, and
// other values give a smooth wall with pillars. The layout is fixed at 240 by 240; a story picture
// is only 140 rows high, so it shows just the upper part of the floor's gradient.
void Interior(Image& im, int horizon, Rgb wall, Rgb floor, int texture, uint32_t seed) {
    switch (texture) {
    case 0: Stones(im, 0, 0, 240, horizon, wall, Shade(wall, 55), 14, seed); break;
    case 1: Planks(im, 0, 0, 240, horizon, wall, 12, true, seed); break;
    default:
        // The smooth wall gets five lighter pillars, 10 wide, at x = 20, 70, 120, 170 and 220.
        VerticalGradient(im, 0, 0, 240, horizon, Mix(wall, kWhite, 1, 3), wall);
        for (int x = 20; x < 240; x += 50)
            FillRect(im, x, 0, 10, horizon, Mix(wall, kWhite, 1, 2));
        break;
    }
    VerticalGradient(im, 0, horizon, 240, 240 - horizon, Shade(floor, 80), floor);
    // Only the smooth wall gets a tiled floor; the other two get a grainy one. This tests for
    // exactly 2, while the wall above takes any value other than 0 and 1.
    if (texture == 2) {
        for (int y = horizon + 8; y < 240; y += 16)
            FillRect(im, 0, y, 240, 1, Shade(floor, 85));
        // The joints run towards the middle to suggest depth: each has a third of its bottom
        // distance from x = 120 at the horizon. The one ending at x = 0 starts at 80, and the one
        // ending at 216 starts at 152.
        for (int x = 0; x < 240; x += 24)
            Line(im, 120 + (x - 120) / 3, horizon, x, 240, Shade(floor, 85));
    } else {
        Noise(im, 0, horizon, 240, 240 - horizon, 9, seed + 3);
    }
    // Drawn last, so that the dark strip lies over the first two rows of the floor and hides the
    // edge where both textures meet.
    FillRect(im, 0, horizon, 240, 2, Shade(wall, 45));
}

// Covers the canvas with the scenery alone, so it has to run before any object is drawn. The
// outcome depends on nothing but the screen number, which lets LocationAfter ask for the same
// scenery twice.
void DrawSetting(Image& im, int screen) {
    const LocationLook& look = LookOf(screen);
    // Neighbouring screens lie 97 apart, so the small offsets used below (seed + 1 to seed + 3) do
    // not run into the next screen's seed: screen 10 has 970 and screen 11 has 1067.
    uint32_t seed = static_cast<uint32_t>(screen) * 97u;
    int h = look.horizon;
    switch (look.setting) {
    case SET_DUNGEON: Interior(im, h, {110, 104, 98}, {120, 100, 60}, 0, seed); break;
    // Painted at fixed heights, not from the horizon in the table: yard and wall come first, then
    // the earth covers everything from row 157 down, and the hollow is drawn into the earth.
    case SET_TUNNEL:
        Landscape(im, 60, {110, 150, 220}, {190, 210, 240}, {150, 130, 90}, seed);
        Stones(im, 0, 40, 240, 25, {140, 136, 130}, {80, 78, 74}, 10, seed);
        FillRect(im, 0, 157, 240, 83, {90, 65, 40});
        Noise(im, 0, 157, 240, 83, 12, seed + 1);
        FillEllipse(im, 120, 215, 110, 22, {50, 35, 22});
        break;
    case SET_MAP: {
        FillRect(im, 0, 0, 240, 240, {230, 215, 170});
        Noise(im, 0, 0, 240, 240, 6, seed);
        FillEllipse(im, 60, 80, 70, 50, {170, 200, 130});
        FillEllipse(im, 170, 160, 80, 60, {160, 195, 120});
        FillEllipse(im, 200, 50, 50, 30, {150, 185, 120});
        // a river winding through
        for (int y = 0; y < 240; ++y) {
            // A zigzag that repeats every 48 rows and moves 3 pixels sideways every 4 rows. Row 0
            // gives x = 101, row 20 gives 116, row 24 turns at 119, and from there it goes back to
            // 104 at row 44 and 101 at row 48.
            int x = 110 + ((y / 4) % 12 < 6 ? (y / 4) % 6 : 6 - (y / 4) % 6) * 3 - 9;
            FillRect(im, x, y, 6, 1, {90, 150, 220});
        }
        FrameRect(im, 0, 0, 240, 240, {120, 80, 40});
        FrameRect(im, 2, 2, 236, 236, {120, 80, 40});
        // the roads between the places
        const LocationHotspots* spots = FindLocationHotspots(screen);
        // Each place is joined to the next one in the hotspot table, centre to centre, so the
        // order of that table sets the course of the roads. One place or none gives no road. The
        // roads belong to the setting, so the places drawn later cover their ends.
        if (spots)
            for (int k = 1; k < spots->count; ++k) {
                const HotspotRect& a = spots->rects[k - 1];
                const HotspotRect& b = spots->rects[k];
                Line(im, a.x + a.width / 2, a.y + a.height / 2, b.x + b.width / 2, b.y + b.height / 2,
                     {170, 130, 80}, 2);
            }
        break;
    }
    case SET_CASTLE_OUT:
        Landscape(im, h, {100, 140, 220}, {190, 210, 240}, {90, 140, 60}, seed);
        Stones(im, 40, 20, 200, h - 20, {150, 146, 140}, {100, 96, 92}, 12, seed);
        // The battlements: blocks 10 wide every 16 pixels leave gaps of 6, and they stand on the
        // wall's top edge at row 20.
        for (int x = 40; x < 240; x += 16)
            FillRect(im, x, 12, 10, 8, {150, 146, 140});
        break;
    case SET_RIVER:
        Landscape(im, h, {110, 160, 230}, {200, 220, 245}, {90, 150, 60}, seed);
        // Leaves 20 rows of grass between the horizon and the water; with the horizon at 70 the
        // water starts at row 90.
        FillRect(im, 0, h + 20, 240, 240 - h - 20, {60, 120, 200});
        for (int y = h + 26; y < 240; y += 9)
            for (int x = (y * 7) % 30; x < 240; x += 30)
                FillRect(im, x, y, 12, 1, {140, 190, 240});
        break;
    case SET_QUARRY:
        Landscape(im, h, {120, 170, 230}, {220, 220, 230}, {180, 160, 120}, seed);
        Noise(im, 0, h, 240, 240 - h, 14, seed + 2);
        break;
    case SET_TAVERN: Interior(im, h, {150, 100, 55}, {120, 80, 45}, 1, seed); break;
    case SET_MANOR_OUT: Landscape(im, h, {100, 150, 230}, {200, 220, 245}, {80, 150, 60}, seed); break;
    case SET_MARBLE: Interior(im, h, {220, 210, 200}, {200, 190, 185}, 2, seed); break;
    case SET_DUSK: Landscape(im, h, {60, 50, 110}, {230, 140, 110}, {60, 100, 60}, seed); break;
    case SET_TOWN:
        Landscape(im, h, {110, 160, 230}, {210, 225, 245}, {170, 160, 140}, seed);
        // Six houses, one every 40 pixels, with their feet on the horizon. Adding x to the seed
        // gives each house its own variation, still the same on every render. The paving follows
        // and starts exactly where they end.
        for (int x = 0; x < 240; x += 40)
            House(im, {x + 2, h - 60, 36, 60}, {220, 200, 170}, {170, 70, 50}, seed + static_cast<uint32_t>(x));
        Stones(im, 0, h, 240, 240 - h, {170, 160, 140}, {120, 110, 100}, 12, seed);
        break;
    case SET_FARM: Landscape(im, h, {110, 170, 240}, {210, 230, 250}, {110, 160, 60}, seed); break;
    case SET_CAVE:
        FillRect(im, 0, 0, 240, 240, {60, 50, 45});
        Stones(im, 0, 0, 240, h, {90, 78, 68}, {40, 34, 30}, 20, seed);
        VerticalGradient(im, 0, h, 240, 240 - h, {80, 70, 60}, {110, 95, 80});
        Noise(im, 0, h, 240, 240 - h, 10, seed);
        break;
    case SET_PURPLE_ROOM: Interior(im, h, {90, 50, 110}, {110, 70, 60}, 1, seed); break;
    case SET_POND:
        Landscape(im, h, {110, 170, 230}, {210, 230, 245}, {80, 140, 60}, seed);
        FillEllipse(im, 120, 150, 150, 85, {50, 110, 180});
        // The ripples have to follow the water they lie on. Their start wanders between x = 60 and
        // 159 with y: row 90 gives 130, row 100 gives 60.
        for (int y = 90; y < 230; y += 10)
            FillRect(im, 60 + (y * 13) % 100, y, 20, 1, {130, 180, 230});
        break;
    case SET_WOODS:
        VerticalGradient(im, 0, 0, 240, h, {30, 70, 40}, {70, 120, 60});
        for (int x = 5; x < 240; x += 27)
            FillRect(im, x, 0, 8, h, {70, 50, 30});
        VerticalGradient(im, 0, h, 240, 240 - h, {80, 110, 50}, {100, 80, 45});
        // Unlike in the other settings the grain goes over the whole picture, trunks included, so
        // it must come after both gradients and the trunks.
        Noise(im, 0, 0, 240, 240, 9, seed);
        break;
    case SET_BLUE_ROOM: Interior(im, h, {50, 60, 120}, {90, 70, 60}, 0, seed); break;
    case SET_GARDEN:
        Landscape(im, h, {110, 170, 240}, {210, 230, 250}, {90, 160, 70}, seed);
        break;
    case SET_SHED: Interior(im, h, {120, 90, 60}, {100, 80, 60}, 1, seed); break;
    case SET_PALACE_OUT:
        Landscape(im, h, {100, 150, 230}, {210, 225, 250}, {200, 190, 160}, seed);
        Stones(im, 0, h, 240, 240 - h, {200, 190, 160}, {150, 140, 120}, 14, seed);
        break;
    }
}

// ---------------------------------------------------------------- locations

// Where an exit leads away: a dark doorway indoors, a trodden patch outside.
void ExitGround(Image& im, int screen, const HotspotRect& r) {
    // Reads the same row as DrawSetting, so a screen missing from the table is treated as a
    // dungeon here too.
    Setting s = LookOf(screen).setting;
    // The tunnel is left out on purpose of this test: it has no floor for a mat, and the second
    // branch below picks it up by name.
    bool indoors = s == SET_DUNGEON || s == SET_TAVERN || s == SET_MARBLE || s == SET_PURPLE_ROOM ||
                   s == SET_BLUE_ROOM || s == SET_SHED || s == SET_CAVE;
    // The middle of the rectangle decides between floor and wall. With the horizon at 150, an exit
    // at y = 160 and 40 high has its middle at 180 and gets a mat; one at y = 60 has it at 80 and
    // gets a doorway.
    if (indoors && r.y + r.height / 2 >= LookOf(screen).horizon) {
        // on the floor: a worn mat by the way out
        FillRoundRect(im, r.x + 1, r.y + r.height / 4, r.width - 2, r.height * 3 / 4, 3, {110, 40, 40});
        FillRoundRect(im, r.x + 3, r.y + r.height / 4 + 2, r.width - 6, r.height * 3 / 4 - 4, 2, {160, 70, 50});
        // The fringe: single pixels along the bottom row, every third one.
        for (int x = r.x + 2; x < r.x + r.width - 2; x += 3)
            FillRect(im, x, r.y + r.height - 1, 1, 1, {200, 180, 120});
        return;
    }
    // What remains indoors lies on the wall. The corner radius is a third of the shorter side, and
    // the dark opening is inset 2 pixels further at the sides and top but reaches the bottom edge,
    // so no sill shows.
    if (indoors || s == SET_TUNNEL) {
        FillRoundRect(im, r.x + 1, r.y, r.width - 2, r.height, std::min(r.width, r.height) / 3, {45, 32, 24});
        FillRoundRect(im, r.x + 3, r.y + 2, r.width - 6, r.height - 2, std::min(r.width, r.height) / 3, {18, 12, 10});
        return;
    }
    // Takes its colour from what is already painted at the bottom middle, so this must run after
    // DrawSetting. A bigger object drawn there earlier lends its colour instead of the ground's.
    Rgb ground = GetPixel(im, r.x + r.width / 2, r.y + r.height - 1);
    FillEllipseRect(im, r.x, r.y + r.height / 4, r.width, r.height * 3 / 4, Mix(ground, {230, 210, 160}, 1, 2));
    // The seed comes from the position, which gives patches different grain and yet the same grain
    // on each render.
    Noise(im, r.x, r.y + r.height / 4, r.width, r.height * 3 / 4, 6, static_cast<uint32_t>(r.x * 13 + r.y));
}

// `index` counts from 1 here, as RenderObjects passes it. A pair without an entry gives an empty
// string, not null, so callers can build a std::string from the result directly.
const char* ObjectName(int screen, int index) {
    for (int i = 0; i < kHotspotNameCount; ++i)
        if (kHotspotNames[i].screen == screen && kHotspotNames[i].index == index)
            return kHotspotNames[i].name;
    return "";
}

// Expects a name in lower case. `rfind(word, 0) == 0` tests whether the name starts with the word,
// so "exit to the yard" counts and "the exit" does not; "tunnel exit" has to match in full.
bool IsExit(const std::string& name) {
    return name.rfind("exit", 0) == 0 || name.rfind("way", 0) == 0 || name.rfind("tunnel back", 0) == 0 ||
           name == "tunnel exit";
}

// Lies outside PropState, whose values are 0 to 2, so it can share the override map with them. It
// has to be tested for before a state is cast to PropState.
constexpr int kOmit = -1;

// Small changes that an overlay shows and no object state covers: drawn in
// the overlay's rectangle, `before` on every other picture of the place and
// `after` on the picture the overlay is cut from.
using TouchDraw = void (*)(Image& im, Box r);

// `file` must equal a name in kScreenFiles exactly, otherwise the touch is not drawn. Neither
// function may be null, because RenderObjects calls whichever applies without a test.
struct Touch {
    const char* file;
    TouchDraw before;
    TouchDraw after;
};

// Stands for the side of a touch that adds nothing: as `before` for something that appears with
// its overlay, as `after` for something that goes away.
void Nothing(Image&, Box) {}

void Dynamite(Image& im, Box r, bool wet) {
    for (int k = 0; k < 3; ++k) {
        // The sticks scale with the rectangle, and std::max keeps them visible in a small one: at
        // a width of 12, 12 / 8 would leave 1 pixel, and 2 is used.
        int x = r.x + r.w / 4 + k * (r.w / 6);
        FillRect(im, x, r.y + r.h / 4, std::max(2, r.w / 8), r.h / 2, {200, 40, 40});
        FrameRect(im, x, r.y + r.h / 4, std::max(2, r.w / 8), r.h / 2, {90, 20, 20});
    }
    Line(im, r.x + r.w / 2, r.y + r.h / 4, r.x + r.w / 2 + 4, r.y + 1, {220, 210, 180});
    if (wet)
        for (int k = 0; k < 4; ++k)
            FillRect(im, r.x + 3 + k * r.w / 4, r.y + r.h * 3 / 4 + (k % 2), 2, 2, {90, 160, 240});
}

void Shards(Image& im, Box r) {
    for (int k = 0; k < 6; ++k) {
        // Spaced evenly over the width less a margin of 3 on each side, and stepped by 0, 2 or 4
        // rows so that they look scattered.
        int x = r.x + 3 + k * (r.w - 6) / 6, y = r.y + r.h / 2 + (k % 3) * 2;
        FillPolygon(im, {{x, y}, {x + 4, y - 2}, {x + 2, y + 3}}, {200, 230, 250});
    }
}

void Soil(Image& im, Box r) {
    // The light mound has to come first; the dark hollow lies inside it and would be covered the
    // other way round.
    FillEllipseRect(im, r.x + 1, r.y + r.h / 3, r.w - 2, r.h * 2 / 3 - 1, {90, 60, 35});
    FillEllipseRect(im, r.x + r.w / 4, r.y + r.h / 2, r.w / 2, r.h / 3, {50, 32, 20});
}

// Drawn in this order over the finished objects, so where two rectangles overlap the later entry
// lies on top. Entries are independent of each other: only the one whose overlay is being made
// switches to `after`.
const Touch kTouches[] = {
    {"Screen13item4.bmp",   // the knife stuck in him, then only the wound
     [](Image& im, Box r) {
         FillRect(im, r.x + 1, r.y + r.h / 2 - 1, r.w / 2, 3, {90, 50, 25});
         Line(im, r.x + r.w / 2, r.y + r.h / 2, r.x + r.w - 1, r.y + 2, {210, 215, 225}, 2);
     },
     [](Image& im, Box r) { FillEllipse(im, r.x + r.w / 3, r.y + r.h / 2, 1, 1, {170, 20, 20}); }},
    {"Screen14item6.bmp", Nothing,
     [](Image& im, Box r) {   // the whip hanging from the ring
         Line(im, r.x + r.w / 2, r.y + 8, r.x + r.w / 2 + 2, r.y + r.h - 10, {100, 60, 30}, 2);
         FillRect(im, r.x + r.w / 2 - 1, r.y + r.h - 12, 4, 10, {70, 40, 20});
     }},
    {"Screen18item5.bmp", Nothing, Nothing},
    {"Screen19item4.bmp", Nothing, [](Image& im, Box r) { Soil(im, r); }},
    {"Screen21item5.bmp",   // the plate: chicken, then fish
     [](Image& im, Box r) {
         FillEllipseRect(im, r.x, r.y + r.h / 3, r.w, r.h * 2 / 3, {235, 235, 235});
         FillEllipseRect(im, r.x + r.w / 4, r.y + r.h / 4, r.w / 2, r.h / 2, {190, 110, 40});
     },
     [](Image& im, Box r) {
         // The plate is painted again because `after` replaces `before` instead of being drawn
         // over it; without this the fish would lie on the bare table.
         FillEllipseRect(im, r.x, r.y + r.h / 3, r.w, r.h * 2 / 3, {235, 235, 235});
         FillEllipseRect(im, r.x + r.w / 5, r.y + r.h / 3, r.w / 2, r.h / 3, {120, 160, 190});
         FillPolygon(im, {{r.x + r.w * 7 / 10, r.y + r.h / 2}, {r.x + r.w - 3, r.y + r.h / 3}, {r.x + r.w - 3, r.y + r.h * 2 / 3}},
                     {120, 160, 190});
     }},
    {"Screen22item7a.bmp", Nothing,
     [](Image& im, Box r) {   // the tiles slipping
         // Three tiles, each 5 pixels further right and 3 further down than the last, so that they
         // overlap like a sliding row.
         for (int k = 0; k < 3; ++k)
             FillPolygon(im, {{r.x + k * 5, r.y + 4 + k * 3}, {r.x + 6 + k * 5, r.y + 2 + k * 3}, {r.x + 7 + k * 5, r.y + 7 + k * 3},
                              {r.x + 1 + k * 5, r.y + 9 + k * 3}},
                         {190, 80, 50});
         Line(im, r.x + 1, r.y + 1, r.x + r.w - 2, r.y + r.h - 2, {30, 20, 15});
     }},
    {"Screen22item9.bmp", Nothing,
     [](Image& im, Box r) {
         FillPolygon(im, {{r.x + 2, r.y + r.h / 2}, {r.x + r.w - 3, r.y + r.h / 3}, {r.x + r.w - 2, r.y + r.h - 3}, {r.x + 3, r.y + r.h - 2}},
                     {190, 80, 50});
     }},
    {"Screen24item3a.bmp", Nothing,
     [](Image& im, Box r) {   // the tile lying on the sheet
         FillRect(im, r.x + r.w / 4, r.y + 3, r.w / 2, r.h - 6, {190, 80, 50});
         FrameRect(im, r.x + r.w / 4, r.y + 3, r.w / 2, r.h - 6, {120, 50, 30});
     }},
    {"Screen24item3b.bmp", Nothing,
     [](Image& im, Box r) { FrameRect(im, r.x + r.w / 4, r.y + 3, r.w / 2, r.h - 6, {20, 20, 60}); }},
    {"Screen26item2.bmp", Nothing,
     [](Image& im, Box r) {   // the belt round the praying priest
         FillRect(im, r.x + 2, r.y + r.h / 2 - 2, r.w - 4, 5, {110, 70, 30});
         FrameRect(im, r.x + r.w / 2 - 3, r.y + r.h / 2 - 4, 7, 9, {230, 190, 60});
     }},
    {"Screen26item3.bmp", Nothing,
     [](Image& im, Box r) {
         FillPolygon(im, {{r.x + 2, r.y + r.h / 3}, {r.x + r.w - 2, r.y + r.h / 4}, {r.x + r.w - 4, r.y + r.h - 2}, {r.x + 4, r.y + r.h - 3}},
                     {235, 235, 250});
     }},
    {"Screen28item2b.bmp", Nothing,
     [](Image& im, Box r) {   // a stalk cut short
         FillRect(im, r.x + r.w / 2, r.y + r.h * 2 / 3, 1, r.h / 3, {50, 130, 50});
         FillRect(im, r.x + r.w / 2 - 2, r.y + r.h * 2 / 3, 5, 1, {40, 100, 40});
     }},
    {"Screen28item2a.bmp",   // the insects at the roots, then gone
     [](Image& im, Box r) {
         // The remainders scatter the insects without a random source and keep them in the bottom
         // rows of the rectangle. At a width of 20 the offsets are 0, 11, 6, 1, 12, 7 and 2. The
         // rectangle must be wider than 4, since r.w - 4 is the divisor.
         for (int k = 0; k < 7; ++k)
             FillRect(im, r.x + 2 + (k * 11) % (r.w - 4), r.y + r.h - 3 - (k * 5) % 8, 2, 1, {20, 20, 20});
     },
     Nothing},
    {"Screen28item7t.bmp", Nothing,
     [](Image& im, Box r) { FillPolygon(im, {{r.x, r.y + r.h - 1}, {r.x + r.w - 1, r.y + r.h - 1}, {r.x + r.w / 2, r.y}}, {150, 145, 140}); }},
    {"Screen28item7s.bmp", Nothing, [](Image& im, Box r) { FillEllipseRect(im, r.x, r.y, r.w, r.h, {160, 155, 150}); }},
    {"Screen29item10a.bmp", Nothing, [](Image& im, Box r) { Soil(im, r); }},
    {"Screen29item10b.bmp", Nothing,
     [](Image& im, Box r) {   // the flowers in bloom again
         for (int k = 0; k < 4; ++k) {
             // Spreads four stalks from 5 pixels inside the left edge to 5 inside the right one: a
             // width of 40 gives offsets 5, 15, 25 and 35.
             int x = r.x + 5 + k * (r.w - 10) / 3;
             Line(im, x, r.y + r.h - 1, x, r.y + r.h / 3, {50, 150, 50}, 2);
             FillEllipse(im, x, r.y + r.h / 3, 4, 4, k % 2 ? Rgb{240, 200, 40} : Rgb{230, 70, 110});
         }
     }},
    {"Screen29item8.bmp", Nothing, [](Image& im, Box r) { Shards(im, r); }},
    {"Screen31item4.bmp",   // flies buzzing round the cow, then gone
     [](Image& im, Box r) {
         for (int k = 0; k < 6; ++k)
             FillRect(im, r.x + 3 + (k * 13) % (r.w - 6), r.y + 3 + (k * 7) % (r.h - 6), 2, 1, {20, 20, 20});
     },
     Nothing},
    {"Screen32item5a.bmp", Nothing, [](Image& im, Box r) { Dynamite(im, r, false); }},
    {"Screen32item6b.bmp", Nothing,
     [](Image& im, Box r) {   // the bucket let down on the rope
         // The rope stops 6 rows above the bottom, exactly where the 6 rows of the bucket begin.
         FillRect(im, r.x + r.w / 2, r.y, 1, r.h - 6, {210, 190, 130});
         FillRect(im, r.x, r.y + r.h - 6, r.w, 6, {170, 170, 180});
     }},
    {"Screen32item7a.bmp", Nothing, [](Image& im, Box r) { Dynamite(im, r, true); }},
    {"Screen32item7b.bmp", Nothing,
     [](Image& im, Box r) {
         Dynamite(im, r, false);
         FillRect(im, r.x + r.w / 6, r.y + 2, r.w * 2 / 3, r.h - 4, {90, 150, 240});
         FrameRect(im, r.x + r.w / 6, r.y + 2, r.w * 2 / 3, r.h - 4, {40, 80, 200});
         FillRect(im, r.x + r.w / 4, r.y + 4, 3, 2, {220, 240, 255});
     }},
    {"Screen33item3.bmp", Nothing, [](Image& im, Box r) { FillEllipseRect(im, r.x + 2, r.y + 2, r.w - 4, r.h - 4, {150, 145, 140}); }},
    {"Screen34item6a.bmp", Nothing,
     [](Image& im, Box r) {   // bites out of the box: the saw shows
         for (int k = 0; k < 5; ++k)
             FillEllipse(im, r.x + 6 + k * (r.w - 12) / 4, r.y + r.h / 2, 5, 6, {30, 20, 25});
         // The blade goes over the holes after they are all drawn; drawn earlier it would be
         // hidden by them.
         Line(im, r.x + 2, r.y + r.h / 2, r.x + r.w - 3, r.y + r.h / 2, {210, 215, 225}, 3);
     }},
    {"Screen35item3.bmp", Nothing,
     [](Image& im, Box r) {   // the sticks tied together lying over the stones
         for (int k = 0; k < 4; ++k)
             FillRect(im, r.x + 4, r.y + r.h / 4 + k * (r.h / 6), r.w - 8, 3, {140, 92, 48});
         // The two cords cross the four sticks, so they come after them.
         FillRect(im, r.x + r.w / 4, r.y + r.h / 5, 2, r.h * 3 / 4, {220, 200, 130});
         FillRect(im, r.x + r.w * 3 / 4, r.y + r.h / 5, 2, r.h * 3 / 4, {220, 200, 130});
     }},
    {"Screen35item4.bmp", Nothing,
     [](Image& im, Box r) {   // swaying in a trance, spirals for eyes
         for (int k = 0; k < 3; ++k)
             Ellipse(im, r.x + r.w / 2, r.y + r.h / 4, 3 + k * 4, 2 + k * 3, {250, 240, 120});
     }},
    {"Screen35item8a.bmp", Nothing,
     [](Image& im, Box r) {
         FillRect(im, r.x + 1, r.y + r.h / 3, r.w - 2, r.h * 2 / 3 - 1, {140, 140, 150});
         FillRect(im, r.x + 3, r.y + r.h / 3 + 2, r.w - 6, r.h * 2 / 3 - 5, {40, 34, 30});
         FillEllipse(im, r.x + r.w / 2, r.y + r.h * 2 / 3, r.w / 5, r.h / 5, {190, 100, 40});
     }},
    {"Screen38item5a.bmp", Nothing, Nothing},
    {"Screen39item3.bmp", Nothing, [](Image& im, Box r) { Soil(im, r); }},
    {"Screen39item5.bmp", Nothing, [](Image& im, Box r) { Soil(im, r); }},
    {"Screen39item6b.bmp", Nothing,
     [](Image& im, Box r) { FillRect(im, r.x + r.w / 2 - 2, r.y + 1, 4, r.h - 2, {30, 25, 20}); }},
    {"Screen40item2.bmp", Nothing,
     [](Image& im, Box r) {   // a pot of carrots in the sunbeam
         FillPolygon(im, {{r.x + 2, r.y + r.h / 2}, {r.x + r.w - 3, r.y + r.h / 2}, {r.x + r.w - 6, r.y + r.h - 1}, {r.x + 5, r.y + r.h - 1}},
                     {200, 110, 60});
         for (int k = 0; k < 2; ++k) {
             int x = r.x + r.w / 3 + k * r.w / 3;
             // Each carrot points upwards out of the pot from its rim at half height, and the
             // leaves are drawn after it so that they cover its tip.
             FillPolygon(im, {{x - 3, r.y + r.h / 2}, {x + 3, r.y + r.h / 2}, {x, r.y + r.h / 4}}, {240, 130, 20});
             FillRect(im, x - 1, r.y + 2, 2, r.h / 4, {60, 170, 40});
         }
     }},
    {"Screen41item4.bmp", Nothing,
     [](Image& im, Box r) {   // the shield set into the gap
         FillPolygon(im, {{r.x + 3, r.y + 4}, {r.x + r.w - 4, r.y + 4}, {r.x + r.w - 4, r.y + r.h / 2}, {r.x + r.w / 2, r.y + r.h - 4},
                          {r.x + 3, r.y + r.h / 2}},
                     {190, 150, 90});
         FillEllipse(im, r.x + r.w / 2, r.y + r.h / 3, 3, 3, {40, 100, 255});
     }},
    {"Screen41item6.bmp", Nothing,
     [](Image& im, Box r) {   // red juice dripping off the seller's head
         FillEllipse(im, r.x + r.w / 2, r.y + r.h / 3, r.w / 3, r.h / 4, {170, 20, 60});
         for (int k = 0; k < 3; ++k)
             FillRect(im, r.x + r.w / 3 + k * 5, r.y + r.h / 3, 2, r.h / 2, {170, 20, 60});
     }},
    {"Screen41item9.bmp", Nothing,
     [](Image& im, Box r) {
         FillEllipse(im, r.x + r.w / 2, r.y + r.h / 2, r.w / 3, r.h / 4, {170, 20, 60});
         for (int k = 0; k < 3; ++k)
             FillRect(im, r.x + r.w / 4 + k * 5, r.y + r.h / 2, 2, r.h / 3 + k * 2, {170, 20, 60});
     }},
};

// Declared ahead of its definition because RenderObjects places the touches with it.
Box FileRect(const ScreenFile& f);

// The whole picture with the given objects overridden (state or kOmit);
// `overlay` names the overlay the picture is drawn for (or is null).
Image RenderObjects(int screen, const std::map<int, int>& overrides, const char* overlay = nullptr) {
    Image im = MakeImage(240, 240, kBlack);
    DrawSetting(im, screen);
    const LocationHotspots* spots = FindLocationHotspots(screen);
    // A screen without hotspots is its setting alone; the touches are skipped as well.
    if (!spots)
        return im;
    // Holds object numbers, which count from 1, while `rects` counts from 0; hence the `- 1`
    // wherever a rectangle is looked up.
    std::vector<int> order;
    for (int k = 1; k <= spots->count; ++k)
        order.push_back(k);
    // big things first (walls, trees, the hall), small ones over them
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const HotspotRect& ra = spots->rects[a - 1];
        const HotspotRect& rb = spots->rects[b - 1];
        // Compares areas, largest first. The sort is stable, so objects of equal area keep their
        // table order and overlap the same way in the base and in the changed picture.
        return ra.width * ra.height > rb.width * rb.height;
    });
    bool isMap = LookOf(screen).setting == SET_MAP;
    for (int k : order) {
        // In lower case because IsExit and the word tests below compare with lower-case words.
        std::string name = Lower(ObjectName(screen, k));
        const HotspotRect& r = spots->rects[k - 1];
        // Rectangles without an area have nothing to draw into, and the X marker is left out
        // because LocationFile makes it as a picture of its own.
        if (r.width <= 0 || r.height <= 0 || Has(name, "placed x marker"))
            continue;
        auto it = overrides.find(k);
        int state = it == overrides.end() ? PROP_NORMAL : it->second;
        // Has to come before the exits and before the cast below: kOmit removes an exit too, and
        // it is not a PropState.
        if (state == kOmit)
            continue;
        // Apart from kOmit, an override has no effect on an exit: one with a door or gate, or on a
        // map, is drawn open whatever its state.
        if (IsExit(name)) {
            if (isMap || Has(name, "gate") || Has(name, "door"))
                DrawProp(im, {r.x, r.y, r.width, r.height}, name, PROP_OPEN, static_cast<uint32_t>(screen * 31 + k));
            else if (name.rfind("exit", 0) == 0 || name.rfind("tunnel back", 0) == 0)
                ExitGround(im, screen, r);   // the ways that open later show up with their overlays
            continue;
        }
        // The seed depends on the screen and the object, not on its state or on the drawing order,
        // so an object that was not overridden looks the same in both pictures that LocationAfter
        // compares.
        DrawProp(im, {r.x, r.y, r.width, r.height}, name, static_cast<PropState>(state),
                 static_cast<uint32_t>(screen * 31 + k));
        if (isMap) {
            // a label stone under each place
            std::string label = name.substr(0, std::min<size_t>(name.size(), static_cast<size_t>(r.width / 6)));
            (void)label;
        }
    }
    // Runs after all objects, so that none of them covers a touch, and regardless of overrides: a
    // touch is drawn even if its object was omitted.
    for (const Touch& t : kTouches)
        for (int i = 0; i < kScreenFileCount; ++i)
            if (kScreenFiles[i].screen == screen && std::strcmp(kScreenFiles[i].name, t.file) == 0) {
                // With no overlay name, as for the background, `before` is drawn for all touches
                // of the screen. Otherwise exactly the overlay's own touch shows its `after`.
                bool mine = overlay && std::strcmp(overlay, t.file) == 0;
                (mine ? t.after : t.before)(im, FileRect(kScreenFiles[i]));
            }
    return im;
}

// How an overlay changes its object, from what it shows.
int ChangeKind(const ScreenFile& f) {
    struct Special {
        const char* file;
        int state;
    };
    // Exceptions by file name, looked up before the description is read. PROP_NORMAL can only come
    // from here; the word lists below do not yield it.
    static const Special kSpecial[] = {
        {"Screen22item6a.bmp", PROP_CHANGED},   // the bars melted away, the door still there
        {"Screen22item6b.bmp", PROP_OPEN},      // the doorway
        {"Screen14item2.bmp", PROP_NORMAL},     // the door shut (it is drawn open on the background)
        {"Screen10item13.bmp", PROP_NORMAL},    // the ladder appears against the wall
        {"Screen24item8.bmp", PROP_CHANGED},    // the pile of books appears
        {"Screen22item9.bmp", PROP_CHANGED},    // a tile on the ground
        {"Screen16item3.bmp", PROP_CHANGED},    // the net tied on
        {"Screen39item6a.bmp", PROP_NORMAL},    // the sword appears in the rock
        {"Screen28item2a.bmp", PROP_OPEN},      // the insects go, the flowers stay
        {"Screen18item5.bmp", PROP_OPEN},       // the fisherman puts his rod down
    };
    for (const Special& s : kSpecial)
        if (std::strcmp(s.file, f.name) == 0)
            return s.state;
    std::string d = Lower(f.depicts);
    // Cuts off the closing remark about another object, so that its words do not decide the state:
    // "door open (over #3)" becomes "door open". If neither remark is present, find gives npos and
    // the whole text stays.
    d = d.substr(0, d.find(" (over #") == std::string::npos ? d.find(" (belongs") : d.find(" (over #"));
    // Searched before the opening words, so a description with words from both lists, such as
    // "broken bars gone", omits the object. These are substring tests: "taken" is also found
    // inside a longer word.
    static const char* const kGone[] = {"gone", "taken", "missing", "no door", "fished out", "scared away",
                                        "(gap)", "cut away"};
    for (const char* w : kGone)
        if (Has(d, w))
            return kOmit;
    // "open" also covers "opened", since the words are searched for anywhere in the text.
    static const char* const kOpen[] = {"open", "broken", "dug", "fallen", "smashed", "sawn", "blown", "torn",
                                        "pulled out", "unscrewed", "empty", "without", "moved"};
    for (const char* w : kOpen)
        if (Has(d, w))
            return PROP_OPEN;
    // Without a known word the overlay is taken to add or alter something.
    return PROP_CHANGED;
}

// Tries three sources in turn: the hotspot in the table, the number after the first '#' in the
// description, and the number after "item" in the file name. "Screen22item7a.bmp" gives 7, because
// atoi stops at the letter. 0 means no object; numbers start at 1, so an override for 0 changes
// nothing.
int TargetObject(const ScreenFile& f) {
    if (f.hotspot > 0)
        return f.hotspot;
    const char* hash = std::strstr(f.depicts, "#");
    if (hash)
        return std::atoi(hash + 1);
    // "itemK" in the name
    const char* item = std::strstr(f.name, "item");
    return item ? std::atoi(item + 4) : 0;
}

// Mixes two sources: the corner comes from the hotspot if there is one, but the size is the file's
// own, so the piece cut out has the dimensions given in the table. RenderObjects uses the same
// rectangle, which puts a touch exactly inside its overlay.
Box FileRect(const ScreenFile& f) {
    if (f.hotspot > 0) {
        const LocationHotspots* spots = FindLocationHotspots(f.screen);
        // A hotspot number beyond the table falls through to the file's own position.
        if (spots && f.hotspot <= spots->count) {
            const HotspotRect& r = spots->rects[f.hotspot - 1];
            // A negative x marks a file without a fixed place, so it keeps that value instead of
            // taking the hotspot's corner.
            if (f.x >= 0)
                return {r.x, r.y, f.width, f.height};
        }
    }
    return {f.x, f.y, f.width, f.height};
}

// Objects that the background shows in their changed state until an overlay
// puts them back (the guards' room door stands open at first; the ladder is
// not yet against the wall; the pile of books is not there yet).
std::map<int, int> BackgroundOverrides(int screen) {
    // Maps object numbers to states. LocationAfter starts from the same map, so that an overlay
    // differs from the background only in its own object.
    std::map<int, int> o;
    if (screen == 14)
        o[2] = PROP_OPEN;
    if (screen == 10)
        o[13] = kOmit;
    if (screen == 39)
        o[6] = PROP_OPEN;   // the rock without the sword until it is found
    return o;
}

// The picture the background files are cut from and keyed overlays are compared with. No overlay
// name is passed, so the touches are in their `before` state.
Image LocationBase(int screen) {
    Image im = RenderObjects(screen, BackgroundOverrides(screen));
    return im;
}

// Renders the place twice and carries only the overlay's rectangle over from the changed picture.
// What the change paints beyond the rectangle is dropped, because the overlay file could not show
// it.
Image LocationAfter(int screen, const ScreenFile& f) {
    std::map<int, int> o = BackgroundOverrides(screen);
    int target = TargetObject(f);
    // A fresh copy rather than the caller's cached base: the loop below paints into it, and the
    // cached one is still needed for the other files of the screen.
    Image base = RenderObjects(screen, o);
    // Replaces a background override for the same object. On screen 14 object 2 starts as
    // PROP_OPEN, and the overlay that shuts the door sets it to PROP_NORMAL; on screen 10 object
    // 13 goes from omitted to drawn.
    o[target] = ChangeKind(f);
    Image alt = RenderObjects(screen, o, f.name);
    // only the overlay's own rectangle changes
    Box r = FileRect(f);
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (x >= 0 && y >= 0 && x < 240 && y < 240)
                PlotRaw(base, x, y, GetPixel(alt, x, y));
    return base;
}

// Returns exactly w by h pixels wherever the rectangle lies; what falls outside the source keeps
// `fill`. With x = -5 the first five columns are fill and the sixth is source column 0.
Image CropAny(const Image& im, int x, int y, int w, int h, Rgb fill) {
    Image out = MakeImage(w, h, fill);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (x + i >= 0 && y + j >= 0 && x + i < im.width && y + j < im.height)
                PlotRaw(out, i, j, GetPixel(im, x + i, y + j));
    return out;
}

// Backgrounds are plain cuts of the base, the X marker is drawn by itself, an unkeyed overlay is a
// cut of the changed picture, and a keyed one keeps only the pixels that differ.
Image LocationFile(const ScreenFile& f, const Image& base) {
    if (f.kind == FILE_BACKGROUND)
        return CropAny(base, f.x, f.y, f.width, f.height, {40, 36, 32});
    if (f.x < 0) {
        // the X marker the player puts down: a red cross on the key colour
        Image im = MakeImage(f.width, f.height, kKey);
        // Both dark strokes, 4 wide, come before the bright ones, 2 wide, so that the cross has a
        // dark edge that is not broken where the strokes meet.
        Line(im, 2, 2, f.width - 3, f.height - 3, {120, 0, 0}, 4);
        Line(im, f.width - 3, 2, 2, f.height - 3, {120, 0, 0}, 4);
        Line(im, 2, 2, f.width - 3, f.height - 3, {230, 30, 30}, 2);
        Line(im, f.width - 3, 2, 2, f.height - 3, {230, 30, 30}, 2);
        return im;
    }
    Image after = LocationAfter(f.screen, f);
    Box r = FileRect(f);
    Image piece = CropAny(after, r.x, r.y, f.width, f.height, {40, 36, 32});
    // An unkeyed overlay replaces its whole rectangle, unchanged pixels included.
    if (!f.keyed)
        return piece;
    // Cut with the same rectangle and the same fill as `piece`: the two must match in size, and
    // any part beyond the picture then counts as unchanged and turns into key colour.
    Image before = CropAny(base, r.x, r.y, f.width, f.height, {40, 36, 32});
    Image keyed = KeyedDifference(before, piece, kKey);
    // No key colour means that all pixels changed, so there is certainly something to see, and an
    // empty image has no pixels to check.
    if (!ContainsColour(keyed, kKey) || keyed.pixels.size() == 0)
        return keyed;
    // make sure a keyed overlay always shows something
    bool any = false;
    for (const Rgb& p : keyed.pixels)
        any = any || !(p == kKey);
    // The object looked the same before and after; a thin frame marks the place so that the
    // overlay is not fully transparent.
    if (!any)
        FrameRect(keyed, 0, 0, f.width, f.height, {60, 50, 40});
    return keyed;
}

// ---------------------------------------------------------------- story pictures

void Ground(Image& im, int y, Rgb c, uint32_t seed) {
    // Reads the size from the image, so the ground reaches the bottom edge whatever the height of
    // the picture.
    VerticalGradient(im, 0, y, im.width, im.height - y, c, Shade(c, 75));
    Noise(im, 0, y, im.width, im.height - y, 7, seed);
}

// Draws a full picture from fixed positions and seeds, back to front, so the order of the calls in
// a case decides what covers what. A screen without a case stays black. MakeScreenPictures cuts
// the files from the result.
Image StoryPicture(int screen) {
    Image im = MakeImage(240, 140, kBlack);
    switch (screen) {
    case 2: {   // the laughing guard at the cell door
        Stones(im, 0, 0, 240, 140, {100, 95, 90}, {60, 56, 52}, 14, 2);
        Ground(im, 110, {110, 90, 55}, 3);
        FillRect(im, 140, 10, 70, 100, {40, 30, 20});
        // The bars go over the dark opening, and the guard is drawn after both, so he stands in
        // front of the door.
        for (int x = 144; x < 210; x += 10)
            FillRect(im, x, 10, 3, 100, {130, 130, 140});
        DrawPerson(im, {60, 20, 56, 115}, {120, 40, 40}, {60, 40, 20}, 1, false);
        TextCentred(im, 20, 4, 80, 12, "HA HA HA", {255, 240, 120}, 1, true);
        break;
    }
    case 3: {   // caught: the guard grabs the hero in the yard
        Landscape(im, 60, {90, 120, 190}, {200, 200, 220}, {150, 130, 90}, 4);
        Stones(im, 0, 20, 240, 40, {140, 136, 130}, {80, 78, 74}, 10, 5);
        DrawPerson(im, {70, 30, 50, 105}, {120, 40, 40}, {60, 40, 20}, 1, false);
        DrawPerson(im, {125, 45, 42, 90}, {150, 140, 110}, {60, 50, 40}, 0, true);
        FillRect(im, 180, 30, 8, 100, {140, 92, 48});
        Line(im, 188, 40, 215, 80, {100, 60, 30}, 2);
        break;
    }
    case 4: {   // game over: a grave under a stormy sky
        VerticalGradient(im, 0, 0, 240, 140, {30, 20, 40}, {90, 60, 80});
        Ground(im, 100, {50, 60, 45}, 6);
        // The stone ends at row 110 while the ground starts at 100, so it stands in the earth
        // instead of on its edge.
        FillRoundRect(im, 95, 40, 50, 70, 20, {130, 130, 135});
        FillRect(im, 118, 50, 4, 30, {70, 70, 75});
        FillRect(im, 108, 58, 24, 4, {70, 70, 75});
        TextCentred(im, 0, 8, 240, 20, "GAME OVER", {230, 60, 60}, 2, true);
        break;
    }
    case 5: {   // the king scolds the guards in the throne room
        Interior(im, 100, {160, 40, 50}, {200, 180, 120}, 2, 7);
        FillRect(im, 30, 30, 50, 80, {240, 200, 60});
        FillRect(im, 36, 36, 38, 74, {170, 30, 40});
        DrawPerson(im, {35, 25, 40, 100}, {130, 30, 130}, {150, 150, 150}, 2, false);
        for (int k = 0; k < 3; ++k)
            DrawPerson(im, {120 + k * 38, 45, 34, 85}, {120, 40, 40}, {60, 40, 20}, 1, true);
        break;
    }
    case 6: {   // the hero admires the armour; a passer-by
        Landscape(im, 70, {110, 160, 230}, {210, 225, 245}, {170, 160, 130}, 8);
        DrawPerson(im, {60, 20, 50, 110}, {175, 180, 195}, {90, 60, 30}, 1, false);
        FillRect(im, 60, 60, 50, 6, {230, 190, 60});
        DrawPerson(im, {170, 50, 36, 80}, {90, 130, 80}, {60, 40, 20}, 0, true);
        for (int k = 0; k < 6; ++k)
            Plot(im, 50 + k * 12, 15 + (k % 2) * 6, {255, 255, 200});
        break;
    }
    case 7: {   // the shield with its five holes
        VerticalGradient(im, 0, 0, 240, 140, {40, 30, 70}, {90, 60, 120});
        FillPolygon(im, {{60, 4}, {180, 4}, {180, 80}, {120, 136}, {60, 80}}, {90, 60, 30});
        FillPolygon(im, {{64, 8}, {176, 8}, {176, 78}, {120, 131}, {64, 78}}, {180, 140, 80});
        // ShieldMark has the same five boxes and cuts its marks by them. Position, size and order
        // have to agree in both places, or a crystal misses its hole.
        const Box holes[5] = {{75, 15, 30, 27}, {140, 14, 32, 27}, {81, 74, 29, 29}, {135, 73, 36, 30},
                              {107, 41, 30, 26}};
        for (const Box& h : holes) {
            FillEllipseRect(im, h.x, h.y, h.w, h.h, {70, 50, 30});
            // The inner ellipse is 3 pixels smaller on each side, which leaves the lighter colour
            // as a rim.
            FillEllipseRect(im, h.x + 3, h.y + 3, h.w - 6, h.h - 6, {35, 25, 15});
        }
        break;
    }
    case 8: {   // the librarian and the painting of the girl
        Interior(im, 105, {150, 100, 55}, {120, 80, 45}, 1, 9);
        Box frame{120, 10, 80, 85};
        FillRect(im, frame.x, frame.y, frame.w, frame.h, {230, 190, 60});
        // The canvas is 5 pixels smaller than the frame on each side. The girl is placed relative
        // to the frame, so she moves along if it does.
        FillRect(im, frame.x + 5, frame.y + 5, frame.w - 10, frame.h - 10, {120, 160, 200});
        DrawPerson(im, {frame.x + 20, frame.y + 10, 40, 70}, {240, 160, 200}, {250, 220, 90}, 4, false);
        DrawPerson(im, {40, 35, 44, 100}, {90, 70, 50}, {230, 230, 230}, 0, false);
        break;
    }
    case 101: {   // the view from the tree house: the squirrel among branches
        VerticalGradient(im, 0, 0, 240, 140, {120, 180, 240}, {200, 230, 250});
        for (int k = 0; k < 6; ++k)
            Tree(im, 20 + k * 40, 140, 90 + (k % 3) * 15, {40, 130, 50}, static_cast<uint32_t>(k));
        FillRect(im, 0, 100, 240, 14, {110, 75, 40});
        Planks(im, 0, 100, 240, 14, {130, 90, 50}, 7, false, 3);
        FillEllipse(im, 150, 88, 14, 12, {190, 100, 40});
        FillEllipse(im, 168, 76, 8, 18, {210, 120, 50});
        FillEllipse(im, 140, 78, 7, 7, {190, 100, 40});
        FillRect(im, 137, 76, 2, 2, kBlack);
        break;
    }
    case 102: {   // the duel: the brothers face each other
        Interior(im, 100, {220, 210, 200}, {200, 190, 185}, 2, 11);
        DrawPerson(im, {40, 25, 50, 110}, {60, 110, 170}, {90, 60, 30}, 0, false);
        DrawPerson(im, {150, 25, 50, 110}, {120, 30, 120}, {90, 60, 30}, 2, true);
        Line(im, 90, 70, 125, 40, {220, 225, 235}, 3);
        Line(im, 150, 70, 118, 42, {220, 225, 235}, 3);
        // The spark where the tips of the two blades cross, drawn after them.
        FillEllipse(im, 121, 41, 4, 4, {255, 250, 180});
        break;
    }
    case 103: {   // the revelation: the heroine between the brothers
        Interior(im, 100, {220, 210, 200}, {200, 190, 185}, 2, 13);
        DrawPerson(im, {30, 30, 46, 104}, {60, 110, 170}, {90, 60, 30}, 0, false);
        DrawPerson(im, {100, 25, 40, 110}, {240, 160, 200}, {250, 220, 90}, 4, false);
        DrawPerson(im, {165, 30, 46, 104}, {120, 30, 120}, {90, 60, 30}, 2, true);
        TextCentred(im, 95, 2, 50, 14, "!", {255, 240, 120}, 2, true);
        break;
    }
    case 104: {   // ending one: the wedding under banners
        Interior(im, 105, {230, 200, 120}, {200, 180, 140}, 2, 15);
        for (int x = 10; x < 240; x += 40)
            FillPolygon(im, {{x, 0}, {x + 20, 0}, {x + 10, 20}}, x % 80 ? Rgb{60, 90, 200} : Rgb{200, 40, 60});
        DrawPerson(im, {80, 30, 44, 104}, {60, 110, 170}, {90, 60, 30}, 2, false);
        DrawPerson(im, {124, 30, 40, 104}, {240, 240, 250}, {250, 220, 90}, 4, true);
        FillEllipse(im, 122, 40, 5, 4, {230, 50, 80});
        break;
    }
    case 105: {   // ending two: riding off on the horse into the sunset
        VerticalGradient(im, 0, 0, 240, 100, {60, 40, 110}, {250, 150, 80});
        FillEllipse(im, 120, 100, 30, 30, {255, 210, 100});
        // Covers everything from row 100 down, and the sun's centre is on that row, so only its
        // upper half is left above the horizon. Hills and horse follow on top.
        Ground(im, 100, {90, 110, 50}, 17);
        FillPolygon(im, {{0, 100}, {60, 70}, {110, 100}}, {70, 60, 80});
        FillPolygon(im, {{150, 100}, {200, 60}, {240, 100}}, {70, 60, 80});
        FillEllipse(im, 170, 105, 28, 12, {150, 100, 60});
        FillRect(im, 146, 110, 5, 20, {150, 100, 60});
        FillRect(im, 190, 110, 5, 20, {150, 100, 60});
        FillEllipse(im, 198, 90, 8, 10, {150, 100, 60});
        // Comes after the horse, so the rider's legs lie in front of its body.
        DrawPerson(im, {156, 60, 28, 50}, {60, 110, 170}, {90, 60, 30}, 0, false);
        break;
    }
    default: break;
    }
    return im;
}

// `index` picks both the crystal's colour and its hole and must be 0 to 4; it is not checked.
Image ShieldMark(int index, int w, int h) {
    // the crystal set into its hole
    const Rgb gems[5] = {{40, 100, 255}, {230, 30, 40}, {255, 220, 0}, {30, 200, 70}, {30, 30, 30}};
    Image im = MakeImage(w, h, {70, 50, 30});
    // Draws the whole shield again so that the wood and the rim around the crystal match the story
    // picture.
    Image pic = StoryPicture(7);
    const Box holes[5] = {{75, 15, 30, 27}, {140, 14, 32, 27}, {81, 74, 29, 29}, {135, 73, 36, 30},
                          {107, 41, 30, 26}};
    // The corner comes from the hole, the size from the file table, so the mark has the size its
    // file is listed with.
    im = Crop(pic, holes[index].x, holes[index].y, w, h);
    Rgb c = gems[index];
    // A diamond in three layers: a dark one 3 pixels from the top, the crystal's colour 2 further
    // in as the body, and a lighter triangle on the upper right quarter as a facet.
    FillPolygon(im, {{w / 2, 3}, {w - 4, h / 2}, {w / 2, h - 4}, {3, h / 2}}, Shade(c, 60));
    FillPolygon(im, {{w / 2, 5}, {w - 6, h / 2}, {w / 2, h - 6}, {5, h / 2}}, c);
    FillPolygon(im, {{w / 2, 5}, {w - 6, h / 2}, {w / 2, h / 2}}, Mix(c, kWhite, 1, 2));
    Plot(im, w / 2 - 2, h / 2 - 3, kWhite);
    return im;
}

Image Brunette() {
    // a tiny heart-shaped picture in the corner of the dark room
    Image im = MakeImage(20, 20, {20, 10, 20});
    // Two circles, reaching from x = 2 to 10 and from 9 to 17, form the lobes; the triangle below
    // starts at row 9, inside them, so no gap shows.
    FillEllipse(im, 6, 7, 4, 4, {230, 40, 90});
    FillEllipse(im, 13, 7, 4, 4, {230, 40, 90});
    FillPolygon(im, {{2, 9}, {18, 9}, {10, 17}}, {230, 40, 90});
    Plot(im, 5, 5, {255, 200, 220});
    return im;
}

}  // namespace

// Adds one file per table entry, in table order, and leaves what `out` already holds in place.
void MakeScreenPictures(std::vector<GeneratedFile>& out) {
    // Whole pictures by screen number, kept for this call only. Several files are cut from the
    // same picture, so it is drawn at the first one and reused.
    std::map<int, Image> storyPictures;
    std::map<int, Image> locationBases;
    for (int i = 0; i < kScreenFileCount; ++i) {
        const ScreenFile& f = kScreenFiles[i];
        Image im;
        switch (f.kind) {
        case FILE_STORY:
            // Screen 9 is not cut from a story picture: its image has a fixed size of 20 by 20,
            // whatever the table says.
            if (f.screen == 9) {
                im = Brunette();
            } else {
                // Asks with count first, because operator[] alone would insert an empty image for
                // a new screen.
                if (!storyPictures.count(f.screen))
                    storyPictures[f.screen] = StoryPicture(f.screen);
                im = CropAny(storyPictures[f.screen], f.x, f.y, f.width, f.height, kBlack);
            }
            break;
        case FILE_STORY_MARK: {
            // Character 7 is the letter right after "Screen7", so 'a' gives 0 and 'e' gives 4, the
            // range that ShieldMark accepts.
            int index = f.name[7] - 'a';   // "Screen7a".."Screen7e"
            im = ShieldMark(index, f.width, f.height);
            break;
        }
        case FILE_BACKGROUND:
        case FILE_OVERLAY:
            // Background and overlays of a screen share one base, drawn at whichever of them comes
            // first, so their order in the table does not matter.
            if (!locationBases.count(f.screen))
                locationBases[f.screen] = LocationBase(f.screen);
            // The base is passed as const and stays unchanged, so each overlay is compared with
            // the plain background and not with an earlier overlay.
            im = LocationFile(f, locationBases[f.screen]);
            break;
        }
        out.push_back({f.name, EncodeBmp(im)});
    }
}
