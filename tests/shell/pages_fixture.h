// The saved records the page tests start from: a set-up game whose start
// opens the main menu in key mode, seven games played, and a table whose best
// entry holds the score given.
#pragma once

#include "shell_fixture.h"

inline GameStatus MenuStartStatus() {
    GameStatus status = ResumingStatus(42, 5);
    status.resumeOnStart = 0;
    status.useKeys = 1;
    status.gamesPlayed = 7;
    return status;
}

inline HighScoreTable TableWithBest(int32_t bestScore) {
    HighScoreTable prefs = {};
    prefs.entries[0] = {u"Ada", bestScore};
    return prefs;
}
