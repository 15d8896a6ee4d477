// The quarry, the village inn and the outside of the mansion.
// Each script is still to come and does nothing yet.
#include "scripts/screen_scripts.h"

void QuarryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void VillageInnScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void MansionOutsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}
