// The wizard's house, the palace garden and the tool shed.
// Each script is still to come and does nothing yet.
#include "scripts/screen_scripts.h"

void WizardHouseScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void PalaceGardenScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}

void ToolShedScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {}
