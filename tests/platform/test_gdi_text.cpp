// Fonts, measuring and text in boxes: alignment, line breaks, vertical
// centring, background modes and clipping.
#include "test_gdi_fixture.h"

namespace {

// Draws short strings into in-memory canvases and checks the returned heights and the pixels that
// changed. TextCanvas prepares a white surface with a chosen font and an opaque red background, so
// the filled text extent stands out; a test then calls DrawTextInBox and reads the result back
// through Changed, Count or single pixels. Expected widths come from Width on the same dc and
// font, so the layout tests need no fixed glyph widths. They therefore rely on measuring being
// right, which one test checks separately by adding up single characters.
class GdiText : public GdiTest {
protected:
    // A white canvas with Tahoma of the given cell height selected, black
    // text on an opaque red background.
    Canvas& TextCanvas(int width, int height, int cell = 18, int weight = 700, const Region* clip = nullptr) {
        Canvas& c = MakeCanvas(width, height, WHITE, clip);
        font_ = CreateTextFont(u"Tahoma", cell, weight);
        SelectIntoDc(c.dc, font_);
        SetBackColour(c.dc, MakeRgb(255, 0, 0));
        return c;
    }
    // Measures with the font now selected in the dc, so call it after the font under test is
    // selected. A failed measurement is reported but does not stop the test; the result is then
    // whatever is in size, which starts at zero.
    int Width(DcHandle dc, const char16_t* text) {
        Size size{};
        EXPECT_TRUE(MeasureText(dc, text, -1, &size));
        return size.cx;
    }
    // The bounding box of every pixel that is no longer white.
    static Rect Changed(const Canvas& c, const Rect& within = Rect{0, 0, 1 << 20, 1 << 20}) {
        // Starts as an empty rectangle, which is also the result when nothing changed. UnionBounds
        // must ignore that empty start: otherwise (0,0) would be pulled into the box and text at
        // left 10 would seem to begin at 0.
        Rect box{0, 0, 0, 0};
        for (int y = std::max(0, within.top); y < std::min(c.surface.height, within.bottom); ++y)
            for (int x = std::max(0, within.left); x < std::min(c.surface.width, within.right); ++x)
                if (c.At(x, y) != WHITE) box = UnionBounds(box, Rect{x, y, x + 1, y + 1});
        return box;
    }
    // Counts exact matches only, so the blended shades at antialiased glyph edges belong to
    // neither the text nor the background colour.
    static int Count(const Canvas& c, uint32_t value) {
        return static_cast<int>(std::count(c.pixels.begin(), c.pixels.end(), value));
    }
    GdiHandle font_ = 0;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

TEST_F(GdiText, TahomaComesFromTheWineFontsWithADejaVuFallback) {
    struct Case {
        int weight;
        const char* file;
        const char* fallback;
    };
    const Case cases[] = {
        // Wine's Tahoma Bold has the regular strokes on wider advances: its
        // Greek comes from the regular DejaVu Sans, which matches both.
        {400, "/usr/share/wine/fonts/tahoma.ttf", "DejaVuSansCondensed.ttf"},
        {700, "/usr/share/wine/fonts/tahomabd.ttf", "DejaVuSans.ttf"},
        {900, "/usr/share/wine/fonts/tahomabd.ttf", "DejaVuSans.ttf"},
    };
    for (const Case& k : cases) {
        GdiHandle font = CreateTextFont(u"Tahoma", 15, k.weight);
        ASSERT_NE(font, 0u);
        EXPECT_EQ(TextFontFile(font, false), k.file) << "is fonts-wine installed?";
        std::string fallback = TextFontFile(font, true);
        EXPECT_EQ(fallback.substr(fallback.rfind('/') + 1), k.fallback);
    }
}

TEST_F(GdiText, MeasureGivesTheCellHeightAndAddsAdvancesWithoutKerning) {
    // Advances are fractional: 64 copies of a character measure its advance
    // in 1/64 pixel exactly, and a text measures the sum of its characters'
    // advances, rounded once to the nearest pixel - no kerning, no rounding
    // per letter.
    for (int cell : {12, 14, 15, 18, 20}) {
        Canvas& c = TextCanvas(10, 10, cell);
        Size size{};
        ASSERT_TRUE(MeasureText(c.dc, u"AVATAR To", -1, &size));
        EXPECT_EQ(size.cy, cell);
        int sum = 0;   // 1/64 pixel
        for (const char16_t* p = u"AVATAR To"; *p; ++p) sum += Width(c.dc, std::u16string(64, *p).c_str());
        EXPECT_EQ(size.cx, (sum + 32) / 64) << cell;
        EXPECT_GT(Width(c.dc, u" "), 0);
        Size part{};
        MeasureText(c.dc, u"AVATAR", 2, &part);
        EXPECT_EQ(part.cx, Width(c.dc, u"AV"));
    }
}

TEST_F(GdiText, LettersStandEvenlyAtTheFacesOwnWidths) {
    // The advance of a letter does not depend on where it stands: a run of
    // n letters is n times as wide as one, to a pixel, and Tahoma Bold at
    // 15 pixels per em (an 18-pixel cell) gives "l" its 0.302 em.
    Canvas& c = TextCanvas(10, 10, 18);
    const int l64 = Width(c.dc, std::u16string(64, u'l').c_str());
    EXPECT_NEAR(l64 / 64.0, 0.302 * 15, 0.05);
    for (char16_t letter : {u'l', u'm', u'e', u'H'}) {
        const int one64 = Width(c.dc, std::u16string(64, letter).c_str());
        for (int n : {2, 5, 11, 23}) EXPECT_EQ(Width(c.dc, std::u16string(n, letter).c_str()), (n * one64 + 32) / 64);
    }
}

TEST_F(GdiText, GreekIsAsHeavyAsLatinAndCyrillic) {
    // The ink of a Greek letter and its Latin or Cyrillic twin in one font
    // stays within a tenth of each other, at both weights.
    struct Twin {
        const char16_t* latin;
        const char16_t* greek;
    };
    const Twin twins[] = {{u"ooooo", u"\u03BF\u03BF\u03BF\u03BF\u03BF"}, {u"HHHHH", u"\u0397\u0397\u0397\u0397\u0397"},
                          {u"\u043E\u043E\u043E\u043E\u043E", u"\u03BF\u03BF\u03BF\u03BF\u03BF"}};
    for (int weight : {400, 700}) {
        for (const Twin& twin : twins) {
            long ink[2] = {0, 0};
            const char16_t* texts[2] = {twin.latin, twin.greek};
            for (int k = 0; k < 2; ++k) {
                Canvas& c = TextCanvas(120, 30, 18, weight);
                SetBackMode(c.dc, BACK_TRANSPARENT);
                Rect r{0, 0, 120, 30};
                DrawTextInBox(c.dc, texts[k], -1, &r, TEXT_LEFT);
                for (uint32_t p : c.pixels) ink[k] += 255 - static_cast<long>(p & 0xFF);
            }
            EXPECT_NEAR(static_cast<double>(ink[1]) / ink[0], 1.0, 0.1) << weight << " " << int(twin.greek[0]);
        }
    }
}

TEST_F(GdiText, PositiveHeightsAreCellsNotEms) {
    // Tahoma's cell is about 1.2 ems: an 18-pixel cell draws at 15 pixels per
    // em, the size a negative (em) height of -15 asks for.
    Canvas& c = TextCanvas(10, 10, 18, 400);
    int cell18 = Width(c.dc, u"Tarnhold ferry MMMM");
    SelectIntoDc(c.dc, CreateTextFont(u"Tahoma", -15, 400));
    EXPECT_EQ(Width(c.dc, u"Tarnhold ferry MMMM"), cell18);
    Size size{};
    MeasureText(c.dc, u"x", -1, &size);
    EXPECT_EQ(size.cy, 18);
    SelectIntoDc(c.dc, CreateTextFont(u"Tahoma", -18, 400));
    // At 18 pixels per em against 15 the text should be about 1.2 times as wide. Asking for more
    // than 1.1 times leaves room for rounding of the single advances.
    EXPECT_GT(Width(c.dc, u"Tarnhold ferry MMMM"), cell18 * 11 / 10);
}

TEST_F(GdiText, BoldIsWiderAndLargerCellsAreWider) {
    Canvas& c = TextCanvas(10, 10, 15, 400);
    int regular = Width(c.dc, u"Hello World");
    SelectIntoDc(c.dc, CreateTextFont(u"Tahoma", 15, 700));
    int bold = Width(c.dc, u"Hello World");
    SelectIntoDc(c.dc, CreateTextFont(u"Tahoma", 20, 700));
    int large = Width(c.dc, u"Hello World");
    EXPECT_LT(regular, bold);
    EXPECT_LT(bold, large);
}

TEST_F(GdiText, OpaqueBackgroundCoversTheMeasuredExtentAtEachAlignment) {
    struct Case {
        uint32_t format;
        const char* name;
    };
    for (Case k : {Case{TEXT_LEFT, "left"}, Case{TEXT_CENTER, "centre"}, Case{TEXT_RIGHT, "right"}}) {
        Canvas& c = TextCanvas(130, 50);
        int w = Width(c.dc, u"HELL");
        Rect box{10, 5, 111, 40};
        EXPECT_EQ(DrawTextInBox(c.dc, u"HELL", -1, &box, k.format | TEXT_WORDBREAK), 18) << k.name;
        // The box is 101 wide (111 - 10). If w were 41, the left edge would be 10 for left, 10 +
        // 60 / 2 = 40 for centred and 111 - 41 = 70 for right alignment.
        int left = k.format == TEXT_LEFT ? 10 : k.format == TEXT_CENTER ? 10 + (101 - w) / 2 : 111 - w;
        ExpectRect(Changed(c), Rect{left, 5, left + w, 23});
        // The two opposite corners of the extent are background, not ink: the top row lies above
        // the capitals and row 22, the last of the cell, below their baseline. Right and bottom
        // edges are exclusive, hence the - 1 and 22 for an extent ending at 23.
        EXPECT_EQ(c.At(left, 5), RED) << k.name;
        EXPECT_EQ(c.At(left + w - 1, 22), RED) << k.name;
    }
}

TEST_F(GdiText, VerticalCentringCentresTheWholeBlock) {
    struct Case {
        const char16_t* text;
        int lines;
    };
    for (Case k : {Case{u"HHH", 1}, Case{u"HHH III", 2}, Case{u"HHH\nIII\nHHH", 3}}) {
        Canvas& c = TextCanvas(100, 100);
        // One pixel too narrow for both words, so the second case has to wrap into two lines while
        // HHH alone still fits.
        int narrow = Width(c.dc, u"HHH III") - 1;
        Rect box{0, 10, narrow, 80};
        int height = DrawTextInBox(c.dc, k.text, -1, &box, TEXT_CENTER | TEXT_VCENTER | TEXT_WORDBREAK);
        EXPECT_EQ(height, 18 * k.lines);
        // The box is 70 high. Two lines take 36, so they start at 10 + 34 / 2 = 27 and end at 63;
        // three take 54 and start at 18.
        int top = 10 + (70 - 18 * k.lines) / 2;
        Rect changed = Changed(c);
        EXPECT_EQ(changed.top, top) << k.lines;
        EXPECT_EQ(changed.bottom, top + 18 * k.lines) << k.lines;
    }
}

TEST_F(GdiText, WordBreakWrapsAtSpacesAndTrailingSpacesTakeNoRoom) {
    Canvas& c = TextCanvas(120, 60);
    int first = Width(c.dc, u"HHH"), second = Width(c.dc, u"III");
    int box = Width(c.dc, u"HHH III") - 1;
    Rect r{0, 0, box, 60};
    EXPECT_EQ(DrawTextInBox(c.dc, u"HHH III", -1, &r, TEXT_CENTER | TEXT_WORDBREAK), 36);
    // Each line is looked at in its own 18-row strip, because each is centred by its own width. If
    // the space at the break counted, the first line would sit further left.
    ExpectRect(Changed(c, Rect{0, 0, 200, 18}), Rect{(box - first) / 2, 0, (box - first) / 2 + first, 18});
    ExpectRect(Changed(c, Rect{0, 18, 200, 36}), Rect{(box - second) / 2, 18, (box - second) / 2 + second, 36});

    // A trailing space of a single line does not shift a centred line either.
    Canvas& d = TextCanvas(120, 20);
    Rect wide{0, 0, 120, 20};
    DrawTextInBox(d.dc, u"HHH  ", -1, &wide, TEXT_CENTER | TEXT_WORDBREAK);
    ExpectRect(Changed(d), Rect{(120 - first) / 2, 0, (120 - first) / 2 + first, 18});
}

TEST_F(GdiText, WordsThatFitStayOnOneLine) {
    Canvas& c = TextCanvas(200, 60);
    int w = Width(c.dc, u"HHH III");
    // Exactly as wide as the text: a line that just fills the box must not wrap.
    Rect r{0, 0, w, 60};
    EXPECT_EQ(DrawTextInBox(c.dc, u"HHH III", -1, &r, TEXT_LEFT | TEXT_WORDBREAK), 18);
    ExpectRect(Changed(c), Rect{0, 0, w, 18});
}

TEST_F(GdiText, NewLinesAlwaysBreak) {
    // A carriage return with a line feed is one break, so both spellings give two lines, with or
    // without word breaking.
    for (const char16_t* text : {u"HH\nII", u"HH\r\nII"})
        for (uint32_t format : {uint32_t{TEXT_LEFT}, uint32_t{TEXT_LEFT | TEXT_WORDBREAK}}) {
            Canvas& c = TextCanvas(100, 60);
            Rect r{0, 0, 100, 60};
            EXPECT_EQ(DrawTextInBox(c.dc, text, -1, &r, format), 36);
            ExpectRect(Changed(c, Rect{0, 18, 100, 36}), Rect{0, 18, Width(c.dc, u"II"), 36});
        }
    Canvas& c = TextCanvas(100, 60);
    Rect r{0, 0, 100, 60};
    // The empty middle line takes a full line height: 3 * 18 = 54.
    EXPECT_EQ(DrawTextInBox(c.dc, u"HH\n\nII", -1, &r, TEXT_LEFT | TEXT_WORDBREAK), 54);
}

TEST_F(GdiText, WithoutWordBreakALineIsNotWrapped) {
    Canvas& c = TextCanvas(100, 60);
    Rect r{0, 0, Width(c.dc, u"HHH"), 60};
    EXPECT_EQ(DrawTextInBox(c.dc, u"HHH III", -1, &r, TEXT_LEFT), 18);
    ExpectRect(Changed(c), Rect{0, 0, r.right, 18});
}

TEST_F(GdiText, ALongWordIsNotSplitButClipped) {
    Canvas& c = TextCanvas(120, 80);
    Rect r{10, 10, 40, 70};
    EXPECT_EQ(DrawTextInBox(c.dc, u"II HHHHHHHHHH II", -1, &r, TEXT_LEFT | TEXT_WORDBREAK), 54);
    // Three lines of 18 end at 10 + 54 = 64. The long word gets a line to itself and is cut at the
    // box's right edge, 40.
    ExpectRect(Changed(c), Rect{10, 10, 40, 64});
    EXPECT_EQ(c.At(39, 30), RED);   // the long word reaches the box's right edge
}

TEST_F(GdiText, OutputStaysInsideTheBoxAndTheClip) {
    // Two rectangles with a gap at x 30 to 49, so clipping to the region's bounds alone would
    // leave red in the gap.
    Region clip;
    RegionAddRect(&clip, Rect{0, 0, 30, 40});
    RegionAddRect(&clip, Rect{50, 0, 200, 40});
    Canvas& c = TextCanvas(200, 40, 18, 700, &clip);
    Rect r{5, 5, 150, 15};   // shorter than a line
    DrawTextInBox(c.dc, u"HHHHHHHHHHHHHHHHHHHHHHHHHHHH", -1, &r, TEXT_LEFT);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) {
            bool allowed = x >= 5 && x < 150 && y >= 5 && y < 15 && RegionContains(clip, x, y);
            if (!allowed) {
                EXPECT_EQ(c.At(x, y), WHITE) << x << "," << y;
            }
        }
    // Without these two checks a call that drew nothing would pass. The second pixel lies beyond
    // the gap, so drawing must carry on after it.
    EXPECT_EQ(c.At(5, 5), RED);
    EXPECT_EQ(c.At(52, 6), RED);   // above the capitals
}

TEST_F(GdiText, TransparentModeLeavesTheBackground) {
    Canvas& c = TextCanvas(100, 30);
    EXPECT_EQ(SetBackMode(c.dc, BACK_TRANSPARENT), BACK_OPAQUE);
    SetTextColour(c.dc, MakeRgb(0, 0, 255));
    Rect r{0, 0, 100, 30};
    DrawTextInBox(c.dc, u"Hello", -1, &r, TEXT_LEFT);
    // Red is the background colour set by TextCanvas; one red pixel would mean the background was
    // still filled.
    EXPECT_EQ(Count(c, RED), 0);
    EXPECT_GT(Count(c, BLUE), 10);
    EXPECT_GT(Count(c, WHITE), 100 * 30 / 2);
}

TEST_F(GdiText, DcStartsWithBlackTextOnWhiteOpaque) {
    // Uses MakeCanvas directly because TextCanvas changes the background colour, and the first
    // setter calls here must return the dc's starting values.
    Canvas& c = MakeCanvas(10, 10, WHITE);
    EXPECT_EQ(SetTextColour(c.dc, MakeRgb(1, 2, 3)), MakeRgb(0, 0, 0));
    EXPECT_EQ(SetTextColour(c.dc, MakeRgb(0, 0, 0)), MakeRgb(1, 2, 3));
    EXPECT_EQ(SetBackColour(c.dc, MakeRgb(0, 0, 0)), MakeRgb(255, 255, 255));
    EXPECT_EQ(SetBackMode(c.dc, BACK_TRANSPARENT), BACK_OPAQUE);
    EXPECT_EQ(SetBackMode(c.dc, BACK_OPAQUE), BACK_TRANSPARENT);
}

TEST_F(GdiText, GreekAndCyrillicDrawRealGlyphs) {
    // This reference is still read after more canvases are made in the loop, so the fixture has to
    // keep earlier canvases alive and in place.
    Canvas& missing = TextCanvas(60, 20);
    SetBackMode(missing.dc, BACK_TRANSPARENT);
    Rect r{0, 0, 60, 20};
    DrawTextInBox(missing.dc, u"\uE000", -1, &r, TEXT_LEFT);   // a character no face has
    for (const char16_t* text : {u"\u03B1", u"\u03A9", u"\u0436", u"\u0416", u"\u2019"}) {
        Canvas& c = TextCanvas(60, 20);
        SetBackMode(c.dc, BACK_TRANSPARENT);
        DrawTextInBox(c.dc, text, -1, &r, TEXT_LEFT);
        EXPECT_GT(100 * 20 - Count(c, WHITE), 0) << static_cast<int>(text[0]);
        EXPECT_NE(c.pixels, missing.pixels) << static_cast<int>(text[0]);
        EXPECT_GT(Width(c.dc, text), 2);
    }
}

TEST_F(GdiText, InkStaysInsideTheCell) {
    for (int cell : {12, 15, 18, 20}) {
        Canvas& c = TextCanvas(200, 60, cell);
        SetBackMode(c.dc, BACK_TRANSPARENT);
        Rect r{0, 20, 200, 60};
        DrawTextInBox(c.dc, u"\u00C9\u00C5gjy\u00C7|\u0419\u03A8", -1, &r, TEXT_LEFT);
        // Ink is what an eye can see: a pixel at least 1/16 of the way to
        // black (the outlines are unhinted, so an edge may leave a trace of
        // a few 1/255 beyond it).
        Rect ink{0, 0, 0, 0};
        for (int y = 0; y < c.surface.height; ++y)
            for (int x = 0; x < c.surface.width; ++x)
                if ((c.At(x, y) & 0xFF) < 0xF0) ink = UnionBounds(ink, Rect{x, y, x + 1, y + 1});
        EXPECT_GE(ink.top, 20) << cell;
        EXPECT_LE(ink.bottom, 20 + cell + 1) << cell;   // an antialiased edge may reach one row down
        EXPECT_GE(ink.bottom - ink.top, cell * 3 / 4) << cell;
    }
}

TEST_F(GdiText, EmptyTextAndLengthLimit) {
    Canvas& c = TextCanvas(100, 30);
    Rect r{0, 0, 100, 30};
    // Empty text has no lines, so the height is 0 rather than one line.
    EXPECT_EQ(DrawTextInBox(c.dc, u"", -1, &r, TEXT_LEFT | TEXT_WORDBREAK), 0);
    EXPECT_EQ(Count(c, WHITE), 100 * 30);
    DrawTextInBox(c.dc, u"HHIIII", 2, &r, TEXT_LEFT);
    ExpectRect(Changed(c), Rect{0, 0, Width(c.dc, u"HH"), 18});
}

TEST_F(GdiText, HeightIsKnownEvenWhenNothingCanBeDrawn) {
    Canvas& c = TextCanvas(100, 30);
    Region none;
    // An empty clip region blocks all drawing, yet the two-line height must still come back, so
    // layout cannot depend on visible pixels.
    SetSurfaceDcClip(c.dc, Point{0, 0}, none);
    Rect r{0, 0, 100, 30};
    EXPECT_EQ(DrawTextInBox(c.dc, u"HH\nII", -1, &r, TEXT_LEFT), 36);
    EXPECT_EQ(Count(c, WHITE), 100 * 30);
}

}  // namespace
