// The witch's house, the pond dock and the woods.
// Each script is still to come and does nothing yet.
#include "scripts/screen_scripts.h"

void WitchHouseScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void PondDockScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void WoodsEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void WoodsMiddleScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}
