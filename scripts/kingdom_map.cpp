// The kingdom map, the gate bridge and the worksite.
// Each script is still to come and does nothing yet.
#include "scripts/screen_scripts.h"

void KingdomMapScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void GateBridgeScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void WorksiteScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}
