/*
 * Lays out, draws and answers the questions shown over the game picture. Opening a question wraps
 * its texts into rows kept in `choiceState`, shares out a limited number of lines, centres the
 * blocks and leaves choiceAnswer waiting. Later redraws use those kept rows and positions without
 * wrapping again. An answer action either moves the marker or, on the marked answer, stores the
 * pick and asks for the script to run. Block 0 is the prompt throughout, and blocks 1 to 4 are the
 * answers.
 */
#include "engine/choices.h"

#include <cstring>

#include "core/app_state.h"
#include "core/graphics.h"
#include "engine/engine_state.h"
#include "engine/panel.h"
#include "engine/shown_texts.h"
#include "engine/text_box.h"

// The game page's painter asks for the picture again and invalidates the
// screen (engine/game_page.cpp).
void InvalidateWholeScreen(WindowHandle window);

namespace {

constexpr int CHOICE_KEY_R = 255, CHOICE_KEY_G = 204, CHOICE_KEY_B = 255;  // keyed out of the bullets
constexpr int SYSTEM_QUESTION_SCREEN = 500;
constexpr int SYSTEM_QUESTION_BACK_TO_MENU = 1;
constexpr int BLOCKS = 5;  // the prompt, then answers 1..4

// Where a question is centred, by view and layout: the picture's left on the
// display, the right edge of the text rectangles and the height of the area.
struct ChoiceArea {
    int32_t baseX, right, height;
};
struct ChoiceAreaRow {
    uint32_t layout;
    ChoiceArea story, location;
};
constexpr ChoiceAreaRow CHOICE_AREAS[] = {
    {LAYOUT_240X320, {0, 240, 320}, {0, 240, 240}},
    {LAYOUT_320X240, {40, 320, 240}, {0, 240, 240}},
    {LAYOUT_240X240, {0, 240, 240}, {0, 240, 240}},
    {LAYOUT_320X320, {40, 320, 320}, {40, 280, 240}},
};

// Lines a block shows before the extra line, by the question's size.
struct ChoiceSize {
    int answers;
    int baseLines;
    uint32_t twoOptionLayout;
};
// twoOptionLayout has to agree with baseLines: BaseLines() turns 1 into 3 lines and anything else
// into 2, while the line budget in ShowChoice compares against baseLines itself.
constexpr ChoiceSize CHOICE_SIZES[] = {
    {2, 3, 1},
    {3, 2, 0},
    {4, 2, 0},
};

// Null for a layout without a row in the table; ShowChoice then draws nothing, and ChoiceRowsFor
// falls back to a 240-pixel area.
const ChoiceArea* AreaFor(uint32_t layout, bool locationView) {
    for (const ChoiceAreaRow& row : CHOICE_AREAS)
        if (row.layout == layout) return locationView ? &row.location : &row.story;
    return nullptr;
}

// Where a block's rows start right of the area's left: the prompt, and the
// answers after their bullets.
constexpr int PROMPT_INDENT = 10;
constexpr int ANSWER_INDENT = 35;

// The text rows in each array count from 1, as DrawBlock and MarkCutBlock index them. A block
// number outside 0..3 gives the fourth answer.
WrapRows& BlockRows(int block) {
    ChoiceState& c = choiceState;
    switch (block) {
        case 0:
            return c.promptLines;
        case 1:
            return c.optionLines1;
        case 2:
            return c.optionLines2;
        case 3:
            return c.optionLines3;
        default:
            return c.optionLines4;
    }
}

int32_t& BlockLineCount(int block) {
    return block == 0 ? choiceState.promptLineCount : choiceState.optionLineCount[block - 1];
}

int BaseLines() {
    return choiceState.choiceTwoOptionLayout == 1 ? 3 : 2;
}

// An extra line is granted only to a block with more rows than its base, so the result does not
// exceed the wrapped count. With base 2, a block of 5 rows shows 2, or 3 with its flag set.
int ShownLines(int block) {
    const int count = BlockLineCount(block);
    const int base = BaseLines();
    return (count < base ? count : base) + (choiceState.choiceExtraLine[block] == 1 ? 1 : 0);
}

// The shown rows of a block: all shadows one pixel right and down, then the
// rows in their colour, left-aligned, each in its own 20-pixel rectangle.
void DrawBlock(DcHandle dc, int block, int x, int y, int right, int r, int g, int b) {
    // Shadows get a pass of their own so that none is painted over the coloured text of another
    // row.
    WrapRows& rows = BlockRows(block);
    const int shown = ShownLines(block);
    for (int row = 1; row <= shown; ++row) {
        const int top = y + TEXT_ROW_HEIGHT * (row - 1);
        DrawTextInRect(dc, rows[row], MakeRgb(0, 0, 0), MakeRgb(0, 0, 0),
                       {x + 1, top + 1, right + 1, top + TEXT_ROW_HEIGHT}, 1, TEXT_LEFT);
    }
    for (int row = 1; row <= shown; ++row) {
        const int top = y + TEXT_ROW_HEIGHT * (row - 1);
        DrawTextInRect(dc, rows[row], MakeRgb(r, g, b), MakeRgb(0, 0, 0), {x, top, right, top + TEXT_ROW_HEIGHT}, 1,
                       TEXT_LEFT);
    }
}

// A cut block's last shown row gets " ..." once; a row too long to take it
// loses its last characters to make room.
void MarkCutBlock(int block) {
    const int shown = ShownLines(block);
    if (BlockLineCount(block) <= shown || shown < 1) return;
    char16_t* row = BlockRows(block)[shown];
    static const char16_t CUT[] = u" ...";
    const int cutLength = 4;
    int length = 0;
    while (length < WRAP_ROW_UNITS - 1 && row[length] != 0) ++length;
    // The four characters and their terminator must fit in the row, so the text may reach at most
    // WRAP_ROW_UNITS - 5 units.
    if (length > WRAP_ROW_UNITS - 1 - cutLength) length = WRAP_ROW_UNITS - 1 - cutLength;
    std::memcpy(row + length, CUT, sizeof CUT);
}

void ShowChoice(DcHandle dc, const ChoiceSize& size, const char16_t* const texts[BLOCKS]) {
    ChoiceState& c = choiceState;
    // A stored pick blocks a new question just as an open one does, until choiceAnswer is set back
    // to CHOICE_NONE.
    if (c.choiceAnswer != CHOICE_NONE) return;

    const ChoiceArea* areaFound = AreaFor(appState.layoutMode, gameScreenState.locationViewShown == 1);
    if (areaFound == nullptr) return;
    const ChoiceArea& area = *areaFound;

    // Selected before wrapping, because the rows are wrapped through this same dc and must suit
    // the font they are drawn in.
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[TEXT_FONT_SLOT]);
    const int n = size.answers;
    c.choiceAreaRight = static_cast<uint32_t>(area.right);
    c.choiceAreaHeight = static_cast<uint32_t>(area.height);
    // Set before the first ShownLines call, which reads it through BaseLines().
    c.choiceTwoOptionLayout = size.twoOptionLayout;

    for (int block = 0; block <= n; ++block) {
        const int width = block == 0 ? CHOICE_PROMPT_WRAP_WIDTH : CHOICE_ANSWER_WRAP_WIDTH;
        BlockLineCount(block) = WrapTextIntoRows(dc, texts[block], width, BlockRows(block));
    }

    // The line budget: every block its base lines, then one extra line to
    // each longer block in order while fewer than ten lines are used.
    for (uint32_t& flag : c.choiceExtraLine) flag = 0;
    // The flags are cleared above so that this first sum holds base lines only. If every block is
    // long, two answers use 3 x 3 = 9 lines and leave one extra, three use 4 x 2 = 8 and leave
    // two, and four use 5 x 2 = 10 and leave none. Earlier blocks are served first, the prompt
    // before the answers.
    int total = 0;
    for (int block = 0; block <= n; ++block) total += ShownLines(block);
    for (int block = 0; block <= n && total < CHOICE_LINE_BUDGET; ++block) {
        if (BlockLineCount(block) > size.baseLines) {
            c.choiceExtraLine[block] = 1;
            ++total;
        }
    }

    // Centres the rows together with a 5-pixel gap after each block but the last. In a 240-pixel
    // area with 20-pixel rows, a prompt and two answers of one row each give (240 - 60 - 10) / 2 =
    // 85, so the answers start at 110 and 135.
    const int top = (area.height - TEXT_ROW_HEIGHT * total - 5 * n) / 2;
    int y = top + TEXT_ROW_HEIGHT * ShownLines(0) + 5;
    for (int k = 1; k <= 4; ++k) {
        if (k > n) continue;
        c.optionPos[k - 1][0] = area.baseX + ANSWER_INDENT;
        c.optionPos[k - 1][1] = y;
        c.choiceBulletPos[k - 1][0] = area.baseX + 10;
        c.choiceBulletPos[k - 1][1] = y;
        y += TEXT_ROW_HEIGHT * ShownLines(k) + 5;
    }
    // The last element is the height of the question, not its bottom edge. RedrawChoice takes the
    // prompt's position from the first three.
    int32_t(&rect)[4] = textBoxState.textRect;
    rect[0] = area.baseX + PROMPT_INDENT;
    rect[1] = top;
    rect[2] = area.right;
    rect[3] = TEXT_ROW_HEIGHT * total + 5 * n;

    // The first answer starts out marked, so choosing it takes one answer action and another
    // answer takes two. Only the plain bullets are drawn here; the marker picture comes with
    // RedrawChoice.
    c.choiceCount = static_cast<int16_t>(n);
    c.choiceMarker = 1;
    c.choiceHighlight = 1;

    // Runs after the extra lines are settled, since they decide which row is last, and before
    // drawing. The dots are written into the kept rows, so a redraw shows them too.
    for (int block = 0; block <= n; ++block) MarkCutBlock(block);
    DrawBlock(dc, 0, area.baseX + PROMPT_INDENT, top, area.right, 255, 255, 0);
    for (int k = 1; k <= n; ++k)
        DrawBlock(dc, k, c.optionPos[k - 1][0], c.optionPos[k - 1][1], area.right, 255, 255, 255);
    for (int k = 1; k <= n; ++k)
        DrawBitmapTransparent(dc, BitmapHandle(BMP_CHOICE_BULLET), BULLET_WIDTH, BULLET_HEIGHT,
                              c.choiceBulletPos[k - 1][0], c.choiceBulletPos[k - 1][1],
                              MakeRgb(CHOICE_KEY_R, CHOICE_KEY_G, CHOICE_KEY_B));
    c.choiceAnswer = CHOICE_WAITING;

    // Keeps the full texts rather than the cut rows, and passes null for blocks this question does
    // not use, so that all five slots are updated.
    for (int block = 0; block < BLOCKS; ++block)
        KeepShownText(shownTexts.choice[block], shownTexts.choiceKeys[block], block <= n ? texts[block] : nullptr);
    SelectIntoDc(dc, oldFont);
}

// `answer` must be 1..4, as it indexes the positions unchecked.
void InvalidateBullet(WindowHandle window, int answer) {
    const int32_t* pos = choiceState.choiceBulletPos[answer - 1];
    InvalidateArea(window, pos[0], pos[1], pos[0] + BULLET_WIDTH, pos[1] + BULLET_HEIGHT);
}

}  // namespace

// For LAYOUT_320X240 in the story view the prompt rows are 320 - 40 - 10 = 270 wide and the answer
// rows 320 - 40 - 35 = 245. `rows` is the smallest base of the three sizes, 2.
ChoiceRows ChoiceRowsFor(uint32_t layout, bool locationView) {
    const ChoiceArea* area = AreaFor(layout, locationView);
    const ChoiceArea none{0, 240, 240};
    const ChoiceArea& a = area ? *area : none;
    int rows = WRAP_MAX_ROWS;
    for (const ChoiceSize& size : CHOICE_SIZES) rows = size.baseLines < rows ? size.baseLines : rows;
    return ChoiceRows{CHOICE_PROMPT_WRAP_WIDTH, a.right - a.baseX - PROMPT_INDENT, CHOICE_ANSWER_WRAP_WIDTH,
                      a.right - a.baseX - ANSWER_INDENT, rows};
}

void ShowChoice2(DcHandle dc, const char16_t* prompt, const char16_t* answer1, const char16_t* answer2) {
    const char16_t* const texts[BLOCKS] = {prompt, answer1, answer2, nullptr, nullptr};
    ShowChoice(dc, CHOICE_SIZES[0], texts);
}

void ShowChoice3(DcHandle dc, const char16_t* prompt, const char16_t* answer1, const char16_t* answer2,
                 const char16_t* answer3) {
    const char16_t* const texts[BLOCKS] = {prompt, answer1, answer2, answer3, nullptr};
    ShowChoice(dc, CHOICE_SIZES[1], texts);
}

void ShowChoice4(DcHandle dc, const char16_t* prompt, const char16_t* answer1, const char16_t* answer2,
                 const char16_t* answer3, const char16_t* answer4) {
    const char16_t* const texts[BLOCKS] = {prompt, answer1, answer2, answer3, answer4};
    ShowChoice(dc, CHOICE_SIZES[2], texts);
}

void RedrawChoice(DcHandle dc) {
    ChoiceState& c = choiceState;
    // Clamped because it indexes arrays of four; at 0 only the prompt is drawn.
    const int n = c.choiceCount < 0 ? 0 : c.choiceCount > 4 ? 4 : c.choiceCount;
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[TEXT_FONT_SLOT]);
    const int32_t* prompt = textBoxState.textRect;  // left, top, right of the question
    DrawBlock(dc, 0, prompt[0], prompt[1], prompt[2], 255, 255, 0);
    const int right = static_cast<int>(c.choiceAreaRight);
    for (int k = 1; k <= n; ++k) DrawBlock(dc, k, c.optionPos[k - 1][0], c.optionPos[k - 1][1], right, 255, 255, 255);
    // 25 is ANSWER_INDENT less the bullet's indent of 10, so these land where ShowChoice put them.
    // The marker follows at the same spot and covers its bullet.
    for (int k = 1; k <= n; ++k)
        DrawBitmapTransparent(dc, BitmapHandle(BMP_CHOICE_BULLET), BULLET_WIDTH, BULLET_HEIGHT,
                              c.optionPos[k - 1][0] - 25, c.optionPos[k - 1][1],
                              MakeRgb(CHOICE_KEY_R, CHOICE_KEY_G, CHOICE_KEY_B));
    if (c.choiceMarker >= 1 && c.choiceMarker <= 4)
        DrawBitmapTransparent(dc, BitmapHandle(BMP_CHOICE_MARKER), BULLET_WIDTH, BULLET_HEIGHT,
                              c.choiceBulletPos[c.choiceMarker - 1][0], c.choiceBulletPos[c.choiceMarker - 1][1],
                              MakeRgb(CHOICE_KEY_R, CHOICE_KEY_G, CHOICE_KEY_B));
    SelectIntoDc(dc, oldFont);
}

void MoveChoiceMarker(WindowHandle window, int answer) {
    if (answer < 1 || answer > 4) return;
    ChoiceState& c = choiceState;
    if (c.choiceMarker != answer) {
        c.choiceMarker = static_cast<int16_t>(answer);
        // The view on display gets its picture request, and both the old and the new bullet areas
        // are invalidated, so the marker disappears from one and appears at the other.
        if (gameScreenState.locationViewShown == 1)
            redrawRequests.locationPictureRedraw = 1;
        else
            redrawRequests.storyPictureRedraw = 1;
        if (c.choiceHighlight >= 1 && c.choiceHighlight <= c.choiceCount && c.choiceHighlight <= 4)
            InvalidateBullet(window, c.choiceHighlight);
        InvalidateBullet(window, answer);
        c.choiceHighlight = static_cast<int16_t>(answer);
        return;
    }

    // The marker already stood here, so this is the pick. Marker and count go to 0 along with the
    // bullet positions, which keeps RedrawChoice from drawing a marker at the zeroed coordinates.
    c.choiceHighlight = 0;
    std::memset(c.choiceBulletPos, 0, sizeof c.choiceBulletPos);
    c.choiceAnswer = static_cast<int16_t>(answer);
    c.choiceCount = 0;
    c.choiceMarker = 0;
    interactionState.runScriptRequest = 1;
    // A system question acts only on answer 1: it directs the script to the system screen and, for
    // the back-to-menu question, also switches the page. Any other answer just closes it below.
    if (interactionState.systemQuestionOpen == 1) {
        if (answer == 1 && interactionState.scriptArg == SYSTEM_QUESTION_BACK_TO_MENU) SwitchPage(PAGE_MAIN_MENU);
        if (answer == 1) {
            interactionState.scriptScreen = SYSTEM_QUESTION_SCREEN;
            InvalidateWholeWindow(window);
        }
    }
    interactionState.systemQuestionOpen = 0;
    // An overlay panel that is showing is hidden by any pick, whether the question came from the
    // system or not.
    if (panelState.panelLayout == PANEL_OVERLAY_SHOWN) panelState.panelLayout = PANEL_OVERLAY_HIDDEN;
    InvalidateWholeScreen(window);
}
