// The screen scripts: one function per screen that performs one step of the
// screen's behaviour each time it runs, and the dispatcher that picks it.
// Every script takes the screen, its argument (the held item in modes 1 and
// 2, the system question on screen 500), the main window and the paint's
// device context.
#pragma once

#include <cstdint>

#include "platform/platform.h"

using ScreenScript = void (*)(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// One step of the script of `screen` (scripts/dispatcher.cpp). Screen 500 is
// the system questions: argument 1 back to the menu, 2 abort the game.
// Screens without a script run nothing.
void RunScreenScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
// The script the dispatcher runs for a screen; nullptr for none (also for 500,
// which the dispatcher answers itself).
ScreenScript ScriptOfScreen(uint32_t screen);

// The argument of screen 500 (SCREEN_SYSTEM_QUESTION).
constexpr uint32_t SYSTEM_ASK_BACK_TO_MENU = 1;
constexpr uint32_t SYSTEM_ASK_ABORT_GAME = 2;

// Story screens (scripts/story_screens.cpp).
void NewGameIntroScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void CaughtByGuardScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void PalaceCutSceneScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void ArmorCutSceneScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void CrystalShieldScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void PaintingCutSceneScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void BrunetteCutSceneScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void SquirrelCutSceneScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void DuelScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void RevelationScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Game over and the two endings (scripts/endings.cpp).
void RunGameOverSequence(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void RunEndingSequenceOne(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void RunEndingSequenceTwo(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Prison cell, tunnel and castle map (scripts/prison_cell.cpp).
void PrisonCellScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void EscapeTunnelScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void PrisonAreaMapScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Torture hall, guards' rooms and castle exit (scripts/castle_rooms.cpp).
void TortureHallScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void GuardRoomScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void UpperRoomScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void CastleExitScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Kingdom map, gate bridge and worksite (scripts/kingdom_map.cpp).
void KingdomMapScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void GateBridgeScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void WorksiteScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Quarry, village inn and outside the mansion (scripts/village.cpp).
void QuarryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void VillageInnScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void MansionOutsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Inside the mansion, library and temple (scripts/mansion_temple.cpp).
void MansionInsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void LibraryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void TempleInsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void TempleFrontScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Cemetery and inner cemetery (scripts/cemetery.cpp).
void CemeteryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void InnerCemeteryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Town entrance and town centre (scripts/town.cpp).
void TownEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void TownCentreScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Town end, mine entrance and mine cave (scripts/town_end_mine.cpp).
void TownEndScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void MineEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void MineCaveScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Witch's house, pond dock and the woods (scripts/witch_pond_woods.cpp).
void WitchHouseScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void PondDockScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void WoodsEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void WoodsMiddleScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Wizard's house, palace garden and tool shed (scripts/wizard_garden.cpp).
void WizardHouseScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void PalaceGardenScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void ToolShedScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// Outside and inside the palace (scripts/palace.cpp).
void PalaceOutsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
void PalaceInsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
