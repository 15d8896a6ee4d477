// The common part of the location row tests: the short names of the verbs
// and modes a row is written with, and the calls that a change of screen and
// a given item leave in the recorders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_state.h"

inline constexpr int HERO = 0;
inline constexpr uint32_t LOOK = VERB_LOOK, USE = VERB_USE;
inline constexpr uint32_t VERB = INTERACTION_VERB, ITEM = INTERACTION_USE_ITEM, COMBINE = INTERACTION_COMBINE;
inline constexpr int UNCHANGED = -1;

// GoToScreen: the screen entered, its texts loaded, composed and shown.
inline std::vector<std::string> GoTo(int screen) {
    const std::string n = std::to_string(screen);
    return {"enter " + n, "texts " + n, "compose " + n, "view"};
}

// An object into the inventory: the picture without it, then the item and the
// strip.
inline std::vector<std::string> Give(int screen, uint32_t item) {
    return {"compose " + std::to_string(screen), "view", "give " + std::to_string(item), "strip"};
}
