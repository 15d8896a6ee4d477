#include "ui_fixture.h"

#include "texts/catalogue.h"

namespace {

class TextBoxTest : public UiTest {
protected:
    // Rows count from 1 and row 0 stays empty. Each call of Wrap writes here again, so earlier
    // rows must be compared or copied first.
    WrapRows rows = {};

    // Returns the number of lines the text needs, which may be more than the WRAP_MAX_ROWS rows
    // kept. The text font is selected first because wrapping measures through the context, and the
    // old font is put back afterwards.
    int Wrap(const std::u16string& text, int w = TEXT_BOX_WRAP_WIDTH) {
        GdiHandle old = SelectIntoDc(screen, graphics.fonts[TEXT_FONT_SLOT]);
        int lines = WrapTextIntoRows(screen, text.c_str(), w, rows);
        SelectIntoDc(screen, old);
        return lines;
    }
    std::u16string Row(int r) const { return rows[r]; }

    // A word so wide that two never share a line of `w` pixels, though one fits.
    std::u16string WideWord(int w = TEXT_BOX_WRAP_WIDTH) {
        // Grows as long as one more M stays below w - 10, so the word fits a line; the check after
        // the loop makes sure that it takes more than half of one.
        std::u16string word = u"M";
        while (TextWidth((word + u"M").c_str()) < w - 10) word += u"M";
        EXPECT_GT(2 * TextWidth(word.c_str()), w);
        return word;
    }
    // A word wider than a line on its own.
    std::u16string TooWideWord() { return WideWord() + u"MMMM"; }

    void ExpectRowsWithin(int lines, int w) {
        // Rows past WRAP_MAX_ROWS are counted but not stored, so the loop stops there.
        for (int r = 1; r <= std::min(lines, WRAP_MAX_ROWS); ++r) {
            std::u16string row = Row(r);
            if (!row.empty() && row.back() == u' ') row.pop_back();  // the trailing space may pass the width
            // Wrapping breaks only at spaces, so a row of a single word may pass the width and is
            // let through.
            bool singleWord = row.find(u' ') == std::u16string::npos;
            if (!singleWord) {
                EXPECT_LE(TextWidth(row.c_str()), w) << "row " << r;
            }
        }
    }
};

// Sentences of ordinary words cut to an exact length, as the catalogues'
// longest lines are.
std::u16string SentenceOf(int length) {
    static const char16_t* const WORDS[] = {u"the",   u"old",   u"guard",  u"looks",   u"at",    u"you",
                                            u"with",  u"tired", u"eyes,",  u"and",     u"says",  u"nothing",
                                            u"about", u"keys",  u"hidden", u"beneath", u"straw."};
    std::u16string text;
    for (int i = 0; static_cast<int>(text.size()) < length; ++i) {
        if (!text.empty()) text += u' ';
        text += WORDS[i % 17];
    }
    // The loop stops at or past the length, so the cut may fall inside a word. A space at the cut
    // becomes an x, since a final space would count as one more, empty word. The length must be at
    // least 1, because back() needs a character.
    text.resize(length);
    if (text.back() == u' ') text.back() = u'x';
    return text;
}

// The line count must not exceed the rows kept; callers check or cap it first.
std::u16string Joined(const WrapRows& rows, int lines) {
    std::u16string all;
    for (int r = 1; r <= lines; ++r) all += rows[r];
    return all;
}

TEST_F(TextBoxTest, WrapBreaksAtSpacesKeepingEveryCharacter) {
    Start(240, 320);
    const std::u16string text = SentenceOf(100);
    const int lines = Wrap(text);
    ASSERT_GE(lines, 2);
    // Has to stop the test here, because Joined and the loops below read as many rows as were
    // counted.
    ASSERT_LE(lines, WRAP_MAX_ROWS);
    EXPECT_EQ(Joined(rows, lines), text);
    for (int r = 1; r < lines; ++r) EXPECT_EQ(Row(r).back(), u' ') << "every row but the last keeps its space";
    EXPECT_NE(Row(lines).back(), u' ');
    ExpectRowsWithin(lines, TEXT_BOX_WRAP_WIDTH);
    // Each row is as full as it may be: the next row's first word would not fit.
    for (int r = 1; r < lines; ++r) {
        std::u16string next = Row(r + 1);
        // If the next row is a single last word, find returns npos and substr takes the whole row.
        std::u16string firstWord = next.substr(0, next.find(u' '));
        // Row(r) still ends in its space, so the sum is the width the row would have had with that
        // word added.
        EXPECT_GT(TextWidth(Row(r).c_str()) + TextWidth(firstWord.c_str()), TEXT_BOX_WRAP_WIDTH);
    }
}

TEST_F(TextBoxTest, WrapSpecialCases) {
    Start(240, 320);
    // One more M already brings WideWord to at least w - 10, so the other three of the four added
    // have just the last 10 pixels to cover.
    const std::u16string wide = TooWideWord();
    struct Case {
        std::u16string text;
        std::vector<std::u16string> rows;
    };
    // A word that does not fit closes the current row even when that row is still empty. That is
    // why the wide word alone gives two lines, while after "go " it simply starts the second.
    const Case cases[] = {
        {u"", {u""}},
        {u"Hello  there", {u"Hello  there"}},                    // an empty word: two spaces stay
        {u"end ", {u"end "}},                                    // a last empty word
        {wide, {u"", wide}},                                     // alone too wide: the first row stays empty
        {u"go " + wide + u" on", {u"go ", wide + u" ", u"on"}},  // too wide in the middle
    };
    for (const Case& c : cases) {
        const int lines = Wrap(c.text);
        // Stops the test on a wrong count, before c.rows is read past its end.
        ASSERT_EQ(lines, static_cast<int>(c.rows.size()));
        for (int r = 1; r <= lines; ++r) EXPECT_EQ(Row(r), c.rows[r - 1]) << "row " << r;
        for (int r = lines + 1; r < WRAP_ROWS; ++r) EXPECT_EQ(Row(r), u"");
        EXPECT_EQ(Row(0), u"");
    }
}

TEST_F(TextBoxTest, WrapCutsTextsBeyondTheBuffers) {
    Start(240, 320);
    // More than 511 characters: the rest is not looked at.
    const std::u16string word = WideWord();
    std::u16string longText = Repeat(u"ab", 300);  // 899 characters
    const int allLines = Wrap(longText);
    WrapRows full;
    std::memcpy(full, rows, sizeof rows);
    EXPECT_EQ(allLines, Wrap(longText.substr(0, 511)));
    EXPECT_EQ(std::memcmp(full, rows, sizeof rows), 0);

    // More than 50 words: words after the 50th are dropped.
    std::u16string words50, words60;
    for (int i = 1; i <= 60; ++i) {
        std::u16string w = u"w";
        w += static_cast<char16_t>(u'a' + i % 26);
        w += u'x';
        if (i <= 50) words50 += (i > 1 ? u" " : u"") + w;
        words60 += (i > 1 ? u" " : u"") + w;
    }
    const int lines50 = Wrap(words50);
    EXPECT_EQ(Wrap(words60), lines50);
    EXPECT_LT(Wrap(words60 + u" " + Repeat(word, 10)), Wrap(Repeat(word, 10))) << "the tail is never laid out";

    // A word of more than 127 characters keeps its first 127.
    const std::u16string narrow(200, u'i');
    const int lines = Wrap(narrow);
    EXPECT_EQ(Row(lines), std::u16string(127, u'i'));

    // Lines past the fifth are counted, not kept.
    EXPECT_EQ(Wrap(Repeat(word, 8)), 8);
    EXPECT_EQ(Row(5), word + u" ");
}

// The longest line of each role: wrapped without losing a character, every
// row within the width; what passes five rows is counted, and the text box
// then shows five rows and the dots.
TEST_F(TextBoxTest, LongestLinesOfEachRoleWrapWithinTheBuffers) {
    Start(240, 320);
    struct Role {
        const char* name;
        int length, width;
    };
    const Role roles[] = {
        {"text", 160, TEXT_BOX_WRAP_WIDTH},
        {"prompt", 85, CHOICE_PROMPT_WRAP_WIDTH},
        {"answer", 81, CHOICE_ANSWER_WRAP_WIDTH},
        {"speaker label", 41, TEXT_BOX_WRAP_WIDTH},
    };
    for (const Role& role : roles) {
        SCOPED_TRACE(role.name);
        const std::u16string text = SentenceOf(role.length);
        const int lines = Wrap(text, role.width);
        const int kept = std::min(lines, WRAP_MAX_ROWS);
        ExpectRowsWithin(lines, role.width);
        // A search with rfind from position 0 can match only at the start, so a result of 0 means
        // that the kept rows are a prefix of the text.
        if (lines <= WRAP_MAX_ROWS)
            EXPECT_EQ(Joined(rows, kept), text);
        else
            EXPECT_EQ(text.rfind(Joined(rows, kept), 0), 0u) << "the kept rows begin the text";
    }
    // The longest text in the box: the rows as wrapped, the dots after five.
    gameScreenState.locationViewShown = 1;
    const std::u16string text = SentenceOf(160);
    const int lines = Wrap(text);
    ShowTextBox(screen, text.c_str(), 5);
    // Five rows of text and one for the dots, so seven lines still give 6 rows and a height of
    // 120.
    const int drawn = std::min(lines, 6);
    EXPECT_EQ(textBoxState.textRect[3], 20 * drawn);
    for (int r = 1; r <= std::min(lines, 5); ++r) EXPECT_EQ(std::u16string(textBoxState.messageLines[r]), Row(r));

    // The longest label keeps to its one row above the box, however wide.
    ClearScreen();
    const std::u16string label = SentenceOf(41);
    ShowSpeakerText(screen, label.c_str(), u"Yes.", 4);
    Rect box;
    ASSERT_TRUE(FindColour(YELLOW, &box));
    // The one-row text has its top at 176, the base line of the location view, so the label's row
    // is 156..176.
    EXPECT_GE(box.top, 176 - 20);
    EXPECT_LE(box.bottom, 176);
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.right, 240);
}

// Expected place of a one-row text: x and baseLine are the left and top of its box, centre the
// column its middle falls on.
struct Placement {
    uint32_t layout;
    uint8_t locationView;
    int baseLine, x, centre;
};
// With the location view the base line is 176 on each layout; without it, 230 on the displays 320
// high and 168 on those 240 high. The centre is half the display width and does not follow from x:
// at 320x240 x changes from 30 to 0 while the centre stays 160.
constexpr Placement PLACEMENTS[] = {
    {LAYOUT_240X320, 0, 230, 0, 120},  {LAYOUT_320X240, 0, 168, 30, 160}, {LAYOUT_240X240, 0, 168, 0, 120},
    {LAYOUT_320X320, 0, 230, 30, 160}, {LAYOUT_240X320, 1, 176, 0, 120},  {LAYOUT_320X240, 1, 176, 0, 120},
    {LAYOUT_240X240, 1, 176, 0, 120},  {LAYOUT_320X320, 1, 176, 30, 160},
};

TEST_F(TextBoxTest, OneRowStandsAtTheBaseLineCentredByLayoutAndView) {
    for (const Placement& p : PLACEMENTS) {
        const DisplaySize* size = nullptr;
        for (const DisplaySize& d : DISPLAY_SIZES)
            if (d.layout == p.layout) size = &d;
        Start(size->width, size->height);
        gameScreenState.locationViewShown = p.locationView;
        LoadCatalogue(catalogueEnglish, 1);
        ShowTextBox(screen, localizedTexts.textTableM[0], 5);  // "Nothing there."
        SCOPED_TRACE(testing::Message() << "layout " << p.layout << " view " << int(p.locationView));

        EXPECT_EQ(textBoxState.textCountdown, 5u);
        EXPECT_EQ(textBoxState.textAnchor.x, p.x);
        EXPECT_EQ(textBoxState.textAnchor.y, p.baseLine);
        const int32_t expected[4] = {p.x, p.baseLine, 242, 21};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(textBoxState.textRect[i], expected[i]);

        Rect white, ink{}, shadow;
        ASSERT_TRUE(FindColour(WHITE, &white));
        EXPECT_GE(white.top, p.baseLine);
        EXPECT_LE(white.bottom, p.baseLine + 20);
        // Letters are drawn at fractional positions, so their edges are
        // blended: the row's centre is the centre of all its lit pixels.
        ASSERT_TRUE(FindLit(Rect{0, 0, width, height}, &ink));
        EXPECT_NEAR((ink.left + ink.right) / 2.0, p.centre, 2.0);
        ASSERT_TRUE(FindDark(Rect{0, 0, width, height}, &shadow));
        EXPECT_EQ(shadow.right, ink.right + 1) << "the shadow stands one pixel right";
        EXPECT_EQ(shadow.bottom, std::min(ink.bottom + 1, p.baseLine + 20));
        TearDown();
    }
}

TEST_F(TextBoxTest, AFiveRowLineOfEachLanguageStandsWholeAndCentredOnEveryLayout) {
    // The intro's line of five rows (S1.4), as each catalogue has it: five
    // rows about the base line, each centred and inside the wrap width, and
    // no sixth row of dots.
    const Catalogue* const catalogues[] = {&catalogueEnglish, &catalogueGreek, &catalogueRussian, &catalogueGerman,
                                           &catalogueItalian};
    for (const Placement& p : PLACEMENTS) {
        if (p.locationView) continue;
        const DisplaySize* size = nullptr;
        for (const DisplaySize& d : DISPLAY_SIZES)
            if (d.layout == p.layout) size = &d;
        for (const Catalogue* catalogue : catalogues) {
            Start(size->width, size->height);
            LoadCatalogue(*catalogue, 1);
            const char16_t* line = localizedTexts.textTableS[4];
            SCOPED_TRACE(testing::Message() << "layout " << p.layout << " language " << (catalogue - catalogues[0]));
            ASSERT_EQ(Wrap(line), 5);
            ShowTextBox(screen, line, 5);
            const int firstTop = p.baseLine - 40;
            EXPECT_EQ(textBoxState.textRect[1], firstTop);
            for (int r = 1; r <= 6; ++r) {
                Rect ink{};
                const bool drawn = FindLit(Rect{0, firstTop + 20 * (r - 1), width, firstTop + 20 * r}, &ink);
                EXPECT_EQ(drawn, r <= 5) << "row " << r;
                if (!drawn) continue;
                EXPECT_NEAR((ink.left + ink.right) / 2.0, p.centre, 2.0) << "row " << r;
                EXPECT_LE(ink.right - ink.left, TEXT_BOX_WRAP_WIDTH + 2) << "row " << r;
            }
            TearDown();
        }
    }
}

TEST_F(TextBoxTest, RowsAreStackedAroundTheBaseLineAndCutAfterFive) {
    Start(240, 240);
    gameScreenState.locationViewShown = 1;
    const std::u16string word = WideWord();
    struct Case {
        int lines, rowsDrawn, firstTop;
    };
    // The top is 176 - 20 * (rows / 2) with the half rounded down: three rows start at 156, four
    // at 136. Six and seven lines both draw six rows, so both start at 116.
    const Case cases[] = {{1, 1, 176}, {2, 2, 156}, {3, 3, 156}, {4, 4, 136}, {5, 5, 136}, {6, 6, 116}, {7, 6, 116}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines");
        ClearScreen();
        ShowTextBox(screen, Repeat(word, c.lines).c_str(), 4);
        EXPECT_EQ(textBoxState.textRect[1], c.firstTop);
        EXPECT_EQ(textBoxState.textRect[3], c.rowsDrawn == 1 ? 21 : 20 * c.rowsDrawn);
        for (int r = 1; r <= 6; ++r) {
            // The 20-pixel strip of row r. Strips past the last drawn row are searched too and
            // must hold no white: with three lines, row 4 is the strip 216..236.
            Rect band = {0, c.firstTop + 20 * (r - 1), 240, c.firstTop + 20 * r}, box;
            EXPECT_EQ(FindColour(WHITE, band, &box), r <= c.rowsDrawn) << "row " << r;
        }
        if (c.lines >= 6) {
            // The sixth row is the three dots, narrower than any word row.
            Rect band = {0, c.firstTop + 100, 240, c.firstTop + 120}, dots;
            ASSERT_TRUE(FindColour(WHITE, band, &dots));
            EXPECT_LT(dots.right - dots.left, TextWidth(u"...") + 2);
        }
    }
}

TEST_F(TextBoxTest, SpeakerLabelStandsOneRowAboveAndIsUsedOnce) {
    Start(240, 320);
    gameScreenState.locationViewShown = 1;
    const std::u16string word = WideWord();
    ShowSpeakerText(screen, u"Hero:", Repeat(word, 3).c_str(), 6);
    Rect label, block;
    ASSERT_TRUE(FindColour(YELLOW, &label));
    ASSERT_TRUE(FindColour(WHITE, &block));
    EXPECT_GE(label.top, 136);
    EXPECT_LE(label.bottom, 156);
    EXPECT_GE(block.top, 156);
    EXPECT_LE(block.bottom, 216);
    // All the text stands in the label's row and the box's three rows, and
    // the label's shadow (its blended edges too) one pixel right and below.
    Rect lit{}, labelInk{}, labelShadow{};
    ASSERT_TRUE(FindLit(Rect{0, 0, width, height}, &lit));
    EXPECT_GE(lit.top, 136);
    EXPECT_LE(lit.bottom, 216);
    ASSERT_TRUE(FindYellowInk(Rect{0, 136, 240, 156}, &labelInk));
    ASSERT_TRUE(FindDark(Rect{0, 136, 240, 156}, &labelShadow));
    EXPECT_EQ(labelShadow.right, labelInk.right + 1);
    EXPECT_EQ(labelShadow.bottom, labelInk.bottom + 1) << "the label's shadow stands one pixel right and below";
    const int32_t rect[4] = {0, 156, 240, 60};  // the label is not part of the box
    for (int i = 0; i < 4; ++i) EXPECT_EQ(textBoxState.textRect[i], rect[i]);
    EXPECT_EQ(textBoxState.speakerLabelPending, 0);
    EXPECT_EQ(textBoxState.speakerLabel[0], 0);

    ClearScreen();
    ShowTextBox(screen, u"Next line.", 4);
    EXPECT_FALSE(FindColour(YELLOW, &label));
}

TEST_F(TextBoxTest, SpeakerLabelIsCutToItsBuffer) {
    // On the widest label row (320x320's story view): 59 narrow letters fit.
    Start(320, 320);
    const std::u16string label59(59, u'l');
    ASSERT_LE(TextWidth(label59.c_str()), 320);
    ShowSpeakerText(screen, label59.c_str(), u"Text.", 4);
    const Rect labelRow = {0, 0, width, textBoxState.textRect[1]};
    Rect whole;
    ASSERT_TRUE(FindLit(labelRow, &whole));
    EXPECT_NEAR(whole.right - whole.left, TextWidth(label59.c_str()), 4) << "59 characters are drawn whole";

    // A longer label keeps its first 59 characters.
    ClearScreen();
    ShowSpeakerText(screen, (label59 + std::u16string(21, u'l')).c_str(), u"Text.", 4);
    Rect cut;
    ASSERT_TRUE(FindLit(labelRow, &cut));
    EXPECT_EQ(cut.left, whole.left);
    EXPECT_EQ(cut.right, whole.right);
}

TEST_F(TextBoxTest, ANewTextReplacesTheCountdown) {
    Start(240, 320);
    ShowTextBox(screen, u"First.", 8);
    // Stands for a countdown already under way. The result must be the new 4, not 3 + 4 = 7 or the
    // earlier 8.
    textBoxState.textCountdown = 3;
    ShowTextBox(screen, u"Second.", 4);
    EXPECT_EQ(textBoxState.textCountdown, 4u);
}

}  // namespace
