// The dispatcher, the system questions, the object-state blocks, the step
// helpers and the location template, against the recorded engine calls.
#include <filesystem>
#include <map>

#include "engine/game_page.h"
#include "engine/location_rules.h"
#include "engine/panel.h"
#include "engine/text_box.h"
#include "platform/core.h"
#include "script_fixture.h"
#include "scripts/screen_scripts.h"
#include "scripts/story_progress.h"

namespace {

using Log = std::vector<std::string>;

// ---------------------------------------------------------------- the dispatcher

TEST(Dispatcher, EachScreenHasItsOwnScriptAndTheGapsHaveNone) {
    // Pins a dozen screens to their named scripts. The count and the duplicate check below would
    // still pass if two table entries were swapped; this map would not.
    const std::map<uint32_t, ScreenScript> named = {
        {1, NewGameIntroScript},   {3, CaughtByGuardScript},  {4, RunGameOverSequence},
        {7, CrystalShieldScript},  {10, PrisonCellScript},    {12, PrisonAreaMapScript},
        {17, KingdomMapScript},    {36, WoodsEntranceScript}, {42, PalaceInsideScript},
        {101, SquirrelCutSceneScript}, {104, RunEndingSequenceOne}, {105, RunEndingSequenceTwo},
    };
    for (const auto& [screen, script] : named) EXPECT_EQ(ScriptOfScreen(screen), script) << screen;

    // Sweeps past the last screen with a script. The expected ranges give 1 + 40 + 5 = 46 screens,
    // and since the set keeps equal function pointers once, a script shared by two screens would
    // leave it smaller than 46.
    std::set<ScreenScript> distinct;
    int withScript = 0;
    for (uint32_t screen = 0; screen <= 600; ++screen) {
        ScreenScript script = ScriptOfScreen(screen);
        const bool expected = screen == 1 || (screen >= 3 && screen <= 42) || (screen >= 101 && screen <= 105);
        EXPECT_EQ(script != nullptr, expected) << screen;
        if (script != nullptr) {
            ++withScript;
            distinct.insert(script);
        }
    }
    EXPECT_EQ(withScript, 46);
    EXPECT_EQ(distinct.size(), 46u);   // no script serves two screens
    // The largest 32-bit number must be turned away by a range check; used as a table index it
    // would read far outside the table.
    EXPECT_EQ(ScriptOfScreen(0xFFFFFFFFu), nullptr);
}

// ---------------------------------------------------------------- the system questions

struct SystemQuestionCase {
    uint32_t question;
    // Placed in choiceState before the run. CHOICE_NONE lets a question be asked, CHOICE_WAITING
    // means it is still open, and a positive number is the answer picked.
    int16_t answerBefore;
    Log expected;
    int16_t answerAfter;
    // Compared with the resume mark the fixture noted when the save was made, not with the mark
    // after the run.
    int resumeAtSave;   // -1: no save
};

class SystemQuestions : public ScriptTest, public ::testing::WithParamInterface<SystemQuestionCase> {};

// One script run per case, starting from a given answer. Question 2 with answer 1, for example,
// must log "save and quit", put the answer back to CHOICE_NONE and have had the mark at 1 when the
// save was made.
TEST_P(SystemQuestions, AskAndAnswer) {
    const SystemQuestionCase& c = GetParam();
    choiceState.choiceAnswer = c.answerBefore;
    RunScreenScript(SCREEN_SYSTEM_QUESTION, c.question, 7, 9);
    EXPECT_EQ(Calls(), c.expected);
    EXPECT_EQ(choiceState.choiceAnswer, c.answerAfter);
    EXPECT_EQ(script_test::resumeOnStartAtSave, c.resumeAtSave);
    // Without a save the resume mark must stay 0, or the next start would go into the game
    // unasked.
    if (c.resumeAtSave < 0) {
        EXPECT_EQ(gameStatus.resumeOnStart, 0);
    }
}

// Questions 1 and 2 follow the same cycle: no answer asks and leaves CHOICE_WAITING, waiting does
// nothing, and a picked answer is used up. Numbers 0 and 3 ask nothing, and 0 even leaves an
// answer of 1 where it was.
INSTANTIATE_TEST_SUITE_P(
    Screen500, SystemQuestions,
    ::testing::Values(
        SystemQuestionCase{1, CHOICE_NONE, {"ask M54 M55 M56"}, CHOICE_WAITING, -1},
        SystemQuestionCase{1, CHOICE_WAITING, {}, CHOICE_WAITING, -1},
        SystemQuestionCase{1, 1, {}, CHOICE_NONE, -1},
        SystemQuestionCase{1, 2, {}, CHOICE_NONE, -1},
        SystemQuestionCase{2, CHOICE_NONE, {"ask M57 M58 M59"}, CHOICE_WAITING, -1},
        SystemQuestionCase{2, 2, {}, CHOICE_NONE, -1},
        // The mark is set before the records are written, so the save carries it.
        SystemQuestionCase{2, 1, {"save and quit"}, CHOICE_NONE, 1},
        SystemQuestionCase{3, CHOICE_NONE, {}, CHOICE_NONE, -1},
        SystemQuestionCase{0, 1, {}, 1, -1}));

TEST_F(ScriptTest, ScreensWithoutAScriptRunNothing) {
    // These numbers lie just outside the ranges that have scripts: 0 and 2 around screen 1, 43 and
    // 100 around the gap, 106 after the last, and 499 and 501 around the system questions.
    for (uint32_t screen : {0u, 2u, 43u, 100u, 106u, 499u, 501u}) RunScreenScript(screen, 0, 7, 9);
    EXPECT_TRUE(Calls().empty());
}

// ---------------------------------------------------------------- object states

TEST(ObjectStates, BlocksAreDisjointAndCoverEveryLocationButTheCastleMap) {
    // One slot per entry, holding the screen that owns it, with -1 for no owner. The loops below
    // read the same array to find gaps and the set of owning screens.
    std::vector<int> owners(OBJECT_STATE_COUNT, -1);
    for (const ObjectStateBlock& block : OBJECT_STATE_BLOCKS) {
        // These two are assertions that stop the test, because the loop below writes to owners[e]
        // and a block reaching outside the table would write outside the vector.
        ASSERT_GE(block.first, 0);
        ASSERT_LE(block.first + block.count, OBJECT_STATE_COUNT);
        for (int e = block.first; e < block.first + block.count; ++e) {
            EXPECT_EQ(owners[e], -1) << "entry " << e << " in two blocks";
            owners[e] = static_cast<int>(block.owner);
        }
    }
    // Entries 0 to 230 are all owned; everything from 231 on is spare, and BlockOfEntry must say
    // so with a null pointer.
    for (int e = 0; e <= 230; ++e) EXPECT_NE(owners[e], -1) << "entry " << e << " in no block";
    for (int e = 231; e < OBJECT_STATE_COUNT; ++e) EXPECT_EQ(BlockOfEntry(e), nullptr) << e;
    // The set may also hold the -1 of the spare entries, which does no harm since only screen
    // numbers are looked up in it.
    std::set<int> owningScreens(owners.begin(), owners.end());
    for (int screen = 10; screen <= 42; ++screen)
        EXPECT_EQ(owningScreens.count(screen), screen == 12 ? 0u : 1u) << screen;
    for (int screen : {1, 4, 7, 101, 105}) EXPECT_EQ(owningScreens.count(screen), 0u) << screen;
}

// Reading and writing are separate rights: an entry may be readable from a screen that must not
// change it, as entry 53 is from screen 21 while screen 6 may do both.
struct EntryAccess {
    uint32_t screen;
    int entry;
    bool reads, writes;
};

TEST(ObjectStates, ScriptsReachOnlyTheirOwnBlockAndTheSharedEntries) {
    // The rows probe both sides of each border: 13 is still screen 10's, 14 to 19 are screen 11's,
    // and 20 is not. Others show shared entries, such as 207, which 29 and 39 may write and 41 may
    // only read. The last three use indexes that no block owns, and the answer must be a plain
    // refusal.
    const EntryAccess cases[] = {
        {10, 0, true, true},    {10, 13, true, true},  {10, 14, false, false}, {11, 14, true, true},
        {11, 19, true, true},   {11, 20, false, false}, {12, 0, false, false},  {17, 191, true, true},
        {17, 190, false, false}, {36, 163, true, true}, {36, 173, true, true},  {36, 164, false, false},
        {34, 163, false, false}, {6, 53, true, true},   {21, 53, true, false},  {10, 53, false, false},
        {7, 60, true, true},    {7, 62, true, true},   {7, 61, false, false},  {20, 60, true, false},
        {29, 207, true, true},  {41, 207, true, false}, {39, 207, true, true},  {39, 203, true, true},
        {40, 204, true, false}, {40, 210, true, false}, {42, 230, true, true},  {42, 231, false, false},
        {27, 142, true, false}, {27, 146, true, false}, {27, 145, false, false},
        {10, -1, false, false}, {10, 499, false, false}, {10, 100000, false, false},
    };
    for (const EntryAccess& c : cases) {
        EXPECT_EQ(ScreenMayReadEntry(c.screen, c.entry), c.reads) << c.screen << " reads " << c.entry;
        EXPECT_EQ(ScreenMayWriteEntry(c.screen, c.entry), c.writes) << c.screen << " writes " << c.entry;
    }
}

TEST(ObjectStates, ARefusedWriteChangesNothingAndARefusedReadGivesZero) {
    // This is a plain TEST with no fixture to prepare the record, so it clears the whole record
    // itself. The check of resumeOnStart further down depends on that zero.
    std::memset(&gameStatus, 0, sizeof gameStatus);
    gameStatus.objectStates[14] = 5;
    EXPECT_FALSE(SetObjectState(10, 14, 9));
    EXPECT_EQ(gameStatus.objectStates[14], 5);
    // A refused read gives the same 0 as an entry that really is 0, so a script cannot tell the
    // two apart. Here the entry holds 5, which screen 11 does see.
    EXPECT_EQ(ObjectState(10, 14), 0);
    EXPECT_EQ(ObjectState(11, 14), 5);
    EXPECT_TRUE(SetObjectState(11, 14, 7));
    EXPECT_EQ(gameStatus.objectStates[14], 7);
    EXPECT_FALSE(SetObjectState(10, OBJECT_STATE_COUNT, 1));
    EXPECT_EQ(gameStatus.resumeOnStart, 0);   // the byte after the last entry
    // ObjectStateEntry takes no screen and so asks for no ownership; only the range counts. Both
    // indexes outside the table give 0, while entry 14 gives the 7 written above.
    EXPECT_EQ(ObjectStateEntry(-3), 0);
    EXPECT_EQ(ObjectStateEntry(OBJECT_STATE_COUNT), 0);
    EXPECT_EQ(ObjectStateEntry(14), 7);
}

// ---------------------------------------------------------------- one text per run, questions

TEST_F(ScriptTest, ASecondTextInTheSameRunIsRefused) {
    const ScriptRun run = Run(10);
    // The first text uses up the run's allowance, so the common line, the speaker line and the
    // question after it must all be turned down without a trace in the log.
    EXPECT_TRUE(ShowScreenLine(run, 5, 4));
    EXPECT_FALSE(ShowCommonLine(run, 60, 6));
    EXPECT_FALSE(ShowSpeakerLine(run, 1, 2, 4));
    // A return of 0 means "no answer yet" as well as "refused". The log and choiceAnswer are what
    // show that nothing was asked.
    EXPECT_EQ(AskScreenQuestion(run, 6, 7, 8), 0);
    EXPECT_EQ(Calls(), (Log{"text S5 4"}));
    EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE);   // the refused question is not left waiting

    BeginScriptRun();   // the next run may show its own text
    // The same run object is used again, so it is BeginScriptRun that lifts the limit, not a new
    // ScriptRun.
    EXPECT_TRUE(ShowSpeakerLine(run, 13, 14, 4));
    EXPECT_EQ(Calls().back(), "speaker S13 S14 4");
}

TEST_F(ScriptTest, SlotsOutsideTheTablesShowNothing) {
    const ScriptRun run = Run(10);
    // TEXT_TABLE_SLOTS is the first index past the end and -1 the one before the start. For the
    // question, slot 300 alone is enough to refuse the whole of it, so no prompt appears without
    // its answers.
    EXPECT_FALSE(ShowScreenLine(run, TEXT_TABLE_SLOTS, 4));
    EXPECT_FALSE(ShowExtraLine(run, -1, 4));
    EXPECT_EQ(AskScreenQuestion(run, 2, 3, 300), 0);
    EXPECT_TRUE(Calls().empty());
    // Refused texts do not count, so a later valid line in the same run could still be shown.
    EXPECT_EQ(TextsShownThisRun(), 0);
}

TEST_F(ScriptTest, AnEmptySlotStillShowsALineSoTheChainGoesOn) {
    // A null pointer inside the table is treated differently from an index outside it: the line is
    // shown empty and the call reports success. A step waiting for that line to close would
    // otherwise stall.
    localizedTexts.textTableS[9] = nullptr;
    EXPECT_TRUE(ShowScreenLine(Run(10), 9, 3));
    EXPECT_EQ(Calls(), (Log{"text empty 3"}));
}

TEST_F(ScriptTest, AQuestionIsDrawnOnceAndItsAnswerActedOnOnce) {
    // A question is called again on every run of its step, and choiceAnswer carries the progress
    // between runs: CHOICE_NONE asks, CHOICE_WAITING does nothing, a number is returned once and
    // cleared.
    const ScriptRun run = Run(10);
    EXPECT_EQ(AskScreenQuestion3(run, 4, 5, 6, 7), 0);
    EXPECT_EQ(Calls(), (Log{"ask S4 S5 S6 S7"}));

    BeginScriptRun();   // the same step again while it waits: nothing
    EXPECT_EQ(AskScreenQuestion3(run, 4, 5, 6, 7), 0);
    // The log is not cleared in between, so a count of one proves that the second run drew
    // nothing.
    EXPECT_EQ(Calls().size(), 1u);

    // Stands in for the player's pick, which the engine would otherwise store here between two
    // runs.
    choiceState.choiceAnswer = 3;   // picked
    BeginScriptRun();
    EXPECT_EQ(AskScreenQuestion3(run, 4, 5, 6, 7), 3);
    // Clearing the answer on return matters: left at 3, it would be acted on again by the next run
    // or taken as the reply to another question.
    EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE);
    EXPECT_TRUE(ShowScreenLine(run, 10, 3));   // the answer's line is the run's one text
    EXPECT_EQ(Calls().back(), "text S10 3");
}

// ---------------------------------------------------------------- screens, damage, patterns

TEST_F(ScriptTest, AChangeOfScreenMakesTheFourCallsAndNoOldTextFollows) {
    const ScriptRun run = Run(10);
    StoryJump(run, 3);
    // The run still belongs to screen 10, but the texts of screen 3 have been loaded, so slot 2
    // would now show a line of the wrong screen. The jump therefore closes the run to further
    // texts.
    EXPECT_FALSE(ShowScreenLine(run, 2, 4));
    EXPECT_EQ(Calls(), (Log{"enter 3", "texts 3", "compose 3", "view"}));
    // The jump also asks for an automatic run, so the new screen's script can start without a tap.
    EXPECT_EQ(timerState.autoRunRequest, 1u);
}

TEST_F(ScriptTest, AFatalBlowStillShowsTheLocationsOwnLine) {
    // Makes the fixture's damage call report a fatal blow. The texts of screen 4, the game-over
    // screen, are then logged before the line, and the location's slot 38 must still be shown
    // after them.
    script_test::damageIsFatal = true;
    DamageWithLine(Run(11), 38, 5);
    EXPECT_EQ(Calls(), (Log{"damage 1", "texts 4", "text S38 5", "end"}));
}

TEST_F(ScriptTest, GivingAnItemPutsTheStripOnTheDisplay) {
    GiveItem(ITEM_ROPE);
    EXPECT_EQ(Calls(), (Log{"give 7", "strip"}));
    // Besides drawing the strip, giving an item leaves a redraw request for the engine to act on.
    EXPECT_EQ(timerState.inventoryRedrawRequest, 1u);
}

TEST_F(ScriptTest, TheFirstLookScoresOnce) {
    using namespace steps;
    const ScriptRun run = Run(10);
    // The entry's value picks the reply. At 0 the first one shows slot 2, sets the entry to 1 and
    // scores 1; at 1 the second shows the same slot without scoring.
    constexpr Reply looks[] = {LineBack(2, 3, 1, 1), Line(2, 3)};
    EXPECT_TRUE(SayByState(run, 0, looks));
    EXPECT_EQ(Calls(), (Log{"text S2 3", "score 1", "end"}));
    EXPECT_EQ(gameStatus.objectStates[0], 1);

    Calls().clear();
    BeginScriptRun();
    EXPECT_TRUE(SayByState(run, 0, looks));
    EXPECT_EQ(Calls(), (Log{"text S2 3", "end"}));

    // Two replies cover the states 0 and 1 only. State 3 has none, so SayByState returns false and
    // the caller is free to do something else.
    gameStatus.objectStates[0] = 3;
    Calls().clear();
    BeginScriptRun();
    EXPECT_FALSE(SayByState(run, 0, looks));
    EXPECT_TRUE(Calls().empty());

    // Another location's entry is not touched.
    BeginScriptRun();
    // Entry 14 is in screen 11's block while the run is screen 10's. The read gives 0, which picks
    // the first reply, but its write of 1 must be refused.
    SayByState(run, 14, looks);
    EXPECT_EQ(gameStatus.objectStates[14], 0);
}

TEST_F(ScriptTest, ATwoLineLookContinuesOnTheFirstLinesClose) {
    using namespace steps;
    const ScriptRun run = Run(13);
    // The entry goes 0, 1, 2 and then stays at 2. LineThen logs no "end", so the interaction stays
    // open for the next reply; LineBack and Line both finish it.
    constexpr Reply looks[] = {LineThen(1, 4, 1, 1), LineBack(2, 5, 2), Line(3, 3)};
    const Log expected[] = {{"text S1 4", "score 1"}, {"text S2 5", "end"}, {"text S3 3", "end"}};
    for (const Log& step : expected) {
        Calls().clear();
        BeginScriptRun();
        EXPECT_TRUE(SayByState(run, 20, looks));
        EXPECT_EQ(Calls(), step);
    }
    EXPECT_EQ(gameStatus.objectStates[20], 2);
}

TEST_F(ScriptTest, TakingWithAQuestion) {
    using namespace steps;
    const ScriptRun run = Run(10);
    // While the entry is 0 the first step asks S6 with the answers S7 and S8. Answer 1 shows S9,
    // scores 2 and sets the entry to 2; answer 2 shows S10 and changes nothing. At 2 the second
    // step hands over the crowbar and sets the entry to 3.
    constexpr steps::Step crowbar[] = {
        Asks(0, 1, {6, {7, 8}, 2, {LineThen(9, 3, 2, 2), Line(10, 3)}}),
        HandsOver(2, 2, 3, ITEM_CROWBAR),
    };
    struct Case {
        int16_t answer;
        Log expected;
        int16_t entryAfter;
    };
    // Six runs in sequence, each starting from what the one before left: ask, decline, ask again,
    // accept, receive the item, and then find no step for state 3, which gives the general remark.
    const Case cases[] = {
        {CHOICE_NONE, {"ask S6 S7 S8"}, 0},
        {2, {"text S10 3", "end"}, 0},
        {CHOICE_NONE, {"ask S6 S7 S8"}, 0},
        {1, {"text S9 3", "score 2"}, 2},
        {CHOICE_NONE, {"compose 0", "view", "give 2", "strip"}, 3},
        {CHOICE_NONE, {"remark 0"}, 3},
    };
    for (const Case& step : cases) {
        // Cases without an answer leave choiceAnswer alone, so the state left by the last run
        // carries over as it would in the game.
        if (step.answer != CHOICE_NONE) choiceState.choiceAnswer = step.answer;
        Calls().clear();
        BeginScriptRun();
        UseBy(run, 1, crowbar);
        EXPECT_EQ(Calls(), step.expected);
        EXPECT_EQ(gameStatus.objectStates[1], step.entryAfter);
        if (step.answer != CHOICE_NONE) {
            EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE);
        }
    }
}

// ---------------------------------------------------------------- the location template

void RecordHero(const ScriptRun& run, int) { LookOrUseHero(run, 0, 3); }
void RecordHotspot(const ScriptRun&, int hotspot) { script_test::calls.push_back("act " + std::to_string(hotspot)); }
// Logs the item with the hotspot, so a case can tell which row matched. For a row valid anywhere,
// a tap on nothing arrives as hotspot -1.
void RecordItemRow(const ScriptRun& run, int hotspot) {
    script_test::calls.push_back("item row " + std::to_string(hotspot) + " " + std::to_string(run.arg));
}

constexpr uint32_t ITEM_ON_HOTSPOT_2 = 40;
constexpr uint32_t ITEM_ANYWHERE = 41;

// The order is part of the meaning: the first row whose hotspot was hit decides, not the lowest
// number. A tap on both 1 and 3 runs 3, as it stands first. The last field is the screen an exit
// leads to, 0 for none.
const LocationHotspot HOTSPOTS[] = {
    {3, RecordHotspot, 0},
    {1, nullptr, 11},     // a plain exit
    {2, nullptr, 0},      // takes the tap, does nothing
    {4, RecordHotspot, 0},
};
const LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_ON_HOTSPOT_2, RecordItemRow},
    {ANY_HOTSPOT, ITEM_ANYWHERE, RecordItemRow},
};
// The counts 4 and 2 are written by hand and must follow the arrays when a row is added or
// removed.
const LocationScript LOCATION = {RecordHero, HOTSPOTS, 4, ITEM_ROWS, 2};
// Without a hero handler, hotspot 0 means nothing here and a tap on it falls through to the
// general remarks.
const LocationScript MAP = {nullptr, HOTSPOTS, 4, nullptr, 0};

struct TemplateCase {
    const char* name;
    const LocationScript* location;
    uint32_t mode, verb, arg;
    // The hotspots under the tap, 0 being the hero. An initializer_list does not own its elements;
    // this works because the cases are built in place inside the array, and a copy kept longer
    // than that array would dangle.
    std::initializer_list<int> hits;
    Log expected;
};

TEST_F(ScriptTest, TheLocationTemplateDecidesWhatATapMeans) {
    const TemplateCase cases[] = {
        {"hero first in mode 0", &LOCATION, INTERACTION_VERB, VERB_LOOK, 0, {0, 3}, {"text S0 3", "end"}},
        {"use on the hero", &LOCATION, INTERACTION_VERB, VERB_USE, 0, {0}, {"text M61 4", "end"}},
        {"the first hotspot in order decides", &LOCATION, INTERACTION_VERB, VERB_LOOK, 0, {1, 3}, {"act 3"}},
        {"look at an exit", &LOCATION, INTERACTION_VERB, VERB_LOOK, 0, {1, 4}, {"text M60 6", "end"}},
        {"use an exit", &LOCATION, INTERACTION_VERB, VERB_USE, 0, {1}, {"enter 11", "texts 11", "compose 11", "view"}},
        {"a hotspot that does nothing still decides", &LOCATION, INTERACTION_VERB, VERB_LOOK, 0, {2, 4}, {}},
        {"look at nothing", &LOCATION, INTERACTION_VERB, VERB_LOOK, 0, {}, {"remark 1"}},
        {"use nothing", &LOCATION, INTERACTION_VERB, VERB_USE, 0, {}, {"remark 0"}},
        {"item rows before the hero", &LOCATION, INTERACTION_USE_ITEM, VERB_LOOK, ITEM_ON_HOTSPOT_2, {0, 2},
         {"item row 2 40"}},
        {"a row for another hotspot does not apply", &LOCATION, INTERACTION_USE_ITEM, VERB_LOOK, ITEM_ON_HOTSPOT_2,
         {0, 3}, {"self 40"}},
        {"a row for any hotspot", &LOCATION, INTERACTION_USE_ITEM, VERB_LOOK, ITEM_ANYWHERE, {}, {"item row -1 41"}},
        {"an item on the hero", &LOCATION, INTERACTION_USE_ITEM, VERB_LOOK, 9, {0}, {"self 9"}},
        {"the empty hand", &LOCATION, INTERACTION_USE_ITEM, VERB_LOOK, 0, {3}, {"text M52 3", "end"}},
        {"an item without a row", &LOCATION, INTERACTION_USE_ITEM, VERB_LOOK, 9, {3}, {"remark 3"}},
        {"two items combined", &LOCATION, INTERACTION_COMBINE, VERB_LOOK, 9, {0, 3}, {"combine 9"}},
        {"an unknown mode", &LOCATION, 7, VERB_LOOK, 9, {0, 3}, {}},
        {"a map has no hero", &MAP, INTERACTION_VERB, VERB_LOOK, 0, {0}, {"remark 1"}},
        {"an item on a map's hero box", &MAP, INTERACTION_USE_ITEM, VERB_LOOK, 9, {0}, {"remark 3"}},
    };
    for (const TemplateCase& c : cases) {
        Calls().clear();
        BeginScriptRun();
        // Mode, verb and hits are globals that outlast a case, so all three are set again each
        // time.
        interactionState.interactionMode = c.mode;
        interactionState.verb = c.verb;
        Hit(c.hits);
        RunLocationTemplate(*c.location, Run(20, c.arg));
        EXPECT_EQ(Calls(), c.expected) << c.name;
    }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- the play-state reset

class PlayStateReset : public ScriptTest {
protected:
    // Kept as a member because the platform options hold a bare pointer into it.
    std::string dataDir;
    void SetUp() override {
        ScriptTest::SetUp();
        // mkdtemp overwrites the six X characters with the name it chose, so this must be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/scripts_reset_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataDir = pattern;
        PlatformOptions options;
        options.headless = true;
        options.dataDir = dataDir.c_str();
        ASSERT_TRUE(PlatformStart(options));
    }
    void TearDown() override {
        // The platform is stopped first, so that it no longer uses the folder when it is deleted.
        PlatformStop();
        std::filesystem::remove_all(dataDir);
    }
};

TEST_F(PlayStateReset, ClearsWhatTheGamePageKeepsAndLeavesTheRecord) {
    // Fills the record with a running pattern, byte i holding i * 7 modulo 256 (byte 1 is 7, byte
    // 37 is 3), so a partial clear would show in the comparison with the copy.
    for (size_t i = 0; i < sizeof gameStatus; ++i) reinterpret_cast<uint8_t*>(&gameStatus)[i] = static_cast<uint8_t>(i * 7);
    const GameStatus before = gameStatus;
    // Each field gets a value other than the one expected after the reset; otherwise a field the
    // reset skipped would pass unnoticed.
    gameScreenState.creditsState = CREDITS_DRAW_FRAME;
    gameScreenState.creditsScrollY = 12;
    gameScreenState.creditsFrame = 300;
    gameScreenState.locationViewShown = 1;
    interactionState.interactionStep = 3;
    interactionState.interactionMode = INTERACTION_COMBINE;
    interactionState.secondItem = 9;
    interactionState.interactionEnded = 1;
    interactionState.systemQuestionOpen = 1;
    interactionState.runScriptRequest = 1;
    interactionState.scriptScreen = 500;
    interactionState.scriptArg = 2;
    interactionState.verb = VERB_USE;
    interactionState.tapPoint = {33, 44};
    textBoxState.textCountdown = 5;
    textBoxState.textRect[2] = 240;
    textBoxState.speakerLabel[0] = u'K';
    textBoxState.speakerLabelPending = 1;
    choiceState.choiceAnswer = CHOICE_WAITING;
    choiceState.choiceCount = 3;
    choiceState.choiceMarker = 2;
    choiceState.choiceHighlight = 2;
    choiceState.choiceBulletPos[1][0] = 50;
    timerState.itemsRemovedRequest = 1;
    timerState.inventoryRedrawRequest = 1;
    timerState.autoRunRequest = 1;
    redrawRequests.storyEntryRequest = 1;
    redrawRequests.resumeRequest = RESUME_KINGDOM_MAP;
    redrawRequests.panelRedraw = 1;
    redrawRequests.actionIconsDraw = 1;
    redrawRequests.panelRelayout = 1;   // not one of the reset's
    panelState.itemCount = 12;
    panelState.inventoryPage = 3;
    actionQueue.actions[0] = ACTION_LOOK;
    // The far slot 99 lies well beyond the two queued actions and shows that the clearing does not
    // stop at actionCount.
    actionQueue.actions[99] = ACTION_USE;
    actionQueue.actionCount = 2;
    actionQueue.actionBusy = 1;

    ResetPlayState();

    EXPECT_EQ(std::memcmp(&gameStatus, &before, sizeof gameStatus), 0);
    EXPECT_EQ(gameScreenState.creditsState, CREDITS_OFF);
    // Not every resting value is zero: the credits scroll starts at 140 and the inventory at page
    // 1, so a plain memset of these blocks would not do.
    EXPECT_EQ(gameScreenState.creditsScrollY, 140);
    EXPECT_EQ(gameScreenState.creditsFrame, 0);
    EXPECT_EQ(gameScreenState.locationViewShown, 0);
    EXPECT_EQ(interactionState.interactionStep, 0);
    EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB);
    EXPECT_EQ(interactionState.secondItem, 0u);
    EXPECT_EQ(interactionState.interactionEnded, 0);
    EXPECT_EQ(interactionState.systemQuestionOpen, 0u);
    EXPECT_EQ(interactionState.runScriptRequest, 0u);
    EXPECT_EQ(interactionState.scriptScreen, 0u);
    EXPECT_EQ(interactionState.scriptArg, 0u);
    EXPECT_EQ(interactionState.verb, VERB_LOOK);
    EXPECT_EQ(textBoxState.textCountdown, 0u);
    EXPECT_EQ(textBoxState.textRect[2], 0);
    EXPECT_EQ(textBoxState.speakerLabel[0], 0);
    EXPECT_EQ(textBoxState.speakerLabelPending, 0);
    EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE);
    EXPECT_EQ(choiceState.choiceCount, 0);
    EXPECT_EQ(choiceState.choiceMarker, 0);
    EXPECT_EQ(choiceState.choiceBulletPos[1][0], 0);
    EXPECT_EQ(timerState.itemsRemovedRequest, 0u);
    EXPECT_EQ(timerState.inventoryRedrawRequest, 0u);
    EXPECT_EQ(redrawRequests.storyEntryRequest, 0u);
    EXPECT_EQ(redrawRequests.resumeRequest, 0u);
    EXPECT_EQ(redrawRequests.panelRedraw, 0u);
    EXPECT_EQ(redrawRequests.actionIconsDraw, 0u);
    EXPECT_EQ(panelState.itemCount, 0u);
    EXPECT_EQ(panelState.inventoryPage, 1);
    EXPECT_EQ(actionQueue.actions[0], ACTION_NONE);
    EXPECT_EQ(actionQueue.actions[99], ACTION_NONE);
    // What the reset leaves: the queue's count and busy flag (the queued
    // actions come later as ACTION_NONE), the tap point, the highlight, the
    // auto-run request and the panel's relayout.
    EXPECT_EQ(actionQueue.actionCount, 2);
    EXPECT_EQ(actionQueue.actionBusy, 1);
    EXPECT_EQ(interactionState.tapPoint.x, 33);
    EXPECT_EQ(choiceState.choiceHighlight, 2);
    EXPECT_EQ(timerState.autoRunRequest, 1u);
    EXPECT_EQ(redrawRequests.panelRelayout, 1u);
}

}  // namespace
