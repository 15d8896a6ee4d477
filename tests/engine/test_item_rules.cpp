// Every use on the hero and every combination, run to the end of its
// sequence: the lines shown, the points, the products and the object states.
#include "rules_fixture.h"

namespace {

// The rule functions are called directly, with no timer or queue. A test sets the inventory, the
// held slot and the tap point, lets Run play the sequence, then compares the lines and the state
// left behind.
class ItemRulesTest : public RulesTest {
protected:
    void SetUp() override { StartGame(); }

    // Runs the interaction as the location script would: once, then again
    // each time its text closes, until it ends or shows nothing more.
    std::vector<std::string> Run(bool combine, uint32_t item) {
        std::vector<std::string> lines;
        // Set once before the loop and not in each round, because a finished sequence puts the
        // mode back to INTERACTION_VERB and the loop watches for that.
        interactionState.interactionMode = combine ? INTERACTION_COMBINE : INTERACTION_USE_ITEM;
        // Eight rounds are more than the longest sequence in the tables, four lines, so a sequence
        // that never ends still stops here and fails the comparison.
        for (int run = 0; run < 8; ++run) {
            // Plays the closing of the previous text. It also makes a nonzero value after the call
            // proof that this round showed a line.
            textBoxState.textCountdown = 0;
            if (combine)
                CombineItems(item, window, screen);
            else
                UseItemOnSelf(item, window, screen);
            if (textBoxState.textCountdown == 0) break;
            lines.push_back(ShownLine());
            // Tested after the line has been stored, so the line that ends a sequence is part of
            // the result.
            if (interactionState.interactionEnded == 1 || interactionState.interactionMode == INTERACTION_VERB) break;
        }
        return lines;
    }
};

// One row per item: the lines in the order shown, the points for the whole sequence, and whether
// the item is still in the inventory afterwards. Item 0 stands for nothing held.
struct SelfUseCase {
    uint32_t item;
    std::vector<std::string> lines;
    int points;
    bool itemStays;
};

const SelfUseCase SELF_USE_CASES[] = {
    {0, {"X4:5"}, 0, true},
    {9, {"X1:4"}, 0, true},
    {11, {"X2:4"}, 0, true},
    {13, {"X3:6"}, 0, true},
    {21, {"X10:3"}, 0, true},
    {22, {"X10:3"}, 0, true},
    {24, {"X10:3"}, 0, true},
    {23, {"*X9:5"}, 0, true},
    {26, {"X13:4"}, 0, true},
    {27, {"X13:4"}, 0, true},
    {28, {"X14:5"}, 0, true},
    {30, {"X15:7"}, 0, true},
    {32, {"X16:6"}, 0, true},
    {34, {"X17:7"}, 0, true},
    {39, {"X18:4"}, 0, true},
    {40, {"X19:6"}, 0, true},
    {47, {"M67:5"}, 0, true},
    {74, {"X21:6"}, 0, true},
    {77, {"X20:6"}, 0, true},
    {81, {"X22:4"}, 0, true},
    {83, {"X23:4"}, 0, true},
    {109, {"X32:5"}, 0, true},
    {17, {"*X7:5", "X8:5"}, 0, false},
    {97, {"X24:5", "*X25:6", "X26:5", "*X27:5"}, 4, false},
    {104, {"X28:5", "X29:7"}, 2, false},
    {115, {"X30:5", "*X31:7"}, 0, true},
    {1, {"X5:4"}, 0, true},
    {58, {"X5:4"}, 0, true},
    {500, {"X5:4"}, 0, true},   // a saved inventory entry that is no item
};

TEST_F(ItemRulesTest, EveryUseOnTheHeroShowsItsLinesAndGivesItsPoints) {
    for (const SelfUseCase& c : SELF_USE_CASES) {
        SCOPED_TRACE("item " + std::to_string(c.item));
        StartGame();
        // The rope follows the item so that a removal is visible: if the item goes, the rope must
        // move up to slot 1. For item 0 the rope is alone and the held slot is 0.
        SetInventory(c.item == 0 ? std::vector<uint32_t>{ITEM_ROPE} : std::vector<uint32_t>{c.item, ITEM_ROPE});
        interactionState.heldItemSlot = c.item == 0 ? 0 : 1;
        interactionState.secondItemSlot = 0;
        TapOnHero();
        Sounds();
        EXPECT_EQ(Run(false, c.item), c.lines);
        EXPECT_EQ(gameStatus.score, c.points);
        // Step 0 and verb mode are what a finished sequence has to leave behind; otherwise the
        // next interaction would begin in the middle of this one.
        EXPECT_EQ(interactionState.interactionStep, 0);
        EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB);
        std::vector<uint32_t> expected = {ITEM_ROPE};
        if (c.itemStays && c.item != 0) expected.insert(expected.begin(), c.item);
        EXPECT_EQ(Inventory(), expected);
        EXPECT_TRUE(Packed());
    }
}

TEST_F(ItemRulesTest, SequencesOnTheHeroChangeTheGame) {
    SetInventory({ITEM_ARMOR});
    interactionState.heldItemSlot = 1;
    TapOnHero();
    Run(false, ITEM_ARMOR);
    EXPECT_EQ(gameStatus.currentScreen, SCREEN_ARMOR);
    // Putting on the armour changes the screen and asks for an automatic run, which the timer
    // turns into ACTION_AUTO_RUN.
    EXPECT_EQ(timerState.autoRunRequest, 1u);
    EXPECT_EQ(timerState.itemsRemovedRequest, 0u);   // the armour leaves quietly

    StartGame();
    SetInventory({ITEM_ROPE, ITEM_SCROLL});
    interactionState.heldItemSlot = 2;
    TapOnHero();
    Run(false, ITEM_SCROLL);
    // State 4 is the one under which the bottle test further down expects the scroll's mixtures to
    // work.
    EXPECT_EQ(gameStatus.objectStates[OBJECT_SCROLL], 4);
    EXPECT_EQ(timerState.itemsRemovedRequest, 1u);

    StartGame();
    SetInventory({ITEM_MAZE_MAP});
    interactionState.heldItemSlot = 1;
    TapOnHero();
    Run(false, ITEM_MAZE_MAP);
    EXPECT_EQ(gameStatus.objectStates[OBJECT_MAZE_KNOWN], 1);
    EXPECT_EQ(timerState.itemsRemovedRequest, 1u);

    StartGame();
    SetInventory({ITEM_FLUTE});
    interactionState.heldItemSlot = 1;
    TapOnHero();
    // Read once before the run, so that the list compared below holds only what the flute itself
    // played.
    Sounds();
    Run(false, ITEM_FLUTE);
    EXPECT_EQ(Sounds(), std::vector<int>{SOUND_FLUTE});
}

TEST_F(ItemRulesTest, ARepliedItemMissingTheHeroGetsTheDefaultLine) {
    SetInventory({ITEM_ARMOR});
    interactionState.heldItemSlot = 1;
    TapOnHero();
    // Moves the tap away from the hero after TapOnHero has set it. The armour's own sequence must
    // then not begin: the default line appears and the armour stays in its slot.
    interactionState.tapPoint = {10, 10};
    EXPECT_EQ(Run(false, ITEM_ARMOR), std::vector<std::string>{"X5:4"});
    EXPECT_EQ(Inventory(), std::vector<uint32_t>{ITEM_ARMOR});
}

TEST_F(ItemRulesTest, OneLineRepliesWaitWhileAnotherSequenceRuns) {
    TapOnHero();
    // A step other than 0 means a sequence is under way. The knife's remark is a single line that
    // must not break into it, so the countdown stays at 0.
    interactionState.interactionStep = 1;
    textBoxState.textCountdown = 0;
    UseItemOnSelf(ITEM_KNIFE, window, screen);
    EXPECT_EQ(textBoxState.textCountdown, 0u);
}

TEST_F(ItemRulesTest, DrinkingThePesticideAtLastHealthKills) {
    // The table row for this item shows the same two lines from a new game; here one point of
    // health is left, and the drink brings it to 0 and changes the screen.
    gameStatus.health = 1;
    SetInventory({ITEM_PESTICIDE_POT});
    interactionState.heldItemSlot = 1;
    TapOnHero();
    Sounds();
    EXPECT_EQ(Run(false, ITEM_PESTICIDE_POT), (std::vector<std::string>{"X30:5", "*X31:7"}));
    EXPECT_EQ(gameStatus.health, 0);
    EXPECT_EQ(gameStatus.currentScreen, SCREEN_DEATH);
    EXPECT_EQ(Sounds(), std::vector<int>{SOUND_DEATH});
    // The death line closes into screen 4's script: the interaction stays open.
    EXPECT_EQ(gameScreenState.locationViewShown, 0);
    EXPECT_EQ(gameScreenState.deathPending, 0);
    EXPECT_EQ(interactionState.interactionEnded, 0);
}

// ---------------------------------------------------------------- combinations

constexpr uint32_t BYSTANDER = ITEM_WHIP;

// An empty product list means refusal. Otherwise the list names everything gained after both items
// were taken, so an ingredient that survives is listed too: 49 with 62 gives 47 and 62.
struct CombineCase {
    uint32_t a, b;
    int state, value;   // objectStates entry set first (-1 none)
    std::vector<std::string> lines;
    int points;
    std::vector<uint32_t> products;   // empty: both items stay
};

// Some pairs depend on an object's state. 7 with 56 makes 58 while entry 118 is 2, but at 1 it
// shows another line, gives no points and keeps both items.
const CombineCase COMBINE_CASES[] = {
    // refusals
    {2, 5, -1, 0, {"M65:3"}, 0, {}},
    {4, 5, -1, 0, {"M66:3"}, 0, {}},
    {7, 57, -1, 0, {"M68:5"}, 0, {}},
    {10, 13, -1, 0, {"X0:5"}, 0, {}},
    {26, 33, -1, 0, {"X11:5"}, 0, {}},
    {39, 40, -1, 0, {"X12:5"}, 0, {}},
    {46, 62, -1, 0, {"M70:6"}, 0, {}},
    {47, 68, -1, 0, {"M75:6"}, 0, {}},
    {62, 68, -1, 0, {"M75:6"}, 0, {}},
    {47, 69, -1, 0, {"M76:6"}, 0, {}},
    {62, 69, -1, 0, {"M76:6"}, 0, {}},
    {60, 61, -1, 0, {"M78:5"}, 0, {}},
    {113, 115, -1, 0, {"M97:5"}, 0, {}},
    {107, 115, -1, 0, {"M99:5"}, 0, {}},
    // recipes
    {7, 56, 118, 2, {"M74:5"}, 2, {58}},
    {7, 56, 118, 1, {"M73:6"}, 0, {}},
    {7, 87, -1, 0, {"M85:5", "M86:4"}, 2, {85}},
    {42, 43, -1, 0, {"M77:6"}, 2, {44}},
    {45, 48, -1, 0, {"M69:6"}, 2, {46}},
    {49, 62, 135, 2, {"M72:5"}, 2, {47, 62}},
    {49, 62, 135, 1, {"M71:6"}, 0, {}},
    {77, 81, -1, 0, {"M79:4", "M80:6"}, 2, {79}},
    {79, 84, -1, 0, {"M81:6", "M82:4"}, 2, {79, 83}},
    {80, 84, -1, 0, {"M83:6", "M84:4"}, 2, {80, 83}},
    {100, 105, -1, 0, {"M96:6"}, 2, {101}},
    {107, 113, -1, 0, {"M98:6"}, 2, {114}},
    {114, 115, -1, 0, {"M100:7", "M101:6"}, 2, {111}},
    // an empty cell
    {0, 9, -1, 0, {"M53:3"}, 0, {}},
};

// The colours two bottles of 89..96 make: r red, b blue, p purple, k black,
// '-' nothing.
const char* const BOTTLE_GRID[8] = {
    "-rkk-k-k", "r-kk-k-k", "kk-bk--k", "kkb-k--k", "--kk-p-k", "kk--p--k", "--------", "kkkkkk-k",
};

// needsScroll marks the colours that mix only once the scroll has been read; purple is the one
// that works without it.
struct Mixture {
    char colour;
    const char* line;
    uint32_t product;
    bool needsScroll;
};
const Mixture MIXTURES[] = {
    {'r', "M93:5", 93, true}, {'b', "M94:5", 94, true}, {'p', "M95:5", 95, false}, {'k', "M92:5", 96, true}};

class CombineTest : public ItemRulesTest {
protected:
    // Both items in slots 1 and 2, the held one first, a bystander after.
    std::vector<std::string> Combine(uint32_t held, uint32_t second) {
        StartGame();
        SetInventory({held, second, BYSTANDER});
        interactionState.heldItemSlot = 1;
        interactionState.secondItemSlot = 2;
        interactionState.secondItem = second;
        // The same point that the timer's combine actions store, away from the hero.
        interactionState.tapPoint = {300, 300};
        return Run(true, held);
    }
    void ExpectOutcome(uint32_t held, uint32_t second, const std::vector<uint32_t>& products) {
        std::vector<uint32_t> expected;
        if (products.empty()) {
            // Item 0 is an empty cell and never stands in the inventory, so it is left out of the
            // expected list.
            for (uint32_t item : {held, second, BYSTANDER})
                if (item != 0) expected.push_back(item);
        } else {
            // Both ingredients leave slots 1 and 2, the bystander moves up to slot 1 and the
            // products are appended behind it in the order of the table.
            expected.push_back(BYSTANDER);
            expected.insert(expected.end(), products.begin(), products.end());
        }
        EXPECT_EQ(Inventory(), expected);
        EXPECT_TRUE(Packed());
        EXPECT_EQ(interactionState.interactionStep, 0);
        EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB);
        if (!products.empty()) {
            // A successful recipe both adds and removes, so both requests must be raised for the
            // timer to queue.
            EXPECT_EQ(timerState.inventoryRedrawRequest, 1u);
            EXPECT_EQ(timerState.itemsRemovedRequest, 1u);
        }
    }
};

TEST_F(CombineTest, EveryPairInBothOrdersGivesItsLinesPointsAndProducts) {
    for (const CombineCase& c : COMBINE_CASES) {
        // Each pair is tried with either item held, since a recipe must not depend on which one
        // the player picked up first.
        for (bool swapped : {false, true}) {
            const uint32_t held = swapped ? c.b : c.a, second = swapped ? c.a : c.b;
            SCOPED_TRACE(std::to_string(held) + " + " + std::to_string(second));
            StartGame();
            std::vector<std::string> lines;
            std::vector<uint32_t> start;
            for (uint32_t item : {held, second, BYSTANDER})
                if (item != 0) start.push_back(item);
            SetInventory(start);
            // Set after StartGame, so that each order begins with a new game in which just this
            // one entry differs.
            if (c.state >= 0) gameStatus.objectStates[c.state] = static_cast<int16_t>(c.value);
            interactionState.heldItemSlot = 1;
            interactionState.secondItemSlot = 2;
            interactionState.secondItem = second;
            lines = Run(true, held);
            EXPECT_EQ(lines, c.lines);
            EXPECT_EQ(gameStatus.score, c.points);
            ExpectOutcome(held, second, c.products);
        }
    }
}

TEST_F(CombineTest, EveryPairOfBottlesMixesByTheColourTable) {
    for (bool scrollRead : {true, false}) {
        for (uint32_t a = 89; a <= 96; ++a) {
            for (uint32_t b = 89; b <= 96; ++b) {
                SCOPED_TRACE(std::to_string(a) + " + " + std::to_string(b) + (scrollRead ? " read" : " unread"));
                // The row is the held bottle and the column the second one. 91 with 92 reads row
                // 2, column 3, which is 'b', and so makes bottle 94.
                const char colour = BOTTLE_GRID[a - 89][b - 89];
                StartGame();
                SetInventory({a, b, BYSTANDER});
                // 4 means the scroll has been read; 3 serves as the state just before that.
                gameStatus.objectStates[OBJECT_SCROLL] = scrollRead ? 4 : 3;
                interactionState.heldItemSlot = 1;
                interactionState.secondItemSlot = 2;
                interactionState.secondItem = b;
                const std::vector<std::string> lines = Run(true, a);
                ASSERT_EQ(lines.size(), 1u);
                EXPECT_EQ(gameStatus.score, 0);
                const Mixture* mixture = nullptr;
                for (const Mixture& m : MIXTURES)
                    if (m.colour == colour) mixture = &m;
                // '-' has no entry in MIXTURES, so the pointer stays null and the pair must get
                // one of the general remarks.
                if (mixture == nullptr) {
                    // std::stoi stops at the colon, so "M47:3" without its first letter gives 47.
                    // Any slot from 43 to 51 is accepted, as the test does not fix which remark is
                    // chosen.
                    const int slot = std::stoi(lines[0].substr(1));
                    EXPECT_TRUE(lines[0][0] == 'M' && slot >= 43 && slot <= 51) << lines[0];
                    ExpectOutcome(a, b, {});
                } else if (mixture->needsScroll && !scrollRead) {
                    // The pair does mix, but the scroll is unread: a line of its own appears and
                    // both bottles are kept.
                    EXPECT_EQ(lines[0], "M91:6");
                    ExpectOutcome(a, b, {});
                } else {
                    EXPECT_EQ(lines[0], mixture->line);
                    ExpectOutcome(a, b, {mixture->product});
                }
            }
        }
    }
}

TEST_F(CombineTest, PairsWithoutARowGetAStockRemark) {
    // The last two pairs sit at the edges of the rules: 500 is no item at all, and 97 is one past
    // the bottles 89 to 96, so it must not be looked up in the colour table.
    for (auto [a, b] : {std::pair<uint32_t, uint32_t>{ITEM_SPOON, ITEM_KNIFE}, {ITEM_ROPE, 500}, {97, 89}}) {
        const std::vector<std::string> lines = Combine(a, b);
        ASSERT_EQ(lines.size(), 1u);
        const int slot = std::stoi(lines[0].substr(1, lines[0].find(':') - 1));
        EXPECT_TRUE(lines[0][0] == 'M' && slot >= 43 && slot <= 51) << lines[0];
        EXPECT_EQ(interactionState.interactionEnded, 1);
    }
}

TEST_F(CombineTest, RefusalsDuringASequence) {
    StartGame();
    // Step 1 stands for a sequence under way. Saw and crowbar still answer with their line, while
    // the seeds with the pot stay silent, so the step does not hold back every refusal.
    interactionState.interactionStep = 1;
    interactionState.secondItem = ITEM_CROWBAR;
    CombineItems(ITEM_SAW, window, screen);
    EXPECT_EQ(ShownLine(), "M65:3");

    StartGame();
    interactionState.interactionStep = 1;
    interactionState.secondItem = ITEM_PESTICIDE_POT;
    CombineItems(ITEM_CARROT_SEEDS, window, screen);
    EXPECT_EQ(textBoxState.textCountdown, 0u);
}

TEST_F(CombineTest, ProductsAreNeverLostOnAFullInventory) {
    std::vector<uint32_t> full = {ITEM_JUNGLE_KNIFE, ITEM_REED};
    // Two ingredients and items 1 to 14 make 16 entries, which leaves no free slot before the
    // combination.
    for (uint32_t item = 1; full.size() < 16; ++item) full.push_back(item);
    SetInventory(full);
    interactionState.heldItemSlot = 1;
    interactionState.secondItemSlot = 2;
    interactionState.secondItem = ITEM_REED;
    Run(true, ITEM_JUNGLE_KNIFE);
    const std::vector<uint32_t> items = Inventory();
    ASSERT_EQ(items.size(), 16u);
    // Taking both ingredients leaves 14 items, at indexes 0 to 13, and the products fill 14 and
    // 15. This works only if the removal comes before the adding. The jungle knife is used and
    // given back, so it moves from the front to index 14.
    EXPECT_EQ(items[14], ITEM_JUNGLE_KNIFE);
    EXPECT_EQ(items[15], ITEM_FLUTE);
}

}  // namespace
