// The first slot of each group of common lines in textTableM. The remark
// groups hold several variants each, picked at random by the remark code.
#pragma once

// The remark groups' first lines; the remark kinds that pick a group are
// RemarkKind (engine/location_rules.h).
enum class CommonTextSlot : int {
    NOTHING_THERE_LINES = 0,       // M0..M17
    USELESS_ACTION_LINES = 18,     // M18..M33
    WRONG_ITEM_USE_LINES = 34,     // M34..M42
    CANNOT_COMBINE_LINES = 43,     // M43..M51
    TEXT_NOTHING_TO_USE = 52,
    TEXT_NEED_TWO_OBJECTS = 53,
    TEXT_ASK_BACK_TO_MENU = 54,    // prompt, then answers 1 and 2
    TEXT_ASK_ABORT_GAME = 57,      // prompt, then answers 1 and 2
    TEXT_EXIT_HOTSPOT = 60,
    TEXT_USE_ON_HERO = 61,
};

constexpr int SlotOf(CommonTextSlot slot) { return static_cast<int>(slot); }
