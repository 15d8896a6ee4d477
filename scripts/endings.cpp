// Game over and the two endings, and the line tables every story screen
// plays. A score that beats the fifth high score goes to the name entry,
// which brings the game back at the step set before it opened.
#include "core/app_state.h"
#include "core/graphics.h"
#include "core/name_entry_state.h"
#include "core/records.h"
#include "core/sounds.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/location_rules.h"
#include "engine/upper_layers.h"
#include "scripts/screen_scripts.h"
#include "engine/script_host.h"
#include "scripts/story_lines.h"

namespace {

// Returns a reference into gameStatus, so assigning to Step() is what moves a screen on, and the
// place is kept from one script run to the next.
int16_t& Step() { return gameStatus.screenStep; }

// ---------------------------------------------------------------- screen 4: game over

constexpr int DEATH_LINE_COUNT = 5;   // S0..S4, one picked at random
constexpr int DEATH_LINE_TIME = SHOWN_SHORT;
// Each value names what the next run will do. Step 0, the opening death line, has no name here.
enum GameOverStep : int16_t {
    GAME_OVER_SCORE_INTRO = 1,
    GAME_OVER_VERDICT = 2,
    GAME_OVER_QUESTION = 3,
    GAME_OVER_DECLINED = 4,
    GAME_OVER_CONTINUE = 5,
};

// ---------------------------------------------------------------- screens 104 and 105: the endings

constexpr int ENDING_SCORE_STEP = 11;
constexpr int ENDING_CREDITS_STEP = 14;

constexpr StoryLine ENDING_ONE_LINES[] = {   // steps 0..10
    {NO_LABEL, 0, SHOWN_LONG, 0, 0}, {NO_LABEL, 1, SHOWN_LONGER, 0, 0}, {NO_LABEL, 2, SHOWN_LONG, 0, 0}, {NO_LABEL, 3, SHOWN_LONG, 0, 0},
    {NO_LABEL, 4, SHOWN_LONG, 0, 0}, {NO_LABEL, 5, SHOWN_SHORT, 0, 0}, {NO_LABEL, 6, SHOWN_LONG, 0, 0}, {NO_LABEL, 7, SHOWN_LONG, 0, 0},
    {NO_LABEL, 8, SHOWN_MEDIUM, 0, 0}, {NO_LABEL, 9, SHOWN_MEDIUM, 0, 0}, {NO_LABEL, 10, SHOWN_MEDIUM, 0, 0},
};
constexpr StoryLine ENDING_ONE_CLOSE[] = {{NO_LABEL, 12, SHOWN_LONG, 0, 0}, {NO_LABEL, 13, SHOWN_LONG, 0, 0}};   // 12, 13

// The first field is the text number of a speaker label. Texts 1 and 5 serve as labels here, which
// is why no row uses them as its line.
constexpr StoryLine ENDING_TWO_LINES[] = {   // steps 0..10
    {NO_LABEL, 0, SHOWN_LONG, 0, 0}, {1, 2, SHOWN_LONG, 0, 0},        {1, 3, SHOWN_LONG, 0, 0},         {1, 4, SHOWN_LONG, 0, 0},
    {5, 6, SHOWN_LONG, 0, 0},        {1, 7, SHOWN_LONG, 0, 0},        {5, 8, SHOWN_LONGER, 0, 0},         {NO_LABEL, 9, SHOWN_LONG, 0, 0},
    {NO_LABEL, 10, SHOWN_MEDIUM, 0, 0}, {NO_LABEL, 11, SHOWN_MEDIUM, 0, 0}, {NO_LABEL, 12, SHOWN_MEDIUM, 0, 0},
};
constexpr StoryLine ENDING_TWO_CLOSE[] = {{NO_LABEL, 14, SHOWN_LONG, 0, 0}, {NO_LABEL, 15, SHOWN_LONG, 0, 0}};   // 12, 13

struct Ending {
    const StoryLine* lines;
    int lineCount;
    // Shown at the score step when the score does not qualify. Its text number lies between those
    // of the main and the closing lines: 11 in the first ending, 13 in the second.
    int8_t poorScoreText;
    const StoryLine* closing;
    int closingCount;
};
// The array lengths are deduced from the tables and checked against the step constants: 11 lines
// fill steps 0..10, and 14 - 11 - 1 = 2 closing lines fill 12 and 13. A table of another length
// stops the build instead of leaving a step without a line.
template <int N, int M>
constexpr Ending MakeEnding(const StoryLine (&lines)[N], int8_t poorScoreText, const StoryLine (&closing)[M]) {
    static_assert(N == ENDING_SCORE_STEP && M == ENDING_CREDITS_STEP - ENDING_SCORE_STEP - 1);
    return {lines, N, poorScoreText, closing, M};
}
constexpr Ending ENDING_ONE = MakeEnding(ENDING_ONE_LINES, 11, ENDING_ONE_CLOSE);
constexpr Ending ENDING_TWO = MakeEnding(ENDING_TWO_LINES, 13, ENDING_TWO_CLOSE);

// The story's end: its lines, the score, two closing lines, the credits.
// The score stays as it is; the end of the credits roll takes it away.
void PlayEnding(const Ending& ending, const ScriptRun& run) {
    // One run plays at most one line. A false result means the step lies outside this table, so
    // the later phases get their turn.
    if (PlayLineOfTable(run, ending.lines, ending.lineCount, 0)) return;
    if (Step() == ENDING_SCORE_STEP) {
        nameEntryState.pendingScore = gameStatus.score;
        // Advanced before the branch, so both outcomes resume at the first closing line and the
        // score is not judged twice.
        Step() = ENDING_SCORE_STEP + 1;
        if (ScoreQualifies(gameStatus.score)) {
            HandOverToNameEntry(run.window);
        } else {
            ShowScreenLine(run, ending.poorScoreText, SHOWN_MEDIUM);
        }
        return;
    }
    if (PlayLineOfTable(run, ending.closing, ending.closingCount, ENDING_SCORE_STEP + 1)) return;
    // Playing closing step 13 leaves the step at 14, so the credits are queued on the following
    // run.
    if (Step() == ENDING_CREDITS_STEP) scriptHost.queueAction(ACTION_START_CREDITS);
}

}  // namespace

// Plays the row for the current step and advances by one. With firstStep 12, step 13 gives index
// 1. Outside the table it returns false and changes nothing, which lets callers chain tables.
bool PlayLineOfTable(const ScriptRun& run, const StoryLine* lines, int count, int firstStep) {
    const int index = Step() - firstStep;
    if (index < 0 || index >= count) return false;
    const StoryLine& line = lines[index];
    if (line.sound != 0) scriptHost.playSound(line.sound);
    if (line.label == NO_LABEL) {
        ShowScreenLine(run, line.text, line.time);
    } else {
        ShowSpeakerLine(run, line.label, line.text, line.time);
    }
    if (line.points != 0) scriptHost.addScore(line.points);
    Step() = static_cast<int16_t>(Step() + 1);
    return true;
}

// Multiplying before dividing keeps the fraction: with 5 choices, 16384 gives 81920 / 32768 = 2,
// and 32767 gives 4, the highest index.
int PickLine(int choices) { return scriptHost.random15() * choices / 32768; }

// The comparison is strict, so a tie with the last entry does not qualify.
bool ScoreQualifies(int32_t score) { return score > highScoreTable.entries[HIGH_SCORE_ENTRIES - 1].score; }

void HandOverToNameEntry(WindowHandle window) {
    scriptHost.stopTimer(window, GAME_TIMER_ID);
    scriptHost.openNameEntry(window);
}

void LeaveGamePage(WindowHandle window, uint32_t page) {
    scriptHost.stopTimer(window, GAME_TIMER_ID);
    scriptHost.switchPage(page);
    scriptHost.invalidateWholeWindow(window);
}

void RunGameOverSequence(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = {screen, arg, window, dc};
    switch (Step()) {
        case 0:
            // The score must be copied before it is cleared, because the verdict two steps later
            // judges pendingScore.
            nameEntryState.pendingScore = gameStatus.score;
            gameStatus.score = 0;
            gameStatus.health = FULL_HEALTH;
            ShowScreenLine(run, PickLine(DEATH_LINE_COUNT), DEATH_LINE_TIME);
            Step() = GAME_OVER_SCORE_INTRO;
            return;
        case GAME_OVER_SCORE_INTRO:
            ShowScreenLine(run, 5, SHOWN_SHORT);
            Step() = GAME_OVER_VERDICT;
            return;
        case GAME_OVER_VERDICT:
            // Set before the name entry can open, so the game comes back to the question and not
            // to the verdict again.
            Step() = GAME_OVER_QUESTION;
            if (ScoreQualifies(nameEntryState.pendingScore)) {
                HandOverToNameEntry(window);
            } else {
                ShowScreenLine(run, 6, SHOWN_SHORT);
            }
            return;
        case GAME_OVER_QUESTION: {
            // Any result other than 1 or 2 leaves the step unchanged, so the next run comes back
            // to this question.
            const int answer = AskScreenQuestion(run, 7, 8, 9);
            if (answer == 1) {
                ShowScreenLine(run, 10, SHOWN_BRIEF);
                Step() = GAME_OVER_CONTINUE;
            } else if (answer == 2) {
                ShowScreenLine(run, 11, SHOWN_BRIEF);
                Step() = GAME_OVER_DECLINED;
            }
            return;
        }
        case GAME_OVER_DECLINED:
            LeaveGamePage(window, PAGE_HIGH_SCORES);
            return;
        case GAME_OVER_CONTINUE:
            scriptHost.continueGame(window);
            return;
        default:
            return;
    }
}

// Both endings share PlayEnding and differ only in the Ending record passed in.
void RunEndingSequenceOne(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    PlayEnding(ENDING_ONE, {screen, arg, window, dc});
}

void RunEndingSequenceTwo(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    PlayEnding(ENDING_TWO, {screen, arg, window, dc});
}
