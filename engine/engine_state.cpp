#include "engine/engine_state.h"

RedrawRequests redrawRequests;
GameScreenState gameScreenState;
ChoiceState choiceState;
InteractionState interactionState;
ActionQueue actionQueue;
// timerState starts before the sound objects are built, so it is defined with
// them in shell/startup_objects.cpp.

// The engine's routines that the shell calls; they stay empty until the engine
// fills them in.
void PaintGameScreen(WindowHandle window, DcHandle dc) {}
void OnGameTimer(WindowHandle window) {}
void ResetPlayState() {}
