/*
 * Defines the two saved records and the insertion that keeps the score table sorted from best to
 * worst. A new score pushes lower entries down and the last one falls out. The reset uses the same
 * insertion, so it has to empty the table first.
 */
#include "core/records.h"

#include <cstring>


GameStatus gameStatus;
HighScoreTable highScoreTable;

const DefaultHighScore DEFAULT_HIGH_SCORES[HIGH_SCORE_ENTRIES] = {
    {u"Suzar", 62}, {u"Merrow", 54}, {u"Tallis", 48}, {u"Brannoc", 36}, {u"Ilsa", 23},
};

namespace {

// The saved names need not end inside their field: compare within it.
bool SameName(const char16_t* saved, const char16_t* name) {
    // Stops at the terminator of `name` at the latest, so the 11-unit `cut` is not read past its
    // end.
    for (int i = 0; i < HIGH_SCORE_NAME_UNITS; ++i) {
        if (saved[i] != name[i]) return false;
        if (saved[i] == 0) return true;
    }
    return false;
}

}  // namespace

void InsertHighScore(const char16_t* name, int32_t score, uint32_t checkDuplicate) {
    char16_t cut[HIGH_SCORE_NAME_MAX + 1];
    int length = 0;
    while (length < HIGH_SCORE_NAME_MAX && name[length] != 0) {
        cut[length] = name[length];
        ++length;
    }
    cut[length] = 0;

    HighScoreEntry* entries = highScoreTable.entries;
    // Against 62, 54, 48, 36, 23 a score of 48 passes 23 and 36 and stops at rank 3, below its
    // equal.
    int rank = HIGH_SCORE_ENTRIES;
    while (rank > 0 && score > entries[rank - 1].score) --rank;
    if (rank == HIGH_SCORE_ENTRIES) return;
    if (checkDuplicate != 0 && rank > 0 && entries[rank - 1].score == score && SameName(entries[rank - 1].name, cut))
        return;
    for (int i = HIGH_SCORE_ENTRIES - 1; i > rank; --i) entries[i] = entries[i - 1];
    // Only the name and its terminator are written; later units keep what an
    // earlier name left there.
    std::memcpy(entries[rank].name, cut, sizeof(char16_t) * (length + 1));
    entries[rank].score = score;
    highScoreTable.lastInsertedRank = rank;
}

void ResetHighScores() {
    for (HighScoreEntry& entry : highScoreTable.entries) {
        entry.name[0] = 0;
        entry.score = 0;
    }
    // The defaults fall in score, so each lands right under the one before and lastInsertedRank
    // ends at 4.
    for (const DefaultHighScore& entry : DEFAULT_HIGH_SCORES) InsertHighScore(entry.name, entry.score, 1);
}
