// The text over the pictures: the game writes white rows and a yellow speaker
// label (a question: a yellow prompt and white answers), each with a 1-px
// black shadow, straight onto the picture. For every location and story
// picture as the engine composes it in its initial state, on each of the four
// layouts, the picture under those rows must stay dark enough:
//
//   contrast = (L_text + 0.05) / (L_90 + 0.05) >= 3.0
//
// L_text is the relative luminance of the text colour (white 1.0, yellow
// 0.928), L_90 the 90th percentile of the relative luminance of the picture's
// pixels under the band (so small bright things may stand there, large bright
// areas may not). 3.0 is the WCAG ratio for large text; plain text asks 4.5,
// and the black shadow, which gives every glyph a dark edge whatever lies
// under it, is what the lower ratio allows for.
//
// The bands are where the engine draws: the text box's rows for a five-row
// text (the most it shows before it cuts a text short), the speaker label on
// the row above them, and on locations the rows of the smallest question (a
// one-line prompt and two one-line answers), which every question covers.
// Pictures whose SVG files are not all drawn yet are left out (and counted).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "tests/content/art_sources.h"
#include "tests/engine/page_fixture.h"

namespace {

constexpr double kThreshold = 3.0;
constexpr double kWhite = 1.0;
constexpr double kYellow = 0.2126 + 0.7152;

double Linear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t rgb) {
    return 0.2126 * Linear((rgb >> 16) & 0xFF) + 0.7152 * Linear((rgb >> 8) & 0xFF) + 0.0722 * Linear(rgb & 0xFF);
}

struct Band {
    const char* name;
    double text;   // luminance of its colour
    int x0, y0, x1, y1;   // on the display
};

class TextContrastTest : public PageTest, public ::testing::WithParamInterface<DisplaySize> {
protected:
    void SetUp() override {
        Start(GetParam().width, GetParam().height, false);
        // the real pictures and bitmaps (the corner mark is part of a composition)
        SetProgramFolder(Utf8ToUtf16(std::string(TARNHOLD_PICTURE_DIR) + "/").c_str());
        for (int id = BITMAP_ID_FIRST; id <= BITMAP_ID_LAST; ++id) {
            if (!IsResourceBitmapId(id)) continue;
            DeleteGdiObject(graphics.bitmaps[id]);
            graphics.bitmaps[id] = LoadResourceBitmap(0, id);
        }
    }

    std::string Layout() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }

    // The rows of a text of five rows and the label above them, as the text
    // box draws them in the current view.
    std::vector<Band> TextBands() {
        std::u16string text;
        for (int words = 1; words < 200; ++words) {
            text += u"word ";
            textBoxState = TextBoxState{};
            ShowTextBox(screen, text.c_str(), 100);
            if (textBoxState.textRect[3] == 5 * TEXT_ROW_HEIGHT) break;
        }
        EXPECT_EQ(textBoxState.textRect[3], 5 * TEXT_ROW_HEIGHT) << "no five-row text";
        const int top = textBoxState.textRect[1];
        const bool location = gameScreenState.locationViewShown == 1;
        const Point o = location ? appState.layoutOrigin : appState.storyOrigin;
        const int margin = (240 - TEXT_BOX_WRAP_WIDTH) / 2;   // rows are centred over the picture
        textBoxState = TextBoxState{};
        return {{"text rows", kWhite, o.x + margin, top, o.x + 240 - margin, top + 5 * TEXT_ROW_HEIGHT},
                {"speaker label", kYellow, o.x + 60, top - TEXT_ROW_HEIGHT, o.x + 180, top}};
    }

    // The rows of the smallest question.
    std::vector<Band> QuestionBands() {
        choiceState = ChoiceState{};
        ShowChoice2(screen, u"Well?", u"Yes", u"No");
        const int32_t* r = textBoxState.textRect;
        std::vector<Band> bands = {{"question prompt", kYellow, r[0], r[1], r[0] + CHOICE_PROMPT_WRAP_WIDTH,
                                    r[1] + TEXT_ROW_HEIGHT}};
        for (int k = 0; k < 2; ++k) {
            const int32_t* p = choiceState.optionPos[k];
            bands.push_back({"question answers", kWhite, p[0], p[1], p[0] + CHOICE_ANSWER_WRAP_WIDTH,
                             p[1] + TEXT_ROW_HEIGHT});
        }
        choiceState = ChoiceState{};
        textBoxState = TextBoxState{};
        return bands;
    }

    // Measures every band over the composed picture; returns the lowest
    // contrast and fails for each band under the threshold.
    double Measure(int screenNumber, const std::vector<Band>& bands) {
        const bool location = gameScreenState.locationViewShown == 1;
        const DcHandle dc = location ? graphics.locationDC : graphics.storyDC;
        const Point o = location ? appState.layoutOrigin : appState.storyOrigin;
        const int w = 240, h = location ? 240 : STORY_PICTURE_HEIGHT;
        double lowest = 100;
        for (const Band& b : bands) {
            std::vector<double> lum;
            for (int y = std::max(b.y0 - o.y, 0); y < std::min(b.y1 - o.y, h); ++y)
                for (int x = std::max(b.x0 - o.x, 0); x < std::min(b.x1 - o.x, w); ++x)
                    lum.push_back(Luminance(GetPixelAt(dc, x, y)));
            if (lum.empty()) continue;   // the band falls beside the picture, on black
            auto at = lum.begin() + static_cast<long>(lum.size() * 9 / 10);
            std::nth_element(lum.begin(), at, lum.end());
            const double contrast = (b.text + 0.05) / (*at + 0.05);
            lowest = std::min(lowest, contrast);
            EXPECT_GE(contrast, kThreshold)
                << "Screen " << screenNumber << " on " << Layout() << ": " << b.name << " (picture y "
                << std::max(b.y0 - o.y, 0) << ".." << std::min(b.y1 - o.y, h) << ") contrast " << contrast
                << ", the picture's 90th-percentile luminance there " << *at;
        }
        return lowest;
    }
};

TEST_P(TextContrastTest, TextStaysReadableOverEveryPicture) {
    int measured = 0, waiting = 0;
    std::set<int> stories;
    for (int i = 0; i < kScreenFileCount; ++i)
        if (kScreenFiles[i].kind == FILE_STORY || kScreenFiles[i].kind == FILE_STORY_MARK)
            stories.insert(kScreenFiles[i].screen);
    for (int s : stories) {
        if (!ScreenDrawn(s)) {
            ++waiting;
            continue;
        }
        std::memset(&gameStatus.objectStates, 0, sizeof gameStatus.objectStates);
        gameScreenState.locationViewShown = 0;
        FillRectRgb(graphics.storyDC, MakeRgb(0, 0, 0), {0, 0, STORY_PICTURE_WIDTH, STORY_PICTURE_HEIGHT});
        ComposeScreenPicture(s);
        const double c = Measure(s, TextBands());
        std::printf("  %s story %d: lowest contrast %.2f\n", Layout().c_str(), s, c);
        ++measured;
    }
    for (int s = FIRST_LOCATION; s <= LAST_LOCATION; ++s) {
        if (!ScreenDrawn(s)) {
            ++waiting;
            continue;
        }
        std::memset(&gameStatus.objectStates, 0, sizeof gameStatus.objectStates);
        gameScreenState.locationViewShown = 1;
        EnterScreen(screen, s);
        ComposeScreenPicture(s);
        std::vector<Band> bands = TextBands();
        for (const Band& b : QuestionBands()) bands.push_back(b);
        const double c = Measure(s, bands);
        std::printf("  %s location %d: lowest contrast %.2f\n", Layout().c_str(), s, c);
        ++measured;
    }
    std::printf("text contrast measured on %d pictures on %s; %d not all drawn yet\n", measured, Layout().c_str(),
                waiting);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TextContrastTest, ::testing::ValuesIn(DISPLAY_SIZES), LayoutName);

}  // namespace
