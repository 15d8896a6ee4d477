// The picture files beside the executable: every name the game loads, at its
// size, no other picture names; colour keys only in the keyed overlays; and
// the hotspot table that the scripts and the pictures share.
#include <gtest/gtest.h>

#include <dirent.h>

#include <map>
#include <set>

#include "content/hotspots.h"
#include "tests/content/content_test_util.h"
#include "tests/content/expected_pictures.h"

namespace {

std::string PicturePath(const char* name) {
    return std::string(TARNHOLD_PICTURE_DIR) + "/" + name;
}

DecodedBmp LoadPicture(const char* name) {
    std::vector<unsigned char> bytes = ReadWholeFile(PicturePath(name));
    return DecodeBmp(bytes.data(), bytes.size());
}

TEST(ContentPictures, EveryFileExistsAtItsSize) {
    EXPECT_EQ(std::size(kExpectedPictures), 259u);
    for (const ExpectedPicture& e : kExpectedPictures) {
        DecodedBmp bmp = LoadPicture(e.name);
        ASSERT_TRUE(bmp.ok) << e.name;
        EXPECT_EQ(bmp.width, e.width) << e.name;
        EXPECT_EQ(bmp.height, e.height) << e.name;
    }
}

TEST(ContentPictures, TheGamesFileLoaderReadsEveryOne) {
    for (const ExpectedPicture& e : kExpectedPictures) {
        std::string path = PicturePath(e.name);
        std::u16string wide(path.begin(), path.end());
        GdiHandle bitmap = LoadBitmapFile(wide.c_str());
        ASSERT_NE(bitmap, 0u) << e.name;
        int w = 0, h = 0;
        EXPECT_TRUE(GetBitmapSize(bitmap, &w, &h));
        EXPECT_EQ(w, e.width) << e.name;
        EXPECT_EQ(h, e.height) << e.name;
        DeleteGdiObject(bitmap);
    }
}

TEST(ContentPictures, NoPictureIsMadeThatTheGameDoesNotName) {
    std::set<std::string> expected;
    for (const ExpectedPicture& e : kExpectedPictures)
        expected.insert(e.name);
    DIR* dir = opendir(TARNHOLD_PICTURE_DIR);
    ASSERT_NE(dir, nullptr);
    int bmps = 0;
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() < 4 || name.substr(name.size() - 4) != ".bmp")
            continue;
        ++bmps;
        EXPECT_TRUE(expected.count(name)) << name;
    }
    closedir(dir);
    EXPECT_EQ(bmps, 259);
}

TEST(ContentPictures, KeyColourOnlyInKeyedOverlays) {
    for (const ExpectedPicture& e : kExpectedPictures) {
        DecodedBmp bmp = LoadPicture(e.name);
        ASSERT_TRUE(bmp.ok) << e.name;
        int pink = CountColour(bmp, kKeyPink);
        EXPECT_EQ(CountColour(bmp, kKeyPinkAlt), 0) << e.name;
        if (e.keyed) {
            EXPECT_GT(pink, 0) << e.name << " should let the picture show through";
            EXPECT_LT(pink, bmp.width * bmp.height) << e.name << " shows nothing";
        } else {
            EXPECT_EQ(pink, 0) << e.name;
        }
    }
}

TEST(ContentPictures, ScenesAreNotFlat) {
    // every wide background and story picture has real content, not a plain fill
    for (const ExpectedPicture& e : kExpectedPictures) {
        if (e.width < 200 || e.height < 60)
            continue;
        DecodedBmp bmp = LoadPicture(e.name);
        std::set<uint32_t> colours;
        for (const Pixel& p : bmp.pixels)
            colours.insert((p.r << 16) | (p.g << 8) | p.b);
        EXPECT_GT(colours.size(), 12u) << e.name;
    }
}

TEST(ContentPictures, MenuButtonPanelMatchesTheMenuPicture) {
    // in stylus mode the panel is not drawn, so the top bands show the same rows
    DecodedBmp panel = LoadPicture("MainButtons2.bmp");
    DecodedBmp lit = LoadPicture("MainButtons.bmp");
    DecodedBmp top = LoadPicture("MainTop.bmp");
    DecodedBmp band1 = LoadPicture("Main1.bmp");
    ASSERT_TRUE(panel.ok && lit.ok && top.ok && band1.ok);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 73; ++x)
            ASSERT_TRUE(panel.at(x, y) == top.at(12 + x, 30 + y)) << x << "," << y;
    for (int y = 10; y < 50; ++y)
        for (int x = 0; x < 73; ++x)
            ASSERT_TRUE(panel.at(x, y) == band1.at(12 + x, y - 10)) << x << "," << y;
    int different = 0;
    for (size_t i = 0; i < panel.pixels.size(); ++i)
        different += !(panel.pixels[i] == lit.pixels[i]);
    EXPECT_GT(different, 73 * 69 / 4) << "the highlighted panel stands out";
}

TEST(ContentHotspots, EveryLocationHasItsTable) {
    int total = 0;
    std::set<int> screens;
    for (const LocationHotspots& l : kLocationHotspots) {
        EXPECT_TRUE(screens.insert(l.screen).second) << l.screen;
        EXPECT_GE(l.count, 5) << l.screen;
        EXPECT_LE(l.count, 19) << l.screen;
        EXPECT_EQ(FindLocationHotspots(l.screen), &l);
        total += l.count;
        for (int k = 0; k < l.count; ++k) {
            EXPECT_GE(l.rects[k].width, 1) << l.screen << " #" << k + 1;
            EXPECT_GE(l.rects[k].height, 1) << l.screen << " #" << k + 1;
        }
    }
    EXPECT_EQ(total, 288);
    for (int s = 10; s <= 42; ++s)
        EXPECT_TRUE(screens.count(s)) << s;
    EXPECT_EQ(FindLocationHotspots(9), nullptr);
    EXPECT_EQ(FindLocationHotspots(43), nullptr);
    // spot checks against the locations' own lists
    EXPECT_EQ(kHotspotsPrisonCell[13].x, 202);
    EXPECT_EQ(kHotspotsPrisonCell[13].width, 30);
    EXPECT_EQ(FindLocationHotspots(42)->rects[4].width, 240);
}

TEST(ContentPictures, ExitSignsSitOnVisibleGroundNotOnKeyColour) {
    // a sign is drawn keyed in its exit's rectangle: the picture under it must
    // be an ordinary part of the scene (no key colour in any background)
    for (const ExpectedPicture& e : kExpectedPictures) {
        std::string name = e.name;
        if (name.find("item") != std::string::npos || name.rfind("Screen", 0) != 0)
            continue;
        EXPECT_EQ(CountColour(LoadPicture(e.name), kKeyPink), 0) << name;
    }
}

}  // namespace
