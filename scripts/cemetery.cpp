// The cemetery and the inner cemetery.
// Each script is still to come and does nothing yet.
#include "scripts/screen_scripts.h"

void CemeteryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void InnerCemeteryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}
