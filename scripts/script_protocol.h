// How a screen script performs one step: what a run is given, the helpers
// that show the run's one text or question, change the screen, give items
// and redraw, the location template that decides what a tap on a location
// means, and the vocabulary the location tables are written in (steps).
//
// One text per run: the first text or question a run shows is drawn; any
// further one in the same run is refused (nothing drawn, false returned), so
// a faulty step cannot paint two texts over each other. The dispatcher opens
// every run with BeginScriptRun.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/location_rules.h"
#include "platform/platform.h"

// How long a line stays up unless the player closes it, in steps of the
// text clock: every line of a script is shown for one of these, the longer
// the more there is to read.
constexpr int SHOWN_BRIEF = 3;     // a word or two
constexpr int SHOWN_SHORT = 4;     // a short remark
constexpr int SHOWN_MEDIUM = 5;    // a sentence
constexpr int SHOWN_LONG = 6;      // a full line
constexpr int SHOWN_LONGER = 7;    // a long line
constexpr int SHOWN_LONGEST = 8;   // the box all but full

// The four values every script is given.
struct ScriptRun {
    uint32_t screen;
    uint32_t arg;   // the held item in modes 1 and 2, else 0
    WindowHandle window;
    DcHandle dc;
};

void BeginScriptRun();
// Texts and questions drawn by the current run so far (0 or 1).
int TextsShownThisRun();

// ---------------------------------------------------------------- one text or question

// A line of the screen's own table (S), of the common tables (M, X), or a
// speaker line (label and text from S). A slot outside the table, or a second
// text in the run, is refused.
bool ShowScreenLine(const ScriptRun& run, int slot, int displayTime);
bool ShowCommonLine(const ScriptRun& run, int slot, int displayTime);
bool ShowExtraLine(const ScriptRun& run, int slot, int displayTime);
bool ShowSpeakerLine(const ScriptRun& run, int labelSlot, int textSlot, int displayTime);
// A speaker line whose label and text are common lines (M).
bool ShowCommonSpeakerLine(const ScriptRun& run, int labelSlot, int textSlot, int displayTime);
// A screen line when the label is -1, else a speaker line (label and text
// from S): the line of every table row that may be either.
bool ShowLine(const ScriptRun& run, int labelSlot, int textSlot, int displayTime);
// The same, then EndInteraction (the text's close runs nothing).
void ShowLineAndEnd(const ScriptRun& run, int labelSlot, int textSlot, int displayTime);
// The same, then EndInteraction (the text's close runs nothing).
void ShowScreenLineAndEnd(const ScriptRun& run, int slot, int displayTime);
void ShowCommonLineAndEnd(const ScriptRun& run, int slot, int displayTime);
void ShowSpeakerLineAndEnd(const ScriptRun& run, int labelSlot, int textSlot, int displayTime);
// A stock remark of a RemarkKind; it ends the interaction itself.
void ShowRemark(const ScriptRun& run, int kind);

// A question with two to four answers from the screen's slots. It is drawn
// on the first run that reaches it; while it waits the result is 0. When an
// answer has been picked the result is that answer (1..4) and choiceAnswer
// is set back to CHOICE_NONE, so the answer is acted on once.
int AskScreenQuestion(const ScriptRun& run, int prompt, int answer1, int answer2);
int AskScreenQuestion3(const ScriptRun& run, int prompt, int answer1, int answer2, int answer3);
int AskScreenQuestion4(const ScriptRun& run, int prompt, int answer1, int answer2, int answer3, int answer4);

// ---------------------------------------------------------------- screens, pictures, items

// The change of screen: EnterScreen, LoadScreenTexts, ComposeScreenPicture,
// DrawLocationView. No text of the old screen may follow it in the run.
void GoToScreen(const ScriptRun& run, int32_t screen);
// The change to a story screen, whose script then runs at once.
void StoryJump(const ScriptRun& run, int32_t screen);
// The current screen composed again and presented (an object appears or
// goes).
void RedrawLocation(const ScriptRun& run);
// The item into the inventory, the strip redrawn and put on the display.
void GiveItem(uint32_t item);
// A step in mode 1 or 2 that shows nothing puts the interaction back to the
// verb mode itself.
void EndSilentStep();
// One point of damage, then the row's own line, then EndInteraction. The
// line is taken before the blow: a fatal one loads the death screen's texts.
void DamageWithLine(const ScriptRun& run, int slot, int displayTime);
// The same with a speaker line (label and text from S).
void DamageWithSpeakerLine(const ScriptRun& run, int labelSlot, int textSlot, int displayTime);

// ---------------------------------------------------------------- item sequences

// The step of an item sequence is interactionStep: each run of mode 1 shows
// the next line, and the run after the last line makes the change.

// One line of an item sequence: a screen line (label -1) or a speaker line,
// and the points it brings.
struct SequenceLine {
    int label;
    int slot, displayTime;
    int points;
};
// Shows the line of the current step, scores it and moves on to the next
// step; false, having done nothing, once the step is past the lines.
bool NextItemLine(const ScriptRun& run, const SequenceLine* lines, int count);
// The last step: the location composed again, the held item gone, the
// interaction back to the verb mode.
void EndItemSequence(const ScriptRun& run);

// ---------------------------------------------------------------- the location template

// What a location does for Look or Use (read `verb`) on a hotspot, or on the
// hero (hotspot 0).
using HotspotAction = void (*)(const ScriptRun& run, int hotspot);

// One hotspot in the location's test order. With an action, the action
// decides; without one, a hotspot with `exitTo` is a plain exit (Look: M60
// for 6 and End; Use: go there), and one without takes the tap and does
// nothing.
struct LocationHotspot {
    int16_t hotspot;
    HotspotAction act;
    int32_t exitTo;
};

constexpr int16_t ANY_HOTSPOT = -1;
constexpr uint32_t ANY_ITEM = 0xFFFFFFFFu;

// One row of mode 1: the held item used on a hotspot. The first row whose
// hotspot holds the tap point (ANY_HOTSPOT: wherever) and whose item is the
// held one (ANY_ITEM: whichever) decides.
struct LocationItemRow {
    int16_t hotspot;
    uint32_t item;
    HotspotAction act;
};

struct LocationScript {
    // Look and Use on the hero; nullptr on a location without a hero (the
    // maps), where the hero is not tested.
    HotspotAction hero;
    const LocationHotspot* hotspots;
    int hotspotCount;
    const LocationItemRow* itemRows;
    int itemRowCount;
};

// Mode 0: the hero, then the hotspots in order (the first hit decides
// alone), else a remark by verb. Mode 1: the item rows, else the item on the
// hero (not on the maps, which have none), else M52 for the empty hand, else the wrong-use remark. Mode 2:
// CombineItems. Any other mode: nothing.
void RunLocationTemplate(const LocationScript& location, const ScriptRun& run);

// The usual hero row: Look shows the line and ends, Use shows M61 for 4 and
// ends.
void LookOrUseHero(const ScriptRun& run, int lookSlot, int lookTime);
// Look at an exit: M60 for 6, End.
void LookAtExit(const ScriptRun& run);
// Whether the current verb is Look.
bool Looking();
// An exit that may be shut: Look names it (the nothing-there remark while
// shut), Use of a shut one gets the useless-action remark. True when the
// hero may go through, which is then the caller's to do.
bool ThroughTheExit(const ScriptRun& run, bool open);

// ---------------------------------------------------------------- a location's small helpers

// In a namespace of their own: the location files take what they use from it
// by name.
namespace steps {

// The run of a script, from the four values it is given.
ScriptRun RunOf(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
// An entry of the run's screen block of objectStates, read and set.
int16_t State(const ScriptRun& run, int entry);
void SetState(const ScriptRun& run, int entry, int value);
// The hero put at a place of the picture.
void MoveHero(Point place);
// The step of the running item sequence (interactionStep).
int16_t& ItemStep();
// Where the hero stands on a screen where he may stand in several places
// (screenStep).
int16_t& Position();
bool OneOf(int value, int a, int b);
// A held item that does nothing here still ends the item use.
void NothingWithTheItem();

// ---------------------------------------------------------------- replies and questions by table

constexpr int16_t PLAIN = -1;   // no speaker label: a plain line
constexpr int16_t KEEP = -1;    // the entry stays as it is

// The ends of a range for rows that read "up to" or "from" a value: they hold
// for every value beyond it too, also for one the story never writes.
constexpr int16_t LOWEST_VALUE = INT16_MIN, HIGHEST_VALUE = INT16_MAX;

// What else a row does, run after its line and before the interaction
// ends (the hero moved, the place changed): a function of the location's own,
// where no column says it.
using Effect = void (*)(const ScriptRun& run);

// One line (a plain one or under a speaker label), the sound before it, its
// points, the entry's next value, one more entry set with it (another
// object's, or one of another screen's block this screen may write), and
// whether the interaction ends with it (else the line's close runs the
// script again). A row may also hurt (a point of damage taken with the line,
// which then always ends), run an effect, and play a sound after all else.
struct Reply {
    int16_t label, slot, time;
    int16_t points = 0;
    int16_t next = KEEP;
    bool end = true;   // a row of label, slot and time alone is a line that ends
    int16_t sound = 0;
    int16_t otherEntry = 0, otherValue = 0;
    bool hurts = false;
    Effect effect = nullptr;
    int16_t soundAfter = 0;
};

constexpr Reply Line(int slot, int time) { return {PLAIN, int16_t(slot), int16_t(time), 0, KEEP, true}; }
constexpr Reply Speak(int label, int slot, int time) {
    return {int16_t(label), int16_t(slot), int16_t(time), 0, KEEP, true};
}
// A line that moves the entry on and leaves the interaction open.
constexpr Reply LineThen(int slot, int time, int next, int points = 0) {
    return {PLAIN, int16_t(slot), int16_t(time), int16_t(points), int16_t(next), false};
}
constexpr Reply SpeakThen(int label, int slot, int time, int next, int points = 0) {
    return {int16_t(label), int16_t(slot), int16_t(time), int16_t(points), int16_t(next), false};
}
// A line that sets the entry and ends.
constexpr Reply LineBack(int slot, int time, int next, int points = 0) {
    return {PLAIN, int16_t(slot), int16_t(time), int16_t(points), int16_t(next), true};
}
constexpr Reply SpeakBack(int label, int slot, int time, int next, int points = 0) {
    return {int16_t(label), int16_t(slot), int16_t(time), int16_t(points), int16_t(next), true};
}

// A row that says nothing (slot -1) and leaves the interaction open: the
// row of a table that has no line at that value, and, with its `next`,
// `points` or an effect (Then), a row that only makes a change.
constexpr Reply NO_REPLY = {PLAIN, -1, 0, 0, KEEP, false};
constexpr Reply Silently(int next = KEEP, int points = 0) {
    Reply reply = NO_REPLY;
    reply.next = int16_t(next);
    reply.points = int16_t(points);
    return reply;
}

constexpr Reply WithSound(Reply reply, int sound) {
    reply.sound = int16_t(sound);
    return reply;
}
constexpr Reply SoundAfter(Reply reply, int sound) {
    reply.soundAfter = int16_t(sound);
    return reply;
}
constexpr Reply AlsoSetting(Reply reply, int entry, int value) {
    reply.otherEntry = int16_t(entry);
    reply.otherValue = int16_t(value);
    return reply;
}
constexpr Reply Then(Reply reply, Effect effect) {
    reply.effect = effect;
    return reply;
}
// The row's line taken with a point of damage (it then always ends), its
// entries set as the row says.
constexpr Reply Hurting(Reply reply) {
    reply.hurts = true;
    return reply;
}
// A line that costs a point of health, and ends.
constexpr Reply Hurt(int slot, int time) { return Hurting(Line(slot, time)); }
constexpr Reply SpeakHurt(int label, int slot, int time) { return Hurting(Speak(label, slot, time)); }

// The row's line said, its points scored, the entries set, and the
// interaction ended when the row says so.
void Say(const ScriptRun& run, int entry, const Reply& reply);

// A reply chosen by the entry's value.
struct StateReply {
    int16_t state;
    Reply reply;
};

template <int N>
bool ReplyByState(const ScriptRun& run, int entry, const StateReply (&rows)[N]) {
    const int16_t state = State(run, entry);
    for (const StateReply& row : rows) {
        if (row.state == state) {
            Say(run, entry, row.reply);
            return true;
        }
    }
    return false;
}

// A reply while the entry's value lies in [from, to].
struct RangeReply {
    int16_t from, to;
    Reply reply;
};

// The first row whose range holds the entry's value is replied; false,
// having done nothing, when there is none.
template <int N>
bool ReplyInRange(const ScriptRun& run, int entry, const RangeReply (&rows)[N]) {
    const int16_t state = State(run, entry);
    for (const RangeReply& row : rows) {
        if (state < row.from || state > row.to) continue;
        Say(run, entry, row.reply);
        return true;
    }
    return false;
}

// A chain of replies by the entry's value: row k answers value first + k,
// and a NO_REPLY row (slot -1) says nothing. False, having done nothing, for
// a value outside the chain or an empty row.
template <int N>
bool SayByState(const ScriptRun& run, int entry, const Reply (&chain)[N], int first = 0) {
    const int state = State(run, entry) - first;
    if (state < 0 || state >= N || chain[state].slot < 0) return false;
    Say(run, entry, chain[state]);
    return true;
}

// The same by where the hero stands: row k answers Position k, said as the
// entry's.
template <int N>
bool SayByPlace(const ScriptRun& run, int entry, const Reply (&byPlace)[N]) {
    const int place = Position();
    if (place < 0 || place >= N || byPlace[place].slot < 0) return false;
    Say(run, entry, byPlace[place]);
    return true;
}

// The reply to a picked answer (1..N); nothing while the question waits.
template <int N>
void SayAnswer(const ScriptRun& run, int entry, int answer, const Reply (&replies)[N]) {
    if (answer >= 1 && answer <= N) Say(run, entry, replies[answer - 1]);
}

// A question with two to four answers and one reply to each.
struct Question {
    int16_t prompt;
    int16_t answers[4];
    int count;
    Reply replies[4];
};

int Ask(const ScriptRun& run, const Question& q);
// The question asked; the answer picked is replied to (entry: the object's).
void AskAndReply(const ScriptRun& run, int entry, const Question& q);

// The object leaves the picture for the inventory.
void HandOver(const ScriptRun& run, int entry, int next, uint32_t item);

// ---------------------------------------------------------------- objects by table

// What Use does while the object's entry lies in [from, to]: a reply, a
// question with a reply to each answer, or the object handed over (the entry
// then becomes `next`).
struct Step {
    int16_t from, to;
    Reply reply = NO_REPLY;
    Question ask = {};
    uint32_t gives = 0;
    int16_t next = KEEP;
};
constexpr Step Says(int from, int to, Reply reply) { return {int16_t(from), int16_t(to), reply}; }
constexpr Step Asks(int from, int to, Question ask) { return {int16_t(from), int16_t(to), NO_REPLY, ask}; }
constexpr Step HandsOver(int from, int to, int next, uint32_t item) {
    return {int16_t(from), int16_t(to), NO_REPLY, {}, item, int16_t(next)};
}
// A Use row for every value of the entry.
constexpr Step Always(Reply reply) { return Says(LOWEST_VALUE, HIGHEST_VALUE, reply); }

// The step done; its row is the caller's.
void DoStep(const ScriptRun& run, int entry, const Step& row);

// The first row whose range holds the entry's value; false, having done
// nothing, when there is none.
template <int N>
bool Act(const ScriptRun& run, int entry, const Step (&rows)[N]) {
    const int16_t state = State(run, entry);
    for (const Step& row : rows) {
        if (state < row.from || state > row.to) continue;
        DoStep(run, entry, row);
        return true;
    }
    return false;
}

// Look: the reply of the entry's value, else the nothing-there remark. The
// looks are a chain (row k for value k), rows at a few scattered values, or
// rows of value ranges (for lines that belong to values far apart).
template <int N>
void LookBy(const ScriptRun& run, int entry, const Reply (&looks)[N]) {
    if (!SayByState(run, entry, looks)) ShowRemark(run, REMARK_NOTHING_THERE);
}
template <int N>
void LookBy(const ScriptRun& run, int entry, const StateReply (&looks)[N]) {
    if (!ReplyByState(run, entry, looks)) ShowRemark(run, REMARK_NOTHING_THERE);
}
template <int N>
void LookBy(const ScriptRun& run, int entry, const RangeReply (&looks)[N]) {
    if (!ReplyInRange(run, entry, looks)) ShowRemark(run, REMARK_NOTHING_THERE);
}

// Use: the first row for the entry's value, else the useless-action remark.
template <int N>
void UseBy(const ScriptRun& run, int entry, const Step (&uses)[N]) {
    if (!Act(run, entry, uses)) ShowRemark(run, REMARK_USELESS_ACTION);
}

// An object that is only its two tables: Look by LOOKS (any kind of look
// table), Use by USES.
template <int ENTRY, const auto& LOOKS, const auto& USES>
void Object(const ScriptRun& run, int) {
    if (Looking())
        LookBy(run, ENTRY, LOOKS);
    else
        UseBy(run, ENTRY, USES);
}

// The same for an object whose Use has no else row: a value without a row
// does nothing.
template <int ENTRY, const auto& LOOKS, const auto& USES>
void ObjectWithoutElse(const ScriptRun& run, int) {
    if (Looking())
        LookBy(run, ENTRY, LOOKS);
    else
        Act(run, ENTRY, USES);
}

// ---------------------------------------------------------------- item rows

// An item sequence, one row a run by its step (interactionStep): the row's
// line, or its question and the reply to the answer. A reply's `next` is
// the step it moves on to (the line's close runs the sequence again); at
// the step past the rows `change` makes the change (none: nothing).
struct ItemStepRow {
    Reply reply = NO_REPLY;
    Question ask = {};
};
constexpr ItemStepRow Shows(Reply reply) { return {reply}; }
constexpr ItemStepRow Asking(Question ask) { return {NO_REPLY, ask}; }

void SequenceStep(const ScriptRun& run, const ItemStepRow* rows, int count, Effect change);

template <int N>
void Sequence(const ScriptRun& run, const ItemStepRow (&rows)[N], Effect change) {
    SequenceStep(run, rows, N, change);
}

// An item row that is only its sequence; at a step outside it nothing
// happens.
template <const auto& ROWS, Effect CHANGE = nullptr>
void ItemUse(const ScriptRun& run, int) {
    Sequence(run, ROWS, CHANGE);
}

// An item row that is only its steps, as ItemUse, except that at a step the
// rows do not hold (nor the change past them) nothing is shown and the item
// use ends, as a one-line answer does when it comes in while another item's
// steps are under way.
template <int N>
void StepOrEnd(const ScriptRun& run, const ItemStepRow (&rows)[N], Effect change) {
    const int step = ItemStep();
    if ((step >= 0 && step < N) || (step == N && change != nullptr))
        Sequence(run, rows, change);
    else
        NothingWithTheItem();
}

template <const auto& ROWS, Effect CHANGE = nullptr>
void ItemSteps(const ScriptRun& run, int) {
    StepOrEnd(run, ROWS, CHANGE);
}

// A held item answered with the row's one line (a plain one or under a
// speaker label, with whatever else the row does), which ends the
// interaction; while an item sequence is running only the item use ends.
void AnswerTheItemWith(const ScriptRun& run, const Reply& reply);
template <Reply REPLY>
void AnswerWith(const ScriptRun& run, int) {
    AnswerTheItemWith(run, REPLY);
}

// The item's action while the entry is below VALUE; from then on its first
// step is the wrong-use remark (what it was for is done).
template <int ENTRY, int VALUE, HotspotAction ACTION>
void WhileBelow(const ScriptRun& run, int hotspot) {
    if (ItemStep() == 0 && State(run, ENTRY) >= VALUE)
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    else
        ACTION(run, hotspot);
}

// The item sequence's lines, one a run; then its last step, or nothing once
// past it.
template <int N>
void ItemSequence(const ScriptRun& run, const SequenceLine (&lines)[N], void (*lastStep)(const ScriptRun&)) {
    if (NextItemLine(run, lines, N)) return;
    if (ItemStep() == N)
        lastStep(run);
    else
        NothingWithTheItem();
}

// An item row that is only its item sequence of lines and its last step.
template <const auto& LINES, Effect LAST>
void ItemLines(const ScriptRun& run, int) {
    ItemSequence(run, LINES, LAST);
}

// The same, refused at its first step with the line of the row whose range
// holds the entry's value.
template <int ENTRY, const auto& REFUSALS, const auto& LINES, Effect LAST>
void ItemLinesUnless(const ScriptRun& run, int) {
    if (ItemStep() == 0 && ReplyInRange(run, ENTRY, REFUSALS)) return;
    ItemSequence(run, LINES, LAST);
}

// The last steps of an item sequence: the held item taken with the object's
// entry set, then the item it gives, if any; or the held item taken and ITEM
// given in its place.
template <int ENTRY, int VALUE, uint32_t GIVES = 0>
void Sets(const ScriptRun& run) {
    SetState(run, ENTRY, VALUE);
    EndItemSequence(run);
    if constexpr (GIVES != 0) GiveItem(GIVES);
}
template <uint32_t ITEM>
void TradedFor(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM);
}

// ---------------------------------------------------------------- the location

// The usual hero: Look shows the screen's line 0 for TIME, Use the common
// line for the hero.
template <int TIME>
void UsualHero(const ScriptRun& run, int) {
    LookOrUseHero(run, 0, TIME);
}

// A location's script from its tables.
template <int H, int R>
constexpr LocationScript Location(HotspotAction hero, const LocationHotspot (&hotspots)[H],
                                  const LocationItemRow (&itemRows)[R]) {
    return {hero, hotspots, H, itemRows, R};
}

// ---------------------------------------------------------------- objects only looked at and tried

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line, always or only while the object is untouched (its
// entry 0 or 1).
struct PlainObject {
    uint32_t screen;
    int16_t hotspot;
    int entry;
    int lookSlot, lookTime;
    int useSlot, useTime;
    bool useAlways = false;
    int useLabel = PLAIN;                // Use answered under a speaker label
    int againSlot = -1, againTime = 0;   // the look once looked at (-1: the first look's line)
    int points = 1;                      // what the first look scores
};
// The row of the run's screen and the hotspot; nullptr without one.
const PlainObject* PlainObjectAt(const ScriptRun& run, int hotspot, const PlainObject* rows, int count);
// Look: 0 → the line, its points, entry := 1, End; 1 → the look again, End;
// any later value → the nothing-there remark.
void LookAtPlainObject(const ScriptRun& run, const PlainObject& object);
// The row of the run's screen and the hotspot: Look as above, Use its line
// and End (else the useless-action remark). Nothing without such a row.
void TryPlainObject(const ScriptRun& run, int hotspot, const PlainObject* rows, int count);

// The hotspot's action for the objects of a PlainObject table.
template <const auto& ROWS>
void Plain(const ScriptRun& run, int hotspot) {
    TryPlainObject(run, hotspot, ROWS, static_cast<int>(std::size(ROWS)));
}

}  // namespace steps
