// The story screens: each shows one line per run, counts its lines in
// screenStep and changes the screen with its last step. None of them ends
// the interaction, so every line's close runs the next step.
#include <iterator>

#include "core/app_state.h"
#include "core/graphics.h"
#include "core/item_ids.h"
#include "core/records.h"
#include "core/sounds.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/location_rules.h"
#include "engine/screen_pictures.h"
#include "scripts/screen_scripts.h"
#include "engine/script_host.h"
#include "scripts/story_lines.h"
#include "scripts/story_progress.h"

namespace {

ScriptRun RunOf(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) { return {screen, arg, window, dc}; }

// Hands out a reference, so every assignment to Step() writes straight into the game record. The
// counter is shared by all screens, which is why a script must not leave a step behind that means
// something else elsewhere.
int16_t& Step() { return gameStatus.screenStep; }

// The held item handed over on the screen that led here goes, the
// interaction is back to the verb mode, and the new item comes.
void SwapHeldItemFor(uint32_t item) {
    // The removal takes whatever is held at that moment, so the traded item must still be in hand
    // here. IntoTheBackRoom in town.cpp keeps the gold held for this reason, and it goes only when
    // the brunette's scene is over.
    scriptHost.removeHeldItem();
    interactionState.interactionMode = INTERACTION_VERB;
    interactionState.interactionStep = 0;
    GiveItem(item);
}

// ---------------------------------------------------------------- screen 1: the intro

constexpr int INTRO_LINE_TIME = SHOWN_SHORT;
// Line i plays at step 2 + i: step 4 shows text 3. The seventh line moves the step to 9, the
// question in NewGameIntroScript, so adding or removing a line also means renumbering that case
// and the talk after it.
constexpr StoryLine INTRO_NARRATION[] = {   // steps 2..8
    {NO_LABEL, 1, SHOWN_SHORT, 0, 0}, {NO_LABEL, 2, SHOWN_SHORT, 0, 0}, {NO_LABEL, 3, SHOWN_SHORT, 0, 0}, {NO_LABEL, 4, SHOWN_MEDIUM, 0, 0},
    {NO_LABEL, 5, SHOWN_SHORT, 0, 0}, {NO_LABEL, 6, SHOWN_SHORT, 0, 0}, {NO_LABEL, 7, SHOWN_MEDIUM, SOUND_GUARD_LAUGH, 0},
};
// 13 and 15 are the two speaker labels, so the text column skips 15. Seven lines from step 10 end
// at step 17, where the script leaves for the prison cell.
constexpr StoryLine INTRO_GUARD_TALK[] = {   // steps 10..16
    {13, 14, SHOWN_SHORT, 0, 0}, {15, 16, SHOWN_MEDIUM, 0, 0}, {13, 17, SHOWN_MEDIUM, 0, 0}, {15, 18, SHOWN_MEDIUM, 0, 0},
    {15, 19, SHOWN_SHORT, SOUND_GUARD_LAUGH, 0}, {13, 20, SHOWN_SHORT, 0, 0}, {15, 21, SHOWN_MEDIUM, 0, 0},
};

// A fresh game: the progress wiped and the first line.
void BeginFreshGame(const ScriptRun& run) {
    ResetGameProgress();
    ShowScreenLine(run, 0, INTRO_LINE_TIME);
    Step() = 2;
}

// The start-over question declined: the game in progress is put back as it
// was and the main menu comes.
void BackToMenu(WindowHandle window) {
    // Declining happens before any reset, so the chapter, items and object states are still those
    // of the game in progress. Only the current screen and the step have to be put back.
    gameStatus.currentScreen = static_cast<int32_t>(gameScreenState.screenBeforeNewGame);
    Step() = 0;
    LeaveGamePage(window, PAGE_MAIN_MENU);
}

// ---------------------------------------------------------------- screen 3: caught

constexpr StoryLine CAUGHT_LASHING[] = {   // steps 3..5
    {4, 5, SHOWN_SHORT, 0, 0}, {6, 7, SHOWN_SHORT, SOUND_PAIN, 0}, {4, 8, SHOWN_MEDIUM, 0, 0},
};

// ---------------------------------------------------------------- screen 5: the palace

constexpr StoryLine PALACE_LINES[] = {
    {NO_LABEL, 0, SHOWN_BRIEF, 0, 0}, {1, 3, SHOWN_MEDIUM, 0, 0}, {1, 4, SHOWN_SHORT, 0, 0}, {2, 5, SHOWN_LONG, 0, 0},
    {1, 6, SHOWN_LONG, 0, 0},        {2, 7, SHOWN_MEDIUM, 0, 0}, {1, 8, SHOWN_BRIEF, 0, 0}, {2, 9, SHOWN_BRIEF, 0, 0},
};

// ---------------------------------------------------------------- screen 6: the armour

constexpr StoryLine ARMOR_LINES[] = {
    {0, 1, SHOWN_BRIEF, 0, 0}, {0, 2, SHOWN_BRIEF, 0, 0}, {0, 3, SHOWN_SHORT, 0, 0}, {0, 4, SHOWN_MEDIUM, 0, 0}, {0, 5, SHOWN_SHORT, 0, 0},
    {0, 6, SHOWN_BRIEF, 0, 0}, {0, 7, SHOWN_BRIEF, 0, 0}, {8, 9, SHOWN_MEDIUM, 0, 0}, {NO_LABEL, 10, SHOWN_LONG, 0, 0},
};

// ---------------------------------------------------------------- screen 7: the shield

constexpr StoryLine SHIELD_CHAPTER_4[] = {
    {0, 1, SHOWN_SHORT, 0, 0}, {0, 2, SHOWN_LONG, 0, 0}, {0, 3, SHOWN_LONG, 0, 0}, {0, 4, SHOWN_LONG, 0, 0},
    {0, 5, SHOWN_MEDIUM, 0, 0}, {0, 6, SHOWN_MEDIUM, 0, 0}, {0, 7, SHOWN_LONG, 0, 0}, {0, 8, SHOWN_SHORT, 0, 0},
};
// Eight lines fill steps 0..7, and the chapter's leave function runs at step 8.
constexpr StoryLine SHIELD_CHAPTER_5[] = {
    {NO_LABEL, 1, SHOWN_LONG, 0, 0}, {0, 2, SHOWN_BRIEF, SOUND_CRYSTAL, 0}, {0, 3, SHOWN_SHORT, 0, 0}, {0, 4, SHOWN_SHORT, 0, 0}, {0, 5, SHOWN_MEDIUM, 0, 0},
    {0, 6, SHOWN_LONG, 0, 0},        {0, 7, SHOWN_LONG, 0, 0},             {0, 8, SHOWN_LONG, 0, 0},
};
constexpr StoryLine SHIELD_CHAPTER_6[] = {
    {NO_LABEL, 1, SHOWN_LONG, SOUND_CRYSTAL, 0}, {0, 2, SHOWN_LONG, 0, 0}, {0, 3, SHOWN_MEDIUM, 0, 0},
    {0, 4, SHOWN_MEDIUM, 0, 0},                    {0, 5, SHOWN_LONGER, 0, 0}, {0, 6, SHOWN_LONG, 0, 0},
};
// Slot 4 holds the speaker label, so the texts go from 3 to 5.
constexpr StoryLine SHIELD_CHAPTER_7[] = {
    {NO_LABEL, 0, SHOWN_LONG, SOUND_CRYSTAL, 0}, {NO_LABEL, 1, SHOWN_LONGER, 0, 0}, {NO_LABEL, 2, SHOWN_LONG, 0, 0},
    {4, 3, SHOWN_LONG, 0, 0},                    {4, 5, SHOWN_MEDIUM, 0, 0},        {4, 6, SHOWN_MEDIUM, 0, 0},
};
constexpr StoryLine SHIELD_CHAPTER_8[] = {
    {NO_LABEL, 0, SHOWN_LONGER, SOUND_CRYSTAL, 0}, {NO_LABEL, 1, SHOWN_LONG, 0, 0}, {NO_LABEL, 2, SHOWN_LONG, 0, 0},
    {NO_LABEL, 3, SHOWN_MEDIUM, 0, 0},             {4, 5, SHOWN_LONGER, 0, 0},        {NO_LABEL, 6, SHOWN_LONG, 0, 0},
};
// Seven lines, one more than in the three chapters before it, so this sequence leaves at step 7.
// Slot 1 is the label and is skipped in the text column.
constexpr StoryLine SHIELD_CHAPTER_9[] = {
    {NO_LABEL, 0, SHOWN_LONGER, SOUND_CRYSTAL, 0}, {1, 2, SHOWN_MEDIUM, 0, 0}, {1, 3, SHOWN_LONG, 0, 0}, {1, 4, SHOWN_MEDIUM, 0, 0},
    {1, 5, SHOWN_MEDIUM, 0, 0},                    {1, 6, SHOWN_LONG, 0, 0}, {1, 7, SHOWN_MEDIUM, 0, 0},
};

// After the lines of a chapter (its step is the count of its lines).
void ShieldGivenAtTheInn(const ScriptRun& run) {
    // Entries 60 and 62 lie in the village inn's block. The writes succeed only because
    // OBJECT_STATE_SHARES lists both as writable for screen 7; without those rows SetObjectState
    // would return false, which is not checked here, and the inn would not move on.
    SetObjectState(SCREEN_SHIELD, 60, 7);
    SetObjectState(SCREEN_SHIELD, 62, 4);
    RedrawLocation(run);
    SwapHeldItemFor(ITEM_SHIELD);
    GoToScreen(run, SCREEN_VILLAGE_INN);
}
// The leave pointer of a ShieldChapter takes nothing but the run, so each destination gets a small
// function of its own.
void BackToTheKingdomMap(const ScriptRun& run) { GoToScreen(run, SCREEN_KINGDOM_MAP); }
void BackToTheCemetery(const ScriptRun& run) { GoToScreen(run, SCREEN_CEMETERY); }
// The last two chapters leave with the interaction that led here closed.
void LeaveWithStepsCleared(const ScriptRun& run, int32_t screen) {
    // Without this clearing, screenStep would still hold the line count of the finished chapter, 6
    // or 7, when GoToScreen is called.
    interactionState.interactionStep = 0;
    interactionState.interactionMode = INTERACTION_VERB;
    Step() = 0;
    GoToScreen(run, screen);
}
void BackToTheWoods(const ScriptRun& run) { LeaveWithStepsCleared(run, SCREEN_WOODS_MIDDLE); }
void BackToTheWizard(const ScriptRun& run) { LeaveWithStepsCleared(run, SCREEN_WIZARD_HOUSE); }

// The chapters' tables differ in length, so a row keeps a pointer and a count. A pointer no longer
// carries the array size that PlayStoryLine deduces, hence the direct call of PlayLineOfTable in
// CrystalShieldScript.
struct ShieldChapter {
    int16_t chapter;
    const StoryLine* lines;
    int lineCount;
    void (*leave)(const ScriptRun& run);
};
// Searched by the game's current chapter, and the first match is the only one used, so a chapter
// must appear once. In a chapter without a row the shield screen shows nothing and does not leave.
constexpr ShieldChapter SHIELD_CHAPTERS[] = {
    {CHAPTER_GATE_OPEN, SHIELD_CHAPTER_4, static_cast<int>(std::size(SHIELD_CHAPTER_4)), ShieldGivenAtTheInn},
    {CHAPTER_BLUE_CRYSTAL, SHIELD_CHAPTER_5, static_cast<int>(std::size(SHIELD_CHAPTER_5)), BackToTheKingdomMap},
    {CHAPTER_RED_CRYSTAL, SHIELD_CHAPTER_6, static_cast<int>(std::size(SHIELD_CHAPTER_6)), BackToTheKingdomMap},
    {CHAPTER_YELLOW_CRYSTAL, SHIELD_CHAPTER_7, static_cast<int>(std::size(SHIELD_CHAPTER_7)), BackToTheCemetery},
    {CHAPTER_GREEN_CRYSTAL, SHIELD_CHAPTER_8, static_cast<int>(std::size(SHIELD_CHAPTER_8)), BackToTheWoods},
    {CHAPTER_BLACK_CRYSTAL, SHIELD_CHAPTER_9, static_cast<int>(std::size(SHIELD_CHAPTER_9)), BackToTheWizard},
};

// ---------------------------------------------------------------- screen 8: the painting

constexpr StoryLine PAINTING_LINES[] = {
    {0, 2, SHOWN_SHORT, 0, 0}, {1, 3, SHOWN_LONG, 0, 0}, {0, 4, SHOWN_MEDIUM, 0, 0}, {1, 5, SHOWN_LONG, 0, 0}, {0, 6, SHOWN_MEDIUM, 0, 0},
    {1, 7, SHOWN_LONG, 0, 0}, {0, 8, SHOWN_SHORT, 0, 0}, {1, 9, SHOWN_MEDIUM, 0, 0}, {0, 10, SHOWN_LONG, 0, 0},
};

// ---------------------------------------------------------------- screen 9: the brunette

constexpr StoryLine BRUNETTE_LINES[] = {
    {0, 2, SHOWN_SHORT, 0, 0},         {1, 3, SHOWN_MEDIUM, 0, 0},
    {0, 4, SHOWN_SHORT, 0, 0},         {1, 5, SHOWN_SHORT, 0, 0},
    {0, 6, SHOWN_SHORT, 0, 0},         {NO_LABEL, 7, SHOWN_SHORT, SOUND_BRUNETTE_SCENE, 0},
    {NO_LABEL, 8, SHOWN_SHORT, 0, 0},  {0, 9, SHOWN_SHORT, 0, 0},
    {1, 10, SHOWN_MEDIUM, 0, 0},        {1, 11, SHOWN_LONGER, 0, 0},
    {1, 12, SHOWN_SHORT, 0, 0},
};

// ---------------------------------------------------------------- screen 101: the squirrel

constexpr StoryLine SQUIRREL_LINES[] = {
    {0, 2, SHOWN_MEDIUM, 0, 0},        {1, 3, SHOWN_LONG, 0, 0},        {0, 4, SHOWN_LONG, 0, 0},  {0, 5, SHOWN_LONG, 0, 0},
    {0, 6, SHOWN_LONG, 0, 0},        {0, 7, SHOWN_LONGER, 0, 0},        {NO_LABEL, 8, SHOWN_LONG, 0, 0},
    {NO_LABEL, 9, SHOWN_MEDIUM, 0, 0}, {0, 10, SHOWN_MEDIUM, 0, 0},       {NO_LABEL, 11, SHOWN_MEDIUM, 0, 0},
};

// ---------------------------------------------------------------- screen 102: the duel

constexpr StoryLine DUEL_OPENING[] = {{0, 2, SHOWN_LONG, 0, 0}, {1, 3, SHOWN_SHORT, 0, 0}};             // steps 0, 1
// Reached only by the fourth answer of the first round. Its single line scores 2 and moves the
// step to 7, the question of the second round.
constexpr StoryLine DUEL_FIRST_HIT[] = {{NO_LABEL, 15, SHOWN_MEDIUM, SOUND_PAIN, 2}};            // step 6
// Reached only by the second answer of the second round. The three lines end at step 13, the
// question of the third round.
constexpr StoryLine DUEL_KICK[] = {{1, 26, SHOWN_LONG, SOUND_KICK, 2}, {0, 27, SHOWN_LONG, 0, 0}, {1, 28, SHOWN_MEDIUM, 0, 0}};   // 10..12
// Reached only by the first answer of the third round.
constexpr StoryLine DUEL_VICTORY[] = {{NO_LABEL, 39, SHOWN_LONG, 0, 2}, {NO_LABEL, 40, SHOWN_LONG, 0, 0}};             // 16, 17
// One past the victory lines: 16 plus two lines. It has to follow any change in that table.
constexpr int DUEL_FINISHED_STEP = 18;

// One move of a round: its line, sound and the step it leads to.
struct DuelMove {
    // A sound of 0 plays nothing. The next step is either a blow from DUEL_BLOWS or the first step
    // of the winning lines.
    int8_t text, time, sound;
    int16_t next;
};
// A round: the step of its question, the prompt with its four answers in
// the following slots, and the four moves.
struct DuelRound {
    // The four answers are not stored: they must sit in the slots right after the prompt. In the
    // second round the prompt is 16, so the answers are 17..20, and moves[0] belongs to answer 17.
    int16_t questionStep;
    int8_t prompt;
    DuelMove moves[4];
};
// One move in each round wins: the fourth, the second and the first, leading to steps 6, 10 and
// 16. Every other move leads to a blow. A faultless duel runs through steps 0, 1, 2, 6, 7, 10, 11,
// 12, 13, 16, 17, 18.
constexpr DuelRound DUEL_ROUNDS[] = {
    {2, 4, {{9, 5, 0, 3}, {10, 6, 0, 3}, {11, 5, SOUND_DUEL_MOVE, 5}, {12, 5, SOUND_DUEL_MOVE, 6}}},
    {7, 16, {{21, 7, 0, 8}, {22, 6, 0, 10}, {23, 6, 0, 8}, {24, 6, SOUND_DUEL_MOVE, 8}}},
    {13, 29, {{34, 6, 0, 16}, {35, 6, 0, 14}, {36, 6, 0, 14}, {37, 6, 0, 14}}},
};

// The opponent's blow after a wrong move. While more than one health point
// is left it costs one and the round's question comes again; with one left
// the next step deals the fatal point.
struct DuelBlow {
    // The step is the one a wrong move leads to. The retry step must be the question step of the
    // same round, and the fatal step must be used by no other table.
    int16_t step;
    int8_t sound, text;
    int16_t retryStep, fatalStep;
};
// The first round has two different blows, at steps 3 and 5, which share their retry step 2 and
// fatal step 4. The later rounds have one blow each.
constexpr DuelBlow DUEL_BLOWS[] = {
    {3, SOUND_DUEL_MOVE, 13, 2, 4},
    {5, SOUND_DUEL_HIT, 14, 2, 4},
    {8, SOUND_DUEL_HIT, 25, 7, 9},
    {14, SOUND_DUEL_HIT, 38, 13, 15},
};
constexpr int DUEL_BLOW_TIME = SHOWN_LONG;

// Handles the run if the step is a round's question and returns true even while no answer has been
// given, so that the caller does nothing more in that run.
bool PlayDuelRound(const ScriptRun& run) {
    for (const DuelRound& round : DUEL_ROUNDS) {
        if (Step() != round.questionStep) continue;
        const int p = round.prompt;
        const int answer = AskScreenQuestion4(run, p, p + 1, p + 2, p + 3, p + 4);
        // Without a valid answer the step stays, and the next run asks the same question. The
        // check also keeps the index into the four moves within 0..3.
        if (answer < 1 || answer > 4) return true;
        const DuelMove& move = round.moves[answer - 1];
        ShowScreenLine(run, move.text, move.time);
        if (move.sound != 0) scriptHost.playSound(move.sound);
        Step() = move.next;
        return true;
    }
    return false;
}

// A blow takes one run, or two when it kills. With 3 health points the first two blows cost one
// each and lead back to the question; the third finds health at 1, moves to the fatal step, and
// the run after that deals the last point.
bool PlayDuelBlow(const ScriptRun& run) {
    for (const DuelBlow& blow : DUEL_BLOWS) {
        // The step is not changed here, since no further line of the duel follows. Two rows share
        // fatal step 4, and the return keeps the damage from being dealt twice.
        if (Step() == blow.fatalStep) {
            scriptHost.damagePlayerInStory(run.dc, 1);
            return true;
        }
        if (Step() != blow.step) continue;
        scriptHost.playSound(blow.sound);
        ShowScreenLine(run, blow.text, DUEL_BLOW_TIME);
        // The last point is not taken in this run, so the line of the blow is shown first; its
        // close starts the run that deals the point.
        if (gameStatus.health > 1) {
            Step() = blow.retryStep;
            scriptHost.damagePlayerInStory(run.dc, 1);
        } else {
            Step() = blow.fatalStep;
        }
        scriptHost.playSound(SOUND_PAIN);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- screen 103: the revelation

constexpr StoryLine REVELATION_LINES[] = {
    {0, 4, SHOWN_LONG, 0, 0},  {1, 5, SHOWN_LONG, 0, 0},  {2, 6, SHOWN_MEDIUM, 0, 0},  {1, 7, SHOWN_LONG, 0, 0},  {0, 8, SHOWN_SHORT, 0, 0},  {2, 9, SHOWN_LONG, 0, 0},
    {0, 10, SHOWN_MEDIUM, 0, 0}, {2, 11, SHOWN_LONG, 0, 0}, {0, 12, SHOWN_MEDIUM, 0, 0}, {3, 13, SHOWN_LONGER, 0, 0}, {3, 14, SHOWN_LONGER, 0, 0}, {3, 15, SHOWN_LONG, 0, 0},
    {3, 16, SHOWN_LONG, 0, 0}, {3, 17, SHOWN_MEDIUM, 0, 0}, {3, 18, SHOWN_LONG, 0, 0}, {3, 19, SHOWN_LONGER, 0, 0}, {3, 20, SHOWN_LONG, 0, 0}, {3, 21, SHOWN_SHORT, 0, 0},
    {0, 22, SHOWN_LONG, 0, 0}, {3, 23, SHOWN_LONGER, 0, 0}, {3, 24, SHOWN_MEDIUM, 0, 0}, {3, 25, SHOWN_MEDIUM, 0, 0}, {0, 26, SHOWN_MEDIUM, 0, 0}, {3, 27, SHOWN_LONGER, 0, 0},
};
// Equals the number of lines in REVELATION_LINES, 24, because the last of them leaves the step
// there. A change in the table must be matched here.
constexpr int REVELATION_QUESTION_STEP = 24;

// Each ending: the hero's answer line and his closing line, their steps, and
// the ending's screen.
struct EndingChoice {
    // An ending uses two steps: closingStep shows the closing line and closingStep + 1 jumps to
    // the screen. Rows therefore need closing steps at least two apart and above the question's
    // step 24.
    int8_t answerText, closingText;
    int16_t closingStep;
    int32_t screen;
};
// The order is that of the answers in the question, since the row is picked as answer - 1.
constexpr EndingChoice ENDING_CHOICES[] = {
    {31, 33, 25, SCREEN_ENDING_ONE},
    {32, 34, 27, SCREEN_ENDING_TWO},
};

}  // namespace

// Writes the whole array of object states directly, because the accessors would admit only the
// entries of a single screen. The caller sets the step it wants afterwards.
void ResetGameProgress() {
    GameStatus& s = gameStatus;
    s.currentScreen = SCREEN_INTRO;
    s.health = FULL_HEALTH;
    s.score = 0;
    for (uint32_t& item : s.inventory) item = 0;
    s.chapter = CHAPTER_INTRO;
    s.screenStep = 0;
    for (int16_t& state : s.objectStates) state = 0;
    s.gamesPlayed = static_cast<int16_t>(s.gamesPlayed + 1);
}

// Step 0 starts or asks, 1 returns to the menu, 2..8 narrate, 9 asks, 10..16 are the talk with the
// guard and 17 leaves for the cell. The steps without a case of their own come from the two
// tables.
void NewGameIntroScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    switch (Step()) {
        case 0:
            // With no chapter there is no game to lose, so the start needs no question. Otherwise
            // the record stays untouched until the player confirms, and an unanswered question
            // leaves the step at 0.
            if (gameStatus.chapter == CHAPTER_NONE) {
                BeginFreshGame(run);
            } else if (gameStatus.chapter > CHAPTER_NONE) {
                const int answer = AskScreenQuestion(run, 22, 23, 24);
                if (answer == 1) {
                    BeginFreshGame(run);
                } else if (answer == 2) {
                    // The line needs a run of its own, so the return to the menu waits for step 1,
                    // which its close brings up.
                    ShowScreenLine(run, 25, INTRO_LINE_TIME);
                    Step() = 1;
                }
            }
            return;
        case 1:
            BackToMenu(window);
            return;
        case 9: {
            const int answer = AskScreenQuestion(run, 8, 9, 10);
            if (answer == 1) {
                // The waking picture is composed first and then drawn, before the line is shown
                // over it.
                scriptHost.composeScreenPicture(SCREEN_INTRO_AWAKE);
                scriptHost.drawStoryPicture(dc);
                ShowScreenLine(run, 11, INTRO_LINE_TIME);
                scriptHost.addScore(1);
                Step() = 10;
            } else if (answer == 2) {
                // The question comes again after the line.
                ShowScreenLine(run, 12, INTRO_LINE_TIME);
            }
            return;
        }
        case 17:
            // The chapter changes before the screen does, so the cell is entered with the prison
            // chapter already in force.
            gameStatus.chapter = CHAPTER_PRISON;
            GoToScreen(run, SCREEN_PRISON_CELL);
            return;
        default:
            // The step ranges 2..8 and 10..16 do not overlap, so at most one table plays a line.
            if (!PlayStoryLine(run, INTRO_NARRATION, 2)) PlayStoryLine(run, INTRO_GUARD_TALK, 10);
            return;
    }
}

// Steps 0 and 1 always play; then the step is 2 if the lashing kills, or 3..5 for the remaining
// lines and 6 for the return to the cell.
void CaughtByGuardScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    switch (Step()) {
        case 0:
            // PickLine(3) gives 0, 1 or 2, the three variants of the opening line; slot 3 is
            // already the lashing line of step 1.
            ShowScreenLine(run, PickLine(3), SHOWN_SHORT);
            Step() = 1;
            return;
        case 1:
            scriptHost.playSound(SOUND_LASHING);
            ShowScreenLine(run, 3, SHOWN_MEDIUM);
            // The same rule as in the duel: with 2 points or more the lash costs one at once and
            // the scene goes on, while the last point waits for step 2, after the line has been
            // shown.
            if (gameStatus.health >= 2) {
                Step() = 3;
                scriptHost.damagePlayerInStory(dc, 1);
            } else {
                Step() = 2;
            }
            return;
        case 2:
            scriptHost.damagePlayerInStory(dc, 1);
            return;
        case 6:
            GoToScreen(run, SCREEN_PRISON_CELL);
            return;
        default:
            PlayStoryLine(run, CAUGHT_LASHING, 3);
            return;
    }
}

// Eight lines use steps 0..7 and the run at step 8 leaves. Comparing with the size of the table
// lets it grow or shrink without any change here; the other plain cut-scenes end in the same way.
void PalaceCutSceneScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    if (PlayStoryLine(run, PALACE_LINES)) return;
    if (Step() == static_cast<int>(std::size(PALACE_LINES))) GoToScreen(run, SCREEN_KINGDOM_MAP);
}

void ArmorCutSceneScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    if (PlayStoryLine(run, ARMOR_LINES)) return;
    if (Step() != static_cast<int>(std::size(ARMOR_LINES))) return;
    // No location owns this entry, so the write depends on the row for screen 6 in
    // OBJECT_STATE_SHARES. It comes after the last line has closed, which means the armour is not
    // worn during the scene.
    SetObjectState(SCREEN_ARMOR, ENTRY_ARMOR_WORN, 1);
    GoToScreen(run, SCREEN_KINGDOM_MAP);
}

// The chapter selects both the lines and the way out, so the same screen serves six points of the
// story.
void CrystalShieldScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    for (const ShieldChapter& chapter : SHIELD_CHAPTERS) {
        if (chapter.chapter != gameStatus.chapter) continue;
        if (PlayLineOfTable(run, chapter.lines, chapter.lineCount, 0)) return;
        // Tested only after the table has refused the step. The chapter's leave function then does
        // the changes of items and entries as well as the change of screen.
        if (Step() == chapter.lineCount) chapter.leave(run);
        return;
    }
}

void PaintingCutSceneScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    if (PlayStoryLine(run, PAINTING_LINES)) return;
    if (Step() == static_cast<int>(std::size(PAINTING_LINES))) GoToScreen(run, SCREEN_LIBRARY);
}

void BrunetteCutSceneScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    if (PlayStoryLine(run, BRUNETTE_LINES)) return;
    if (Step() != static_cast<int>(std::size(BRUNETTE_LINES))) return;
    // Runs once, at step 11, after all lines. The gold held since the town centre is exchanged for
    // the stone ball before the player is sent back there.
    RedrawLocation(run);
    SwapHeldItemFor(ITEM_STONE_BALL);
    GoToScreen(run, SCREEN_TOWN_CENTRE);
}

void SquirrelCutSceneScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    if (PlayStoryLine(run, SQUIRREL_LINES)) return;
    // The next screen is another story screen, reached with StoryJump; the scenes that end in a
    // location use GoToScreen. The shield screen then picks its lines by the current chapter.
    if (Step() == static_cast<int>(std::size(SQUIRREL_LINES))) StoryJump(run, SCREEN_SHIELD);
}

// Steps 0..18 are each handled by exactly one table or check, so the order of the calls does not
// decide the outcome. A new step must keep to that: a number used twice would go to the first call
// that knows it.
void DuelScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    if (PlayDuelRound(run) || PlayDuelBlow(run)) return;
    if (PlayStoryLine(run, DUEL_OPENING, 0)) return;
    if (PlayStoryLine(run, DUEL_FIRST_HIT, 6)) return;
    if (PlayStoryLine(run, DUEL_KICK, 10)) return;
    if (PlayStoryLine(run, DUEL_VICTORY, 16)) return;
    if (Step() == DUEL_FINISHED_STEP) StoryJump(run, SCREEN_REVELATION);
}

void RevelationScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    if (PlayStoryLine(run, REVELATION_LINES)) return;
    if (Step() == REVELATION_QUESTION_STEP) {
        const int answer = AskScreenQuestion(run, 28, 29, 30);
        // An unanswered question keeps step 24 and is asked again on the next run; the check also
        // guards the index into the two endings.
        if (answer < 1 || answer > 2) return;
        const EndingChoice& choice = ENDING_CHOICES[answer - 1];
        ShowSpeakerLine(run, 0, choice.answerText, SHOWN_LONGER);
        Step() = choice.closingStep;
        return;
    }
    for (const EndingChoice& choice : ENDING_CHOICES) {
        if (Step() == choice.closingStep) {
            ShowSpeakerLine(run, 0, choice.closingText, SHOWN_LONG);
            Step() = static_cast<int16_t>(choice.closingStep + 1);
        } else if (Step() == choice.closingStep + 1) {
            StoryJump(run, choice.screen);
        } else {
            continue;
        }
        return;
    }
}
