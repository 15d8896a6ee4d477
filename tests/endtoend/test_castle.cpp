// Whole runs of the castle's four rooms, by taps and keys on 240x320, from a
// game saved on the castle map: the whip, the bucket, the strong drink, the
// knife, the rope, the net and the weight gathered, the castle exit climbed
// until the gate is open, the palace shown and the kingdom map reached; the
// weight's door that shuts the hero in; and every blow of the rooms down to
// the death.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include "run_helpers.h"

namespace {

using namespace replay;

// ---------------------------------------------------------------- reading the state lines

// A string member ("S17"), or "null" when nothing is shown.
std::string Text(const std::string& state) { return StateString(state, "text"); }

std::vector<int> Items(const std::string& state) { return StateItems(state); }

int Entry(const std::string& state, int entry) { return StateEntry(state, entry); }

std::vector<int> Sounds(const std::string& state) {
    std::vector<int> sounds;
    const size_t at = state.find("\"sounds\":[");
    if (at == std::string::npos) return {-1};
    std::istringstream in(state.substr(at + 10, state.find(']', at) - at - 10));
    for (std::string n; std::getline(in, n, ',');) sounds.push_back(std::stoi(n));
    return sounds;
}

bool HasSound(const std::string& state, int sound) {
    for (int s : Sounds(state)) {
        if (s == sound) return true;
    }
    return false;
}

// ---------------------------------------------------------------- playing by taps and keys

constexpr int WHIP = 8, KNIFE = 9, BUCKET = 10, DIRTY_WATER = 11, WEIGHT = 12, DRINK = 13, NET = 14, ROPE = 7;
constexpr int SOUND_PAIN = 8, SOUND_MACHINE = 14, SOUND_GATE = 15;

std::string Look(int x, int y) { return Verb(x, y, true); }
std::string Use(int x, int y) { return Verb(x, y, false); }

// From a new game out of the prison to the castle map, nothing held.
std::string NewGameToTheCastleMap() {
    std::string r = "key 1\nwait 40\nkey Enter\nwait 300\n" + Closes(17);
    // The cell: spoon, crowbar, the ladder against the wall, the shovel from
    // the roof, the small brick dug through, into the tunnel.
    r += Use(159, 172) + CLOSE + Use(209, 215) + Answer(1) + CLOSE + Use(50, 220) + Answer(1) + CLOSE +
         UseItem(3, 160, 130) + CLOSE + Use(160, 130) + Answer(1) + CLOSE + Use(125, 8) + Answer(1) + CLOSE +
         Use(160, 150) + Answer(1) + CLOSE + UseItem(3, 213, 184) + Answer(1) + Closes(3) + Use(217, 160) + CLOSE;
    // The tunnel: the log kicked loose and laid on the roots; out of the yard.
    r += Use(108, 200) + Answer(2) + CLOSE + UseItem(1, 200, 180) + Answer(2) + Closes(2) + Use(215, 125);
    return r;
}

// Points of the castle map and the rooms (picture = display on 240x320).
namespace at {
constexpr int MAP_HALL[] = {90, 85}, MAP_GUARDS[] = {160, 85}, MAP_YARD[] = {145, 140}, MAP_GATE[] = {120, 200};
constexpr int HALL_OUT[] = {20, 163}, MACHINE[] = {60, 100}, WHIPS[] = {120, 80}, PRISONER[] = {190, 70};
constexpr int GUARDS_OUT[] = {25, 146}, BUCKET[] = {128, 145}, WEIGHT[] = {20, 205}, RING[] = {100, 19};
constexpr int WAY_UP[] = {77, 25}, FIRE[] = {170, 120}, BED[] = {120, 200};
constexpr int WAY_DOWN[] = {215, 215}, BOTTLE[] = {147, 175};
constexpr int POLE[] = {110, 100}, PUDDLE[] = {40, 130}, YARD_OUT[] = {215, 125};
constexpr int SEESAW[] = {80, 185}, NET_PLACE[] = {130, 200}, GATE[] = {70, 100}, OPEN_GATE[] = {115, 110};
}  // namespace at

std::string Use(const int* p) { return Use(p[0], p[1]); }
std::string Look(const int* p) { return Look(p[0], p[1]); }

class CastleRuns : public SavedGameRuns {
protected:
    // The game saved on the castle map; every run of the test resumes from there.
    void SetUp() override {
        const std::string s = SaveAfter(NewGameToTheCastleMap());
        ASSERT_EQ(StateField(s, "currentScreen"), 12);
        ASSERT_EQ(StateField(s, "chapter"), 3);
        ASSERT_TRUE(Items(s).empty());
        startScore = StateField(s, "score");
    }

    std::vector<std::string> Play(const std::string& replay) { return Resume(replay); }

    long long startScore = 0;
};

// From the castle map through the four rooms to the kingdom map, in pieces:
// a state line is taken after each.
std::vector<std::string> Route() {
    return {
        "",                                                                             // 0 the map again
        Use(at::MAP_HALL),                                                              // 1
        Use(at::WHIPS) + Answer(1) + CLOSE,                                             // 2 the whip
        Use(at::HALL_OUT) + Use(at::MAP_GUARDS),                                        // 3
        Use(at::BUCKET) + Answer(1) + CLOSE + Look(at::RING) + CLOSE,                   // 4 the bucket, the ring
        UseItem(1, at::RING) + CLOSE + CLOSE,                                           // 5 the whip on the ring
        Use(at::WAY_UP),                                                                // 6 up
        Use(at::BOTTLE) + Answer(1) + CLOSE,                                            // 7 the strong drink
        Use(at::WAY_DOWN),                                                              // 8 down
        Use(at::GUARDS_OUT) + Use(at::MAP_HALL) + UseItem(2, at::PRISONER) + Closes(3),   // 9 drugged
        Use(at::PRISONER) + Answer(1) + CLOSE,                                          // 10 how he feels
        CLOSE + Use(at::PRISONER) + Answer(2) + CLOSE,                                  // 11 the knife
        Use(at::HALL_OUT) + Use(at::MAP_YARD) + UseItem(2, at::POLE) + Answer(2) + CLOSE + UseItem(1, at::PUDDLE) +
            CLOSE,                                                                      // 12 rope, dirty water
        Use(at::YARD_OUT) + Use(at::MAP_HALL) + UseItem(2, at::MACHINE),                // 13 the rope thrown in
        CLOSE,                                                                          // 14 the noise
        CLOSE + Use(at::MACHINE) + Answer(1) + CLOSE,                                   // 15 the lever left
        Use(at::MACHINE) + Answer(2) + CLOSE,                                           // 16 right: the net
        Use(at::HALL_OUT) + Use(at::MAP_GUARDS) + Use(at::WEIGHT) + Answer(1) + CLOSE,   // 17 locked in
        Use(at::GUARDS_OUT),                                                            // 18
        CLOSE + UseItem(2, at::WEIGHT) + CLOSE,                                         // 19 the water in its place
        Use(at::GUARDS_OUT) + Use(at::MAP_GATE),                                        // 20 the castle exit
        Look(at::OPEN_GATE),                                                            // 21 the shut gate: nothing
        UseItem(2, at::NET_PLACE) + CLOSE + CLOSE,                                      // 22 the net tied
        Use(at::SEESAW) + Answer(1) + CLOSE,                                            // 23 on the seesaw
        UseItem(2, at::SEESAW) + CLOSE + CLOSE,                                         // 24 onto the balcony
        UseItem(1, at::GATE) + Closes(3),                                               // 25 the ropes cut
        Use(at::NET_PLACE) + CLOSE,                                                     // 26 out of the net
        Use(at::OPEN_GATE),                                                             // 27 the palace
        Closes(10),                                                                     // 28 the kingdom map
    };
}

std::string Join(const std::vector<std::string>& pieces, size_t count, const std::string& between) {
    std::string r;
    for (size_t i = 0; i < count && i < pieces.size(); ++i) r += pieces[i] + between;
    return r;
}

TEST_F(CastleRuns, ThroughTheFourRoomsToTheOpenGateAndTheKingdomMap) {
    const std::vector<std::string> route = Route();
    const std::vector<std::string> s = Play(Join(route, route.size(), STATE));
    ASSERT_EQ(s.size(), 29u);

    EXPECT_EQ(StateField(s[0], "currentScreen"), 12);
    EXPECT_EQ(StateField(s[0], "score"), startScore);
    EXPECT_EQ(StateField(s[1], "currentScreen"), 13);
    EXPECT_EQ(StateField(s[1], "playerX"), 210);
    EXPECT_EQ(StateField(s[1], "playerY"), 202);
    EXPECT_EQ(StateField(s[1], "currentMusic"), 16);

    // The whip: +2, gone from the wall.
    EXPECT_EQ(Items(s[2]), (std::vector<int>{WHIP}));
    EXPECT_EQ(Entry(s[2], 21), 3);
    EXPECT_EQ(StateField(s[2], "score"), startScore + 2);

    // Out of the hall onto the map (chapter 3), into the guards' room.
    EXPECT_EQ(StateField(s[3], "currentScreen"), 14);
    EXPECT_EQ(StateField(s[3], "playerX"), 216);
    EXPECT_EQ(StateField(s[3], "currentMusic"), 17);
    // The bucket (+2) and the ring's first look (+2).
    EXPECT_EQ(Items(s[4]), (std::vector<int>{WHIP, BUCKET}));
    EXPECT_EQ(Entry(s[4], 28), 3);
    EXPECT_EQ(Entry(s[4], 31), 1);
    EXPECT_EQ(StateField(s[4], "score"), startScore + 6);
    // The whip caught in the ring: +4, the way up open.
    EXPECT_EQ(Items(s[5]), (std::vector<int>{BUCKET}));
    EXPECT_EQ(Entry(s[5], 31), 2);
    EXPECT_EQ(Entry(s[5], 34), 1);
    EXPECT_EQ(StateField(s[5], "score"), startScore + 10);
    EXPECT_EQ(StateField(s[6], "currentScreen"), 15);
    EXPECT_EQ(StateField(s[6], "playerX"), 26);
    EXPECT_EQ(StateField(s[6], "currentMusic"), 17);
    EXPECT_EQ(Items(s[7]), (std::vector<int>{BUCKET, DRINK}));
    EXPECT_EQ(Entry(s[7], 35), 3);
    EXPECT_EQ(StateField(s[8], "currentScreen"), 14);

    // The strong drink for the prisoner: +4 over three lines, taken.
    EXPECT_EQ(StateField(s[9], "currentScreen"), 13);
    EXPECT_EQ(Entry(s[9], 22), 2);
    EXPECT_EQ(Items(s[9]), (std::vector<int>{BUCKET}));
    EXPECT_EQ(StateField(s[9], "score"), startScore + 16);
    // How he feels: two lines, and he is back at 2 for the knife question.
    EXPECT_EQ(Text(s[10]), "S38");
    EXPECT_EQ(Entry(s[10], 22), 2);
    EXPECT_EQ(Items(s[11]), (std::vector<int>{BUCKET, KNIFE}));
    EXPECT_EQ(Entry(s[11], 22), 5);
    EXPECT_EQ(StateField(s[11], "score"), startScore + 20);

    // The yard: the knife cuts the rope and stays; the bucket fills.
    EXPECT_EQ(StateField(s[12], "currentScreen"), 11);
    EXPECT_EQ(Items(s[12]), (std::vector<int>{KNIFE, ROPE, DIRTY_WATER}));

    // The rope into the machine, with its noise; the right-hand lever makes
    // the net, the left one nothing.
    EXPECT_EQ(Text(s[13]), "S63");
    EXPECT_EQ(Text(s[14]), "S64");
    EXPECT_TRUE(HasSound(s[14], SOUND_MACHINE)) << s[14];
    EXPECT_EQ(Entry(s[15], 20), 2);
    EXPECT_EQ(Items(s[15]), (std::vector<int>{KNIFE, DIRTY_WATER}));
    EXPECT_EQ(Items(s[16]), (std::vector<int>{KNIFE, DIRTY_WATER, NET}));
    EXPECT_EQ(Entry(s[16], 20), 4);

    // The weight taken shuts the door: the way out refuses.
    EXPECT_EQ(Items(s[17]), (std::vector<int>{KNIFE, DIRTY_WATER, NET, WEIGHT}));
    EXPECT_EQ(Entry(s[17], 26), 1);
    EXPECT_EQ(Entry(s[17], 27), 1);
    EXPECT_EQ(StateField(s[18], "currentScreen"), 14);
    EXPECT_EQ(Text(s[18]).rfind("M", 0), 0u) << Text(s[18]);   // a useless-action remark
    // The bucket of water in the weight's place opens it for good (+3).
    EXPECT_EQ(Entry(s[19], 30), 4);
    EXPECT_EQ(Entry(s[19], 26), 0);
    EXPECT_EQ(Entry(s[19], 27), 0);
    EXPECT_EQ(Items(s[19]), (std::vector<int>{KNIFE, NET, WEIGHT}));
    const long long beforeTheExit = StateField(s[19], "score");

    // The castle exit: on the ground; the shut gate's way out answers nothing.
    EXPECT_EQ(StateField(s[20], "currentScreen"), 16);
    EXPECT_EQ(StateField(s[20], "screenStep"), 0);
    EXPECT_EQ(StateField(s[20], "playerX"), 56);
    EXPECT_EQ(StateField(s[20], "currentMusic"), 18);
    EXPECT_EQ(Text(s[21]), "null");
    EXPECT_EQ(StateField(s[21], "score"), beforeTheExit);
    // The net tied (+3), onto the seesaw, the weight thrown (+2).
    EXPECT_EQ(Entry(s[22], 40), 2);
    EXPECT_EQ(Items(s[22]), (std::vector<int>{KNIFE, WEIGHT}));
    EXPECT_EQ(StateField(s[23], "screenStep"), 2);
    EXPECT_EQ(StateField(s[23], "playerX"), 18);
    EXPECT_EQ(StateField(s[23], "playerY"), 177);
    EXPECT_EQ(StateField(s[24], "screenStep"), 4);
    EXPECT_EQ(Entry(s[24], 39), 3);
    EXPECT_EQ(StateField(s[24], "playerX"), 175);
    EXPECT_EQ(Items(s[24]), (std::vector<int>{KNIFE}));
    EXPECT_EQ(StateField(s[24], "score"), beforeTheExit + 5);
    // The ropes cut: the gate open, chapter 4, in the net (+8).
    EXPECT_EQ(StateField(s[25], "chapter"), 4);
    EXPECT_EQ(StateField(s[25], "screenStep"), 6);
    EXPECT_EQ(StateField(s[25], "playerX"), 179);
    EXPECT_EQ(StateField(s[25], "playerY"), 171);
    EXPECT_EQ(Entry(s[25], 41), 2);
    EXPECT_EQ(Entry(s[25], 44), 1);
    EXPECT_TRUE(Items(s[25]).empty());
    EXPECT_TRUE(HasSound(s[25], SOUND_GATE)) << s[25];
    EXPECT_EQ(StateField(s[25], "score"), beforeTheExit + 13);
    // Out of the net (+2), back on the ground.
    EXPECT_EQ(StateField(s[26], "screenStep"), 8);
    EXPECT_EQ(Entry(s[26], 40), 3);
    EXPECT_EQ(StateField(s[26], "playerX"), 56);
    EXPECT_EQ(StateField(s[26], "score"), beforeTheExit + 15);
    // Through the open gate: the palace, once, then the kingdom map.
    EXPECT_EQ(StateField(s[27], "currentScreen"), 5);
    EXPECT_EQ(Entry(s[27], 44), 2);
    EXPECT_EQ(StateField(s[28], "currentScreen"), 17);
    EXPECT_EQ(StateField(s[28], "health"), 3);
}

// Each room's blows: the fire, the nap and the punch at the gate, each a
// point of health, the third the death.
TEST_F(CastleRuns, TheFireTheNapAndThePunchAtTheGateEachCostAPointAndTheThirdKills) {
    const std::vector<std::string> s = Play(Use(at::MAP_GUARDS) + Use(at::FIRE) + Answer(1) + STATE + CLOSE +
                                            Use(at::BED) + Answer(1) + STATE + CLOSE + Use(at::GUARDS_OUT) +
                                            Use(at::MAP_GATE) + Use(at::GATE) + Answer(1) + STATE);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(Text(s[0]), "S31");
    EXPECT_EQ(StateField(s[0], "health"), 2);
    EXPECT_TRUE(HasSound(s[0], SOUND_PAIN)) << s[0];
    EXPECT_EQ(Text(s[1]), "S37");
    EXPECT_EQ(StateField(s[1], "health"), 1);
    // The last blow enters game over at once; the gate's line is still shown.
    EXPECT_EQ(StateField(s[2], "currentScreen"), 4);
    EXPECT_NE(Text(s[2]), "null");
}

// Leaving the castle exit from the balcony is refused; a game resumed there
// puts the hero back on the balcony, also when the gate was never looked at.
TEST_F(CastleRuns, TheBalconyHoldsTheHeroAndAResumedGameReturnsHimThere) {
    std::vector<std::string> s = Play(Join(Route(), 25, "") + STATE + Use(93, 219) + STATE + CLOSE +
                                      "tap 41 306\nwait 300\n" + Answer(1));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(StateField(s[0], "screenStep"), 4);
    EXPECT_EQ(Entry(s[0], 41), 0);
    EXPECT_EQ(Text(s[1]), "S4");   // finish first, then leave
    EXPECT_EQ(StateField(s[1], "currentScreen"), 16);

    s = Play(STATE);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 16);
    EXPECT_EQ(StateField(s[0], "screenStep"), 4);
    EXPECT_EQ(StateField(s[0], "playerX"), 175);
    EXPECT_EQ(StateField(s[0], "playerY"), 122);
}

}  // namespace
