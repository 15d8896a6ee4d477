/*
 * Answers an item used on the hero and two items combined, mostly from constant tables that pair
 * items with text lines, points, conditions and products. UseItemOnSelf and CombineItems look up a
 * row and show at most one text per call. Where an answer has several texts, interactionStep
 * remembers the next one between calls, and the call after the last text changes the inventory and
 * the object states. The step must therefore be 0 when a new interaction begins, which
 * FinishItemSequence sees to after a sequence or recipe.
 */
#include "engine/item_rules.h"

#include "core/records.h"
#include "core/sounds.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/location_rules.h"
#include "engine/panel.h"
#include "engine/screen_pictures.h"
#include "engine/screen_texts.h"
#include "engine/text_box.h"

namespace {

// Lines name a table and a slot instead of a text, so these tables can be constant while the texts
// are loaded later.
constexpr ItemLine M(int slot, int time) { return {'M', static_cast<int16_t>(slot), static_cast<int16_t>(time), false}; }
constexpr ItemLine X(int slot, int time) { return {'X', static_cast<int16_t>(slot), static_cast<int16_t>(time), false}; }
// A line the hero says.
constexpr ItemLine SaidX(int slot, int time) { return {'X', static_cast<int16_t>(slot), static_cast<int16_t>(time), true}; }
// This is a filler, not an empty line: ItemLineText would read it as slot 0 of table M. Use it
// only where the line is never shown, that is with condition -1 or a sequence end without a last
// line.
constexpr ItemLine NO_LINE = {0, 0, 0, false};

constexpr int HERO_LABEL_SLOT = 6;   // X6
constexpr int NEED_TWO_OBJECTS_SLOT = 53;

}  // namespace

// The empty hand has its own row. Sequences are searched first, so a row here for an item that
// also has a sequence would never be reached.
const SelfUseReply SELF_USE_REPLIES[] = {
    {ITEM_NONE, X(4, 5), 0},
    {ITEM_KNIFE, X(1, 4), 0},
    {ITEM_BUCKET_DIRTY_WATER, X(2, 4), 0},
    {ITEM_STRONG_DRINK, X(3, 6), 0},
    {ITEM_FISH, X(10, 3), 0},
    {ITEM_ROAST_CHICKEN, X(10, 3), 0},
    {ITEM_COOKED_FISH, X(10, 3), 0},
    {ITEM_SHIELD, SaidX(9, 5), 0},
    {ITEM_HOLY_WATER, X(13, 4), 0},
    {ITEM_VINEGAR_SOLUTION, X(13, 4), 0},
    {ITEM_ACID, X(14, 5), 0},
    {ITEM_EMPTY_BOWL, X(15, 7), 0},
    {ITEM_GREEN_APPLE, X(16, 6), 0},
    {ITEM_HORSESHOE, X(17, 7), 0},
    {ITEM_INKED_QUILL, X(18, 4), 0},
    {ITEM_BOOKS, X(19, 6), 0},
    {ITEM_LIT_TORCH, M(67, 5), 0},
    {ITEM_GLASS_BOWL, X(21, 6), 0},
    {ITEM_WITCH_WAND, X(20, 6), 0},
    {ITEM_LOLLIPOP, X(22, 4), 0},
    {ITEM_FLUTE, X(23, 4), SOUND_FLUTE},
    {ITEM_SHARP_SWORD, X(32, 5), 0},
};
const int SELF_USE_REPLY_COUNT = sizeof SELF_USE_REPLIES / sizeof SELF_USE_REPLIES[0];
const ItemLine SELF_USE_DEFAULT = X(5, 4);

// The count after the steps must match the lines filled in. Points are per step, so the scroll
// brings 4 and the map 2. The scroll leaves its object state at 4, the very value MIXTURE_RECIPES
// ask for.
const SelfUseSequence SELF_USE_SEQUENCES[] = {
    {ITEM_ARMOR, {SaidX(7, 5), X(8, 5)}, 2, 0, SEQUENCE_PUT_ON_ARMOR, -1, 0, NO_LINE},
    {ITEM_SCROLL, {X(24, 5), SaidX(25, 6), X(26, 5), SaidX(27, 5)}, 4, 1, SEQUENCE_READ_SCROLL, OBJECT_SCROLL, 4,
     NO_LINE},
    {ITEM_MAZE_MAP, {X(28, 5), X(29, 7)}, 2, 1, SEQUENCE_LEARN_MAP, OBJECT_MAZE_KNOWN, 1, NO_LINE},
    {ITEM_PESTICIDE_POT, {X(30, 5)}, 1, 0, SEQUENCE_DRINK_PESTICIDE, -1, 0, SaidX(31, 7)},
};
const int SELF_USE_SEQUENCE_COUNT = sizeof SELF_USE_SEQUENCES / sizeof SELF_USE_SEQUENCES[0];

// Searched before the recipes, so a pair listed in both tables would be refused.
const CombineRefusal COMBINE_REFUSALS[] = {
    {ITEM_CROWBAR, ITEM_SAW, M(65, 3), false},
    {ITEM_SHOVEL, ITEM_SAW, M(66, 3), false},
    {ITEM_ROPE, ITEM_BUCKET_OF_WATER, M(68, 5), false},
    {ITEM_BUCKET, ITEM_STRONG_DRINK, X(0, 5), false},
    {ITEM_HOLY_WATER, ITEM_ROCK, X(11, 5), false},
    {ITEM_INKED_QUILL, ITEM_BOOKS, X(12, 5), false},
    {ITEM_TORCH_WITH_CLOTH, ITEM_FLINTS, M(70, 6), false},
    {ITEM_LIT_TORCH, ITEM_WET_DYNAMITE, M(75, 6), false},
    {ITEM_FLINTS, ITEM_WET_DYNAMITE, M(75, 6), false},
    {ITEM_LIT_TORCH, ITEM_DRY_DYNAMITE, M(76, 6), false},
    {ITEM_FLINTS, ITEM_DRY_DYNAMITE, M(76, 6), false},
    {ITEM_STONE_BALL, ITEM_TRIANGULAR_STONE, M(78, 5), false},
    {ITEM_CARROT_SEEDS, ITEM_PESTICIDE_POT, M(97, 5), true},
    {ITEM_POT_WITH_SOIL, ITEM_PESTICIDE_POT, M(99, 5), true},
};
const int COMBINE_REFUSAL_COUNT = sizeof COMBINE_REFUSALS / sizeof COMBINE_REFUSALS[0];

// Every recipe here brings 2 points in all, at once or over two steps. An ingredient that survives
// is listed again as a product, like the flints that light the torch, because both ingredients are
// removed first.
const CombineRecipe COMBINE_RECIPES[] = {
    {ITEM_ROPE, ITEM_COW_BUCKET, OBJECT_FLOWERS_WATERED, 2, M(73, 6), {{M(74, 5), 2}}, 1, {ITEM_BUCKET_ON_ROPE}},
    {ITEM_ROPE, ITEM_STICKS, -1, 0, NO_LINE, {{M(85, 5), 1}, {M(86, 4), 1}}, 2, {ITEM_WOODEN_CONTRAPTION}},
    {ITEM_PICKAX_HEAD, ITEM_STICK, -1, 0, NO_LINE, {{M(77, 6), 2}}, 1, {ITEM_MENDED_PICKAX}},
    {ITEM_TORCH, ITEM_CLOTH, -1, 0, NO_LINE, {{M(69, 6), 2}}, 1, {ITEM_TORCH_WITH_CLOTH}},
    {ITEM_OILED_TORCH, ITEM_FLINTS, OBJECT_SCREW_GREASED, 2, M(71, 6), {{M(72, 5), 2}}, 1,
     {ITEM_LIT_TORCH, ITEM_FLINTS}},
    {ITEM_WITCH_WAND, ITEM_LOLLIPOP, -1, 0, NO_LINE, {{M(79, 4), 1}, {M(80, 6), 1}}, 2, {ITEM_JUNGLE_KNIFE}},
    {ITEM_JUNGLE_KNIFE, ITEM_REED, -1, 0, NO_LINE, {{M(81, 6), 1}, {M(82, 4), 1}}, 2, {ITEM_JUNGLE_KNIFE, ITEM_FLUTE}},
    {ITEM_BROKEN_KNIFE, ITEM_REED, -1, 0, NO_LINE, {{M(83, 6), 1}, {M(84, 4), 1}}, 2, {ITEM_BROKEN_KNIFE, ITEM_FLUTE}},
    {ITEM_EMPTY_CAN, ITEM_BEETROOT, -1, 0, NO_LINE, {{M(96, 6), 2}}, 1, {ITEM_CAN_OF_RED_JUICE}},
    {ITEM_POT_WITH_SOIL, ITEM_CARROT_SEEDS, -1, 0, NO_LINE, {{M(98, 6), 2}}, 1, {ITEM_POT_WITH_SEEDS}},
    {ITEM_POT_WITH_SEEDS, ITEM_PESTICIDE_POT, -1, 0, NO_LINE, {{M(100, 7), 1}, {M(101, 6), 1}}, 2,
     {ITEM_POT_WITH_PESTICIDE}},
};
const int COMBINE_RECIPE_COUNT = sizeof COMBINE_RECIPES / sizeof COMBINE_RECIPES[0];

namespace {
constexpr uint8_t R = ITEM_RED_MIXTURE, B = ITEM_BLUE_MIXTURE, P = ITEM_PURPLE_MIXTURE, K = ITEM_BLACK_MIXTURE;
}  // namespace

// Rows and columns: orange, pink, blue, grey bottles, then the red, blue,
// purple and black mixtures.
const uint8_t BOTTLE_MIXTURES[BOTTLE_FAMILY_SIZE][BOTTLE_FAMILY_SIZE] = {
    {0, R, K, K, 0, K, 0, K},
    {R, 0, K, K, 0, K, 0, K},
    {K, K, 0, B, K, 0, 0, K},
    {K, K, B, 0, K, 0, 0, K},
    {0, 0, K, K, 0, P, 0, K},
    {K, K, 0, 0, P, 0, 0, K},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {K, K, K, K, K, K, 0, K},
};

// Only someone who has read the wizard's scroll knows what to mix.
const CombineRecipe MIXTURE_RECIPES[] = {
    {0, 0, OBJECT_SCROLL, 4, M(91, 6), {{M(93, 5), 0}}, 1, {ITEM_RED_MIXTURE}},
    {0, 0, OBJECT_SCROLL, 4, M(91, 6), {{M(94, 5), 0}}, 1, {ITEM_BLUE_MIXTURE}},
    {0, 0, -1, 0, NO_LINE, {{M(95, 5), 0}}, 1, {ITEM_PURPLE_MIXTURE}},
    {0, 0, OBJECT_SCROLL, 4, M(91, 6), {{M(92, 5), 0}}, 1, {ITEM_BLACK_MIXTURE}},
};
const int MIXTURE_RECIPE_COUNT = sizeof MIXTURE_RECIPES / sizeof MIXTURE_RECIPES[0];

namespace {

// Makes the order in which the player picks the two items irrelevant.
bool IsPair(uint32_t first, uint32_t second, uint32_t a, uint32_t b) {
    return (first == a && second == b) || (first == b && second == a);
}

bool IsBottle(uint32_t item) { return item >= FIRST_BOTTLE && item <= LAST_BOTTLE; }

void ShowLine(DcHandle dc, const ItemLine& line) {
    if (line.spoken)
        ShowSpeakerText(dc, localizedTexts.textTableX[HERO_LABEL_SLOT], ItemLineText(line), line.time);
    else
        ShowTextBox(dc, ItemLineText(line), line.time);
}

// For answers of a single text: the interaction is ended along with it, so no further step is
// expected.
void ShowLineAndEnd(DcHandle dc, const ItemLine& line) {
    ShowLine(dc, line);
    EndInteraction();
}

// Without the reset to 0 the next item use would start in the middle of its texts or show nothing.
void FinishItemSequence() {
    interactionState.interactionMode = INTERACTION_VERB;
    interactionState.interactionStep = 0;
}

// The location picture composed again after an object state changed.
void RecomposeLocation(DcHandle dc) {
    // The picture must be composed from the new object states before it is drawn.
    ComposeScreenPicture(gameStatus.currentScreen);
    DrawLocationView(dc);
}

void EndSelfUseSequence(const SelfUseSequence& sequence, DcHandle dc) {
    // Written before the cases below, since the recomposed picture has to show the new state.
    if (sequence.objectState >= 0) gameStatus.objectStates[sequence.objectState] = sequence.objectValue;
    switch (sequence.end) {
        case SEQUENCE_PUT_ON_ARMOR:
            RemoveHeldItemQuiet();
            FinishItemSequence();
            ChangeToScreen(dc, SCREEN_ARMOR);
            // The game timer turns this flag into the action that runs the script of the screen
            // just entered.
            timerState.autoRunRequest = 1;
            break;
        case SEQUENCE_READ_SCROLL:
            RecomposeLocation(dc);
            RemoveCombinedItems();   // no second slot in a use: only the scroll goes
            FinishItemSequence();
            break;
        case SEQUENCE_LEARN_MAP:
            RecomposeLocation(dc);
            RemoveHeldItem();
            FinishItemSequence();
            break;
        case SEQUENCE_DRINK_PESTICIDE:
            // Nothing is removed here and the step returns to 0, so drinking again costs health
            // again.
            DamagePlayer(dc, 1);
            ShowLineAndEnd(dc, sequence.endLine);
            FinishItemSequence();
            break;
    }
}

void RunSelfUseSequence(const SelfUseSequence& sequence, DcHandle dc) {
    const int step = interactionState.interactionStep;
    // One text per call. For the scroll, steps 0 to 3 show X24 to X27 with a point each, and the
    // fifth call, at step 4, closes the sequence. Any other step does nothing.
    if (step >= 0 && step < sequence.stepCount) {
        ShowLine(dc, sequence.steps[step]);
        if (sequence.pointsPerStep > 0) AddScore(sequence.pointsPerStep);
        interactionState.interactionStep = static_cast<int16_t>(step + 1);
    } else if (step == sequence.stepCount) {
        EndSelfUseSequence(sequence, dc);
    }
}

void ShowOneLineReply(DcHandle dc, const ItemLine& line, int sound) {
    // A reply has only one text, so it answers at step 0 and stays silent, without sound, on later
    // calls.
    if (interactionState.interactionStep != 0) return;
    if (sound != 0) PlaySoundEffect(sound);
    ShowLineAndEnd(dc, line);
}

void RunRecipe(const CombineRecipe& recipe, DcHandle dc) {
    const int step = interactionState.interactionStep;
    // The condition is tested at the first step only, so a recipe once begun is not refused
    // halfway. Rope and cow bucket with the flowers state at 1, below 2, show M73 and change
    // nothing else.
    if (step == 0 && recipe.conditionState >= 0 &&
        gameStatus.objectStates[recipe.conditionState] < recipe.conditionMin) {
        ShowLineAndEnd(dc, recipe.conditionLine);
        return;
    }
    if (step >= 0 && step < recipe.stepCount) {
        ShowLine(dc, recipe.steps[step].line);
        if (recipe.steps[step].points > 0) AddScore(recipe.steps[step].points);
        interactionState.interactionStep = static_cast<int16_t>(step + 1);
        return;
    }
    // The products come on the call after the last text: wand and lollipop show M79, then M80, and
    // the third call gives the jungle knife.
    if (step != recipe.stepCount) return;
    RecomposeLocation(dc);
    RemoveCombinedItems();   // both ingredients go before at most two products come
    FinishItemSequence();
    for (uint32_t product : recipe.products)
        if (product != ITEM_NONE) AddInventoryItem(product);
    DrawInventoryPage();
    // The game timer answers this flag by repainting the inventory strip, which brings the redrawn
    // page to the display.
    timerState.inventoryRedrawRequest = 1;
}

}  // namespace

const char16_t* ItemLineText(const ItemLine& line) {
    // Null stands for a slot outside the tables. Any table letter other than X is read as M.
    if (line.slot < 0 || line.slot >= TEXT_TABLE_SLOTS) return nullptr;
    return line.table == 'X' ? localizedTexts.textTableX[line.slot] : localizedTexts.textTableM[line.slot];
}

const CombineRefusal* FindCombineRefusal(uint32_t a, uint32_t b) {
    for (const CombineRefusal& refusal : COMBINE_REFUSALS)
        if (IsPair(refusal.first, refusal.second, a, b)) return &refusal;
    return nullptr;
}

const CombineRecipe* FindCombineRecipe(uint32_t a, uint32_t b) {
    for (const CombineRecipe& recipe : COMBINE_RECIPES)
        if (IsPair(recipe.first, recipe.second, a, b)) return &recipe;
    // Both items must be in the bottle family before they can serve as table indexes.
    if (!IsBottle(a) || !IsBottle(b)) return nullptr;
    // The table is symmetric, so the order does not matter. Items 91 and 92 give row 2, column 3,
    // the blue mixture; 89 and 93 give row 0, column 4, which is 0 and means no recipe.
    const uint32_t mixture = BOTTLE_MIXTURES[a - FIRST_BOTTLE][b - FIRST_BOTTLE];
    // Mixture rows carry no ingredient pair and are found by their first product, so every mixture
    // in the table needs a row there.
    for (const CombineRecipe& recipe : MIXTURE_RECIPES)
        if (mixture != 0 && recipe.products[0] == mixture) return &recipe;
    return nullptr;
}

void UseItemOnSelf(uint32_t item, WindowHandle, DcHandle dc) {
    // A tap beside the hero skips both tables, so even an item with its own answer gets the
    // default line.
    if (HitTestHotspot(HOTSPOT_HERO) == 1) {
        for (const SelfUseSequence& sequence : SELF_USE_SEQUENCES) {
            if (sequence.item != item) continue;
            RunSelfUseSequence(sequence, dc);
            return;
        }
        for (const SelfUseReply& reply : SELF_USE_REPLIES) {
            if (reply.item != item) continue;
            ShowOneLineReply(dc, reply.line, reply.sound);
            return;
        }
    }
    ShowOneLineReply(dc, SELF_USE_DEFAULT, 0);
}

void CombineItems(uint32_t item, WindowHandle, DcHandle dc) {
    const uint32_t second = interactionState.secondItem;
    // Checked first, so that an empty hand or a missing second item never reaches the pair tables.
    if (item == ITEM_NONE || second == ITEM_NONE) {
        ShowLineAndEnd(dc, M(NEED_TWO_OBJECTS_SLOT, 3));
        return;
    }
    if (const CombineRefusal* refusal = FindCombineRefusal(item, second)) {
        // The two marked pairs answer at step 0 only and are silent later; the other refusals show
        // their line at any step.
        if (refusal->notDuringSequence && interactionState.interactionStep != 0) return;
        ShowLineAndEnd(dc, refusal->line);
        return;
    }
    if (const CombineRecipe* recipe = FindCombineRecipe(item, second)) {
        RunRecipe(*recipe, dc);
        return;
    }
    // Reached by pairs in neither table, and by two bottles whose mixture is 0.
    ShowRandomRemark(dc, REMARK_CANNOT_COMBINE);
}
