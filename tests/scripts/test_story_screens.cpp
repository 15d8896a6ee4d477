// The story screens played line by line: what each shows, where it leads,
// the intro's questions, the guard's lashing, the duel's rounds and the
// shield by chapter.
#include <gtest/gtest.h>

#include "core/audio.h"
#include "engine/game_page.h"
#include "engine/panel.h"
#include "scripts/story_lines.h"
#include "scripts/story_progress.h"
#include "story_fixture.h"

namespace {

using Log = std::vector<std::string>;

// ---------------------------------------------------------------- the intro

TEST_F(StoryTest, NewGameWithoutAGameResetsAndPlaysIntoTheCell) {
    // CHAPTER_NONE means no game is under way, so the play opens at S0. With a chapter under way
    // the script asks S22 first, as the start-over tests below expect.
    gameStatus.chapter = CHAPTER_NONE;
    // The values set here fall into groups: musicVolume, resumeOnStart and keyPointerX outlive the
    // reset, while score, health, progress and inventory start afresh. gamesPlayed does neither
    // and is counted up, from 4 to 5.
    gameStatus.gamesPlayed = 4;
    gameStatus.musicVolume = 33;
    gameStatus.resumeOnStart = 1;
    gameStatus.keyPointerX = 77;
    gameStatus.score = 12;
    gameStatus.health = 1;
    gameStatus.objectStates[100] = 5;
    gameStatus.inventory[3] = 9;

    const Log log = Play(NewGameIntroScript, SCREEN_INTRO, {1});
    const Log expected = {
        "text S0 4",          "text S1 4",          "text S2 4",          "text S3 4",
        "text S4 5",          "text S5 4",          "text S6 4",          "text S7 5",
        "ask S8 S9 S10",      "text S11 4",         "speaker S13 S14 4",  "speaker S15 S16 5",
        "speaker S13 S17 5",  "speaker S15 S18 5",  "speaker S15 S19 4",  "speaker S13 S20 4",
        "speaker S15 S21 5",
    };
    // Shown keeps the text, speaker and ask entries, so sounds, scores and redraws have to be
    // looked for in the full log.
    EXPECT_EQ(Shown(log), expected);
    EXPECT_EQ(Count(log, "sound " + std::to_string(SOUND_GUARD_LAUGH)), 2);
    EXPECT_TRUE(Has(log, "compose 2"));
    EXPECT_TRUE(Has(log, "story picture"));
    EXPECT_EQ(Count(log, "score 1"), 1);
    EXPECT_EQ(log.back(), "view");
    EXPECT_TRUE(Has(log, "enter 10"));
    EXPECT_FALSE(Has(log, "end"));

    EXPECT_EQ(gameStatus.chapter, CHAPTER_PRISON);
    EXPECT_EQ(gameStatus.gamesPlayed, 5);
    EXPECT_EQ(gameStatus.score, 0);
    EXPECT_EQ(gameStatus.health, FULL_HEALTH);
    EXPECT_EQ(gameStatus.objectStates[100], 0);
    EXPECT_EQ(gameStatus.inventory[3], 0u);
    EXPECT_EQ(gameStatus.musicVolume, 33);
    EXPECT_EQ(gameStatus.resumeOnStart, 1);
    EXPECT_EQ(gameStatus.keyPointerX, 77);
}

TEST_F(StoryTest, WakeUpQuestionRepeatsUntilAnsweredOne) {
    // Step 1 shows S0, so S7 falls on step 8 and the wake-up question on step 9. Starting here
    // skips the opening lines.
    gameStatus.screenStep = 9;
    // Answer 2 shows S12 and leads back to the question, answer 1 shows S11 and moves on, so 2, 2,
    // 1 gives three questions and three replies.
    const Log log = Play(NewGameIntroScript, SCREEN_INTRO, {2, 2, 1}, 6);
    const Log expected = {"ask S8 S9 S10", "text S12 4", "ask S8 S9 S10", "text S12 4", "ask S8 S9 S10",
                          "text S11 4"};
    EXPECT_EQ(Shown(log), expected);
    // The point belongs to answer 1: three questions still yield a single score.
    EXPECT_EQ(Count(log, "score 1"), 1);
    EXPECT_EQ(gameStatus.screenStep, 10);
}

TEST_F(StoryTest, StartOverDeclinedPutsTheGameBackAndReturnsToTheMenu) {
    gameStatus.chapter = CHAPTER_RED_CRYSTAL;
    gameStatus.currentScreen = SCREEN_INTRO;
    // currentScreen already holds the intro when the question is asked, so the screen to return to
    // has to be kept apart from it.
    gameScreenState.screenBeforeNewGame = 23;
    gameStatus.objectStates[60] = 7;
    gameStatus.score = 41;

    const Log log = Play(NewGameIntroScript, SCREEN_INTRO, {2});
    const Log expected = {"ask S22 S23 S24", "text S25 4"};
    EXPECT_EQ(Shown(log), expected);
    EXPECT_TRUE(Has(log, "stop timer 1324"));
    EXPECT_TRUE(Has(log, "invalidate all"));
    EXPECT_EQ(gameStatus.currentScreen, 23);
    EXPECT_EQ(gameStatus.screenStep, 0);
    // The wipe has to wait for the answer. Had it run before the question, the chapter, entry 60
    // and the score could not still hold their old values here.
    EXPECT_EQ(gameStatus.chapter, CHAPTER_RED_CRYSTAL);
    EXPECT_EQ(gameStatus.objectStates[60], 7);
    EXPECT_EQ(gameStatus.score, 41);
    EXPECT_EQ(appState.appPage, PAGE_MAIN_MENU);
    EXPECT_EQ(appState.pagePrepared, 0u);
}

TEST_F(StoryTest, StartOverAcceptedWipesTheGame) {
    gameStatus.chapter = CHAPTER_GATE_OPEN;
    gameStatus.objectStates[0] = 3;
    // Entries 0 and 498 lie far apart, so a wipe that began after the first or stopped short of
    // the second would fail.
    gameStatus.objectStates[498] = 2;
    gameStatus.gamesPlayed = 1;
    const Log log = Play(NewGameIntroScript, SCREEN_INTRO, {1}, 2);
    const Log expected = {"ask S22 S23 S24", "text S0 4"};
    EXPECT_EQ(Shown(log), expected);
    EXPECT_EQ(gameStatus.chapter, CHAPTER_INTRO);
    EXPECT_EQ(gameStatus.objectStates[0], 0);
    EXPECT_EQ(gameStatus.objectStates[498], 0);
    EXPECT_EQ(gameStatus.gamesPlayed, 2);
    EXPECT_EQ(gameStatus.screenStep, 2);
    // The wake-up question is also passed with 1, so a left-over answer could be taken for a reply
    // to it.
    EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE);
}

TEST_F(StoryTest, IntroWithANegativeChapterDoesNothing) {
    gameStatus.chapter = -3;
    EXPECT_TRUE(RunOnce(NewGameIntroScript, SCREEN_INTRO).empty());
    EXPECT_EQ(gameStatus.chapter, -3);
}

// ---------------------------------------------------------------- caught by the guard

TEST_F(StoryTest, CaughtWithHealthLeftCostsOnePointAndGoesBackToTheCell) {
    // The opening line is S2, which a plain remainder would not give: 32767 % 3 is 1.
    story_test::nextRandom = 32767;   // the third of the three lines
    gameStatus.health = 2;
    const Log log = Play(CaughtByGuardScript, SCREEN_CAUGHT);
    const Log expected = {"text S2 4", "text S3 5", "speaker S4 S5 4", "speaker S6 S7 4", "speaker S4 S8 5"};
    EXPECT_EQ(Shown(log), expected);
    EXPECT_EQ(Count(log, "hurt 1"), 1);
    EXPECT_TRUE(Has(log, "sound " + std::to_string(SOUND_LASHING)));
    EXPECT_TRUE(Has(log, "sound " + std::to_string(SOUND_PAIN)));
    EXPECT_TRUE(Has(log, "enter 10"));
    EXPECT_EQ(gameStatus.health, 1);
}

TEST_F(StoryTest, CaughtAtOneHealthIsFatalOnTheNextRunWithoutALine) {
    // At 1 health the loss is fatal, while the test above starts at 2 and goes back to the cell
    // with 1 left.
    gameStatus.health = 1;
    gameStatus.screenStep = 1;
    EXPECT_EQ(Shown(RunOnce(CaughtByGuardScript, SCREEN_CAUGHT)), Log{"text S3 5"});
    // The line and the blow are two runs: the run that shows S3 leaves health alone, and the loss
    // comes with the next one.
    EXPECT_EQ(gameStatus.health, 1);
    const Log fatal = RunOnce(CaughtByGuardScript, SCREEN_CAUGHT);
    // The whole log is compared, so a line or a redraw on the fatal run would fail the test.
    EXPECT_EQ(fatal, (Log{"hurt 1", "enter 4"}));
    EXPECT_EQ(timerState.autoRunRequest, 1u);
}

// ---------------------------------------------------------------- the straight cut-scenes

struct CutScene {
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    ScreenScript script;
    uint32_t screen;
    int lines;
    // Compared with the whole log entry: the kind of line, the speaker's label if there is one,
    // the string and the closing number.
    const char* first;
    const char* last;
    int32_t leadsTo;
    bool autoRun;
};

class CutSceneTest : public StoryTest, public ::testing::WithParamInterface<CutScene> {};

TEST_P(CutSceneTest, PlaysEveryLineOnceThenChangesTheScreen) {
    const CutScene& scene = GetParam();
    const Log log = Play(scene.script, scene.screen);
    const Log shown = Shown(log);
    // A wrong count ends the test here, before front and back are read, as neither may be called
    // on an empty log.
    ASSERT_EQ(static_cast<int>(shown.size()), scene.lines);
    EXPECT_EQ(shown.front(), scene.first);
    EXPECT_EQ(shown.back(), scene.last);
    // A change of screen closes the log with four calls: enter, texts, compose and view. The
    // brunette's test below lists them for screen 30, so enter is the fourth from the end.
    EXPECT_EQ(log[log.size() - 4], "enter " + std::to_string(scene.leadsTo));
    EXPECT_EQ(log.back(), "view");
    EXPECT_EQ(timerState.autoRunRequest, scene.autoRun ? 1u : 0u);
    EXPECT_FALSE(Has(log, "end"));
}

// The count and the two ends are compared, not the lines between them. For Brunette, S0 and S1 are
// speakers' labels, so S2 to S12 make the eleven lines. Squirrel is the one scene here that must
// leave an automatic run requested for the screen it enters.
const CutScene CUT_SCENES[] = {
    {"Palace", PalaceCutSceneScript, 5, 8, "text S0 3", "speaker S2 S9 3", 17, false},
    {"Armor", ArmorCutSceneScript, 6, 9, "speaker S0 S1 3", "text S10 6", 17, false},
    {"Painting", PaintingCutSceneScript, 8, 9, "speaker S0 S2 4", "speaker S0 S10 6", 24, false},
    {"Brunette", BrunetteCutSceneScript, 9, 11, "speaker S0 S2 4", "speaker S1 S12 4", 30, false},
    {"Squirrel", SquirrelCutSceneScript, 101, 10, "speaker S0 S2 5", "text S11 5", 7, true},
};
INSTANTIATE_TEST_SUITE_P(Story, CutSceneTest, ::testing::ValuesIn(CUT_SCENES),
                         [](const ::testing::TestParamInfo<CutScene>& param) { return std::string(param.param.name); });

TEST_F(StoryTest, ArmorIsWornAfterItsScene) {
    Play(ArmorCutSceneScript, 6);
    EXPECT_EQ(gameStatus.objectStates[ENTRY_ARMOR_WORN], 1);
}

TEST_F(StoryTest, BrunetteTakesTheGoldAndGivesTheStone) {
    interactionState.interactionMode = INTERACTION_USE_ITEM;
    interactionState.interactionStep = 3;
    gameStatus.currentScreen = 9;
    // The eleven lines take steps 0 to 10, so step 11 is the run that swaps the items and leaves.
    gameStatus.screenStep = 11;
    // The order matters: the old screen is redrawn first, the gold is taken before the stone is
    // given, and the item strip is refreshed before screen 30 is entered.
    const Log expected = {"compose 9", "view",     "take",       "give " + std::to_string(ITEM_STONE_BALL),
                          "strip",     "enter 30", "texts 30",   "compose 30",
                          "view"};
    EXPECT_EQ(RunOnce(BrunetteCutSceneScript, 9), expected);
    // The scene starts out of an item use, so it has to close that use itself; otherwise screen 30
    // would begin in the middle of a sequence.
    EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB);
    EXPECT_EQ(interactionState.interactionStep, 0);
}

// ---------------------------------------------------------------- the shield by chapter

struct ShieldCase {
    int16_t chapter;
    int lines;
    int32_t leadsTo;
    const char* first;
};

class ShieldTest : public StoryTest, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldTest, EachChapterHasItsLinesAndItsWayBack) {
    const ShieldCase& c = GetParam();
    gameStatus.chapter = c.chapter;
    // An open item use at step 2 lets the last check tell the chapters that close it from those
    // that leave it as it was.
    interactionState.interactionMode = INTERACTION_USE_ITEM;
    interactionState.interactionStep = 2;
    const Log log = Play(CrystalShieldScript, SCREEN_SHIELD);
    const Log shown = Shown(log);
    EXPECT_EQ(static_cast<int>(shown.size()), c.lines);
    EXPECT_EQ(shown.front(), c.first);
    EXPECT_TRUE(Has(log, "enter " + std::to_string(c.leadsTo)));
    EXPECT_EQ(Count(log, "sound " + std::to_string(SOUND_CRYSTAL)), c.chapter == CHAPTER_GATE_OPEN ? 0 : 1);
    // Chapter 4 and the chapters from CHAPTER_GREEN_CRYSTAL on close the item use. The ones
    // between must leave the mode untouched.
    const bool closesTheInteraction = c.chapter == CHAPTER_GATE_OPEN || c.chapter >= CHAPTER_GREEN_CRYSTAL;
    EXPECT_EQ(interactionState.interactionMode, closesTheInteraction ? INTERACTION_VERB : INTERACTION_USE_ITEM);
}

// Chapter 4 goes back to the inn, screen 21. Chapters 5 and 6 open with the same line and both
// lead to 17, so the line count, 8 against 6, is what tells them apart.
INSTANTIATE_TEST_SUITE_P(Story, ShieldTest,
                         ::testing::Values(ShieldCase{4, 8, 21, "speaker S0 S1 4"}, ShieldCase{5, 8, 17, "text S1 6"},
                                           ShieldCase{6, 6, 17, "text S1 6"}, ShieldCase{7, 6, 27, "text S0 6"},
                                           ShieldCase{8, 6, 37, "text S0 7"}, ShieldCase{9, 7, 38, "text S0 7"}),
                         [](const ::testing::TestParamInfo<ShieldCase>& param) {
                             return "Chapter" + std::to_string(param.param.chapter);
                         });

TEST_F(StoryTest, ShieldInChapterFourHandsOverTheShieldAndMovesTheInnOn) {
    gameStatus.chapter = CHAPTER_GATE_OPEN;
    const Log log = Play(CrystalShieldScript, SCREEN_SHIELD);
    EXPECT_TRUE(Has(log, "take"));
    EXPECT_TRUE(Has(log, "give " + std::to_string(ITEM_SHIELD)));
    // The inn reads both values: at 60 = 7 the innkeeper thanks the hero, and at 62 = 4 the shield
    // is gone from the wall.
    EXPECT_EQ(gameStatus.objectStates[60], 7);
    EXPECT_EQ(gameStatus.objectStates[62], 4);
}

TEST_F(StoryTest, ShieldOutsideChaptersFourToNineDoesNothing) {
    // 3 and 10 are the neighbours of the valid range 4 to 9, and -1 covers a negative chapter.
    for (int16_t chapter : {0, 1, 2, 3, 10, -1}) {
        gameStatus.chapter = chapter;
        EXPECT_TRUE(RunOnce(CrystalShieldScript, SCREEN_SHIELD).empty()) << chapter;
    }
}

// ---------------------------------------------------------------- the duel

TEST_F(StoryTest, DuelWonWithoutAWrongMoveScoresSixAndLeadsToTheRevelation) {
    // The right moves are 4, 2 and 1. An answer picks its line by counting from the first of its
    // round: S9, S21 or S34, so 4 in the first round shows S12.
    const Log log = Play(DuelScript, 102, {4, 2, 1});
    const Log expected = {
        "speaker S0 S2 6", "speaker S1 S3 4", "ask S4 S5 S6 S7 S8", "text S12 5", "text S15 5",
        "ask S16 S17 S18 S19 S20", "text S22 6", "speaker S1 S26 6", "speaker S0 S27 6", "speaker S1 S28 5",
        "ask S29 S30 S31 S32 S33", "text S34 6", "text S39 6", "text S40 6",
    };
    EXPECT_EQ(Shown(log), expected);
    // Three rounds at two points each make the six.
    EXPECT_EQ(Count(log, "score 2"), 3);
    EXPECT_FALSE(Has(log, "hurt 1"));
    EXPECT_TRUE(Has(log, "enter 103"));
    EXPECT_EQ(timerState.autoRunRequest, 1u);
}

struct DuelMiss {
    // The step at which the round's question is asked: 2, 7 or 13 in the table below.
    int16_t questionStep;
    int wrongAnswer;
    const char* moveLine;
    const char* blowLine;
};

class DuelMissTest : public StoryTest, public ::testing::WithParamInterface<DuelMiss> {};

TEST_P(DuelMissTest, AWrongMoveCostsAPointAndTheQuestionComesAgain) {
    const DuelMiss& miss = GetParam();
    gameStatus.screenStep = miss.questionStep;
    gameStatus.health = 3;
    const Log log = Play(DuelScript, 102, {miss.wrongAnswer}, 4);
    // The entries are read by index up to 3, so a shorter log has to stop the test here.
    ASSERT_GE(Shown(log).size(), 4u);
    EXPECT_EQ(Shown(log)[1], miss.moveLine);
    EXPECT_EQ(Shown(log)[2], miss.blowLine);
    // The rows cover three different questions, so just the kind of entry is compared; the step
    // below shows that it is the same round.
    EXPECT_EQ(Shown(log)[3].substr(0, 4), "ask ");
    EXPECT_EQ(Count(log, "hurt 1"), 1);
    EXPECT_EQ(gameStatus.health, 2);
    EXPECT_EQ(gameStatus.screenStep, miss.questionStep);
}

TEST_P(DuelMissTest, AWrongMoveAtOneHealthIsFatalOnTheFollowingRun) {
    const DuelMiss& miss = GetParam();
    gameStatus.screenStep = miss.questionStep;
    gameStatus.health = 1;
    const Log log = Play(DuelScript, 102, {miss.wrongAnswer});
    EXPECT_EQ(Shown(log).back(), miss.blowLine);
    // The blow is still shown with 1 health left. The loss follows it, and the log ends with the
    // entry into screen 4 instead of a new question.
    EXPECT_EQ(log.back(), "enter 4");
    EXPECT_EQ(Count(log, "hurt 1"), 1);
}

// The move line follows the answer, and in the first round the blow does too: move 1 leads to S13,
// move 3 to S14.
INSTANTIATE_TEST_SUITE_P(Story, DuelMissTest,
                         ::testing::Values(DuelMiss{2, 1, "text S9 5", "text S13 6"},
                                           DuelMiss{2, 3, "text S11 5", "text S14 6"},
                                           DuelMiss{7, 3, "text S23 6", "text S25 6"},
                                           DuelMiss{13, 4, "text S37 6", "text S38 6"}));

// ---------------------------------------------------------------- the revelation

TEST_F(StoryTest, RevelationOffersBothEndingsAndTheAnswerAloneDecides) {
    for (int answer : {1, 2}) {
        // Both endings are played on one fixture, so the step and the request left by the first
        // pass must be cleared or the second would not start at the beginning.
        gameStatus.screenStep = 0;
        timerState.autoRunRequest = 0;
        const Log log = Play(RevelationScript, 103, {answer});
        const Log shown = Shown(log);
        ASSERT_EQ(shown.size(), 27u);
        EXPECT_EQ(shown[0], "speaker S0 S4 6");
        // The first 24 entries run in string order, so entry i shows S(4 + i): 9 gives S13 and 23
        // gives S27.
        EXPECT_EQ(shown[9], "speaker S3 S13 7");
        EXPECT_EQ(shown[23], "speaker S3 S27 7");
        EXPECT_EQ(shown[24], "ask S28 S29 S30");
        // Answer 1 takes S31 and S33, answer 2 takes S32 and S34; the two plays are alike up to
        // the question.
        EXPECT_EQ(shown[25], answer == 1 ? "speaker S0 S31 7" : "speaker S0 S32 7");
        EXPECT_EQ(shown[26], answer == 1 ? "speaker S0 S33 6" : "speaker S0 S34 6");
        EXPECT_TRUE(Has(log, answer == 1 ? "enter 104" : "enter 105"));
        EXPECT_EQ(timerState.autoRunRequest, 1u);
    }
}

TEST_F(StoryTest, StepsOutsideAScriptsTableDoNothing) {
    const ScreenScript scripts[] = {CaughtByGuardScript,  PalaceCutSceneScript, ArmorCutSceneScript,
                                    PaintingCutSceneScript, BrunetteCutSceneScript, SquirrelCutSceneScript,
                                    DuelScript,           RevelationScript,     NewGameIntroScript};
    for (ScreenScript script : scripts) {
        // -1 lies before the first step, 60 and 1000 beyond the last. A script must test the step
        // before it looks up a line, or it would read outside its table.
        for (int16_t step : {-1, 60, 1000}) {
            gameStatus.screenStep = step;
            gameStatus.chapter = CHAPTER_PRISON;
            EXPECT_TRUE(RunOnce(script, 3).empty()) << step;
        }
    }
}

}  // namespace
