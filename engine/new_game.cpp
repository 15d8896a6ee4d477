// Opening the game page: a new game, the saved game, and the reset of the
// play state that every opening does first. None of them draws: they raise
// the requests that the game-page painter and the game timer serve next.
#include <cstring>

#include "core/app_state.h"
#include "core/graphics.h"
#include "core/records.h"
#include "core/story_ids.h"
#include "engine/choices.h"
#include "engine/engine_state.h"
#include "engine/panel.h"
#include "engine/screen_ids.h"
#include "engine/screen_texts.h"
#include "engine/text_box.h"

namespace {

constexpr int32_t LAST_LOCATION_SCREEN = 100;   // a saved screen 10..100 is a place to go back to

void OpenGamePage() {
    SwitchPage(PAGE_GAME);
    redrawRequests.relayoutRequest = 1;
    ResetPlayState();
}

// The intro screen with its first step run at the first game paint.
void RequestIntro(WindowHandle window) {
    redrawRequests.storyEntryRequest = SCREEN_INTRO;
    interactionState.scriptScreen = SCREEN_INTRO;
    interactionState.scriptArg = 0;
    interactionState.runScriptRequest = 1;
    InvalidateWholeWindow(window);
    gameScreenState.screenBeforeNewGame = static_cast<uint32_t>(gameStatus.currentScreen);
    LoadScreenTexts(SCREEN_INTRO);
}

// Where Continue picks the game up, by chapter: the first row whose chapter
// the saved one reaches.
struct ResumeByChapter {
    int16_t fromChapter;
    uint32_t request;
};
constexpr ResumeByChapter RESUME_BY_CHAPTER[] = {
    {CHAPTER_GATE_OPEN, RESUME_KINGDOM_MAP},
    {CHAPTER_PRISON, RESUME_CASTLE_MAP},
};

}  // namespace

void StartNewGame(WindowHandle window) {
    OpenGamePage();
    RequestIntro(window);
}

void ContinueGame(WindowHandle window) {
    OpenGamePage();
    const int16_t chapter = gameStatus.chapter;
    if (chapter == CHAPTER_INTRO) {
        // The intro was left before it reached the cell: nothing has been
        // entered yet, so the intro starts again (it asks before deleting).
        RequestIntro(window);
        gameStatus.gamesPlayed += 1;
        return;
    }
    if (chapter == CHAPTER_PRISON &&
        (gameStatus.currentScreen < SCREEN_PRISON_CELL || gameStatus.currentScreen > LAST_LOCATION_SCREEN))
        gameStatus.currentScreen = SCREEN_PRISON_CELL;
    for (const ResumeByChapter& row : RESUME_BY_CHAPTER) {
        if (chapter >= row.fromChapter) {
            redrawRequests.resumeRequest = row.request;
            break;
        }
    }
    InvalidateWholeWindow(window);
    gameStatus.gamesPlayed += 1;
}

void ResetPlayState() {
    SeedRandom(TickCount());

    GameScreenState& screen = gameScreenState;
    screen.creditsState = CREDITS_OFF;
    screen.creditsScrollY = 140;
    screen.creditsFrame = 0;
    screen.locationViewShown = 0;

    InteractionState& interaction = interactionState;
    interaction.interactionStep = 0;
    interaction.interactionMode = INTERACTION_VERB;
    interaction.secondItem = 0;
    interaction.heldItemSlot = 0;
    interaction.secondItemSlot = 0;
    interaction.interactionEnded = 0;
    interaction.systemQuestionOpen = 0;
    interaction.runScriptRequest = 0;
    interaction.scriptScreen = 0;
    interaction.scriptArg = 0;
    interaction.verb = VERB_LOOK;

    TextBoxState& text = textBoxState;
    text.textCountdown = 0;
    std::memset(text.textRect, 0, sizeof text.textRect);
    text.speakerLabel[0] = 0;
    text.speakerLabelPending = 0;

    ChoiceState& choice = choiceState;
    choice.choiceAnswer = CHOICE_NONE;
    choice.choiceCount = 0;
    choice.choiceMarker = 0;
    std::memset(choice.choiceBulletPos, 0, sizeof choice.choiceBulletPos);

    timerState.itemsRemovedRequest = 0;
    timerState.inventoryRedrawRequest = 0;

    RedrawRequests& redraw = redrawRequests;
    redraw.storyEntryRequest = 0;
    redraw.resumeRequest = RESUME_NONE;
    redraw.storyPictureRedraw = 0;
    redraw.locationPictureRedraw = 0;
    redraw.panelRedraw = 0;
    redraw.panelButtonRedraw = 0;
    redraw.panelToggleRedraw = 0;
    redraw.actionIconsDraw = 0;
    redraw.musicIconRedraw = 0;

    panelState.itemCount = 0;
    panelState.inventoryPage = 1;

    // The count stays: actions queued before the reset are taken later as
    // ACTION_NONE and only repaint a pixel.
    for (uint16_t& action : actionQueue.actions) action = 0;
}
