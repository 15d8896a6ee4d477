// The two records in the registry: read once at start-up, written only when
// the player quits through one of the save-and-quit commands.
#pragma once

extern const char16_t REGISTRY_KEY_PATH[];
extern const char16_t VALUE_HIGH_SCORES[];   // "Prefs"
extern const char16_t VALUE_GAME_STATUS[];   // "GameStatus"

// Reads both records; the key is opened only for reading.
void LoadSavedState();
// Writes both records together. When that fails, the player is told what
// failed and where, and false is returned; the records stay as they are.
bool SaveState();
// Saves both records, applies the volumes, closes the speaker and posts the
// quit message with code 0. When the save fails the game goes on (the player
// has been told) and false is returned.
bool SaveAndQuit();
// The window is being closed by the system: saves both records as the menu's
// exit does, with the resume mark when a game is open (as the abort does).
// False when the save failed (the player has been told; the mark is as before).
bool SaveForClose();
