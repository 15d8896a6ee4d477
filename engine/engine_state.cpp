#include "engine/engine_state.h"

RedrawRequests redrawRequests;
GameScreenState gameScreenState;
ChoiceState choiceState;
InteractionState interactionState;
ActionQueue actionQueue;
// timerState starts before the sound objects are built, so it is defined with
// them in shell/startup_objects.cpp.

// PaintGameScreen: engine/game_page.cpp; OnGameTimer: engine/game_timer.cpp;
// ResetPlayState: engine/new_game.cpp.
