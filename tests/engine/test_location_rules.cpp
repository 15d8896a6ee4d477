// Score, damage and death, the inventory staying packed, the stock remarks.
#include <algorithm>
#include <climits>
#include <random>
#include <set>

#include "rules_fixture.h"

namespace {

// Calls the scoring, damage, inventory and remark rules directly, without a page loop, and checks
// what they leave in the shared global records. Besides the values themselves, the tests look at
// the request flags through which a rule asks for a redraw or a script run. Those flags stay set
// until something clears them, so a test resets a flag by hand before a step whose effect on it
// matters.
class LocationRulesTest : public RulesTest {
protected:
    void SetUp() override { StartGame(); }
};

TEST_F(LocationRulesTest, ScoreIsShownOnlyInTheLocationView) {
    AddScore(2);
    EXPECT_EQ(gameStatus.score, 2);
    EXPECT_EQ(timerState.scoreChanged, 1);
    EXPECT_EQ(Sounds(), std::vector<int>{SOUND_SCORE});
    // Cleared by hand, so that a 1 after the next call could only come from that call. In the
    // story view the points still count, but no redraw of the number is requested.
    timerState.scoreChanged = 0;
    gameScreenState.locationViewShown = 0;
    AddScore(2);
    EXPECT_EQ(gameStatus.score, 4);
    EXPECT_EQ(timerState.scoreChanged, 0);
}

// A saved score at the limit is kept as saved and saturates.
TEST_F(LocationRulesTest, AScoreAtTheLimitStaysThere) {
    // INT32_MAX - 1 plus 3 would pass the limit by two and overflow a signed integer, so the
    // addition has to clamp. At the other end, INT32_MIN + 2 is an ordinary sum.
    for (int32_t saved : {INT32_MAX, INT32_MAX - 1}) {
        gameStatus.score = saved;
        AddScore(3);
        EXPECT_EQ(gameStatus.score, INT32_MAX) << saved;
    }
    gameStatus.score = INT32_MIN;
    AddScore(2);
    EXPECT_EQ(gameStatus.score, INT32_MIN + 2);
}

TEST_F(LocationRulesTest, DamageHurtsThenKills) {
    gameStatus.currentScreen = 20;
    gameStatus.health = 2;
    DamagePlayer(screen, 1);
    EXPECT_EQ(gameStatus.health, 1);
    EXPECT_EQ(Sounds(), std::vector<int>{SOUND_HURT});
    EXPECT_EQ(timerState.healthChanged, 1);
    EXPECT_EQ(gameStatus.currentScreen, 20);

    DamagePlayer(screen, 1);
    EXPECT_EQ(gameStatus.health, 0);
    // Just the death sound is expected here, so Sounds() has to report only what was played since
    // its previous call, and the fatal hit must not add the hurt sound.
    EXPECT_EQ(Sounds(), std::vector<int>{SOUND_DEATH});
    EXPECT_EQ(gameStatus.currentScreen, SCREEN_DEATH);
    EXPECT_EQ(interactionState.scriptScreen, static_cast<uint32_t>(SCREEN_DEATH));
    EXPECT_EQ(gameScreenState.locationViewShown, 1);   // the location stays under the death line
    EXPECT_EQ(gameScreenState.deathPending, 1);

    // The script's death line, then EndInteraction: the story view of screen 4
    // comes when the text closes, and the interaction stays open for its script.
    ShowTextBox(screen, localizedTexts.textTableS[5], 5);
    // With a death pending, this call switches to the story view and uses up the pending flag. It
    // leaves interactionEnded at 0, because the script of the death screen still has to run.
    EndInteraction();
    EXPECT_EQ(gameScreenState.locationViewShown, 0);
    EXPECT_EQ(gameScreenState.deathPending, 0);
    EXPECT_EQ(interactionState.interactionEnded, 0);
    // Reset so that the 1 checked below can only come from closing the text box.
    interactionState.runScriptRequest = 0;
    DismissTextBox(window);
    EXPECT_EQ(interactionState.runScriptRequest, 1u);
    EXPECT_EQ(redrawRequests.storyPictureRedraw, 1u);
}

TEST_F(LocationRulesTest, DeathInAStoryRunsTheGameOverAtOnce) {
    gameScreenState.locationViewShown = 0;
    gameStatus.currentScreen = 3;
    gameStatus.health = 1;
    DamagePlayerInStory(screen, 1);
    EXPECT_EQ(gameStatus.health, 0);
    EXPECT_EQ(gameStatus.currentScreen, SCREEN_DEATH);
    // There is no death line to wait for in a story, so the run is requested by the damage call
    // itself.
    EXPECT_EQ(timerState.autoRunRequest, 1u);
    EXPECT_EQ(timerState.healthChanged, 0);
    EXPECT_EQ(Sounds(), std::vector<int>{SOUND_DEATH});
}

// Applies random operations to the inventory and to a plain vector that serves as the model, and
// compares the two after every round. The fixed seed makes a failing round repeatable.
TEST_F(LocationRulesTest, InventoryStaysPackedThroughGainsAndLosses) {
    std::mt19937 random(7);
    std::vector<uint32_t> model;
    SetInventory({});
    for (int round = 0; round < 400; ++round) {
        const int op = static_cast<int>(random() % 5);
        // Two of the five values add an item, so the list tends to grow and reach its limit of 16.
        if (op <= 1) {
            const uint32_t item = 1 + random() % 115;
            AddInventoryItem(item);
            if (model.size() < 16) model.push_back(item);   // the seventeenth is dropped
        } else if (op == 2 && !model.empty()) {
            const uint32_t slot = 1 + random() % model.size();
            interactionState.heldItemSlot = slot;
            timerState.itemsRemovedRequest = 0;
            RemoveHeldItem();
            EXPECT_EQ(timerState.itemsRemovedRequest, 1u);
            model.erase(model.begin() + (slot - 1));
        } else if (op == 3 && model.size() >= 2) {
            const uint32_t first = 1 + random() % model.size();
            uint32_t second = 1 + random() % model.size();
            // Picks another valid slot when both draws agree: 2 if the first is 1, otherwise 1. At
            // least two items are present here.
            if (second == first) second = first == 1 ? 2 : 1;
            interactionState.heldItemSlot = first;
            interactionState.secondItemSlot = second;
            RemoveCombinedItems();
            // The higher position goes first so that the lower one stays valid. For slots 2 and 5,
            // erasing index 1 first would shift the list, and index 4 would then hit the item from
            // slot 6.
            model.erase(model.begin() + (std::max(first, second) - 1));
            model.erase(model.begin() + (std::min(first, second) - 1));
        } else if (op == 4) {
            RemoveBottles();
            std::erase_if(model, [](uint32_t item) { return item >= 89 && item <= 96; });
        }
        ASSERT_EQ(Inventory(), model) << "round " << round;
        ASSERT_TRUE(Packed()) << "round " << round;
    }
}

TEST_F(LocationRulesTest, RemovalsKeepTheOrderOfTheRest) {
    SetInventory({ITEM_ROPE, ITEM_KNIFE, ITEM_FISH});
    interactionState.heldItemSlot = 2;
    RemoveHeldItemQuiet();
    EXPECT_EQ(Inventory(), (std::vector<uint32_t>{ITEM_ROPE, ITEM_FISH}));
    EXPECT_EQ(timerState.itemsRemovedRequest, 0u);

    // The spoon stands in slots 3 and 9, and only the copy in slot 3 is removed.
    SetInventory({ITEM_SAW, ITEM_CROWBAR, ITEM_SPOON, ITEM_KNIFE, 40, 41, 42, 43, ITEM_SPOON});
    RemoveCellTools();
    EXPECT_EQ(Inventory(), (std::vector<uint32_t>{ITEM_KNIFE, 40, 41, 42, 43, ITEM_SPOON}));   // slot 9 stays
    EXPECT_EQ(timerState.itemsRemovedRequest, 1u);

    timerState.itemsRemovedRequest = 0;
    // 89 and 96 are the two ends of the bottle range, placed in slots 3 and 11, so the removal
    // must include both ends and reach beyond slot 8.
    SetInventory({1, 2, 89, 4, 6, 7, 8, 9, 10, 11, 96, 12});
    RemoveBottles();
    EXPECT_EQ(Inventory(), (std::vector<uint32_t>{1, 2, 4, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(timerState.itemsRemovedRequest, 0u);
}

TEST_F(LocationRulesTest, HeldSlotsOutsideTheInventoryRemoveNothing) {
    // 0 lies just below the valid slots 1 to 16 and 17 just above; the largest value would wrap to
    // 0 if one were added to it.
    for (uint32_t slot : {0u, 17u, 500u, 0xFFFFFFFFu}) {
        SetInventory({ITEM_ROPE, ITEM_KNIFE});
        interactionState.heldItemSlot = slot;
        interactionState.secondItemSlot = slot;
        RemoveHeldItem();
        RemoveCombinedItems();
        EXPECT_EQ(Inventory(), (std::vector<uint32_t>{ITEM_ROPE, ITEM_KNIFE}));
        // A removal at slot 0 would pull the rope down into it.
        EXPECT_EQ(gameStatus.inventory[0], 0u);
    }
}

// The lines of a kind fill the slots from first to first + count - 1 of the M table. Those in
// longLines get a countdown of 4 instead of 3.
struct RemarkExpectation {
    int kind;
    int first, count;
    std::set<int> longLines;
};

TEST_F(LocationRulesTest, RemarksPickEveryLineOfTheirKindAndEndTheInteraction) {
    const RemarkExpectation kinds[] = {
        {REMARK_USELESS_ACTION, 18, 16, {29}},
        {REMARK_NOTHING_THERE, 0, 18, {1, 4, 5, 10}},
        {REMARK_WRONG_ITEM_USE, 34, 9, {}},
        {REMARK_CANNOT_COMBINE, 43, 9, {}},
    };
    for (const RemarkExpectation& k : kinds) {
        std::set<int> seen;
        SeedRandom(11);
        for (int draw = 0; draw < 600; ++draw) {
            // Both fields are set to the opposite of the expected result before each draw, so
            // every remark has to end the interaction itself.
            interactionState.interactionEnded = 0;
            interactionState.interactionStep = 3;
            ShowRandomRemark(screen, k.kind);
            const std::string shown = Narrow(shownTexts.text);
            ASSERT_EQ(shown[0], 'M');
            // The shown text is the name of its own slot, so "M29" gives 29.
            const int slot = std::stoi(shown.substr(1));
            ASSERT_GE(slot, k.first);
            ASSERT_LT(slot, k.first + k.count);
            EXPECT_EQ(textBoxState.textCountdown, k.longLines.count(slot) ? 4u : 3u) << shown;
            EXPECT_EQ(interactionState.interactionEnded, 1);
            EXPECT_EQ(interactionState.interactionStep, 0);
            seen.insert(slot);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), k.count) << "kind " << k.kind;
    }
    textBoxState.textCountdown = 0;
    interactionState.interactionEnded = 0;
    // None of these is a known kind, so no text may open and the interaction must stay as it was.
    for (int kind : {2, 5, -1}) ShowRandomRemark(screen, kind);
    EXPECT_EQ(textBoxState.textCountdown, 0u);
    EXPECT_EQ(interactionState.interactionEnded, 0);
}

}  // namespace
