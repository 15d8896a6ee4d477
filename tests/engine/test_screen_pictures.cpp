// Screen pictures composed from solid-colour files: which file lands where,
// chosen by object states and the chapter, on all four layouts; and the
// music that a composition starts.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdio>

#include "content/hotspots.h"
#include "core/story_ids.h"
#include "page_fixture.h"
#include "platform/gdi_internal.h"

namespace {

// Each test of this fixture runs once per entry of DISPLAY_SIZES. The files are solid colours, so
// a single sampled pixel tells which file or bitmap covers a spot.
class PictureTest : public PageTest, public ::testing::WithParamInterface<DisplaySize> {
protected:
    void SetUp() override { Start(GetParam().width, GetParam().height); }
    // The location picture is 240 pixels wide, so on a 320 pixel square display it is centred by
    // (320 - 240) / 2 = 40. This offset applies to At(), which reads the display; LocationAt()
    // takes the picture's own coordinates and needs no shift.
    int X0() const { return GetParam().layout == LAYOUT_320X320 ? 40 : 0; }
    // Set the object states before calling this, as both steps depend on them. With the view flag
    // already at 1, EnterScreen finds the location view open and lays out no panel.
    void EnterLocation(int s) {
        gameScreenState.locationViewShown = 1;
        EnterScreen(screen, s);
        ComposeScreenPicture(s);
    }
};

TEST_P(PictureTest, PrisonCellOverlaysFollowTheirObjectStates) {
    const uint32_t background = FilePixel(SlotOf(u"Screen10.bmp"));
    const uint32_t spoonGone = FilePixel(SlotOf(u"Screen10item1.bmp"));
    EnterLocation(SCREEN_PRISON_CELL);
    EXPECT_EQ(LocationAt(5, 5), background);
    // This point lies just inside hotspot 1, at (149, 165) and 20 x 14, where the overlay of the
    // taken spoon will land. Until then the background shows through.
    EXPECT_EQ(LocationAt(150, 166), background);
    EXPECT_EQ(LocationAt(203, 151), background);   // no exit sign yet

    gameStatus.objectStates[0] = 2;    // spoon taken
    gameStatus.objectStates[13] = 1;   // tunnel dug
    EnterLocation(SCREEN_PRISON_CELL);
    // The first two samples are opposite corners of the overlay: 149 + 19 = 168 and 165 + 13 =
    // 178. The third lies to the right of it, so an overlay that is too wide or misplaced fails
    // here.
    EXPECT_EQ(LocationAt(149, 165), spoonGone);
    EXPECT_EQ(LocationAt(168, 178), spoonGone);
    EXPECT_EQ(LocationAt(170, 166), background);
    EXPECT_EQ(LocationAt(203, 151), BitmapPixel(BMP_EXIT_RIGHT));

    // Presented with the marker at the start, shifted on 320x320.
    DrawLocationView(screen);
    const int x0 = X0();
    EXPECT_EQ(At(x0 + 150, 166), spoonGone);
    // EnterScreen put the hero at (117, 197), which is the tip at the bottom middle of the marker.
    // The bitmap reaches up and left from there to (105, 167). Column 117 + 12 = 129 still counts
    // for a tap on the hero, but already shows the background.
    EXPECT_EQ(At(x0 + 117, 190), BitmapPixel(BMP_HERO_MARKER));
    EXPECT_EQ(At(x0 + 117 - 12, 197 - 30), BitmapPixel(BMP_HERO_MARKER));
    EXPECT_EQ(At(x0 + 117 + 12, 190), background);
    // On 320x320 the view covers x 40 to 279 and y 0 to 239, so both samples lie outside it, one
    // to the left and one to the right.
    if (x0 > 0) {
        EXPECT_EQ(At(10, 300), BitmapPixel(BMP_SIDE_BORDER));
        EXPECT_EQ(At(300, 10), BitmapPixel(BMP_SIDE_BORDER));
    }
    // The picture is not composed again here. The hero marker is picked while the view is drawn,
    // so a change of armor needs just a new draw.
    gameStatus.objectStates[ENTRY_ARMOR_WORN] = 1;
    DrawLocationView(screen);
    EXPECT_EQ(At(x0 + 117, 190), BitmapPixel(BMP_HERO_MARKER_ARMOR));
}

TEST_P(PictureTest, CornerMarkOnlyOn240x240) {
    EnterLocation(SCREEN_TORTURE_HALL);
    const uint32_t expected =
        GetParam().layout == LAYOUT_240X240 ? BitmapPixel(BMP_CORNER_MARK) : FilePixel(SlotOf(u"Screen13.bmp"));
    // On 240x240 the mark covers (235, 235) but not (229, 229), which pins it to the corner. The
    // other layouts must show the background at both points.
    EXPECT_EQ(LocationAt(235, 235), expected);
    EXPECT_EQ(LocationAt(229, 229), FilePixel(SlotOf(u"Screen13.bmp")));
}

TEST_P(PictureTest, InnerCemeteryLocksShowTheStonesSet) {
    const uint32_t ball = FilePixel(SlotOf(u"Screen28item7s.bmp"));
    const uint32_t triangle = FilePixel(SlotOf(u"Screen28item7t.bmp"));
    struct Case {
        int16_t state;
        bool ball, triangle;
    };
    // The state is a code and not a set of bit flags: 2 shows the ball, 3 the triangle without the
    // ball although 3 contains the bit of 2, and 5 shows both. With 1 and 7 neither stone is
    // drawn.
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{3, false, true}, Case{5, true, true},
                          Case{7, false, false}}) {
        gameStatus.objectStates[154] = c.state;
        EnterLocation(28);
        EXPECT_EQ(LocationAt(121, 102) == ball, c.ball) << c.state;
        EXPECT_EQ(LocationAt(120, 115) == triangle, c.triangle) << c.state;
    }
}

TEST_P(PictureTest, WorksiteMarkerOverlayFollowsItsPlace) {
    // States 51 and 52 hold the x and y of the placed marker, so with 60 and 150 the overlay
    // covers (61, 151).
    gameStatus.objectStates[51] = 60;
    gameStatus.objectStates[52] = 150;
    EnterLocation(SCREEN_WORKSITE);
    EXPECT_EQ(LocationAt(61, 151), FilePixel(SlotOf(u"Screen19item9.bmp")));
    EXPECT_EQ(LocationAt(144, 45), FilePixel(SlotOf(u"Screen19item3.bmp")));
    EXPECT_EQ(LocationAt(10, 105), BitmapPixel(BMP_EXIT_LEFT));
    // A y of 0 means that the marker is not placed. State 51 still holds 60 here, so y alone
    // decides that the overlay is left out.
    gameStatus.objectStates[52] = 0;
    EnterLocation(SCREEN_WORKSITE);
    EXPECT_EQ(LocationAt(61, 151), FilePixel(SlotOf(u"Screen19.bmp")));
}

TEST_P(PictureTest, ShieldShowsOneCrystalPerChapterFromFive) {
    const uint32_t bare = FilePixel(SlotOf(u"Screen7.bmp"));
    struct Mark {
        const char16_t* file;
        int x, y, chapter;
    };
    // File, top left corner in the story picture, and the first chapter that shows the crystal.
    // Crystals add up: chapter 4 shows none, chapter 6 the first two, chapter 9 all five.
    const Mark marks[] = {{u"Screen7a.bmp", 75, 15, 5},
                          {u"Screen7b.bmp", 140, 14, 6},
                          {u"Screen7c.bmp", 81, 74, 7},
                          {u"Screen7d.bmp", 135, 73, 8},
                          {u"Screen7e.bmp", 107, 41, 9}};
    for (int chapter : {4, 6, 9}) {
        gameStatus.chapter = static_cast<int16_t>(chapter);
        ComposeScreenPicture(SCREEN_SHIELD);
        for (const Mark& m : marks)
            EXPECT_EQ(StoryAt(m.x + 2, m.y + 2), chapter >= m.chapter ? FilePixel(SlotOf(m.file)) : bare)
                << "chapter " << chapter << " mark at " << m.x;
        FillStoryFrame(screen);
        DrawStoryPicture(screen);
        // The picture's top left corner lies outside the five marks, so the bare shield must
        // appear at storyOrigin in every chapter tried.
        EXPECT_EQ(At(appState.storyOrigin.x + 2, appState.storyOrigin.y + 2), bare);
    }
}

TEST_P(PictureTest, StoryScreensWithoutAFullPictureStartBlack) {
    ComposeScreenPicture(SCREEN_INTRO);
    EXPECT_EQ(StoryAt(120, 70), BLACK);
    ComposeScreenPicture(SCREEN_BRUNETTE);
    EXPECT_EQ(StoryAt(120, 70), BLACK);
    // This screen's file covers a part of the picture only: (230, 10) shows it, while (120, 70)
    // keeps the black laid down first.
    EXPECT_EQ(StoryAt(230, 10), FilePixel(SlotOf(u"Screen9.bmp")));
}

TEST_P(PictureTest, AScreenWithoutAPictureFreesEverythingAndDrawsNothing) {
    EnterLocation(SCREEN_PRISON_CELL);
    int held = 0;
    for (GdiHandle b : graphics.screenBitmaps) held += b != 0;
    // More than one bitmap must be held before the loop, or the check that all of them are freed
    // would prove little.
    EXPECT_GT(held, 1);
    // One id without a picture, then zero, a negative id and one far too large. The first pass has
    // bitmaps to free; the later ones start with none and must cope with that.
    for (int s : {50, 0, -4, 9999}) {
        ComposeScreenPicture(s);
        for (GdiHandle b : graphics.screenBitmaps) EXPECT_EQ(b, 0u);
        // Freeing the bitmaps does not touch the pixels already composed, so the prison cell stays
        // visible.
        EXPECT_EQ(LocationAt(5, 5), FilePixel(SlotOf(u"Screen10.bmp")));
    }
}

TEST_P(PictureTest, AChangedOrRemovedFileShowsAtTheNextComposition) {
    // Files as old as an installed game's, whose stamps are trusted at once.
    const int64_t settle = g_bitmapFileSettleNs;
    // The settle time is a global shared with other tests, so the old value is put back at the
    // end. The checks in between are EXPECT and not ASSERT, so a failed one still reaches that
    // line.
    g_bitmapFileSettleNs = 0;
    const std::string file = dataDir + "/Screen10.bmp";
    // Sets the modification time to the given number of seconds ago; the first entry of the pair
    // is the access time. Going from 100 to 50 makes the stamp differ for certain, even when the
    // file is rewritten within one tick of the clock.
    auto age = [&](int seconds) {
        timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        const timespec times[2] = {now, {now.tv_sec - seconds, 0}};
        utimensat(AT_FDCWD, file.c_str(), times, 0);
    };
    age(100);
    EnterLocation(SCREEN_PRISON_CELL);
    // The second composition meets an unchanged file and must give the same picture as the first.
    EnterLocation(SCREEN_PRISON_CELL);
    EXPECT_EQ(LocationAt(5, 5), FilePixel(SlotOf(u"Screen10.bmp")));

    const uint32_t repainted = Pixel(10, 20, 30);
    WriteSolidBmp(file, 240, 240, repainted);
    age(50);
    EnterLocation(SCREEN_PRISON_CELL);
    EXPECT_EQ(LocationAt(5, 5), repainted);

    // Gone: the background draws nothing, so the picture keeps what it had.
    FillRectRgb(graphics.locationDC, MakeRgb(0, 0, 0), {0, 0, 240, 240});
    std::remove(file.c_str());
    EnterLocation(SCREEN_PRISON_CELL);
    EXPECT_EQ(LocationAt(5, 5), BLACK);
    // The handle from before the removal must not stay in the slot, or the old picture could be
    // drawn again.
    EXPECT_EQ(graphics.screenBitmaps[SlotOf(u"Screen10.bmp")], 0u);

    // Back again, at another colour.
    WriteSolidBmp(file, 240, 240, Pixel(40, 50, 60));
    EnterLocation(SCREEN_PRISON_CELL);
    EXPECT_EQ(LocationAt(5, 5), Pixel(40, 50, 60));
    g_bitmapFileSettleNs = settle;
}

INSTANTIATE_TEST_SUITE_P(Layouts, PictureTest, ::testing::ValuesIn(DISPLAY_SIZES), LayoutName);

class MusicTest : public PageTest {
protected:
    void SetUp() override {
        Start(240, 320, false);
        // Clears the log after the start, so that MusicStarts() counts the starts caused by the
        // test itself.
        AudioClearCallLog();
    }
};

TEST_F(MusicTest, TheTrackStartsOnlyWhenItDiffersFromTheOnePlaying) {
    ComposeScreenPicture(SCREEN_PRISON_CELL);
    ComposeScreenPicture(SCREEN_PRISON_CELL);
    // Two compositions of the cell give one start of track 13. Screen 14 then starts 17 and screen
    // 15 finds it playing, which makes two starts in total.
    EXPECT_EQ(audio.currentMusic, 13);
    EXPECT_EQ(MusicStarts(), 1);
    ComposeScreenPicture(14);
    ComposeScreenPicture(15);   // the same track as 14
    EXPECT_EQ(audio.currentMusic, 17);
    EXPECT_EQ(MusicStarts(), 2);
}

TEST_F(MusicTest, SomeScreensKeepThePlayingTrack) {
    ComposeScreenPicture(SCREEN_INTRO);
    ComposeScreenPicture(SCREEN_INTRO_AWAKE);
    EXPECT_EQ(audio.currentMusic, MUSIC_INTRO);
    ComposeScreenPicture(102);
    ComposeScreenPicture(103);
    EXPECT_EQ(audio.currentMusic, 10);
    ComposeScreenPicture(60);
    EXPECT_EQ(audio.currentMusic, 10);
    // Five compositions, two starts: one for the intro track and one for track 10. A screen that
    // keeps the track neither stops nor restarts it.
    EXPECT_EQ(MusicStarts(), 2);
}

TEST_F(MusicTest, WithAudioOffTheTrackIsStillRecorded) {
    gameStatus.audioOn = 0;
    ComposeScreenPicture(SCREEN_KINGDOM_MAP);
    EXPECT_EQ(audio.currentMusic, 15);
    EXPECT_EQ(MusicStarts(), 0);
}

TEST_F(MusicTest, EveryTrackOfTheGameIsUsed) {
    // Indexed by track number, so MUSIC_TRACK_COUNT must stay below 40. The ASSERT checks in the
    // loop end the test before an index out of range is written.
    bool used[40] = {};
    // The menu and credits tracks count as used from the start, so no screen has to name them.
    used[MUSIC_MENU] = used[MUSIC_CREDITS] = true;
    for (int s = -5; s <= 600; ++s) {
        const int t = ScreenMusicTrack(s);
        ASSERT_GE(t, 0);
        ASSERT_LE(t, MUSIC_TRACK_COUNT);
        used[t] = true;
    }
    // Starts at 1 because 0 is a legal result of ScreenMusicTrack but not a track that must occur.
    for (int t = 1; t <= MUSIC_TRACK_COUNT; ++t) EXPECT_TRUE(used[t]) << t;
}

// The layer table against the files and hotspots it names.
TEST(PictureTable, LayersNameFilesOfTheirOwnScreenAndExistingHotspots) {
    bool drawn[SCREEN_PICTURE_FILE_COUNT] = {};
    for (int i = 0; i < SCREEN_PICTURE_LAYER_COUNT; ++i) {
        const PictureLayer& l = SCREEN_PICTURE_LAYERS[i];
        // A layer with a slot of 0 or more draws a file. The others are a black fill or an exit
        // sign, and a sign needs a hotspot.
        if (l.fileSlot >= 0) {
            ASSERT_LT(l.fileSlot, SCREEN_PICTURE_FILE_COUNT);
            EXPECT_EQ(SCREEN_PICTURE_FILE_SCREEN[l.fileSlot], l.screen) << i;
            drawn[l.fileSlot] = true;
        } else if (l.kind != LAYER_FILL_BLACK) {
            EXPECT_GE(l.bitmapId, BMP_EXIT_UP) << i;
            EXPECT_LE(l.bitmapId, BMP_EXIT_LEFT) << i;
            EXPECT_GT(l.hotspot, 0) << i;
        }
        if (l.hotspot > 0) {
            const LocationHotspots* location = FindLocationHotspots(l.screen);
            ASSERT_NE(location, nullptr) << i;
            // Hotspot numbers start at 1, so a number equal to the count is still valid.
            EXPECT_LE(l.hotspot, location->count) << i;
        }
        // Only the upper bound is checked, so a negative entry passes.
        for (int16_t entry : {l.condition.value, l.condition.alsoPositive})
            EXPECT_LT(entry, OBJECT_STATE_COUNT) << i;
    }
    // Catches a file that has a slot but is drawn by no layer.
    for (int slot = 0; slot < SCREEN_PICTURE_FILE_COUNT; ++slot) EXPECT_TRUE(drawn[slot]) << slot;
}

}  // namespace
