// The torture hall, the guards' room, the upper room and the castle exit.
// Each script is still to come and does nothing yet.
#include "scripts/screen_scripts.h"

void TortureHallScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void GuardRoomScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void UpperRoomScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void CastleExitScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}
