// Game over and the two endings: the score against the fifth high score, the
// hand-over to the name entry and the way back, the continue question, and
// the credits.
#include <gtest/gtest.h>

#include "engine/game_page.h"
#include "story_fixture.h"

namespace {

using Log = std::vector<std::string>;

// Passed to Play and RunOnce along with RunGameOverSequence; the two endings pass 104 and 105 in
// the same place.
constexpr uint32_t SCREEN_DEATH_NUMBER = 4;

TEST_F(StoryTest, GameOverWithAPoorScoreAsksToContinueAndContinues) {
    SetHighScores(20);
    gameStatus.score = 20;   // equal to the fifth: not good enough
    gameStatus.health = 0;
    // The chapter and this object state must survive a continue, whereas the score goes from 20 to
    // 0 and the health from 0 to FULL_HEALTH.
    gameStatus.chapter = 6;
    gameStatus.objectStates[70] = 3;
    // The 1 answers the continue question and ends in "continue"; the 2 in the next test ends on
    // the high score page instead.
    const Log log = Play(RunGameOverSequence, SCREEN_DEATH_NUMBER, {1});
    const Log expected = {"text S0 4", "text S5 4", "text S6 4", "ask S7 S8 S9", "text S10 3"};
    EXPECT_EQ(Shown(log), expected);
    EXPECT_EQ(log.back(), "continue");
    // The pending score is set even when it is too poor for the table, so it still holds 20 after
    // the score itself is back at 0.
    EXPECT_EQ(nameEntryState.pendingScore, 20);
    EXPECT_EQ(gameStatus.score, 0);
    EXPECT_EQ(gameStatus.health, FULL_HEALTH);
    EXPECT_EQ(gameStatus.chapter, 6);
    EXPECT_EQ(gameStatus.objectStates[70], 3);
    EXPECT_EQ(appState.overlay, OVERLAY_NONE);
}

TEST_F(StoryTest, GameOverDeclinedEndsOnTheHighScorePage) {
    SetHighScores(20);
    gameStatus.score = 3;
    const Log log = Play(RunGameOverSequence, SCREEN_DEATH_NUMBER, {2});
    // Without three entries, end() - 3 below would point before the start of the log.
    ASSERT_GE(log.size(), 3u);
    // The run after the line's close leaves the game page.
    EXPECT_EQ(Log(log.end() - 3, log.end()), (Log{"text S11 3", "stop timer 1324", "invalidate all"}));
    EXPECT_EQ(appState.appPage, PAGE_HIGH_SCORES);
    EXPECT_EQ(appState.pagePrepared, 0u);
}

TEST_F(StoryTest, GameOverPicksOneOfFiveDeathLines) {
    const struct {
        int random;
        const char* line;
    } picks[] = {{0, "text S0 4"}, {6553, "text S0 4"}, {6554, "text S1 4"}, {19661, "text S3 4"},
                 {32767, "text S4 4"}};
    for (const auto& pick : picks) {
        // The script resumes from screenStep, and the death line belongs to step 0, so the step
        // goes back before each pick.
        gameStatus.screenStep = 0;
        story_test::nextRandom = pick.random;
        EXPECT_EQ(Shown(RunOnce(RunGameOverSequence, SCREEN_DEATH_NUMBER)), Log{pick.line}) << pick.random;
    }
}

TEST_F(StoryTest, GameOverWithAGoodScoreOpensTheNameEntryThenAsksToContinue) {
    SetHighScores(20);
    appState.layoutMode = LAYOUT_320X240;
    gameStatus.score = 21;
    Play(RunGameOverSequence, SCREEN_DEATH_NUMBER);
    EXPECT_TRUE(Has(Calls(), "stop timer 1324"));
    // The S6 of the poor-score run is absent here: the name entry takes its place.
    EXPECT_EQ(Shown(Calls()), (Log{"text S0 4", "text S5 4"}));
    // The script is parked on the step of the continue question, which is why one more run at the
    // end of this test asks it.
    EXPECT_EQ(gameStatus.screenStep, 3);
    EXPECT_EQ(appState.overlay, OVERLAY_NAME_KEYBOARD);
    EXPECT_EQ(appState.appPage, PAGE_NEW_HIGH_SCORE);
    EXPECT_EQ(nameEntryState.pendingScore, 21);
    EXPECT_EQ(std::u16string(nameEntryState.nameBuffer), u"C");   // entry 2, written last

    ConfirmNameEntry(7);
    EXPECT_EQ(highScoreTable.entries[4].score, 21);
    EXPECT_EQ(std::u16string(highScoreTable.entries[4].name), u"C");
    EXPECT_EQ(appState.appPage, PAGE_GAME);
    EXPECT_EQ(redrawRequests.continueAfterNameEntry, 1);
    EXPECT_TRUE(Has(Calls(), "start timer 1324"));

    // The game paint runs the script again: the continue question.
    EXPECT_EQ(Shown(RunOnce(RunGameOverSequence, SCREEN_DEATH_NUMBER)), Log{"ask S7 S8 S9"});
}

// One ending with the lines its shared tests look for; the lines between are covered by their
// count alone.
struct EndingCase {
    const char* name;
    ScreenScript script;
    uint32_t screen;
    const char* first;
    const char* scoreLine;   // the last line before the score
    const char* poorLine;
    const char* closing[2];
};

class EndingTest : public StoryTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTest, APoorScoreGetsItsLineAndTheCreditsFollow) {
    const EndingCase& ending = GetParam();
    // An equal score does not beat the fifth entry, so 50 against 50 takes the poor branch.
    SetHighScores(50);
    gameStatus.score = 50;
    const Log log = Play(ending.script, ending.screen);
    const Log shown = Shown(log);
    // Eleven lines up to the score line, the poor line and two closing lines; the fixed indexes
    // below rely on this count.
    ASSERT_EQ(shown.size(), 14u);
    EXPECT_EQ(shown[0], ending.first);
    EXPECT_EQ(shown[10], ending.scoreLine);
    EXPECT_EQ(shown[11], ending.poorLine);
    EXPECT_EQ(shown[12], ending.closing[0]);
    EXPECT_EQ(shown[13], ending.closing[1]);
    EXPECT_EQ(log.back(), "queue " + std::to_string(ACTION_START_CREDITS));
    // Unlike a continue after game over, an ending leaves the score as it was.
    EXPECT_EQ(gameStatus.score, 50);
    EXPECT_EQ(appState.overlay, OVERLAY_NONE);
}

TEST_P(EndingTest, AGoodScoreGoesToTheNameEntryAndComesBackToTheClosingLines) {
    const EndingCase& ending = GetParam();
    SetHighScores(50);
    gameStatus.score = 51;
    const Log log = Play(ending.script, ending.screen);
    EXPECT_EQ(Shown(log).size(), 11u);
    EXPECT_TRUE(Has(log, "stop timer 1324"));
    EXPECT_EQ(appState.overlay, OVERLAY_NAME_KEYBOARD);
    EXPECT_EQ(nameEntryState.pendingScore, 51);

    // Cancelling leaves the table alone but still raises the flag that lets the script go on.
    CancelNameEntry(7);
    EXPECT_EQ(highScoreTable.entries[4].score, 50);
    EXPECT_EQ(redrawRequests.continueAfterNameEntry, 1);
    const Log after = Play(ending.script, ending.screen);
    EXPECT_EQ(Shown(after), (Log{ending.closing[0], ending.closing[1]}));
    EXPECT_EQ(after.back(), "queue " + std::to_string(ACTION_START_CREDITS));
    EXPECT_EQ(gameStatus.score, 51);
}

// The score line is the eleventh in both endings, yet S10 in one and S12 in the other: the six
// speaker lines of ending Two use eight strings, S1 to S8.
INSTANTIATE_TEST_SUITE_P(Story, EndingTest,
                         ::testing::Values(EndingCase{"One", RunEndingSequenceOne, 104, "text S0 6", "text S10 5",
                                                      "text S11 5", {"text S12 6", "text S13 6"}},
                                           EndingCase{"Two", RunEndingSequenceTwo, 105, "text S0 6", "text S12 5",
                                                      "text S13 5", {"text S14 6", "text S15 6"}}),
                         [](const ::testing::TestParamInfo<EndingCase>& param) { return std::string(param.param.name); });

TEST_F(StoryTest, EndingTwoSpeakersAreTheHeroAndTheHorse) {
    const Log shown = Shown(Play(RunEndingSequenceTwo, 105));
    const Log expected = {"speaker S1 S2 6", "speaker S1 S3 6", "speaker S1 S4 6",
                          "speaker S5 S6 6", "speaker S1 S7 6", "speaker S5 S8 7"};
    EXPECT_EQ(Log(shown.begin() + 1, shown.begin() + 7), expected);
}

}  // namespace
