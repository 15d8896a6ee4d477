// The dispatcher of the screen scripts and the two system questions of the
// game (screen 500): back to the main menu, and abort the game.
#include "core/records.h"
#include "engine/choices.h"
#include "engine/engine_state.h"
#include "engine/saved_state.h"
#include "engine/screen_ids.h"
#include "engine/screen_texts.h"
#include "engine/script_host.h"
#include "scripts/script_protocol.h"
#include "scripts/screen_scripts.h"
#include "texts/text_slots.h"

namespace {

struct ScriptOfScreenRow {
    uint32_t screen;
    ScreenScript script;
};

// Screen 2 is a picture only and 43..100 are no screens: they have no row.
constexpr ScriptOfScreenRow SCREEN_SCRIPTS[] = {
    {SCREEN_INTRO, NewGameIntroScript},
    {SCREEN_CAUGHT, CaughtByGuardScript},
    {SCREEN_DEATH, RunGameOverSequence},
    {SCREEN_PALACE_MEANWHILE, PalaceCutSceneScript},
    {SCREEN_ARMOR, ArmorCutSceneScript},
    {SCREEN_SHIELD, CrystalShieldScript},
    {SCREEN_PAINTING, PaintingCutSceneScript},
    {SCREEN_BRUNETTE, BrunetteCutSceneScript},
    {SCREEN_PRISON_CELL, PrisonCellScript},
    {SCREEN_TUNNEL_YARD, EscapeTunnelScript},
    {SCREEN_CASTLE_MAP, PrisonAreaMapScript},
    {SCREEN_TORTURE_HALL, TortureHallScript},
    {SCREEN_GUARD_ROOM, GuardRoomScript},
    {SCREEN_UPPER_ROOM, UpperRoomScript},
    {SCREEN_CASTLE_EXIT, CastleExitScript},
    {SCREEN_KINGDOM_MAP, KingdomMapScript},
    {SCREEN_GATE_BRIDGE, GateBridgeScript},
    {SCREEN_WORKSITE, WorksiteScript},
    {SCREEN_QUARRY, QuarryScript},
    {SCREEN_VILLAGE_INN, VillageInnScript},
    {SCREEN_MANSION_OUTSIDE, MansionOutsideScript},
    {SCREEN_MANSION_INSIDE, MansionInsideScript},
    {SCREEN_LIBRARY, LibraryScript},
    {SCREEN_TEMPLE_INSIDE, TempleInsideScript},
    {SCREEN_TEMPLE_FRONT, TempleFrontScript},
    {SCREEN_CEMETERY, CemeteryScript},
    {SCREEN_INNER_CEMETERY, InnerCemeteryScript},
    {SCREEN_TOWN_ENTRANCE, TownEntranceScript},
    {SCREEN_TOWN_CENTRE, TownCentreScript},
    {SCREEN_TOWN_END, TownEndScript},
    {SCREEN_MINE_ENTRANCE, MineEntranceScript},
    {SCREEN_MINE_CAVE, MineCaveScript},
    {SCREEN_WITCH_HOUSE, WitchHouseScript},
    {SCREEN_POND_DOCK, PondDockScript},
    {SCREEN_WOODS_ENTRANCE, WoodsEntranceScript},
    {SCREEN_WOODS_MIDDLE, WoodsMiddleScript},
    {SCREEN_WIZARD_HOUSE, WizardHouseScript},
    {SCREEN_PALACE_GARDEN, PalaceGardenScript},
    {SCREEN_TOOL_SHED, ToolShedScript},
    {SCREEN_PALACE_OUTSIDE, PalaceOutsideScript},
    {SCREEN_PALACE_INSIDE, PalaceInsideScript},
    {SCREEN_SQUIRREL_VIEW, SquirrelCutSceneScript},
    {SCREEN_DUEL, DuelScript},
    {SCREEN_REVELATION, RevelationScript},
    {SCREEN_ENDING_ONE, RunEndingSequenceOne},
    {SCREEN_ENDING_TWO, RunEndingSequenceTwo},
};

// The prompt and its two answers from the common table.
void AskSystemQuestion(DcHandle dc, CommonTextSlot question) {
    const char16_t* const* m = localizedTexts.textTableM;
    const int prompt = SlotOf(question);
    scriptHost.showChoice2(dc, m[prompt], m[prompt + 1], m[prompt + 2]);
}

void RunSystemQuestion(uint32_t question, DcHandle dc) {
    int16_t& answer = choiceState.choiceAnswer;
    if (question == SYSTEM_ASK_BACK_TO_MENU) {
        // Answer 1 has switched to the main menu already, as it was picked;
        // the game stays in memory for Continue.
        AskSystemQuestion(dc, CommonTextSlot::TEXT_ASK_BACK_TO_MENU);
        if (answer == 1 || answer == 2) answer = CHOICE_NONE;
    } else if (question == SYSTEM_ASK_ABORT_GAME) {
        AskSystemQuestion(dc, CommonTextSlot::TEXT_ASK_ABORT_GAME);
        if (answer == 2) {
            answer = CHOICE_NONE;
        } else if (answer == 1) {
            answer = CHOICE_NONE;
            // Saved with the mark, so the next start goes straight back in;
            // when the save fails the game goes on without the mark.
            const uint8_t mark = gameStatus.resumeOnStart;
            gameStatus.resumeOnStart = 1;
            if (!scriptHost.saveAndQuit()) gameStatus.resumeOnStart = mark;
        }
    }
}

}  // namespace

ScreenScript ScriptOfScreen(uint32_t screen) {
    for (const ScriptOfScreenRow& row : SCREEN_SCRIPTS) {
        if (row.screen == screen) return row.script;
    }
    return nullptr;
}

void RunScreenScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    BeginScriptRun();
    if (screen == SCREEN_SYSTEM_QUESTION) {
        RunSystemQuestion(arg, dc);
        return;
    }
    if (ScreenScript script = ScriptOfScreen(screen)) script(screen, arg, window, dc);
}
