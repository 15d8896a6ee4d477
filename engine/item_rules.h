// The two rules that hold on every location: an inventory item (or the empty
// hand) used on the hero, and two inventory items combined. Location scripts
// hand these interactions over instead of answering them themselves.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// A line of the common tables: 'M' or 'X', its slot and its display time;
// spoken lines carry the hero's label (X6).
struct ItemLine {
    char table;
    int16_t slot;
    int16_t time;
    bool spoken;
};

// objectStates entries the item rules read or write.
constexpr int OBJECT_FLOWERS_WATERED = 118;   // 2 or more: watered
constexpr int OBJECT_SCREW_GREASED = 135;     // 2 or more: greased
constexpr int OBJECT_SCROLL = 193;            // 4: read
constexpr int OBJECT_MAZE_KNOWN = 217;        // 1: the way is known

// The held item (0: the empty hand) used on the hero; a sequence runs one
// text per call with interactionStep.
void UseItemOnSelf(uint32_t item, WindowHandle window, DcHandle dc);
// The held item combined with secondItem; a recipe runs one text per call.
void CombineItems(uint32_t item, WindowHandle window, DcHandle dc);

// ---------------------------------------------------------------- tables

// An item with a one-line reply when used on the hero (sound 0: none).
struct SelfUseReply {
    uint32_t item;
    ItemLine line;
    int sound;
};
extern const SelfUseReply SELF_USE_REPLIES[];
extern const int SELF_USE_REPLY_COUNT;
extern const ItemLine SELF_USE_DEFAULT;   // any other item, or the tap misses the hero

// How an item sequence on the hero ends after its text steps.
enum SelfSequenceEnd : int {
    SEQUENCE_PUT_ON_ARMOR,     // quietly removed, screen 6 entered and run
    SEQUENCE_READ_SCROLL,      // state set, picture recomposed, the item removed
    SEQUENCE_LEARN_MAP,        // the same, with the items-removed request
    SEQUENCE_DRINK_PESTICIDE,  // one damage, a last line; the pot stays
};
struct SelfUseSequence {
    uint32_t item;
    ItemLine steps[4];
    int stepCount;
    int pointsPerStep;
    SelfSequenceEnd end;
    int objectState;        // entry set at the end, -1 none
    int16_t objectValue;
    ItemLine endLine;       // shown by the last step (pesticide only)
};
extern const SelfUseSequence SELF_USE_SEQUENCES[];
extern const int SELF_USE_SEQUENCE_COUNT;

// A pair that gets a fixed refusal, in either order.
struct CombineRefusal {
    uint32_t first, second;
    ItemLine line;
    bool notDuringSequence;
};
extern const CombineRefusal COMBINE_REFUSALS[];
extern const int COMBINE_REFUSAL_COUNT;

// A pair that makes new items over one or two text steps.
struct RecipeStep {
    ItemLine line;
    int points;
};
struct CombineRecipe {
    uint32_t first, second;
    int conditionState;     // objectStates entry that must be at least conditionMin; -1 none
    int16_t conditionMin;
    ItemLine conditionLine;
    RecipeStep steps[2];
    int stepCount;
    uint32_t products[2];   // 0: none
};
extern const CombineRecipe COMBINE_RECIPES[];
extern const int COMBINE_RECIPE_COUNT;

// The bottle family 89..96: the mixture two of them make (0: none).
constexpr uint32_t FIRST_BOTTLE = 89;
constexpr uint32_t LAST_BOTTLE = 96;
constexpr int BOTTLE_FAMILY_SIZE = 8;
extern const uint8_t BOTTLE_MIXTURES[BOTTLE_FAMILY_SIZE][BOTTLE_FAMILY_SIZE];
// How each mixture is made: its condition and its one line, no points.
extern const CombineRecipe MIXTURE_RECIPES[];
extern const int MIXTURE_RECIPE_COUNT;

// The recipe of a pair, in either order, bottle mixtures included; null for none.
const CombineRecipe* FindCombineRecipe(uint32_t a, uint32_t b);
const CombineRefusal* FindCombineRefusal(uint32_t a, uint32_t b);
// The text of a common-table line (null before the texts are loaded).
const char16_t* ItemLineText(const ItemLine& line);
