// The embedded bitmaps: every id at its size, nothing extra, colour keys
// only where the game draws them transparently, and item icons that can be
// told apart.
#include <gtest/gtest.h>

#include <set>

#include "tests/content/content_test_util.h"

namespace {

// Holds the embedded bitmaps against a table of ids, sizes and colour keys, then looks into the
// pixels for marker tips, distinct icons and crystal colours. Bitmap finds and decodes one id
// afresh on each call, and the tests count or compare what it returns. Item icons 209 to 328 share
// one size and carry no key, so loops cover them instead of table rows. A row's key decides which
// pink must occur: neither for OPAQUE, otherwise the named one and not the other.
enum Key { OPAQUE, KEY_PINK, KEY_PINK_ALT };

// One row of the table below. Adding or removing a row also changes the total of 194 that the
// first test asserts.
struct ExpectedBitmap {
    int id, width, height;
    Key key;
};

// ids 168..362 without 350 and without the item icons 209..328 (checked apart)
const ExpectedBitmap kBitmaps[] = {
    {168, 24, 30, KEY_PINK},     {169, 240, 26, OPAQUE},      {170, 4, 30, OPAQUE},        {171, 4, 30, OPAQUE},
    {172, 240, 10, OPAQUE},      {173, 12, 24, OPAQUE},       {174, 12, 23, OPAQUE},       {175, 12, 23, OPAQUE},
    {176, 12, 23, OPAQUE},       {177, 20, 23, OPAQUE},       {178, 13, 23, OPAQUE},       {179, 113, 23, OPAQUE},
    {180, 17, 17, OPAQUE},       {181, 8, 8, OPAQUE},         {182, 8, 8, OPAQUE},         {183, 8, 8, OPAQUE},
    {184, 8, 8, OPAQUE},         {185, 50, 17, OPAQUE},       {186, 12, 21, KEY_PINK},     {187, 20, 18, OPAQUE},
    {188, 20, 18, OPAQUE},       {189, 17, 17, OPAQUE},       {190, 11, 30, OPAQUE},       {191, 11, 30, OPAQUE},
    {192, 11, 30, OPAQUE},       {193, 11, 30, OPAQUE},       {194, 30, 11, OPAQUE},       {195, 30, 11, OPAQUE},
    {196, 30, 11, OPAQUE},       {197, 30, 11, OPAQUE},       {198, 80, 240, OPAQUE},      {199, 10, 10, KEY_PINK},
    {200, 35, 18, OPAQUE},       {201, 35, 18, OPAQUE},       {202, 240, 80, OPAQUE},      {203, 40, 20, OPAQUE},
    {204, 40, 20, OPAQUE},       {205, 40, 60, OPAQUE},       {206, 40, 60, OPAQUE},       {207, 200, 120, OPAQUE},
    {208, 35, 35, KEY_PINK},     {329, 320, 320, OPAQUE},     {330, 40, 320, OPAQUE},      {331, 17, 17, KEY_PINK},
    {332, 62, 75, OPAQUE},       {333, 103, 29, OPAQUE},      {334, 19, 16, OPAQUE},       {335, 19, 16, OPAQUE},
    {336, 19, 16, KEY_PINK},     {337, 19, 16, KEY_PINK},     {338, 35, 35, KEY_PINK},     {339, 35, 35, KEY_PINK},
    {340, 35, 35, KEY_PINK},     {341, 35, 35, KEY_PINK},     {342, 30, 32, KEY_PINK_ALT}, {343, 21, 19, KEY_PINK},
    {344, 21, 19, KEY_PINK},     {345, 22, 30, KEY_PINK},     {346, 22, 30, KEY_PINK},     {347, 30, 22, KEY_PINK},
    {348, 30, 22, KEY_PINK},     {349, 24, 30, KEY_PINK},     {351, 5, 23, KEY_PINK_ALT},  {352, 15, 8, KEY_PINK},
    {353, 16, 7, KEY_PINK_ALT},  {354, 16, 7, KEY_PINK_ALT},  {355, 15, 7, KEY_PINK_ALT},  {356, 16, 7, KEY_PINK_ALT},
    {357, 4, 21, KEY_PINK_ALT},  {358, 5, 21, OPAQUE},        {359, 4, 23, KEY_PINK_ALT},  {360, 240, 79, OPAQUE},
    {361, 240, 170, OPAQUE},     {362, 240, 79, OPAQUE},
};

// A missing id gives the same result as undecodable data: ok is false and there are no pixels, so
// callers must check ok before using at().
DecodedBmp Bitmap(int id) {
    const EmbeddedResource* r = FindEmbedded("BITMAP", id);
    if (!r)
        return {};
    return DecodeBmp(r->data, r->size);
}

TEST(ContentBitmaps, EveryIdExistsOnceAtItsSizeAndNothingElse) {
    std::set<int> expected;
    for (const ExpectedBitmap& e : kBitmaps)
        expected.insert(e.id);
    for (int id = 209; id <= 328; ++id)
        expected.insert(id);
    // 74 table rows and 120 item icons. A row repeated by mistake would vanish in the set and make
    // this total fall short.
    ASSERT_EQ(expected.size(), 194u);

    // A multiset keeps repeats, so a bitmap embedded twice under one id fails the comparison.
    std::multiset<int> seen;
    for (int i = 0; i < g_embeddedResourceCount; ++i)
        if (std::strcmp(g_embeddedResources[i].type, "BITMAP") == 0)
            seen.insert(g_embeddedResources[i].id);
    EXPECT_EQ(seen, std::multiset<int>(expected.begin(), expected.end()));

    for (const ExpectedBitmap& e : kBitmaps) {
        DecodedBmp bmp = Bitmap(e.id);
        ASSERT_TRUE(bmp.ok) << e.id;
        EXPECT_EQ(bmp.width, e.width) << e.id;
        EXPECT_EQ(bmp.height, e.height) << e.id;
    }
    for (int id = 209; id <= 328; ++id) {
        DecodedBmp bmp = Bitmap(id);
        ASSERT_TRUE(bmp.ok) << id;
        EXPECT_EQ(bmp.width, 35) << id;
        EXPECT_EQ(bmp.height, 35) << id;
    }
}

TEST(ContentBitmaps, TheGamesBitmapLoaderReadsEveryOne) {
    for (int id = 168; id <= 362; ++id) {
        if (id == 350)
            continue;
        GdiHandle bitmap = LoadResourceBitmap(0, id);
        ASSERT_NE(bitmap, 0u) << id;
        int w = 0, h = 0;
        EXPECT_TRUE(GetBitmapSize(bitmap, &w, &h));
        // The size from the game's loader is held against this file's independent decoding, not
        // against the table, so ids 209 to 328 need no special case.
        DecodedBmp own = Bitmap(id);
        EXPECT_EQ(w, own.width) << id;
        EXPECT_EQ(h, own.height) << id;
        // Each handle is released within its own round; the ASSERT above can leave only when there
        // is no handle to release.
        DeleteGdiObject(bitmap);
    }
}

TEST(ContentBitmaps, ProgramIconIsAnIconResource) {
    const EmbeddedResource* icon = FindEmbedded("ICON", 350);
    ASSERT_NE(icon, nullptr);
    // The icon's data is itself expected to be a BMP with its file header, since DecodeBmp refuses
    // anything that does not start with BM.
    EXPECT_TRUE(DecodeBmp(icon->data, icon->size).ok);
    EXPECT_EQ(FindEmbedded("BITMAP", 350), nullptr);
}

TEST(ContentBitmaps, ColourKeysStandOnlyWhereTransparencyIsMeant) {
    for (const ExpectedBitmap& e : kBitmaps) {
        DecodedBmp bmp = Bitmap(e.id);
        ASSERT_TRUE(bmp.ok) << e.id;
        // The two pinks differ by just 1 in each channel and are matched exactly, so a picture
        // drawn with the wrong one is caught.
        int pink = CountColour(bmp, kKeyPink), alt = CountColour(bmp, kKeyPinkAlt);
        int total = bmp.width * bmp.height;
        switch (e.key) {
        case OPAQUE:
            EXPECT_EQ(pink, 0) << e.id;
            EXPECT_EQ(alt, 0) << e.id;
            break;
        case KEY_PINK:
            EXPECT_GT(pink, 0) << e.id;
            // A picture made of nothing but key colour would be wholly transparent, so some other
            // pixel must remain.
            EXPECT_LT(pink, total) << e.id << " shows nothing";
            EXPECT_EQ(alt, 0) << e.id;
            break;
        case KEY_PINK_ALT:
            EXPECT_GT(alt, 0) << e.id;
            EXPECT_LT(alt, total) << e.id << " shows nothing";
            EXPECT_EQ(pink, 0) << e.id;
            break;
        }
    }
    for (int id = 209; id <= 328; ++id) {
        DecodedBmp bmp = Bitmap(id);
        EXPECT_EQ(CountColour(bmp, kKeyPink) + CountColour(bmp, kKeyPinkAlt), 0) << id;
    }
}

TEST(ContentBitmaps, MarkersPointWhereTheGameExpects) {
    // The player marker's tip is its bottom centre; the key pointer's tip is
    // its top-left pixel; both stand on transparent ground.
    for (int id : {168, 349}) {
        // Both markers are 24 by 30, so row 29 is the last one, column 12 its centre, and columns
        // 0 and 23 its corners.
        DecodedBmp m = Bitmap(id);
        EXPECT_FALSE(m.at(12, 29) == kKeyPink) << id;
        EXPECT_TRUE(m.at(0, 29) == kKeyPink) << id;
        EXPECT_TRUE(m.at(23, 29) == kKeyPink) << id;
    }
    DecodedBmp pointer = Bitmap(186);
    EXPECT_FALSE(pointer.at(0, 0) == kKeyPink);
    // Picture 186 is 12 wide, so x = 11 is the far end of the top row.
    EXPECT_TRUE(pointer.at(11, 0) == kKeyPink);
    // look/use icons: the eye and hand rows differ between the pairs drawn
    // below the tap (eye from row 6) and above it (eye from row 0)
    for (int id : {338, 339}) {
        DecodedBmp icon = Bitmap(id);
        int inkInTopRows = 0;
        // Covers rows 1 to 4 and columns 4 to 30 of a 35 by 35 icon, 108 pixels in all. The outer
        // columns and row 0 are left out, so ink there does not count.
        for (int y = 1; y < 5; ++y)
            for (int x = 4; x < 31; ++x)
                inkInTopRows += !(icon.at(x, y) == kKeyPink);
        EXPECT_EQ(inkInTopRows, 0) << id;
    }
    for (int id : {340, 341}) {
        DecodedBmp icon = Bitmap(id);
        int inkInBottomRows = 0;
        // The same columns in rows 27 to 33; the last row, 34, is not examined.
        for (int y = 27; y < 34; ++y)
            for (int x = 4; x < 31; ++x)
                inkInBottomRows += !(icon.at(x, y) == kKeyPink);
        EXPECT_EQ(inkInBottomRows, 0) << id;
    }
}

// Counts the positions where two pictures differ clearly, taking the channel differences together.
// (100, 100, 100) against (120, 120, 121) gives 61 and counts, while the two key pinks give only 3
// and do not. Pixels are paired by index, so the result has meaning only for pictures of equal
// width; surplus pixels are ignored.
int PixelsApart(const DecodedBmp& a, const DecodedBmp& b) {
    int n = 0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        const Pixel &p = a.pixels[i], &q = b.pixels[i];
        n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
    }
    return n;
}

TEST(ContentBitmaps, ItemIconsAreAllDifferentDrawings) {
    std::vector<DecodedBmp> icons;
    for (int id = 209; id <= 328; ++id)
        icons.push_back(Bitmap(id));
    for (size_t i = 0; i < icons.size(); ++i) {
        // a drawing, not an empty cell: a good share of the cell is inked
        int inked = 0;
        // Ink here means brightness: (70, 70, 70) adds up to 210 and counts, whereas darker pixels
        // are taken as empty cell.
        for (const Pixel& p : icons[i].pixels)
            inked += p.r + p.g + p.b > 200;
        EXPECT_GT(inked, 40) << "icon " << 209 + i;
        // Starting at i + 1 compares each pair once and no icon with itself: 7140 pairs for 120
        // icons.
        for (size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_GE(PixelsApart(icons[i], icons[j]), 12) << "icons " << 209 + i << " and " << 209 + j;
    }
}

TEST(ContentBitmaps, ShieldIconsShowOneCrystalMorePerChapter) {
    // 297 (no crystal), 296 (blue), 295 (+red), 294 (+yellow), 293 (+green), 292 (+black)
    auto blueish = [](Pixel p) { return p.b > 200 && p.r < 90 && p.g < 140; };
    // The four colour tests cannot overlap: blue needs b above 200 where the others need it below
    // 100, and red, yellow and green exclude each other by r or g. A pixel therefore adds to one
    // count at most.
    auto reddish = [](Pixel p) { return p.r > 200 && p.g < 60 && p.b < 70; };
    auto yellowish = [](Pixel p) { return p.r > 230 && p.g > 200 && p.b < 40; };
    auto greenish = [](Pixel p) { return p.g > 180 && p.r < 60 && p.b < 100; };
    for (int crystals = 0; crystals <= 5; ++crystals) {
        DecodedBmp icon = Bitmap(297 - crystals);
        // The slots follow the order in which crystals appear: blue, red, yellow, green. With
        // crystals = 2 the icon is 295, so slots 0 and 1 must exceed 5 and slots 2 and 3 must be
        // 0.
        int counts[4] = {};
        for (const Pixel& p : icon.pixels) {
            counts[0] += blueish(p);
            counts[1] += reddish(p);
            counts[2] += yellowish(p);
            counts[3] += greenish(p);
        }
        for (int c = 0; c < 4; ++c) {
            if (c < crystals) {
                EXPECT_GT(counts[c], 5) << "shield " << 297 - crystals << " crystal " << c;
            } else {
                // Zero is exact, so a single pixel of such a shade elsewhere in the shield's
                // drawing fails the check.
                EXPECT_EQ(counts[c], 0) << "shield " << 297 - crystals << " crystal " << c;
            }
        }
        if (crystals == 5) {
            // The black crystal has no colour test of its own; it shows only as a difference
            // between icon 292 and icon 293, which has the other four.
            EXPECT_GT(PixelsApart(icon, Bitmap(293)), 5);
        }
    }
}

}  // namespace
