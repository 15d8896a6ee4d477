// The engine's routines behind the screen scripts' host record.
#include "engine/script_host.h"

#include "engine/choices.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/item_rules.h"
#include "engine/location_rules.h"
#include "engine/panel.h"
#include "engine/screen_pictures.h"
#include "engine/screen_texts.h"
#include "engine/text_box.h"
#include "core/app_state.h"
#include "core/graphics.h"
#include "core/sounds.h"
#include "engine/saved_state.h"
#include "engine/upper_layers.h"

namespace {

// The name entry is the shell's page, reached through what the shell set up.
void OpenNameEntryAbove(WindowHandle window) {
    if (upperLayerCalls.openNameEntry != nullptr) upperLayerCalls.openNameEntry(window);
}

}  // namespace

// Set by constant initialization, so it is whole before any code runs.
ScriptHost scriptHost = {
    ShowTextBox,
    ShowSpeakerText,
    ShowChoice2,
    ShowChoice3,
    ShowChoice4,
    ShowRandomRemark,
    EndInteraction,

    EnterScreen,
    LoadScreenTexts,
    ComposeScreenPicture,
    DrawLocationView,
    DrawStoryPicture,
    HitTestHotspot,

    AddScore,
    DamagePlayer,
    DamagePlayerInStory,
    AddInventoryItem,
    DrawInventoryPage,
    RemoveHeldItem,
    RemoveHeldItemQuiet,
    RemoveCellTools,
    RemoveBottles,
    UseItemOnSelf,
    CombineItems,

    PlaySoundEffect,
    QueueAction,
    StopTimer,
    Random15,

    InvalidateWholeWindow,
    ContinueGame,
    SwitchPage,
    OpenNameEntryAbove,
    SaveAndQuit,
};
