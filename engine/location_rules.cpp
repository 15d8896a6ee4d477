#include "engine/location_rules.h"

#include "core/records.h"
#include "core/sounds.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/panel.h"
#include "engine/screen_pictures.h"
#include "engine/screen_texts.h"
#include "engine/text_box.h"
#include "texts/text_slots.h"

namespace {

// Takes the damage; true when the hero has no health left (health is then 0
// and the death sound played, otherwise the hurt sound).
bool TakeDamage(int amount) {
    const int h = gameStatus.health - amount;
    if (h > 0) {
        gameStatus.health = static_cast<int16_t>(h);
        PlaySoundEffect(SOUND_HURT);
        return false;
    }
    gameStatus.health = 0;
    PlaySoundEffect(SOUND_DEATH);
    return true;
}

bool IsInventorySlot(uint32_t slot) { return slot >= FIRST_INVENTORY_SLOT && slot <= LAST_INVENTORY_SLOT; }

// Empties a slot; a slot number outside 1..16 (a held item that is no
// inventory slot) empties nothing.
void ClearSlot(uint32_t slot) {
    if (IsInventorySlot(slot)) gameStatus.inventory[slot] = 0;
}

// Empties slots [first, last] holding an item the test accepts, then packs.
template <typename Test>
void RemoveItemsWhere(int first, int last, Test test) {
    for (int slot = first; slot <= last; ++slot)
        if (test(gameStatus.inventory[slot])) gameStatus.inventory[slot] = 0;
    PackInventory();
}

// The stock lines of each remark kind: first slot of textTableM, count, and
// the lines shown one step longer.
struct RemarkGroup {
    int kind;
    int firstSlot;
    int lineCount;
    int longLines[4];   // slots shown for 4 steps; 0 ends the list (M0 is never long)
};
constexpr RemarkGroup REMARK_GROUPS[] = {
    {REMARK_USELESS_ACTION, SlotOf(CommonTextSlot::USELESS_ACTION_LINES), 16, {29}},
    {REMARK_NOTHING_THERE, SlotOf(CommonTextSlot::NOTHING_THERE_LINES), 18, {1, 4, 5, 10}},
    {REMARK_WRONG_ITEM_USE, SlotOf(CommonTextSlot::WRONG_ITEM_USE_LINES), 9, {}},
    {REMARK_CANNOT_COMBINE, SlotOf(CommonTextSlot::CANNOT_COMBINE_LINES), 9, {}},
};
constexpr int REMARK_TIME = 3;
constexpr int REMARK_LONG_TIME = 4;

}  // namespace

void ChangeToScreen(DcHandle dc, int32_t screen) {
    EnterScreen(dc, screen);
    LoadScreenTexts(screen);
    ComposeScreenPicture(screen);
    DrawLocationView(dc);
}

void AddScore(int32_t points) {
    // A saved score at the limit stays there instead of wrapping round.
    gameStatus.score = ClampedToInt32(int64_t{gameStatus.score} + points);
    PlaySoundEffect(SOUND_SCORE);
    if (gameScreenState.locationViewShown == 1) timerState.scoreChanged = 1;
}

void EndInteraction() {
    if (gameScreenState.deathPending == 1) {
        gameScreenState.locationViewShown = 0;
        gameScreenState.deathPending = 0;
        return;
    }
    interactionState.interactionEnded = 1;
    interactionState.interactionStep = 0;
    interactionState.interactionMode = INTERACTION_VERB;
    interactionState.secondItem = 0;
}

void DamagePlayer(DcHandle dc, int amount) {
    if (TakeDamage(amount)) {
        ChangeToScreen(dc, SCREEN_DEATH);
        gameScreenState.locationViewShown = 1;   // the location stays under the death line
        gameScreenState.deathPending = 1;
    }
    timerState.healthChanged = 1;
}

void DamagePlayerInStory(DcHandle dc, int amount) {
    if (TakeDamage(amount)) {
        ChangeToScreen(dc, SCREEN_DEATH);
        timerState.autoRunRequest = 1;
    }
}

void AddInventoryItem(uint32_t item) {
    for (int slot = FIRST_INVENTORY_SLOT; slot <= LAST_INVENTORY_SLOT; ++slot) {
        if (gameStatus.inventory[slot] == 0) {
            gameStatus.inventory[slot] = item;
            return;
        }
    }
}

void PackInventory() {
    int to = FIRST_INVENTORY_SLOT;
    for (int from = FIRST_INVENTORY_SLOT; from <= LAST_INVENTORY_SLOT; ++from) {
        const uint32_t item = gameStatus.inventory[from];
        if (item == 0) continue;
        gameStatus.inventory[from] = 0;
        gameStatus.inventory[to++] = item;
    }
    gameStatus.inventory[0] = 0;
}

void RemoveHeldItemQuiet() {
    ClearSlot(interactionState.heldItemSlot);
    PackInventory();
}

void RemoveHeldItem() {
    RemoveHeldItemQuiet();
    timerState.itemsRemovedRequest = 1;
}

void RemoveCombinedItems() {
    ClearSlot(interactionState.heldItemSlot);
    ClearSlot(interactionState.secondItemSlot);
    PackInventory();
    timerState.itemsRemovedRequest = 1;
}

void RemoveCellTools() {
    RemoveItemsWhere(1, 8, [](uint32_t item) { return item == ITEM_SPOON || item == ITEM_CROWBAR || item == ITEM_SAW; });
    timerState.itemsRemovedRequest = 1;
}

void RemoveBottles() {
    RemoveItemsWhere(FIRST_INVENTORY_SLOT, LAST_INVENTORY_SLOT,
                     [](uint32_t item) { return item >= ITEM_ORANGE_BOTTLE && item <= ITEM_BLACK_MIXTURE; });
}

void ShowRandomRemark(DcHandle dc, int kind) {
    for (const RemarkGroup& group : REMARK_GROUPS) {
        if (group.kind != kind) continue;
        const int slot = group.firstSlot + ((Random15() * group.lineCount) >> 15);
        int time = REMARK_TIME;
        for (int longSlot : group.longLines)
            if (longSlot != 0 && longSlot == slot) time = REMARK_LONG_TIME;
        ShowTextBox(dc, localizedTexts.textTableM[slot], time);
        EndInteraction();
        return;
    }
}
