// Empty stand-ins for routines that other parts of the game fill in. They are
// weak, so the real definition wins as soon as it is linked; delete each one
// here when its real definition is added.
#include "engine/later_stubs.h"

#define STAND_IN __attribute__((weak))

STAND_IN void RunScreenScript(uint32_t, uint32_t, WindowHandle, DcHandle) {}
STAND_IN void FinishActionIconChoice(WindowHandle, int) {}
STAND_IN void StartSceneAction(WindowHandle, uint32_t) {}
STAND_IN void StartSceneActionWithArgs(WindowHandle, uint32_t, uint32_t) {}
STAND_IN void DismissTextBox(WindowHandle) {}
