// The rules every screen script shares: points, damage that can kill the
// hero, giving and taking inventory items, closing an interaction, and the
// stock remarks for whatever a location does not answer itself.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// The second argument of ShowRandomRemark. Kind 2 has no lines.
enum RemarkKind : int {
    REMARK_USELESS_ACTION = 0,   // M18..M33: nothing comes of it
    REMARK_NOTHING_THERE = 1,    // M0..M17: there is nothing there
    REMARK_WRONG_ITEM_USE = 3,   // M34..M42: the object cannot be used that way
    REMARK_CANNOT_COMBINE = 4,   // M43..M51: these objects cannot be combined
};

constexpr int FIRST_INVENTORY_SLOT = 1;
constexpr int LAST_INVENTORY_SLOT = 16;

// score += points, with the score sound; the panel number is redrawn when
// the location view shows.
void AddScore(int32_t points);
// Closes the current interaction; right after a fatal blow it hides the
// location view instead, so that the death screen's script runs next.
void EndInteraction();
// Damage on a location; at no health left the death screen is entered under
// the location still on the display.
void DamagePlayer(DcHandle dc, int amount);
// Damage on a story screen; a death runs the game-over script at once.
void DamagePlayerInStory(DcHandle dc, int amount);

// The four steps of a change of screen: EnterScreen, LoadScreenTexts,
// ComposeScreenPicture, DrawLocationView.
void ChangeToScreen(DcHandle dc, int32_t screen);

// Into the first empty slot; a seventeenth item is dropped.
void AddInventoryItem(uint32_t item);
// The slot heldItemSlot emptied and the rest packed, with the items-removed
// request; the quiet one raises no request.
void RemoveHeldItem();
void RemoveHeldItemQuiet();
// Both slots of a combination emptied and packed, with the request.
void RemoveCombinedItems();
// The spoon, crowbar and saw taken from slots 1..8 (the prison cell).
void RemoveCellTools();
// Every bottle and mixture (89..96) taken, without a request.
void RemoveBottles();
// Moves the items down over the empty slots, keeping their order.
void PackInventory();

// One stock line of the kind picked at random, then EndInteraction; a kind
// without lines does nothing at all.
void ShowRandomRemark(DcHandle dc, int kind);
