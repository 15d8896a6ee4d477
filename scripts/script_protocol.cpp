/*
 * Gives the screen scripts their shared way of showing texts, asking questions, changing screens
 * and handing out items, and interprets the tables that describe a location. One counter ties it
 * together: a run starts with BeginScriptRun, and lines, remarks and new questions must then claim
 * the run's one text turn before they draw. RunLocationTemplate picks the verb, held item or
 * combine path from the interaction mode. The helpers in steps turn table rows into those same
 * calls, keeping progress in the interaction step and in the object states of the run's screen.
 */
#include "scripts/script_protocol.h"

#include <initializer_list>

#include "core/records.h"
#include "core/sounds.h"
#include "engine/choices.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/item_rules.h"
#include "engine/location_rules.h"
#include "engine/panel.h"
#include "engine/screen_pictures.h"
#include "engine/screen_texts.h"
#include "engine/text_box.h"
#include "engine/script_host.h"
#include "scripts/story_progress.h"
#include "texts/text_slots.h"

namespace {

// Lines, remarks and newly drawn questions raise this from 0 to 1, after which further ones are
// refused until BeginScriptRun. A screen change adds 1 without asking, so a line followed by
// GoToScreen leaves 2.
int textsThisRun = 0;

constexpr int EXIT_LOOK_TIME = SHOWN_LONG;
constexpr int HERO_USE_TIME = SHOWN_SHORT;
constexpr int NOTHING_TO_USE_TIME = SHOWN_BRIEF;

// The slot's text; an empty line for a slot the table does not fill, so the
// text clock still runs and the chain goes on.
const char16_t* Slot(const char16_t* const* table, int slot) {
    const char16_t* text = table[slot];
    return text != nullptr ? text : u"";
}

// Slot indexes the table without a check of its own, so every slot has to pass here first.
// Negative slots fail too.
bool InTable(int slot) { return slot >= 0 && slot < TEXT_TABLE_SLOTS; }

// Takes the run's one text; false when it is already taken.
bool TakeTextTurn() {
    if (textsThisRun > 0) return false;
    ++textsThisRun;
    return true;
}

bool ShowLineFrom(const ScriptRun& run, const char16_t* const* table, int slot, int displayTime) {
    // The slot is checked before the turn is taken, so a slot outside the table shows nothing and
    // leaves the turn free for another text.
    if (!InTable(slot) || !TakeTextTurn()) return false;
    scriptHost.showText(run.dc, Slot(table, slot), displayTime);
    return true;
}

bool ShowSpeakerFrom(const ScriptRun& run, const char16_t* const* table, int labelSlot, int textSlot,
                     int displayTime) {
    if (!InTable(labelSlot) || !InTable(textSlot) || !TakeTextTurn()) return false;
    scriptHost.showSpeakerText(run.dc, Slot(table, labelSlot), Slot(table, textSlot), displayTime);
    return true;
}

// Hands on a picked answer once; 0 while the question waits or is refused.
int TakeAnswer() {
    // Only 1 to 4 count as a picked answer. Any other value is left as it is, so a waiting
    // question goes on waiting; a real answer is reset to CHOICE_NONE and is therefore seen by one
    // caller only.
    const int answer = choiceState.choiceAnswer;
    if (answer < 1 || answer > 4) return 0;
    choiceState.choiceAnswer = CHOICE_NONE;
    return answer;
}

// Draws nothing when a question already waits or has been answered; when it
// would draw, it takes the run's one text.
template <typename Draw>
int Ask(Draw draw) {
    // A question spans several runs: with CHOICE_NONE it is drawn and 0 comes back, and a later
    // run that finds an answer returns it without drawing. The caller must reach the same question
    // again on that later run to receive the answer.
    if (choiceState.choiceAnswer == CHOICE_NONE) {
        if (!TakeTextTurn()) return 0;
        draw();
        return 0;
    }
    return TakeAnswer();
}

bool AllInTable(std::initializer_list<int> slots) {
    for (int slot : slots) {
        if (!InTable(slot)) return false;
    }
    return true;
}

}  // namespace

void BeginScriptRun() { textsThisRun = 0; }

int TextsShownThisRun() { return textsThisRun; }

bool ShowScreenLine(const ScriptRun& run, int slot, int displayTime) {
    return ShowLineFrom(run, localizedTexts.textTableS, slot, displayTime);
}

bool ShowCommonLine(const ScriptRun& run, int slot, int displayTime) {
    return ShowLineFrom(run, localizedTexts.textTableM, slot, displayTime);
}

bool ShowExtraLine(const ScriptRun& run, int slot, int displayTime) {
    return ShowLineFrom(run, localizedTexts.textTableX, slot, displayTime);
}

bool ShowSpeakerLine(const ScriptRun& run, int labelSlot, int textSlot, int displayTime) {
    return ShowSpeakerFrom(run, localizedTexts.textTableS, labelSlot, textSlot, displayTime);
}

bool ShowCommonSpeakerLine(const ScriptRun& run, int labelSlot, int textSlot, int displayTime) {
    return ShowSpeakerFrom(run, localizedTexts.textTableM, labelSlot, textSlot, displayTime);
}

// A negative label means a line without a speaker. Label and text both come from the screen's own
// table, not the common one.
bool ShowLine(const ScriptRun& run, int labelSlot, int textSlot, int displayTime) {
    if (labelSlot < 0) return ShowScreenLine(run, textSlot, displayTime);
    return ShowSpeakerLine(run, labelSlot, textSlot, displayTime);
}

// The interaction ends even when the line was refused, either for a bad slot or because the turn
// was already taken. The other AndEnd functions behave the same way.
void ShowLineAndEnd(const ScriptRun& run, int labelSlot, int textSlot, int displayTime) {
    ShowLine(run, labelSlot, textSlot, displayTime);
    scriptHost.endInteraction();
}

void ShowScreenLineAndEnd(const ScriptRun& run, int slot, int displayTime) {
    ShowScreenLine(run, slot, displayTime);
    scriptHost.endInteraction();
}

void ShowCommonLineAndEnd(const ScriptRun& run, int slot, int displayTime) {
    ShowCommonLine(run, slot, displayTime);
    scriptHost.endInteraction();
}

void ShowSpeakerLineAndEnd(const ScriptRun& run, int labelSlot, int textSlot, int displayTime) {
    ShowSpeakerLine(run, labelSlot, textSlot, displayTime);
    scriptHost.endInteraction();
}

void ShowRemark(const ScriptRun& run, int kind) {
    if (!TakeTextTurn()) return;
    scriptHost.showRandomRemark(run.dc, kind);
}

// Returns 0 until an answer is there, then its number counted from 1. If one of the slots is
// outside the table the result is 0 and a stored answer stays untouched.
int AskScreenQuestion(const ScriptRun& run, int prompt, int answer1, int answer2) {
    if (!AllInTable({prompt, answer1, answer2})) return 0;
    const char16_t* const* s = localizedTexts.textTableS;
    return Ask([&] { scriptHost.showChoice2(run.dc, Slot(s, prompt), Slot(s, answer1), Slot(s, answer2)); });
}

int AskScreenQuestion3(const ScriptRun& run, int prompt, int answer1, int answer2, int answer3) {
    if (!AllInTable({prompt, answer1, answer2, answer3})) return 0;
    const char16_t* const* s = localizedTexts.textTableS;
    return Ask(
        [&] { scriptHost.showChoice3(run.dc, Slot(s, prompt), Slot(s, answer1), Slot(s, answer2), Slot(s, answer3)); });
}

int AskScreenQuestion4(const ScriptRun& run, int prompt, int answer1, int answer2, int answer3, int answer4) {
    if (!AllInTable({prompt, answer1, answer2, answer3, answer4})) return 0;
    const char16_t* const* s = localizedTexts.textTableS;
    return Ask([&] {
        scriptHost.showChoice4(run.dc, Slot(s, prompt), Slot(s, answer1), Slot(s, answer2), Slot(s, answer3), Slot(s, answer4));
    });
}

void GoToScreen(const ScriptRun& run, int32_t screen) {
    // The screen is entered first, then its texts are loaded and its picture composed, and only
    // then is the view drawn, since drawing comes last and shows what the earlier calls prepared.
    scriptHost.enterScreen(run.dc, screen);
    scriptHost.loadScreenTexts(screen);
    scriptHost.composeScreenPicture(screen);
    scriptHost.drawLocationView(run.dc);
    // Nothing of the screen left behind may be shown after the change.
    ++textsThisRun;
}

// The request is set after the change, once the new screen is in place.
void StoryJump(const ScriptRun& run, int32_t screen) {
    GoToScreen(run, screen);
    timerState.autoRunRequest = 1;
}

void RedrawLocation(const ScriptRun& run) {
    // Takes the current screen from the game status and not from the run, whose screen number
    // stays the one it was started with.
    scriptHost.composeScreenPicture(gameStatus.currentScreen);
    scriptHost.drawLocationView(run.dc);
}

void GiveItem(uint32_t item) {
    scriptHost.addInventoryItem(item);
    scriptHost.drawInventoryPage();
    timerState.inventoryRedrawRequest = 1;
}

// Returns to verb mode at step 0 by writing the fields directly, without going through
// endInteraction.
void EndSilentStep() {
    interactionState.interactionMode = INTERACTION_VERB;
    interactionState.interactionStep = 0;
}

// Shows the line of the current step and moves on by one. With count 3, steps 0, 1 and 2 each show
// a line; at step 3 the result is false, which tells the caller that the lines are over and the
// closing action is due.
bool NextItemLine(const ScriptRun& run, const SequenceLine* lines, int count) {
    const int step = interactionState.interactionStep;
    if (step < 0 || step >= count) return false;
    const SequenceLine& line = lines[step];
    ShowLine(run, line.label, line.slot, line.displayTime);
    if (line.points > 0) scriptHost.addScore(line.points);
    interactionState.interactionStep = static_cast<int16_t>(step + 1);
    return true;
}

void EndItemSequence(const ScriptRun& run) {
    RedrawLocation(run);
    scriptHost.removeHeldItem();
    EndSilentStep();
}

void DamageWithLine(const ScriptRun& run, int slot, int displayTime) {
    // The line is looked up before the damage is dealt, so a change of the table's entries during
    // damagePlayer does not alter which line is chosen. The damage happens even when the slot is
    // invalid or the text turn is gone.
    const char16_t* line = InTable(slot) ? Slot(localizedTexts.textTableS, slot) : nullptr;
    scriptHost.damagePlayer(run.dc, 1);
    if (line != nullptr && TakeTextTurn()) scriptHost.showText(run.dc, line, displayTime);
    scriptHost.endInteraction();
}

void DamageWithSpeakerLine(const ScriptRun& run, int labelSlot, int textSlot, int displayTime) {
    const bool inTable = InTable(labelSlot) && InTable(textSlot);
    const char16_t* label = inTable ? Slot(localizedTexts.textTableS, labelSlot) : nullptr;
    const char16_t* line = inTable ? Slot(localizedTexts.textTableS, textSlot) : nullptr;
    scriptHost.damagePlayer(run.dc, 1);
    if (line != nullptr && TakeTextTurn()) scriptHost.showSpeakerText(run.dc, label, line, displayTime);
    scriptHost.endInteraction();
}

bool Looking() { return interactionState.verb == VERB_LOOK; }

void LookOrUseHero(const ScriptRun& run, int lookSlot, int lookTime) {
    if (Looking())
        ShowScreenLineAndEnd(run, lookSlot, lookTime);
    else
        ShowCommonLineAndEnd(run, SlotOf(CommonTextSlot::TEXT_USE_ON_HERO), HERO_USE_TIME);
}

void LookAtExit(const ScriptRun& run) {
    ShowCommonLineAndEnd(run, SlotOf(CommonTextSlot::TEXT_EXIT_HOTSPOT), EXIT_LOOK_TIME);
}

// True only when the exit is open and the verb is not look; the caller then makes the move itself.
// On false the player's action has already been answered here.
bool ThroughTheExit(const ScriptRun& run, bool open) {
    if (Looking()) {
        if (open)
            LookAtExit(run);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
        return false;
    }
    if (!open) {
        ShowRemark(run, REMARK_USELESS_ACTION);
        return false;
    }
    return true;
}

namespace {

void RunVerbOnLocation(const LocationScript& location, const ScriptRun& run) {
    // The hero is tested before the hotspots, so he wins where the two overlap.
    if (location.hero != nullptr && scriptHost.hitTestHotspot(HOTSPOT_HERO)) {
        location.hero(run, HOTSPOT_HERO);
        return;
    }
    for (int i = 0; i < location.hotspotCount; ++i) {
        // The first row that is hit decides, so the order of the table matters for overlapping
        // hotspots. A hit row with neither an action nor an exit ends the search silently, without
        // the remark below.
        const LocationHotspot& spot = location.hotspots[i];
        if (!scriptHost.hitTestHotspot(spot.hotspot)) continue;
        if (spot.act != nullptr) {
            spot.act(run, spot.hotspot);
        } else if (spot.exitTo > 0) {
            if (Looking())
                LookAtExit(run);
            else
                GoToScreen(run, spot.exitTo);
        }
        return;
    }
    ShowRemark(run, Looking() ? REMARK_NOTHING_THERE : REMARK_USELESS_ACTION);
}

void RunItemOnLocation(const LocationScript& location, const ScriptRun& run) {
    const uint32_t item = run.arg;
    // Rows are tried before the hero, the reverse of the verb path, so a row can override using an
    // item on him. The first match wins: a row with ANY_ITEM and ANY_HOTSPOT hides all rows after
    // it, and ANY_ITEM also matches ITEM_NONE.
    for (int i = 0; i < location.itemRowCount; ++i) {
        const LocationItemRow& row = location.itemRows[i];
        if (row.item != ANY_ITEM && row.item != item) continue;
        if (row.hotspot != ANY_HOTSPOT && !scriptHost.hitTestHotspot(row.hotspot)) continue;
        // The action receives the row's hotspot, so for a wildcard row it gets ANY_HOTSPOT and not
        // the place that was clicked.
        if (row.act != nullptr) row.act(run, row.hotspot);
        return;
    }
    if (location.hero != nullptr && scriptHost.hitTestHotspot(HOTSPOT_HERO)) {
        scriptHost.useItemOnSelf(item, run.window, run.dc);
    } else if (item == ITEM_NONE) {
        ShowCommonLineAndEnd(run, SlotOf(CommonTextSlot::TEXT_NOTHING_TO_USE), NOTHING_TO_USE_TIME);
    } else {
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    }
}

}  // namespace

void RunLocationTemplate(const LocationScript& location, const ScriptRun& run) {
    switch (interactionState.interactionMode) {
        case INTERACTION_VERB:
            RunVerbOnLocation(location, run);
            break;
        case INTERACTION_USE_ITEM:
            RunItemOnLocation(location, run);
            break;
        case INTERACTION_COMBINE:
            scriptHost.combineItems(run.arg, run.window, run.dc);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- a location's small helpers

namespace steps {

ScriptRun RunOf(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) { return {screen, arg, window, dc}; }
void MoveHero(Point place) {
    gameStatus.playerX = place.x;
    gameStatus.playerY = place.y;
}

int16_t State(const ScriptRun& run, int entry) { return ObjectState(run.screen, entry); }
void SetState(const ScriptRun& run, int entry, int value) { SetObjectState(run.screen, entry, value); }
// Returns a reference, so callers can assign the step as well as read it.
int16_t& ItemStep() { return interactionState.interactionStep; }
int16_t& Position() { return gameStatus.screenStep; }
bool OneOf(int value, int a, int b) { return value == a || value == b; }
void NothingWithTheItem() { EndSilentStep(); }

// Carries out one reply in a fixed order: sound, text, points, object states, effect, end, closing
// sound. The effect therefore sees the new states. The parts after the text run even if the text
// was refused. An otherEntry of 0 means none, so entry 0 can't be set that way.
void Say(const ScriptRun& run, int entry, const Reply& reply) {
    if (reply.sound != 0) scriptHost.playSound(reply.sound);
    if (!reply.hurts)
        ShowLine(run, reply.label, reply.slot, reply.time);
    else if (reply.label == PLAIN)
        DamageWithLine(run, reply.slot, reply.time);   // ends the interaction
    else
        DamageWithSpeakerLine(run, reply.label, reply.slot, reply.time);
    if (reply.points > 0) scriptHost.addScore(reply.points);
    if (reply.otherEntry != 0) SetState(run, reply.otherEntry, reply.otherValue);
    if (reply.next != KEEP) SetState(run, entry, reply.next);
    if (reply.effect != nullptr) reply.effect(run);
    // A hurting reply has already ended the interaction in the damage call, so it must not be
    // ended a second time.
    if (reply.end && !reply.hurts) scriptHost.endInteraction();
    if (reply.soundAfter != 0) scriptHost.playSound(reply.soundAfter);
}

int Ask(const ScriptRun& run, const Question& q) {
    switch (q.count) {
        case 2: return AskScreenQuestion(run, q.prompt, q.answers[0], q.answers[1]);
        case 3: return AskScreenQuestion3(run, q.prompt, q.answers[0], q.answers[1], q.answers[2]);
        case 4: return AskScreenQuestion4(run, q.prompt, q.answers[0], q.answers[1], q.answers[2], q.answers[3]);
        default: return 0;
    }
}

void AskAndReply(const ScriptRun& run, int entry, const Question& q) {
    const int answer = Ask(run, q);
    // Answers count from 1 and replies from 0: answer 2 picks replies[1]. An answer of 0 does
    // nothing, and the question is taken up again on the next run.
    if (answer >= 1 && answer <= q.count) Say(run, entry, q.replies[answer - 1]);
}

// The object leaves the picture for the inventory.
void HandOver(const ScriptRun& run, int entry, int next, uint32_t item) {
    // The new state is stored before the redraw, so that the picture is composed with the object's
    // entry already changed.
    SetState(run, entry, next);
    RedrawLocation(run);
    GiveItem(item);
}

// A row does one thing: a gift goes before a question, and a question before a plain reply. The
// reply of a row that gives an item is not used.
void DoStep(const ScriptRun& run, int entry, const Step& row) {
    if (row.gives != 0)
        HandOver(run, entry, row.next, row.gives);
    else if (row.ask.count > 0)
        AskAndReply(run, entry, row.ask);
    else
        Say(run, entry, row.reply);
}

void SequenceStep(const ScriptRun& run, const ItemStepRow* rows, int count, Effect change) {
    const int step = ItemStep();
    // The change belongs to the step just past the last row: with 3 rows, steps 0 to 2 run the
    // rows and step 3 runs the change. The bounds test below then returns, using the step as read
    // at the start.
    if (step == count && change != nullptr) change(run);
    if (step < 0 || step >= count) return;
    Reply reply = rows[step].reply;
    if (rows[step].ask.count > 0) {
        const int answer = Ask(run, rows[step].ask);
        // While the question waits the step stays put, so the next run comes back to the same row.
        if (answer < 1 || answer > rows[step].ask.count) return;
        reply = rows[step].ask.replies[answer - 1];
    }
    const int16_t next = reply.next;   // the sequence's step, not an object's entry
    // Say would write next into object entry 0, so it is blanked in this copy. The step is set
    // after Say, so it holds whatever Say's effect or ending did to it; with KEEP the sequence
    // does not advance by itself.
    reply.next = KEEP;
    Say(run, 0, reply);
    if (next != KEEP) ItemStep() = next;
}

const PlainObject* PlainObjectAt(const ScriptRun& run, int hotspot, const PlainObject* rows, int count) {
    for (int i = 0; i < count; ++i) {
        // The screen is compared too, so one table can hold the objects of several screens even
        // where hotspot numbers repeat.
        if (rows[i].screen == run.screen && rows[i].hotspot == hotspot) return &rows[i];
    }
    return nullptr;
}

void LookAtPlainObject(const ScriptRun& run, const PlainObject& object) {
    // Entry 0 is an object not yet looked at, 1 one already seen; with any other value the look
    // finds nothing there. Points are given only on the step from 0 to 1, so looking again earns
    // none. A negative againSlot repeats the first text and its time.
    switch (State(run, object.entry)) {
        case 0:
            ShowScreenLine(run, object.lookSlot, object.lookTime);
            scriptHost.addScore(object.points);
            SetState(run, object.entry, 1);
            scriptHost.endInteraction();
            break;
        case 1: {
            const bool again = object.againSlot >= 0;
            ShowScreenLineAndEnd(run, again ? object.againSlot : object.lookSlot,
                                 again ? object.againTime : object.lookTime);
            break;
        }
        default: ShowRemark(run, REMARK_NOTHING_THERE); break;
    }
}

void TryPlainObject(const ScriptRun& run, int hotspot, const PlainObject* rows, int count) {
    const PlainObject* object = PlainObjectAt(run, hotspot, rows, count);
    // A hotspot without a row on this screen gets no answer at all, not even a remark.
    if (object == nullptr) return;
    if (Looking())
        LookAtPlainObject(run, *object);
    else if (object->useAlways || OneOf(State(run, object->entry), 0, 1))
        ShowLineAndEnd(run, object->useLabel, object->useSlot, object->useTime);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

// Answers once at step 0; at any later step it quietly returns to verb mode. A next other than
// KEEP in the reply is written to the screen's object entry 0, not to the item step.
void AnswerTheItemWith(const ScriptRun& run, const Reply& reply) {
    if (ItemStep() == 0)
        Say(run, 0, reply);
    else
        NothingWithTheItem();
}

}  // namespace steps
