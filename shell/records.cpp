/*
 * Defines the program's shared game status and high score table.
 */
#include "records.h"

GameStatus gameStatus;
HighScoreTable highScoreTable;
