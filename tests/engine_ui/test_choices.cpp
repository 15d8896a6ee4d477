/*
 * Opens questions with two to four answers and checks their whole life: layout, wrapping and
 * cutting of long texts, redraw, moving the marker, and the pick. ShowChoice2 to ShowChoice4 fill
 * the shared choiceState, MoveChoiceMarker moves the marker or, when it is called for the marked
 * answer, picks it and asks for the script to run. The tests read the result from that state, from
 * the pixels and from the window's invalid area. Because all state is global, each round goes from
 * Start to TearDown, and a taken answer must be cleared before another question can open.
 */
#include "shell/main_window.h"
#include "ui_fixture.h"

// The painter's full-screen invalidation, recorded (linked with --wrap).
int wholeScreenInvalidations = 0;
// The linker's --wrap sends calls of the mangled name _Z21InvalidateWholeScreenj here instead of
// to the real function, which then does not run. The name encodes the parameter type, so a changed
// signature needs a new name here and in the link options.
extern "C" void __wrap__Z21InvalidateWholeScreenj(WindowHandle) {
    ++wholeScreenInvalidations;
}

namespace {

class ChoiceTest : public UiTest {
protected:
    WindowHandle window = 0;

    void Start(int w, int h) {
        UiTest::Start(w, h);
        wholeScreenInvalidations = 0;
        WindowClass windowClass = {0, DefaultWindowProc, 0, 0, CLASS_BRUSH_NONE, u"ChoiceTest"};
        RegisterWindowClass(windowClass);
        window = CreateAppWindow(0, u"ChoiceTest", u"ChoiceTest", WINDOW_VISIBLE, 0, 0, w, h, 0, 0, 0);
        ASSERT_NE(window, 0u);
        // Clears the invalid area left by creating the window, so that GetInvalidBounds later
        // reports what the marker moves invalidated and nothing else.
        ValidateWindowRect(window, nullptr);
    }

    // A word that fits a line of 195 pixels alone, while two never share one
    // of 220: a text of n such words takes n lines as prompt and as answer.
    std::u16string LineWord() {
        // Grows the word until one more M would reach 170 pixels. If an M were 10 pixels wide, the
        // loop would stop at 16 of them: 160 pixels fit a line, while two words need at least 320.
        std::u16string word = u"M";
        while (TextWidth((word + u"M").c_str()) < 170) word += u"M";
        // These are EXPECT and not ASSERT because ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_LT(TextWidth(word.c_str()), CHOICE_ANSWER_WRAP_WIDTH);
        EXPECT_GT(2 * TextWidth(word.c_str()), CHOICE_PROMPT_WRAP_WIDTH);
        return word;
    }
    std::u16string Lines(int n) { return Repeat(LineWord(), n); }

    void Show(const std::vector<std::u16string>& texts) {
        // The first text is the prompt, so a size of 3 means two answers. Any size other than 3 or
        // 4 takes the last branch, which reads five texts.
        switch (texts.size()) {
            case 3:
                ShowChoice2(screen, texts[0].c_str(), texts[1].c_str(), texts[2].c_str());
                break;
            case 4:
                ShowChoice3(screen, texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str());
                break;
            default:
                ShowChoice4(screen, texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(),
                            texts[4].c_str());
        }
    }
    void ShowShort(int answers) {
        std::vector<std::u16string> texts = {u"Which way?"};
        for (int k = 1; k <= answers; ++k)
            texts.push_back(u"Way " + std::u16string(1, static_cast<char16_t>(u'0' + k)));
        Show(texts);
    }

    // Rows are counted from 1, so row r is the last one shown of a block that shows r rows.
    static std::u16string RowOf(const char16_t (*rows)[WRAP_ROW_UNITS], int r) { return rows[r]; }
    // Block 0 is the prompt and blocks 1 to 4 are the answers. The result points into the global
    // choiceState, so it shows the rows of the question opened last.
    const char16_t (*BlockRows(int block))[WRAP_ROW_UNITS] {
        const ChoiceState& c = choiceState;
        const char16_t(*all[5])[WRAP_ROW_UNITS] = {c.promptLines, c.optionLines1, c.optionLines2, c.optionLines3,
                                                   c.optionLines4};
        return all[block];
    }

    // The input's answer actions (ACTION_CHOICE_n): the keys post the answer
    // next to the highlighted one, or the highlighted one for Enter; a tap
    // posts the answer of its row.
    void Key(uint32_t key) {
        // An answer of 0 means that the key does nothing: with three answers and the third
        // highlighted, Down gives 4 > 3 and is dropped, and Up on the first gives 0. With nothing
        // highlighted, Up and Enter both give the first answer.
        const int h = choiceState.choiceHighlight, n = choiceState.choiceCount;
        int answer = 0;
        if (key == VKEY_ENTER) answer = h <= 1 ? 1 : h;
        if (key == VKEY_DOWN) answer = h + 1 <= n ? h + 1 : 0;
        if (key == VKEY_UP) answer = h == 0 ? 1 : h - 1;
        if (answer >= 1) MoveChoiceMarker(window, answer);
    }
    void Tap(int answer) { MoveChoiceMarker(window, answer); }

    void ExpectPicked(int answer) {
        const ChoiceState& c = choiceState;
        EXPECT_EQ(c.choiceAnswer, answer);
        EXPECT_EQ(c.choiceCount, 0);
        EXPECT_EQ(c.choiceMarker, 0);
        EXPECT_EQ(c.choiceHighlight, 0);
        for (const auto& pos : c.choiceBulletPos) EXPECT_TRUE(pos[0] == 0 && pos[1] == 0);
        EXPECT_EQ(interactionState.runScriptRequest, 1u);
        // Start resets the counter, so this holds for one pick per Start. Moves of the marker
        // before it must not have invalidated the whole screen.
        EXPECT_EQ(wholeScreenInvalidations, 1);
    }
};

// The expected area: left edge, right edge and height. The right edge is a display coordinate and
// not a width, so the location view on 320x320 runs from 40 to 280.
struct AreaCase {
    uint32_t layout;
    uint8_t locationView;
    int baseX, right, height;
};
constexpr AreaCase AREA_CASES[] = {
    {LAYOUT_240X320, 0, 0, 240, 320},  {LAYOUT_320X240, 0, 40, 320, 240}, {LAYOUT_240X240, 0, 0, 240, 240},
    {LAYOUT_320X320, 0, 40, 320, 320}, {LAYOUT_240X320, 1, 0, 240, 240},  {LAYOUT_320X240, 1, 0, 240, 240},
    {LAYOUT_240X240, 1, 0, 240, 240},  {LAYOUT_320X320, 1, 40, 280, 240},
};

TEST_F(ChoiceTest, QuestionIsCentredInTheAreaOfItsViewAndLayout) {
    for (const AreaCase& a : AREA_CASES) {
        for (int n = 2; n <= 4; ++n) {
            SCOPED_TRACE(testing::Message()
                         << "layout " << a.layout << " view " << int(a.locationView) << ", " << n << " answers");
            const DisplaySize* size = nullptr;
            // The loop must find an entry, as size is used without a check: every layout in
            // AREA_CASES has to occur in DISPLAY_SIZES.
            for (const DisplaySize& d : DISPLAY_SIZES)
                if (d.layout == a.layout) size = &d;
            Start(size->width, size->height);
            gameScreenState.locationViewShown = a.locationView;
            ShowShort(n);

            const ChoiceState& c = choiceState;
            EXPECT_EQ(c.choiceAnswer, CHOICE_WAITING);
            EXPECT_EQ(c.choiceCount, n);
            EXPECT_EQ(c.choiceMarker, 1);
            EXPECT_EQ(c.choiceHighlight, 1);
            EXPECT_EQ(c.choiceTwoOptionLayout, n == 2 ? 1u : 0u);
            EXPECT_EQ(c.choiceAreaRight, static_cast<uint32_t>(a.right));
            EXPECT_EQ(c.choiceAreaHeight, static_cast<uint32_t>(a.height));
            const int lines = 1 + n;
            // Each text takes one line of 20 pixels, with a gap of 5 before each answer. Two
            // answers on a height of 320 need 3 * 20 + 2 * 5 = 70 pixels, so the top is (320 - 70)
            // / 2 = 125 and the answers stand at 150 and 175.
            const int top = (a.height - 20 * lines - 5 * n) / 2;
            // The order is left, top, right edge, height: the third value is a coordinate, the
            // fourth a size. The example above gives {10, 125, 240, 70}.
            const int32_t rect[4] = {a.baseX + 10, top, a.right, 20 * lines + 5 * n};
            for (int i = 0; i < 4; ++i) EXPECT_EQ(textBoxState.textRect[i], rect[i]);
            for (int k = 1; k <= n; ++k) {
                const int y = top + 20 + 5 + 25 * (k - 1);
                EXPECT_EQ(c.optionPos[k - 1][0], a.baseX + 35);
                EXPECT_EQ(c.optionPos[k - 1][1], y);
                EXPECT_EQ(c.choiceBulletPos[k - 1][0], a.baseX + 10);
                EXPECT_EQ(c.choiceBulletPos[k - 1][1], y);
                // The two samples are the top left and bottom right corners of the 21 x 19 bullet.
                EXPECT_EQ(At(a.baseX + 10, y), BitmapPixel(BMP_CHOICE_BULLET));
                EXPECT_EQ(At(a.baseX + 30, y + 18), BitmapPixel(BMP_CHOICE_BULLET));
                // The search starts right after the bullet, at 10 + 21 = 31, so that white found
                // in the row belongs to the answer's text.
                Rect row = {a.baseX + 31, y, a.right, y + 20}, text;
                ASSERT_TRUE(FindColour(WHITE, row, &text)) << "answer " << k;
                EXPECT_GE(text.left, a.baseX + 35);
            }
            Rect prompt;
            ASSERT_TRUE(FindColour(YELLOW, &prompt));
            EXPECT_GE(prompt.left, a.baseX + 10);
            // The first glyph may start a little to the right of its origin, hence a tolerance of
            // 4 pixels instead of an exact value.
            EXPECT_LT(prompt.left, a.baseX + 14) << "left-aligned";
            EXPECT_GE(prompt.top, top);
            EXPECT_LE(prompt.bottom, top + 20);
            TearDown();
        }
    }
}

// One entry per block, the prompt first: the lines its text wraps to, the lines shown, and whether
// it was given an extra line.
struct BudgetCase {
    const char* name;
    std::vector<int> lines;  // prompt, answers
    std::vector<int> shown;
    std::vector<uint32_t> extra;
};

TEST_F(ChoiceTest, LineBudgetGivesExtraLinesInOrderUpToTen) {
    // A block first gets up to three lines with two answers, or two with more answers. Blocks
    // still cut then get one extra line each, in order, while the total stays within ten. {5, 5,
    // 5} starts at 9, so only the prompt gains one; {1, 5, 5} goes from 7 to 9 and stops there, as
    // no block gets a second extra line.
    const BudgetCase cases[] = {
        {"two answers, all five lines", {5, 5, 5}, {4, 3, 3}, {1, 0, 0}},
        {"two answers, short prompt", {1, 5, 5}, {1, 4, 4}, {0, 1, 1}},
        {"three answers of three lines", {1, 3, 3, 3}, {1, 3, 3, 3}, {0, 1, 1, 1}},
        {"three answers, all long", {4, 4, 4, 4}, {3, 3, 2, 2}, {1, 1, 0, 0}},
        {"four answers, two lines or more", {2, 3, 2, 4, 2}, {2, 2, 2, 2, 2}, {0, 0, 0, 0, 0}},
        {"four answers, single lines leave room", {1, 1, 3, 1, 4}, {1, 1, 3, 1, 3}, {0, 0, 1, 0, 1}},
    };
    for (const BudgetCase& b : cases) {
        SCOPED_TRACE(b.name);
        Start(240, 320);
        gameScreenState.locationViewShown = 1;
        std::vector<std::u16string> texts;
        for (int l : b.lines) texts.push_back(Lines(l));
        Show(texts);
        const int n = static_cast<int>(b.lines.size()) - 1;
        int total = 0;
        for (int block = 0; block <= n; ++block) {
            total += b.shown[block];
            EXPECT_EQ(choiceState.choiceExtraLine[block], b.extra[block]) << "block " << block;
            // The stored counts are those of the whole wrapped text, also when fewer lines are
            // shown.
            const int count = block == 0 ? choiceState.promptLineCount : choiceState.optionLineCount[block - 1];
            EXPECT_EQ(count, b.lines[block]) << "block " << block;
            // Only a cut block carries the marker, on its last shown row.
            const std::u16string last = RowOf(BlockRows(block), b.shown[block]);
            const bool cut = b.lines[block] > b.shown[block];
            EXPECT_EQ(last.size() >= 4 && last.substr(last.size() - 4) == u" ...", cut) << "block " << block;
        }
        EXPECT_LE(total, CHOICE_LINE_BUDGET);
        // Position and height follow the lines shown. In the first case 4 + 3 + 3 lines and two
        // gaps make 210 pixels, so the top is (240 - 210) / 2 = 15, and the answers start at 15 +
        // 80 + 5 = 100 and 100 + 60 + 5 = 165.
        EXPECT_EQ(textBoxState.textRect[3], 20 * total + 5 * n);
        EXPECT_EQ(textBoxState.textRect[1], (240 - 20 * total - 5 * n) / 2);
        // Each answer starts below the rows the block before it shows.
        int y = textBoxState.textRect[1] + 20 * b.shown[0] + 5;
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(choiceState.optionPos[k - 1][1], y) << "answer " << k;
            y += 20 * b.shown[k] + 5;
        }
        TearDown();
    }
}

TEST_F(ChoiceTest, NoQuestionIsDrawnWhileAnAnswerIsPendingOrWaiting) {
    Start(240, 320);
    // An answer of 1 or 4 stands for a pick that no script has taken yet, CHOICE_WAITING for a
    // question still open. Drawing a new one would overwrite either.
    for (int16_t pending : {int16_t(1), int16_t(4), int16_t(CHOICE_WAITING)}) {
        SCOPED_TRACE(pending);
        choiceState = ChoiceState{};
        choiceState.choiceAnswer = pending;
        const ChoiceState before = choiceState;
        const TextBoxState textBefore = textBoxState;
        ShowChoice3(screen, u"Prompt", u"One", u"Two", u"Three");
        // The byte comparison covers the whole state, so the call has to give up before it writes
        // even one field of the question or the text box.
        EXPECT_EQ(std::memcmp(&before, &choiceState, sizeof before), 0);
        EXPECT_EQ(std::memcmp(&textBefore, &textBoxState, sizeof textBefore), 0);
        Rect anything;
        EXPECT_FALSE(FindColour(YELLOW, &anything));
        EXPECT_FALSE(FindColour(WHITE, &anything));
    }
}

TEST_F(ChoiceTest, RedrawShowsTheSameRowsWithOneCutMarker) {
    Start(320, 320);
    gameScreenState.locationViewShown = 1;
    // Lines of 5, 5 and 2 start as 3, 3 and 2; the prompt and the first answer each gain one,
    // which makes 4 + 4 + 2 = 10. Both are cut at row 4, and the second answer is shown whole.
    ShowChoice2(screen, Lines(5).c_str(), Lines(5).c_str(), Lines(2).c_str());
    std::vector<uint32_t> first;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) first.push_back(At(x, y));

    // Two passes, because the cut marker is written into the stored row: a redraw that added it
    // again would show it twice.
    for (int pass = 0; pass < 2; ++pass) {
        ClearScreen();
        RedrawChoice(screen);
    }
    const int32_t* marker = choiceState.choiceBulletPos[0];
    int differences = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The first drawing has a plain bullet at answer 1 and the redraw puts the marker
            // there, so this 21 x 19 area is checked on its own and left out of the comparison.
            const bool onMarker = x >= marker[0] && x < marker[0] + 21 && y >= marker[1] && y < marker[1] + 19;
            if (onMarker)
                EXPECT_EQ(At(x, y), BitmapPixel(BMP_CHOICE_MARKER));
            else
                differences += At(x, y) != first[y * width + x];
        }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(RowOf(choiceState.promptLines, 4), LineWord() + u"  ...");
    EXPECT_EQ(RowOf(choiceState.optionLines1, 4), LineWord() + u"  ...");
    EXPECT_EQ(RowOf(choiceState.optionLines2, 2), LineWord()) << "a block shown whole is not marked";
}

TEST_F(ChoiceTest, EverySizeIsAnsweredByKeysAndByTaps) {
    for (int n = 2; n <= 4; ++n) {
        for (int answer = 1; answer <= n; ++answer) {
            SCOPED_TRACE(testing::Message() << n << " answers, answer " << answer);
            // Keys: Down to the answer (one Down too many does nothing), Enter.
            Start(240, 320);
            ShowShort(n);
            for (int i = 1; i < answer; ++i) Key(VKEY_DOWN);
            // The extra Down is pressed on the last answer only; on an earlier one it would move
            // the marker on.
            if (answer == n) Key(VKEY_DOWN);
            EXPECT_EQ(choiceState.choiceAnswer, CHOICE_WAITING);
            EXPECT_EQ(choiceState.choiceHighlight, answer);
            EXPECT_EQ(choiceState.choiceMarker, answer);
            Key(VKEY_ENTER);
            ExpectPicked(answer);
            TearDown();

            // Keys: all the way down, then Up back to the answer.
            Start(240, 320);
            ShowShort(n);
            for (int i = 1; i < n; ++i) Key(VKEY_DOWN);
            // With four answers and answer 2, three Downs lead to 4 and two Ups back to 2.
            for (int i = n; i > answer; --i) Key(VKEY_UP);
            Key(VKEY_ENTER);
            ExpectPicked(answer);
            TearDown();

            // Taps: a tap on another answer moves the marker, a tap on the
            // marked one picks it.
            Start(240, 320);
            ShowShort(n);
            // The first answer is marked from the start, so a tap meant to move the marker there
            // would already pick it.
            if (answer != 1) {
                Tap(answer);
                EXPECT_EQ(choiceState.choiceAnswer, CHOICE_WAITING);
                EXPECT_EQ(choiceState.choiceMarker, answer);
                EXPECT_EQ(choiceState.choiceHighlight, answer);
                EXPECT_EQ(wholeScreenInvalidations, 0);
            }
            Tap(answer);
            ExpectPicked(answer);
            TearDown();
        }
    }
}

TEST_F(ChoiceTest, MovingTheMarkerRepaintsOnlyTheTwoBullets) {
    for (uint8_t view : {uint8_t(0), uint8_t(1)}) {
        Start(240, 320);
        gameScreenState.locationViewShown = view;
        ShowShort(4);
        // The positions are taken before the move, so that the expected area comes from the
        // question as it was drawn.
        const ChoiceState before = choiceState;
        Tap(3);
        Rect bounds;
        ASSERT_TRUE(GetInvalidBounds(window, &bounds));
        const int32_t* one = before.choiceBulletPos[0];
        const int32_t* three = before.choiceBulletPos[2];
        // The invalid bounds are the smallest rectangle around both bullets: from the top left of
        // the first to the bottom right of the third, 21 x 19 further on.
        EXPECT_EQ(bounds.left, one[0]);
        EXPECT_EQ(bounds.top, one[1]);
        EXPECT_EQ(bounds.right, three[0] + 21);
        EXPECT_EQ(bounds.bottom, three[1] + 19);
        // The bullets are painted over the picture, so the picture beneath has to be drawn again;
        // the view on show decides which of the two is requested.
        EXPECT_EQ(redrawRequests.locationPictureRedraw, view == 1 ? 1u : 0u);
        EXPECT_EQ(redrawRequests.storyPictureRedraw, view == 1 ? 0u : 1u);
        EXPECT_EQ(interactionState.runScriptRequest, 0u);
        EXPECT_EQ(std::memcmp(before.choiceBulletPos, choiceState.choiceBulletPos, sizeof before.choiceBulletPos), 0);
        TearDown();
    }
}

TEST_F(ChoiceTest, SystemQuestionAnswers) {
    struct Case {
        uint32_t scriptArg;
        int answer;
        uint32_t page;
        uint32_t scriptScreen;
    };
    // scriptArg tells the two questions apart. Answer 1 hands over to script screen 500 in both
    // cases, but only question 1 also changes the page. Answer 2 leaves page and script screen
    // alone.
    const Case cases[] = {
        {1, 1, PAGE_MAIN_MENU, 500},  // back to the menu: yes
        {1, 2, PAGE_GAME, 31},        // back to the menu: stay
        {2, 1, PAGE_GAME, 500},       // abort: yes (the script saves and quits)
        {2, 2, PAGE_GAME, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "question " << c.scriptArg << " answer " << c.answer);
        Start(240, 240);
        gameScreenState.locationViewShown = 1;
        appState.appPage = PAGE_GAME;
        appState.pagePrepared = 1;
        interactionState.systemQuestionOpen = 1;
        interactionState.scriptArg = c.scriptArg;
        interactionState.scriptScreen = 31;
        panelState.panelLayout = PANEL_OVERLAY_SHOWN;
        ShowShort(2);
        if (c.answer != 1) Tap(c.answer);
        Tap(c.answer);
        ExpectPicked(c.answer);
        EXPECT_EQ(appState.appPage, c.page);
        // A change of page clears the prepared flag; staying on the game page keeps it.
        EXPECT_EQ(appState.pagePrepared, c.page == PAGE_MAIN_MENU ? 0u : 1u);
        EXPECT_EQ(interactionState.scriptScreen, c.scriptScreen);
        EXPECT_EQ(interactionState.scriptArg, c.scriptArg);
        EXPECT_EQ(interactionState.systemQuestionOpen, 0u);
        // The overlay panel is hidden by either answer, not just by yes.
        EXPECT_EQ(panelState.panelLayout, PANEL_OVERLAY_HIDDEN);

        // A later question of a script goes to that script only.
        choiceState.choiceAnswer = CHOICE_NONE;
        interactionState.scriptScreen = 31;
        appState.appPage = PAGE_GAME;
        ShowShort(2);
        // Both scriptArg and the answer could match the first case again, but systemQuestionOpen
        // is 0 now, so the pick must change neither page nor script screen.
        Tap(1);
        EXPECT_EQ(interactionState.scriptScreen, 31u);
        EXPECT_EQ(appState.appPage, PAGE_GAME);
        TearDown();
    }
}

TEST_F(ChoiceTest, PickLeavesOtherPanelLayoutsAlone) {
    // A pick changes the layout from PANEL_OVERLAY_SHOWN to hidden; these three others must come
    // through unchanged.
    for (uint32_t layout : {PANEL_BOTTOM, PANEL_RIGHT, PANEL_OVERLAY_HIDDEN}) {
        Start(240, 320);
        panelState.panelLayout = layout;
        ShowShort(2);
        Tap(1);
        EXPECT_EQ(panelState.panelLayout, layout);
        TearDown();
    }
}

TEST_F(ChoiceTest, AnswersOutsideOneToFourAreIgnored) {
    Start(240, 320);
    ShowShort(2);
    const ChoiceState before = choiceState;
    // Numbers just below and above the valid range, a negative one and a larger one. The question
    // must stay open with its marker in place.
    for (int answer : {0, 5, -1, 11}) MoveChoiceMarker(window, answer);
    EXPECT_EQ(std::memcmp(&before, &choiceState, sizeof before), 0);
}

TEST_F(ChoiceTest, StateLineNamesTheTextsOnShow) {
    Start(240, 320);
    localizedTexts.textTableS[12] = u"The guard sleeps.";
    localizedTexts.textTableS[13] = u"Guard:";
    localizedTexts.textTableS[20] = u"Wake him?";
    localizedTexts.textTableS[21] = u"Yes";
    localizedTexts.textTableS[22] = u"No";
    localizedTexts.textTableM[60] = u"Nothing happens.";
    localizedTexts.textTableX[6] = u"Hero:";
    const LocalizedTexts& t = localizedTexts;
    // Builds a new string for each call, because AppendShownTextKeys adds to the one it is given.
    auto line = []() {
        std::string out;
        AppendShownTextKeys(out);
        return out;
    };
    EXPECT_EQ(line(), R"("text":null,"label":null,"choice":null)");

    ShowSpeakerText(screen, t.textTableS[13], t.textTableS[12], 4);
    EXPECT_EQ(line(), R"("text":"S12","label":"S13","choice":null)");
    ShowSpeakerText(screen, t.textTableX[6], t.textTableM[60], 4);
    EXPECT_EQ(line(), R"("text":"M60","label":"X6","choice":null)");
    // A text that stands in no table is reported as "?", so it can be told from no text at all,
    // which is null. The label of the text before it must be gone.
    ShowTextBox(screen, u"not a table text", 4);
    EXPECT_EQ(line(), R"("text":"?","label":null,"choice":null)");
    textBoxState.textCountdown = 0;  // the text closed

    ShowChoice2(screen, t.textTableS[20], t.textTableS[21], t.textTableS[22]);
    EXPECT_EQ(line(), R"("text":null,"label":null,"choice":{"prompt":"S20","answers":["S21","S22"]})");
    // Answer 1 is already marked, so one tap closes the question and its keys leave the line.
    Tap(1);
    EXPECT_EQ(line(), R"("text":null,"label":null,"choice":null)");

    // Two slots with the same words (each slot has a text of its own) are
    // told apart, and a shown text keeps its key when the slots change
    // under it: another language, another screen, or other lines loaded.
    static const char16_t leaveIt37[] = u"No, leave it.", leaveIt63[] = u"No, leave it.";
    static const char16_t prisoner29[] = u"Prisoner:", prisoner60[] = u"Prisoner:";
    localizedTexts.textTableS[37] = leaveIt37;
    localizedTexts.textTableS[63] = leaveIt63;
    localizedTexts.textTableS[29] = prisoner29;
    localizedTexts.textTableS[60] = prisoner60;
    ShowSpeakerText(screen, t.textTableS[60], t.textTableS[63], 4);
    EXPECT_EQ(line(), R"("text":"S63","label":"S60","choice":null)");
    // The slots are changed after the text is on show. The line still gives S63 and S60, so the
    // keys have to be settled when the text is shown and not looked up from the tables later.
    localizedTexts.textTableS[63] = u"Nein, lass es.";
    localizedTexts.textTableS[60] = nullptr;
    EXPECT_EQ(line(), R"("text":"S63","label":"S60","choice":null)");
    choiceState.choiceAnswer = CHOICE_NONE;  // the script has taken the last answer
    ShowChoice2(screen, t.textTableS[20], t.textTableS[21], t.textTableS[37]);
    // The same for a question: prompt and second answer lose their slots while it is open, yet S20
    // and S37 stay in the line.
    localizedTexts.textTableS[20] = u"Ihn wecken?";
    localizedTexts.textTableS[37] = nullptr;
    EXPECT_EQ(line(), R"("text":"S63","label":"S60","choice":{"prompt":"S20","answers":["S21","S37"]})");
    Tap(1);
    Tap(1);
    textBoxState.textCountdown = 0;

    // The replay's state line carries the same members.
    ShowSpeakerText(screen, t.textTableS[13], t.textTableS[12], 4);
    // The buffer is read as a C string below, so it must be large enough for the whole state line
    // and its end.
    std::vector<char> state(1 << 16);
    ReportState(state.data(), state.size());
    EXPECT_NE(std::string(state.data()).find(R"(,"text":"S12","label":"S13","choice":null)"), std::string::npos)
        << state.data();
}

}  // namespace
