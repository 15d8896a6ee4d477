// The two records the game keeps between runs, laid out byte for byte as they
// are saved: the game record (1140 bytes) and the high-score table (144 bytes).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int INVENTORY_ENTRIES = 17;       // entry 0 is the empty hand
constexpr int OBJECT_STATE_COUNT = 499;
constexpr int HIGH_SCORE_ENTRIES = 5;
constexpr int HIGH_SCORE_NAME_UNITS = 12;   // at most 10 characters and a terminator
constexpr int HIGH_SCORE_NAME_MAX = 10;
constexpr int FULL_HEALTH = 3;
constexpr int KEY_POINTER_START = 120;    // keyPointerX and keyPointerY of a new run

#pragma pack(push, 1)
struct GameStatus {
    int16_t setupDone;
    int16_t gamesPlayed;
    uint8_t reservedArea[22];
    int16_t soundVolume;
    int16_t musicVolume;
    uint8_t spareOption;
    uint8_t useKeys;
    uint8_t audioOn;
    uint8_t reserved21;
    int16_t language;
    int32_t score;
    int16_t health;
    uint8_t reserved2a[2];
    int32_t currentScreen;
    int32_t playerX;
    int32_t playerY;
    uint32_t inventory[INVENTORY_ENTRIES];
    int16_t chapter;
    int16_t screenStep;
    int16_t objectStates[OBJECT_STATE_COUNT];
    uint8_t resumeOnStart;
    uint8_t reserved467;
    int32_t keyPointerX;
    int32_t keyPointerY;
    int32_t keyPointerStep;
};

struct HighScoreEntry {
    char16_t name[HIGH_SCORE_NAME_UNITS];
    int32_t score;
};

struct HighScoreTable {
    HighScoreEntry entries[HIGH_SCORE_ENTRIES];
    int32_t lastInsertedRank;
};
#pragma pack(pop)

static_assert(sizeof(GameStatus) == 1140);
static_assert(offsetof(GameStatus, setupDone) == 0x000);
static_assert(offsetof(GameStatus, gamesPlayed) == 0x002);
static_assert(offsetof(GameStatus, reservedArea) == 0x004);
static_assert(offsetof(GameStatus, soundVolume) == 0x01a);
static_assert(offsetof(GameStatus, musicVolume) == 0x01c);
static_assert(offsetof(GameStatus, spareOption) == 0x01e);
static_assert(offsetof(GameStatus, useKeys) == 0x01f);
static_assert(offsetof(GameStatus, audioOn) == 0x020);
static_assert(offsetof(GameStatus, reserved21) == 0x021);
static_assert(offsetof(GameStatus, language) == 0x022);
static_assert(offsetof(GameStatus, score) == 0x024);
static_assert(offsetof(GameStatus, health) == 0x028);
static_assert(offsetof(GameStatus, reserved2a) == 0x02a);
static_assert(offsetof(GameStatus, currentScreen) == 0x02c);
static_assert(offsetof(GameStatus, playerX) == 0x030);
static_assert(offsetof(GameStatus, playerY) == 0x034);
static_assert(offsetof(GameStatus, inventory) == 0x038);
static_assert(offsetof(GameStatus, chapter) == 0x07c);
static_assert(offsetof(GameStatus, screenStep) == 0x07e);
static_assert(offsetof(GameStatus, objectStates) == 0x080);
static_assert(offsetof(GameStatus, resumeOnStart) == 0x466);
static_assert(offsetof(GameStatus, reserved467) == 0x467);
static_assert(offsetof(GameStatus, keyPointerX) == 0x468);
static_assert(offsetof(GameStatus, keyPointerY) == 0x46c);
static_assert(offsetof(GameStatus, keyPointerStep) == 0x470);

static_assert(sizeof(HighScoreEntry) == 28);
static_assert(offsetof(HighScoreEntry, score) == 24);
static_assert(sizeof(HighScoreTable) == 144);
static_assert(offsetof(HighScoreTable, lastInsertedRank) == 140);

// The records live for the whole run; both start all zero.
extern GameStatus gameStatus;
extern HighScoreTable highScoreTable;

// ---------------------------------------------------------------- high scores

struct DefaultHighScore {
    const char16_t* name;
    int32_t score;
};
extern const DefaultHighScore DEFAULT_HIGH_SCORES[HIGH_SCORE_ENTRIES];

// Enters a score below every equal or better one; the table is left as it is
// when the score ranks below the fifth entry or, with checkDuplicate, when the
// entry just above holds this very name and score. Names are cut to 10.
void InsertHighScore(const char16_t* name, int32_t score, uint32_t checkDuplicate);
// The five default entries, "Suzar" 62 first.
void ResetHighScores();
