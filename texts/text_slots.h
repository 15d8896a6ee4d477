// The first slot of each group of common lines in textTableM. The remark
// groups hold several variants each, picked at random by the remark code.
#pragma once

// Scoped, since the remark kinds of the location rules use the same names
// for different numbers.
enum class CommonTextSlot : int {
    REMARK_NOTHING_THERE = 0,      // M0..M17
    REMARK_USELESS_ACTION = 18,    // M18..M33
    REMARK_WRONG_ITEM_USE = 34,    // M34..M42
    REMARK_CANNOT_COMBINE = 43,    // M43..M51
    TEXT_NOTHING_TO_USE = 52,
    TEXT_NEED_TWO_OBJECTS = 53,
    TEXT_ASK_BACK_TO_MENU = 54,    // prompt, then answers 1 and 2
    TEXT_ASK_ABORT_GAME = 57,      // prompt, then answers 1 and 2
    TEXT_EXIT_HOTSPOT = 60,
    TEXT_USE_ON_HERO = 61,
};

constexpr int SlotOf(CommonTextSlot slot) { return static_cast<int>(slot); }
