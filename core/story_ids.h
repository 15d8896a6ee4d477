// The chapters of the story and the entries of `objectStates` that belong to
// no location's numbered objects: the ids the engine, the scripts and the
// shell share.
#pragma once

#include <cstdint>

enum Chapter : int16_t {
    CHAPTER_NONE = 0,             // no game yet: Continue starts a new one
    CHAPTER_INTRO = 1,            // the intro has reset the progress
    CHAPTER_PRISON = 2,           // in the prison cell
    CHAPTER_ESCAPED = 3,          // out of the tunnel: castle exits lead to the castle map
    CHAPTER_GATE_OPEN = 4,        // the gate ropes cut: exits lead to the kingdom map
    CHAPTER_BLUE_CRYSTAL = 5,
    CHAPTER_RED_CRYSTAL = 6,
    CHAPTER_YELLOW_CRYSTAL = 7,
    CHAPTER_GREEN_CRYSTAL = 8,
    CHAPTER_BLACK_CRYSTAL = 9,    // the palace gate accepts the shield
};

// Entries of objectStates that belong to no location's numbered objects.
constexpr int ENTRY_ARMOR_WORN = 53;         // 1: the hero wears the armour
constexpr int ENTRY_ELEPHANT_GONE = 163;     // woods entrance
constexpr int ENTRY_IMMOBILITY_SPELL = 191;  // kingdom map: the spell is cast
