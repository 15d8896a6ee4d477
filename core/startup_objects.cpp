// The objects that exist before WinMain runs, in the one order the start-up
// needs: the game timer's countdowns first (from their reload values 400 and
// 40), then the 37 sounds, the 40 tracks and the speaker, which the runtime
// destroys after WinMain in the reverse order: speaker, tracks from the last,
// sounds from the last. Keep them together in this file.
#include "engine/engine_state.h"
#include "shell/audio.h"

TimerState timerState;
AudioObjects audio;
