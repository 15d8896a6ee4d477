// The prison cell, the escape tunnel with the yard, and the castle map.
// Each script is still to come and does nothing yet.
#include "scripts/screen_scripts.h"

void PrisonCellScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void EscapeTunnelScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void PrisonAreaMapScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}
