// The game page's records: redraw requests, the game screen's own state, the
// open question, the pending interaction, the game timer and the action
// queue. Each has one static instance for the whole run.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/platform.h"

// A 64-bit result brought into the 32-bit range: arithmetic on saved values
// (which are kept as saved, however far off) is done wide and clamped.
inline int32_t ClampedToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// ---------------------------------------------------------------- redraws

enum CreditsState : int16_t {
    CREDITS_OFF = 0,
    CREDITS_START = 1,
    CREDITS_WAIT = 2,
    CREDITS_DRAW_FRAME = 3,
    CREDITS_DONE = 4,
};

enum ResumeRequest : uint32_t {
    RESUME_NONE = 0,
    RESUME_CURRENT = 1,
    RESUME_CASTLE_MAP = 2,
    RESUME_KINGDOM_MAP = 3,
};

// In the order in which the game-page painter serves them.
struct RedrawRequests {
    uint32_t relayoutRequest;
    int16_t continueAfterNameEntry;
    uint32_t storyEntryRequest;
    uint32_t resumeRequest;
    uint32_t storyPictureRedraw;
    uint32_t storyPictureRefresh;
    int16_t borderRedraw;
    uint32_t panelRedraw;
    uint32_t panelRelayout;
    uint32_t panelBlit;
    uint32_t panelButtonRedraw;
    uint32_t panelToggleRedraw;
    uint32_t locationPictureRedraw;
    uint32_t locationPictureRefresh;
    uint32_t actionIconsDraw;
    uint32_t musicIconRedraw;
    uint32_t choiceRedraw;
    uint32_t actionIconsRefresh;
};

struct GameScreenState {
    uint8_t locationViewShown;
    int16_t pictureOffsetX;
    int16_t creditsState;
    int32_t creditsFrame;
    int32_t creditsScrollY = 140;
    int16_t deathPending;
    uint32_t screenBeforeNewGame;
};

// ---------------------------------------------------------------- questions

enum ChoiceAnswer : int16_t {
    CHOICE_NONE = 0,
    CHOICE_WAITING = 10,
};

constexpr int CHOICE_LINE_ROWS = 6;
constexpr int CHOICE_LINE_UNITS = 256;

struct ChoiceState {
    int16_t choiceAnswer;
    int16_t choiceHighlight;
    int16_t choiceCount;
    int16_t choiceMarker;
    int32_t choiceBulletPos[4][2];
    int32_t optionPos[4][2];
    char16_t promptLines[CHOICE_LINE_ROWS][CHOICE_LINE_UNITS];
    char16_t optionLines1[CHOICE_LINE_ROWS][CHOICE_LINE_UNITS];
    char16_t optionLines2[CHOICE_LINE_ROWS][CHOICE_LINE_UNITS];
    char16_t optionLines3[CHOICE_LINE_ROWS][CHOICE_LINE_UNITS];
    char16_t optionLines4[CHOICE_LINE_ROWS][CHOICE_LINE_UNITS];
    int32_t promptLineCount;
    int32_t optionLineCount[4];
    uint32_t choiceTwoOptionLayout;
    uint32_t choiceExtraLine[5];
    uint32_t choiceAreaRight;
    uint32_t choiceAreaHeight;
};

// ---------------------------------------------------------------- interaction

enum InteractionMode : uint32_t {
    INTERACTION_VERB = 0,
    INTERACTION_USE_ITEM = 1,
    INTERACTION_COMBINE = 2,
};

enum Verb : uint32_t {
    VERB_USE = 0,
    VERB_LOOK = 1,
};

struct InteractionState {
    uint32_t runScriptRequest;
    uint32_t scriptScreen;
    uint32_t scriptArg;
    uint32_t systemQuestionOpen;
    uint32_t interactionMode;
    uint32_t verb = VERB_LOOK;
    uint32_t secondItem;
    uint32_t heldItemSlot;
    uint32_t secondItemSlot;
    Point tapPoint;
    int16_t interactionStep;
    int16_t interactionEnded;
    uint32_t actionIconQuadrant = 1;
    uint8_t actionIconsShown;
    int16_t actionIconRequest;
};

// ---------------------------------------------------------------- timer and queue

constexpr uintptr_t GAME_TIMER_ID = 1324;
constexpr uint32_t GAME_TIMER_PERIOD_MS = 2;
constexpr int32_t TEXT_TICK_RELOAD = 400;
constexpr int32_t CREDITS_TICK_RELOAD = 40;

struct TimerState {
    uint32_t gameTimerState;
    int32_t textTickReload = TEXT_TICK_RELOAD;
    int32_t textTickCountdown = TEXT_TICK_RELOAD;   // starts from its reload value
    int32_t creditsTickReload = CREDITS_TICK_RELOAD;
    int32_t creditsTickCountdown = CREDITS_TICK_RELOAD;
    uint32_t autoRunRequest;
    uint32_t itemsRemovedRequest;
    uint32_t inventoryRedrawRequest;
    int16_t healthChanged;
    int16_t scoreChanged;
    uint32_t delayedRecompose;
    int16_t delayedRedraw;
};

constexpr int ACTION_QUEUE_CAPACITY = 100;

struct ActionQueue {
    uint16_t actions[ACTION_QUEUE_CAPACITY];
    int16_t actionCount;
    int16_t actionBusy;
};

extern RedrawRequests redrawRequests;
extern GameScreenState gameScreenState;
extern ChoiceState choiceState;
extern InteractionState interactionState;
extern TimerState timerState;
extern ActionQueue actionQueue;

// ---------------------------------------------------------------- game routines the shell calls

void PaintGameScreen(WindowHandle window, DcHandle dc);
void OnGameTimer(WindowHandle window);
// Opening the game page (engine/new_game.cpp): a new game from the intro, the
// saved game by its chapter, and the reset of everything the game page keeps
// outside the saved record.
void StartNewGame(WindowHandle window);
void ContinueGame(WindowHandle window);
void ResetPlayState();
