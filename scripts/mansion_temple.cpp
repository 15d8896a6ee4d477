// Inside the mansion, the library, inside the temple and the temple front.
// Each script is still to come and does nothing yet.
#include "scripts/screen_scripts.h"

void MansionInsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void LibraryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void TempleInsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void TempleFrontScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}
