// The town entrance and the town centre.
// Each script is still to come and does nothing yet.
#include "scripts/screen_scripts.h"

void TownEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void TownCentreScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}
