#include "engine/engine_state.h"

#include "engine/upper_layers.h"

RedrawRequests redrawRequests;
GameScreenState gameScreenState;
ChoiceState choiceState;
InteractionState interactionState;
ActionQueue actionQueue;
// Its countdowns start from their reload values by constant initialization,
// before any object is built.
TimerState timerState;
UpperLayerCalls upperLayerCalls;

// PaintGameScreen: engine/game_page.cpp; OnGameTimer: engine/game_timer.cpp;
// ResetPlayState: engine/new_game.cpp.
