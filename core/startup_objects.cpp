// The objects that exist before WinMain runs: the 37 sounds, the 40 tracks and
// the speaker, which the runtime destroys after WinMain in the reverse order:
// speaker, tracks from the last, sounds from the last. (The game timer's
// countdowns, engine/engine_state.cpp, are constant-initialized and need no
// order.) Keep the sound objects together in this file.
#include "core/audio.h"

AudioObjects audio;
