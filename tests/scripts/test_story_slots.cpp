// Every line of a story screen's catalogue is shown by its script on some
// path, and each in the role the catalogue gives it: speaker labels as
// labels, prompts and answers in questions, the rest as text.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/game_page.h"
#include "story_fixture.h"
#include "texts/catalogue_check.h"
#include "texts/catalogue_layout.h"

namespace {

// What a screen has shown so far, gathered over all its paths before anything is compared, so a
// line needs to turn up on just one path to count.
struct SlotUse {
    std::set<int> slots;
    std::map<int, unsigned> roles;   // slot -> roles it was shown in
};

// Adds a role bit to a slot, so one shown both as label and as text keeps both bits. S12 becomes
// slot 12. A failed ASSERT_EQ leaves Note alone: the name is not parsed or recorded, while Collect
// goes on with the next word.
void Note(SlotUse& shown, const std::string& name, unsigned role) {
    ASSERT_EQ(name[0], 'S') << name;
    const int slot = std::stoi(name.substr(1));
    shown.slots.insert(slot);
    shown.roles[slot] |= role;
}

// Reads the recorded calls word by word. "text S0 4" notes slot 0 as text and leaves the trailing
// number unread; "ask S2 S3 S4" notes 2 as the prompt, then 3 and 4 as answers. Lines of another
// kind, such as "end" or "score 1", are passed over.
void Collect(const std::vector<std::string>& log, SlotUse& shown) {
    for (const std::string& line : log) {
        std::istringstream words(line);
        std::string kind, a, b;
        words >> kind;
        if (kind == "text") {
            words >> a;
            Note(shown, a, ROLE_TEXT);
        } else if (kind == "speaker") {
            words >> a >> b;
            Note(shown, a, ROLE_LABEL);
            Note(shown, b, ROLE_TEXT);
        } else if (kind == "ask") {
            words >> a;
            Note(shown, a, ROLE_PROMPT);
            while (words >> b) Note(shown, b, ROLE_ANSWER);
        }
    }
}

// One way through a screen: the record it starts from and its answers.
struct StoryPath {
    int16_t chapter;
    int16_t health;
    int32_t score;
    int random;
    std::vector<int> answers;
};

struct StorySlots {
    const char* name;
    ScreenScript script;
    uint32_t screen;
    int chapter;   // the catalogue's chapter (shield screen only)
    std::vector<StoryPath> paths;
};

class StorySlotTest : public StoryTest, public ::testing::WithParamInterface<StorySlots> {};

TEST_P(StorySlotTest, EveryLineIsShownAndInItsRole) {
    const StorySlots& story = GetParam();
    SlotUse shown;
    for (const StoryPath& path : story.paths) {
        // The game state is global, so each path begins from a cleared record; shown is left alone
        // and adds up across the paths.
        std::memset(&gameStatus, 0, sizeof gameStatus);
        choiceState = ChoiceState{};
        SetHighScores(20);
        gameStatus.chapter = path.chapter;
        gameStatus.health = path.health;
        gameStatus.score = path.score;
        story_test::nextRandom = path.random;
        Collect(Play(story.script, story.screen, path.answers, 200), shown);
    }

    const ScreenSlots* slots = FindScreenSlots(static_cast<int>(story.screen), story.chapter);
    ASSERT_NE(slots, nullptr);
    std::set<int> expected;
    for (int slot = 0; slot <= slots->lastSlot; ++slot) {
        if (IsScreenSlot(*slots, slot)) expected.insert(slot);
    }
    // Set equality fails both ways: on a catalogue slot that no path reached and on a shown slot
    // that the catalogue lacks.
    EXPECT_EQ(shown.slots, expected);

    RoleTable roles;
    Problems problems;
    ASSERT_TRUE(ReadRoleFile(TEXTS_ROLES, roles, problems));
    ASSERT_TRUE(problems.empty());
    for (const auto& [slot, used] : shown.roles) {
        CatalogueKey key;
        key.table = 'S';
        key.screen = static_cast<int>(story.screen);
        key.chapter = story.chapter;
        key.slot = slot;
        const auto found = roles.roles.find(key);
        // A slot missing from the role file counts as plain text.
        const unsigned given = found == roles.roles.end() ? ROLE_TEXT : found->second;
        // A one-way check: a role used but not given leaves a bit set and fails, while a role
        // given but never used passes.
        EXPECT_EQ(used & ~given, 0u) << KeyName(key) << " shown in roles " << used << ", catalogue gives " << given;
    }
}

constexpr int NO_CHAPTER = CATALOGUE_NO_CHAPTER;

// Where a script branches, its paths differ in random value, answers or starting chapter: Caught
// runs at 0, 16384 and 32767. A Shield entry repeats its chapter in the path, since one script and
// screen 7 serve six chapters.
const StorySlots STORY_SLOTS[] = {
    {"Intro", NewGameIntroScript, 1, NO_CHAPTER, {{0, 3, 0, 0, {2, 1}}, {3, 3, 0, 0, {2}}, {3, 3, 0, 0, {1}}}},
    {"Caught", CaughtByGuardScript, 3, NO_CHAPTER,
     {{2, 3, 0, 0, {}}, {2, 3, 0, 16384, {}}, {2, 3, 0, 32767, {}}}},
    {"GameOver", RunGameOverSequence, 4, NO_CHAPTER,
     {{2, 0, 0, 0, {1}}, {2, 0, 0, 7000, {2}}, {2, 0, 0, 14000, {1}}, {2, 0, 0, 20000, {1}}, {2, 0, 0, 32767, {1}}}},
    {"Palace", PalaceCutSceneScript, 5, NO_CHAPTER, {{4, 3, 0, 0, {}}}},
    {"Armor", ArmorCutSceneScript, 6, NO_CHAPTER, {{4, 3, 0, 0, {}}}},
    {"Shield4", CrystalShieldScript, 7, 4, {{4, 3, 0, 0, {}}}},
    {"Shield5", CrystalShieldScript, 7, 5, {{5, 3, 0, 0, {}}}},
    {"Shield6", CrystalShieldScript, 7, 6, {{6, 3, 0, 0, {}}}},
    {"Shield7", CrystalShieldScript, 7, 7, {{7, 3, 0, 0, {}}}},
    {"Shield8", CrystalShieldScript, 7, 8, {{8, 3, 0, 0, {}}}},
    {"Shield9", CrystalShieldScript, 7, 9, {{9, 3, 0, 0, {}}}},
    {"Painting", PaintingCutSceneScript, 8, NO_CHAPTER, {{6, 3, 0, 0, {}}}},
    {"Brunette", BrunetteCutSceneScript, 9, NO_CHAPTER, {{6, 3, 0, 0, {}}}},
    {"Squirrel", SquirrelCutSceneScript, 101, NO_CHAPTER, {{8, 3, 0, 0, {}}}},
    // Plenty of health, so every wrong move can be tried before the right one.
    {"Duel", DuelScript, 102, NO_CHAPTER, {{9, 100, 0, 0, {1, 3, 2, 4, 1, 3, 4, 2, 2, 3, 4, 1}}}},
    {"Revelation", RevelationScript, 103, NO_CHAPTER, {{9, 3, 0, 0, {1}}, {9, 3, 0, 0, {2}}}},
    {"EndingOne", RunEndingSequenceOne, 104, NO_CHAPTER, {{9, 3, 0, 0, {}}}},
    {"EndingTwo", RunEndingSequenceTwo, 105, NO_CHAPTER, {{9, 3, 0, 0, {}}}},
};

INSTANTIATE_TEST_SUITE_P(Story, StorySlotTest, ::testing::ValuesIn(STORY_SLOTS),
                         [](const ::testing::TestParamInfo<StorySlots>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
