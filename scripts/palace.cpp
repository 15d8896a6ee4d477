// Outside and inside the palace.
// Each script is still to come and does nothing yet.
#include "scripts/screen_scripts.h"

void PalaceOutsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void PalaceInsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}
