/*
 * Wraps a text into centred rows, draws them with a shadow and an optional speaker label, and
 * records what was shown and where. ShowSpeakerText leaves its label in textBoxState and then
 * calls ShowTextBox, which uses the label and clears it. ShowTextBox picks the anchor for the
 * layout and view, has WrapTextIntoRows fill messageLines, and places the rows around the base
 * line. The wrap works in scratch buffers of textBoxState, so each call overwrites what the last
 * one left there.
 */
#include "engine/text_box.h"

#include <cstring>

#include "core/app_state.h"
#include "core/graphics.h"
#include "engine/engine_state.h"
#include "engine/shown_texts.h"

TextBoxState textBoxState;

namespace {

// Where the box stands: base line y, the left x recorded in textRect, and
// how much wider than 240 the rows' rectangle is (rows are centred in it).
struct TextAnchor {
    int32_t y, x, widening;
};
struct TextAnchorRow {
    uint32_t layout;
    TextAnchor story, location;
};
// A layout without a row here gets no widening, and the anchor of the previous text box stays in
// use.
constexpr TextAnchorRow TEXT_ANCHORS[] = {
    {LAYOUT_240X320, {230, 0, 0}, {176, 0, 0}},
    {LAYOUT_320X240, {168, 30, 80}, {176, 0, 0}},
    {LAYOUT_240X240, {168, 0, 0}, {176, 0, 0}},
    {LAYOUT_320X320, {230, 30, 80}, {176, 30, 80}},
};

// The speaker pointer as the caller gave it, kept beside the copy in speakerLabel because the
// shown-text record takes the original pointer.
const char16_t* pendingLabel = nullptr;

// Stops at limit without reading text[limit], so an overlong text is cut rather than scanned to
// its end.
int Length(const char16_t* text, int limit) {
    int n = 0;
    while (n < limit && text[n] != 0) ++n;
    return n;
}

int WidthOf(DcHandle dc, const char16_t* text) {
    Size size = {0, 0};
    MeasureText(dc, text, -1, &size);
    return size.cx;
}

// Appends text to a buffer of `units` units holding `length` characters, as
// far as it fits; returns the new length.
int Append(char16_t* buffer, int length, int units, const char16_t* text) {
    for (; *text != 0 && length < units - 1; ++text) buffer[length++] = *text;
    buffer[length] = 0;
    return length;
}

// Splits the copy of the text in wrapLine into wrapWords; returns the count.
int SplitWords() {
    // Each space ends a word, even an empty one: "a  b" gives "a", "" and "b", which keeps double
    // spaces in the wrapped line. An empty text gives one empty word.
    TextBoxState& s = textBoxState;
    int words = 0;
    int wordLength = 0;
    s.wrapWord[0] = 0;
    for (int i = 0;; ++i) {
        char16_t c = s.wrapLine[i];
        if (c == u' ' || c == 0) {
            if (words < WRAP_WORD_COUNT) {
                // The extra unit is the terminating 0; wordLength is at most 127, so the copy fits
                // the 128 units of a slot.
                std::memcpy(s.wrapWords[words], s.wrapWord, sizeof(char16_t) * (wordLength + 1));
                ++words;
            }
            wordLength = 0;
            s.wrapWord[0] = 0;
            if (c == 0) break;
            continue;
        }
        s.wrapChar[0] = c;
        s.wrapChar[1] = 0;
        // Characters past the 127th are dropped, but the scan goes on to the next space.
        if (wordLength < WRAP_WORD_CHARS - 1) wordLength = Append(s.wrapWord, wordLength, WRAP_WORD_UNITS, s.wrapChar);
    }
    return words;
}

const TextAnchor* AnchorFor(uint32_t layout, bool locationView) {
    for (const TextAnchorRow& row : TEXT_ANCHORS)
        if (row.layout == layout) return locationView ? &row.location : &row.story;
    return nullptr;
}

}  // namespace

// For example, the 320x240 story view gives rows 240 + 80 = 320 wide, its location view 240; the
// wrap width is the same for both.
TextBoxRows TextBoxRowsFor(uint32_t layout, bool locationView) {
    const TextAnchor* anchor = AnchorFor(layout, locationView);
    return TextBoxRows{TEXT_BOX_WRAP_WIDTH, 240 + (anchor ? anchor->widening : 0), WRAP_MAX_ROWS};
}

int WrapTextIntoRows(DcHandle dc, const char16_t* text, int width, WrapRows& rows) {
    TextBoxState& s = textBoxState;
    // The scratch buffers are read only up to the ends their writers mark.
    std::memset(rows, 0, sizeof rows);
    int length = 0;
    if (text != nullptr) {
        length = Length(text, WRAP_TEXT_UNITS - 1);
        std::memcpy(s.wrapLine, text, sizeof(char16_t) * length);
    }
    s.wrapLine[length] = 0;
    // The words must be copied out first, because wrapLine is reused below.
    const int words = SplitWords();

    // wrapLine now holds the line being filled.
    s.wrapLine[0] = 0;
    int lineLength = 0;
    int lines = 0;
    auto closeLine = [&]() {
        ++lines;
        // Lines past the fifth are counted but not stored, which is how the caller learns that the
        // text was cut.
        if (lines <= WRAP_MAX_ROWS) std::memcpy(rows[lines], s.wrapLine, sizeof(char16_t) * (lineLength + 1));
        s.wrapLine[0] = 0;
        lineLength = 0;
    };
    for (int i = 0; i < words; ++i) {
        const char16_t* word = s.wrapWords[i];
        const int wordLength = Length(word, WRAP_WORD_CHARS);
        // The line already ends in a space, which counts: with a width of 230, a line of 150 and a
        // word of 81 make 231, so the word starts a new line.
        const bool tooWide = WidthOf(dc, word) + WidthOf(dc, s.wrapLine) > width;
        const bool tooLong = lineLength + wordLength > WRAP_ROW_UNITS - 1;
        if (tooWide || tooLong) closeLine();
        lineLength = Append(s.wrapLine, lineLength, WRAP_ROW_UNITS, word);
        if (i + 1 < words) lineLength = Append(s.wrapLine, lineLength, WRAP_ROW_UNITS, u" ");
    }
    closeLine();
    return lines;
}

void ShowTextBox(DcHandle dc, const char16_t* text, int displayTime) {
    TextBoxState& s = textBoxState;
    // Selected before wrapping, since the wrap measures with the font in dc.
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[TEXT_FONT_SLOT]);

    const bool locationView = gameScreenState.locationViewShown == 1;
    if (const TextAnchor* anchor = AnchorFor(appState.layoutMode, locationView))
        s.textAnchor = {anchor->x, anchor->y};
    const TextBoxRows box = TextBoxRowsFor(appState.layoutMode, locationView);
    s.textCountdown = static_cast<uint32_t>(displayTime);

    const int lines = WrapTextIntoRows(dc, text, box.wrapWidth, s.messageLines);
    // Seven lines give six rows: five of text and one of "...".
    const int rowsDrawn = lines <= box.rows ? lines : box.rows + 1;
    const int firstTop = s.textAnchor.y - TEXT_ROW_HEIGHT * (rowsDrawn / 2);
    const int right = box.rowWidth;
    for (int r = 1; r <= rowsDrawn; ++r) {
        const char16_t* row = r <= box.rows ? s.messageLines[r] : u"...";
        const int top = firstTop + TEXT_ROW_HEIGHT * (r - 1);
        // The shadow goes first so that the white text covers it. Starting one pixel lower and
        // ending two further right moves the centred text one pixel down and right.
        DrawTextInRect(dc, row, MakeRgb(0, 0, 0), MakeRgb(0, 0, 0), {0, top + 1, right + 2, top + TEXT_ROW_HEIGHT}, 1,
                       TEXT_CENTER);
        DrawTextInRect(dc, row, MakeRgb(255, 255, 255), MakeRgb(0, 0, 0), {0, top, right, top + TEXT_ROW_HEIGHT}, 1,
                       TEXT_CENTER);
    }
    if (rowsDrawn == 1) {
        s.textRect[0] = s.textAnchor.x;
        s.textRect[1] = firstTop;
        s.textRect[2] = 242;
        s.textRect[3] = 21;
    } else {
        s.textRect[0] = s.textAnchor.x;
        s.textRect[1] = firstTop;
        s.textRect[2] = 240;
        s.textRect[3] = TEXT_ROW_HEIGHT * rowsDrawn;
    }

    KeepShownText(shownTexts.text, shownTexts.textKey, text);
    // Cleared first, so a text without a speaker does not keep the previous label on record.
    KeepShownText(shownTexts.label, shownTexts.labelKey, nullptr);
    if (s.speakerLabelPending == 1) {
        DrawTextInRect(dc, s.speakerLabel, MakeRgb(0, 0, 0), MakeRgb(0, 0, 0), {0, firstTop - 19, right + 2, firstTop},
                       1, TEXT_CENTER);
        DrawTextInRect(dc, s.speakerLabel, MakeRgb(255, 255, 0), MakeRgb(0, 0, 0), {0, firstTop - 20, right, firstTop},
                       1, TEXT_CENTER);
        KeepShownText(shownTexts.label, shownTexts.labelKey, pendingLabel);
    }
    // Dropped after one use, so the next plain text shows no label.
    s.speakerLabelPending = 0;
    s.speakerLabel[0] = 0;
    pendingLabel = nullptr;

    SelectIntoDc(dc, oldFont);
}

void ShowSpeakerText(DcHandle dc, const char16_t* speaker, const char16_t* text, int displayTime) {
    TextBoxState& s = textBoxState;
    // Zeroing the whole buffer also terminates the copy, which takes at most 59 characters. A null
    // speaker leaves an empty label.
    std::memset(s.speakerLabel, 0, sizeof s.speakerLabel);
    if (speaker != nullptr)
        std::memcpy(s.speakerLabel, speaker, sizeof(char16_t) * Length(speaker, SPEAKER_LABEL_UNITS - 1));
    s.speakerLabelPending = 1;
    pendingLabel = speaker;
    ShowTextBox(dc, text, displayTime);
}
