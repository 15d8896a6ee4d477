// The town end, the mine entrance and the mine cave.
// Each script is still to come and does nothing yet.
#include "scripts/screen_scripts.h"

void TownEndScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void MineEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void MineCaveScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}
