#include "engine/engine_state.h"

RedrawRequests redrawRequests;
GameScreenState gameScreenState;
ChoiceState choiceState;
InteractionState interactionState;
ActionQueue actionQueue;
// timerState starts before the sound objects are built, so it is defined with
// them in shell/startup_objects.cpp.

// PaintGameScreen: engine/game_page.cpp; OnGameTimer: engine/game_timer.cpp.
// The engine's other routines that the shell calls stay empty until the
// engine fills them in.
void ResetPlayState() {}
