// The two records in the registry: read once at start-up, written only when
// the player quits through one of the save-and-quit commands.
#pragma once

extern const char16_t REGISTRY_KEY_PATH[];
extern const char16_t VALUE_HIGH_SCORES[];   // "Prefs"
extern const char16_t VALUE_GAME_STATUS[];   // "GameStatus"

void LoadSavedState();
void SaveState();
// Saves both records, applies the volumes, closes the speaker and posts the
// quit message with code 0.
void SaveAndQuit();
