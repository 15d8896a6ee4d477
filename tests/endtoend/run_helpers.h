// Running the game headless with a replay, and reading what it printed.
#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

struct RunResult {
    int exitCode = -1;
    std::string out;   // standard output: the state lines
    std::string err;
};

// A fresh data folder per test, removed at the end.
struct TempFolder {
    std::string path;
    TempFolder() {
        char name[] = "/tmp/tarnhold-run-XXXXXX";
        path = mkdtemp(name) ? name : "/tmp";
    }
    ~TempFolder() {
        std::string cmd = "rm -rf '" + path + "'";
        (void)std::system(cmd.c_str());
    }
};

inline std::string ReadWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the game with the replay text and extra options.
inline RunResult RunGame(const std::string& folder, const std::string& replay, const std::string& options = "") {
    std::string replayFile = folder + "/replay.txt";
    std::ofstream(replayFile) << replay;
    std::string outFile = folder + "/out.txt", errFile = folder + "/err.txt";
    std::string cmd = std::string("'") + TARNHOLD_EXE + "' --headless --data-dir '" + folder + "/data' " + options +
                      " --replay '" + replayFile + "' >'" + outFile + "' 2>'" + errFile + "'";
    int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadWhole(outFile);
    r.err = ReadWhole(errFile);
    return r;
}

// The state lines of a run, in order.
inline std::vector<std::string> StateLines(const RunResult& run) {
    std::vector<std::string> states;
    size_t from = 0;
    while (from < run.out.size()) {
        size_t end = run.out.find('\n', from);
        if (end == std::string::npos) end = run.out.size();
        if (end > from && run.out[from] == '{') states.push_back(run.out.substr(from, end - from));
        from = end + 1;
    }
    return states;
}

// A whole-number member of a state line; LLONG_MIN when it is missing.
inline long long StateField(const std::string& state, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = state.find(key);
    if (at == std::string::npos) return LLONG_MIN;
    return std::strtoll(state.c_str() + at + key.size(), nullptr, 10);
}

// A string member of a state line ("S17"); "null" when it is null, "missing"
// when it is not there.
inline std::string StateString(const std::string& state, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = state.find(key);
    if (at == std::string::npos) return "missing";
    const size_t from = at + key.size();
    if (state.compare(from, 4, "null") == 0) return "null";
    const size_t end = state.find('"', from + 1);
    return state.substr(from + 1, end - from - 1);
}

// The items held, in slot order, without the empty slots.
inline std::vector<int> StateItems(const std::string& state) {
    std::vector<int> items;
    const std::string key = "\"inventory\":[";
    const size_t at = state.find(key);
    if (at == std::string::npos) return {-1};
    const size_t end = state.find(']', at);
    for (size_t from = at + key.size(); from < end;) {
        const long item = std::strtol(state.c_str() + from, nullptr, 10);
        if (item != 0) items.push_back(static_cast<int>(item));
        const size_t comma = state.find(',', from);
        if (comma == std::string::npos || comma > end) break;
        from = comma + 1;
    }
    return items;
}

// An entry of objectStates (the line lists the entries that are not 0).
inline int StateEntry(const std::string& state, int entry) {
    const size_t at = state.find("\"objectStates\":{");
    if (at == std::string::npos) return -1;
    std::string key = "\"";   // appended: a literal before a temporary string sets off GCC 12's -Wrestrict
    key += std::to_string(entry);
    key += "\":";
    const size_t end = state.find('}', at);
    const size_t found = state.find(key, at);
    if (found == std::string::npos || found > end) return 0;
    return static_cast<int>(std::strtol(state.c_str() + found + key.size(), nullptr, 10));
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;   // 0x00RRGGBB
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

inline bool ReadPng(const std::string& file, Picture* picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    picture->width = static_cast<int>(image.width);
    picture->height = static_cast<int>(image.height);
    picture->pixels.resize(static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height));
    for (size_t i = 0; i < picture->pixels.size(); ++i)
        picture->pixels[i] = (uint32_t(rgb[3 * i]) << 16) | (uint32_t(rgb[3 * i + 1]) << 8) | rgb[3 * i + 2];
    return true;
}

// ---------------------------------------------------------------- replay builders and the saved record
// In a namespace of their own, so that a test file that still writes its own
// copies is not troubled by these.
namespace replay {

inline const std::string STATE = "state\n";
inline const std::string CLOSE = "key Enter\nwait 300\n";

// The tap on the picture, then the Look or Use icon drawn beside it.
inline std::string Verb(int x, int y, bool look) {
    const bool right = x > 120, lower = y >= 121;
    const int ix = right ? x - 10 : x + 10;
    const int iy = lower ? (look ? y - 30 : y - 15) : (look ? y + 10 : y + 25);
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\ntap " + std::to_string(ix) + " " +
           std::to_string(iy) + "\nwait 300\n";
}

// The item in inventory cell 1..8 used at a picture point.
inline std::string UseItem(int cell, int x, int y) {
    const int cx = 96 + 37 * ((cell - 1) % 4), cy = cell <= 4 ? 259 : 296;
    return "tap " + std::to_string(cx) + " " + std::to_string(cy) + "\nwait 100\ntap " + std::to_string(x) + " " +
           std::to_string(y) + "\nwait 300\n";
}
inline std::string UseItem(int cell, const int* p) { return UseItem(cell, p[0], p[1]); }

// Answer n of the open question: the highlight moved down, then Enter.
inline std::string Answer(int n) {
    std::string r;
    for (int i = 1; i < n; ++i) r += "key Down\nwait 50\n";
    return r + "key Enter\nwait 300\n";
}

inline std::string Closes(int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += CLOSE;
    return r;
}

// The record's fields, at their places in the saved value.
constexpr size_t GAME_STATUS_SIZE = 1140;
constexpr size_t AT_SCORE = 0x24, AT_SCREEN = 0x2c, AT_PLAYER_X = 0x30, AT_PLAYER_Y = 0x34, AT_INVENTORY = 0x38;
constexpr size_t AT_CHAPTER = 0x7c, AT_SCREEN_STEP = 0x7e, AT_OBJECT_STATES = 0x80;

inline uint32_t Checksum(const std::vector<uint8_t>& bytes, size_t length) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < length; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

template <typename T>
void Put(std::vector<uint8_t>& bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Finds the saved record under the data folder, lets edit(bytes, record)
// change it, then writes it back with a fresh checksum; false when the saved
// value is not found.
template <typename Edit>
bool EditTheSavedRecord(const std::string& dataFolder, Edit edit) {
    std::string file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
        if (entry.path().extension() == ".reg") file = entry.path().string();
    if (file.empty()) return false;
    const std::string whole = ReadWhole(file);
    std::vector<uint8_t> bytes(whole.begin(), whole.end());
    // The value's name in UTF-16, then its type and size, then the record.
    std::vector<uint8_t> name;
    for (char c : std::string("GameStatus")) {
        name.push_back(static_cast<uint8_t>(c));
        name.push_back(0);
    }
    auto found = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    if (found == bytes.end()) return false;
    const size_t record = static_cast<size_t>(found - bytes.begin()) + name.size() + 8;
    if (record + GAME_STATUS_SIZE + 4 > bytes.size()) return false;
    edit(bytes, record);
    Put<uint32_t>(bytes, bytes.size() - 4, Checksum(bytes, bytes.size() - 4));
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  static_cast<std::streamsize>(bytes.size()));
    return true;
}

struct Place {
    int32_t screen, x, y;
};

// The record moved to a place of a chapter with a score of 100 and the given
// items in slots 1.., the screen's step back at 0.
inline void PutPlace(std::vector<uint8_t>& bytes, size_t record, Place place, int16_t chapter,
                     const std::vector<uint32_t>& items) {
    Put<int32_t>(bytes, record + AT_SCREEN, place.screen);
    Put<int32_t>(bytes, record + AT_PLAYER_X, place.x);
    Put<int32_t>(bytes, record + AT_PLAYER_Y, place.y);
    Put<int32_t>(bytes, record + AT_SCORE, 100);
    for (size_t slot = 0; slot < 17; ++slot)
        Put<uint32_t>(bytes, record + AT_INVENTORY + 4 * slot, slot >= 1 && slot <= items.size() ? items[slot - 1] : 0);
    Put<int16_t>(bytes, record + AT_CHAPTER, chapter);
    Put<int16_t>(bytes, record + AT_SCREEN_STEP, 0);
}

// Use or Look at a picture point, by its coordinates or a point array.
inline std::string UseAt(int x, int y) { return Verb(x, y, false); }
inline std::string UseAt(const int* p) { return Verb(p[0], p[1], false); }
inline std::string LookAt(int x, int y) { return Verb(x, y, true); }
inline std::string LookAt(const int* p) { return Verb(p[0], p[1], true); }

// The item in inventory cell a (1..8) combined with the item in cell b.
inline std::string Combine(int a, int b) {
    const auto cell = [](int c) {
        return std::to_string(96 + 37 * ((c - 1) % 4)) + " " + std::to_string(c <= 4 ? 259 : 296);
    };
    return "tap " + cell(a) + "\nwait 100\ntap " + cell(b) + "\nwait 300\n";
}

// From a new game out of the prison, through the castle's rooms and the open
// gate, to the kingdom map with nothing held.
// With `mark` (a state line) on the first-run page, on the menu, in the cell
// (chapter 2), in the tunnel's yard (chapter 3), on the castle map and on the
// kingdom map (chapter 4).
inline std::string NewGameToTheKingdomMap(const std::string& mark = "") {
    std::string r = mark + "key 1\nwait 40\n" + mark + "key Enter\nwait 300\n" + Closes(17) + mark;
    // The cell and the tunnel.
    r += UseAt(159, 172) + CLOSE + UseAt(209, 215) + Answer(1) + CLOSE + UseAt(50, 220) + Answer(1) + CLOSE +
         "tap 170 259\nwait 100\ntap 160 130\nwait 300\n" + CLOSE + UseAt(160, 130) + Answer(1) + CLOSE +
         UseAt(125, 8) + Answer(1) + CLOSE + UseAt(160, 150) + Answer(1) + CLOSE +
         "tap 170 259\nwait 100\ntap 213 184\nwait 300\n" + Answer(1) + Closes(3) + UseAt(217, 160) + CLOSE + mark;
    r += UseAt(108, 200) + Answer(2) + CLOSE + "tap 96 259\nwait 100\ntap 200 180\nwait 300\n" + Answer(2) +
         Closes(2) + UseAt(215, 125) + mark;
    // The castle: the whip, the bucket and the ring, the strong drink, the
    // knife, the rope and the water, the net, the weight; the exit.
    constexpr int MAP_HALL[] = {90, 85}, MAP_GUARDS[] = {160, 85}, MAP_YARD[] = {145, 140}, MAP_GATE[] = {120, 200};
    constexpr int HALL_OUT[] = {20, 163}, MACHINE[] = {60, 100}, WHIPS[] = {120, 80}, PRISONER[] = {190, 70};
    constexpr int GUARDS_OUT[] = {25, 146}, BUCKET[] = {128, 145}, WEIGHT[] = {20, 205}, RING[] = {100, 19};
    constexpr int WAY_UP[] = {77, 25}, WAY_DOWN[] = {215, 215}, BOTTLE[] = {147, 175};
    constexpr int POLE[] = {110, 100}, PUDDLE[] = {40, 130}, YARD_OUT[] = {215, 125};
    constexpr int SEESAW[] = {80, 185}, NET_PLACE[] = {130, 200}, GATE[] = {70, 100}, OPEN_GATE[] = {115, 110};
    r += UseAt(MAP_HALL) + UseAt(WHIPS) + Answer(1) + CLOSE + UseAt(HALL_OUT) + UseAt(MAP_GUARDS) + UseAt(BUCKET) + Answer(1) +
         CLOSE + LookAt(RING) + CLOSE + UseItem(1, RING) + Closes(2) + UseAt(WAY_UP) + UseAt(BOTTLE) + Answer(1) + CLOSE +
         UseAt(WAY_DOWN) + UseAt(GUARDS_OUT) + UseAt(MAP_HALL) + UseItem(2, PRISONER) + Closes(3) + UseAt(PRISONER) +
         Answer(1) + Closes(2) + UseAt(PRISONER) + Answer(2) + CLOSE;
    r += UseAt(HALL_OUT) + UseAt(MAP_YARD) + UseItem(2, POLE) + Answer(2) + CLOSE + UseItem(1, PUDDLE) + CLOSE +
         UseAt(YARD_OUT) + UseAt(MAP_HALL) + UseItem(2, MACHINE) + Closes(2) + UseAt(MACHINE) + Answer(1) + CLOSE +
         UseAt(MACHINE) + Answer(2) + CLOSE + UseAt(HALL_OUT) + UseAt(MAP_GUARDS) + UseAt(WEIGHT) + Answer(1) + CLOSE +
         UseAt(GUARDS_OUT) + CLOSE + UseItem(2, WEIGHT) + CLOSE + UseAt(GUARDS_OUT) + UseAt(MAP_GATE);
    r += UseItem(2, NET_PLACE) + Closes(2) + UseAt(SEESAW) + Answer(1) + CLOSE + UseItem(2, SEESAW) + Closes(2) +
         UseItem(1, GATE) + Closes(3) + UseAt(NET_PLACE) + CLOSE + UseAt(OPEN_GATE) + Closes(10) + mark;
    return r;
}

// Runs that start from a saved game: a replay to a place, saved there
// through the abort question, then each replay of the test resumed from it.
class SavedGameRuns : public ::testing::Test {
protected:
    TempFolder folder;

    // The replay played, its state then taken and the game saved; that state
    // line (empty, the test failed, when the run did not give it alone).
    std::string SaveAfter(const std::string& replay) {
        RunResult run = RunGame(folder.path, replay + STATE + "tap 41 306\nwait 300\n" + Answer(1), "--display 240x320");
        const std::vector<std::string> s = StateLines(run);
        EXPECT_EQ(s.size(), 1u) << run.err;
        return s.size() == 1 ? s[0] : std::string();
    }

    // The saved game resumed, then the replay.
    std::vector<std::string> Resume(const std::string& replay) {
        RunResult run = RunGame(folder.path, "wait 1500\n" + replay, "--display 240x320");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return StateLines(run);
    }
};

// Runs that start from a game saved in the prison cell (then moved on with
// EditTheSavedRecord): the cell saved first, then each replay played from it,
// its first state line on the resumed screen.
class RunsFromTheCell : public SavedGameRuns {
protected:
    void SaveInTheCell() {
        const std::string s = SaveAfter("key 1\nwait 40\nkey Enter\nwait 300\n" + Closes(17));
        ASSERT_EQ(StateField(s, "currentScreen"), 10);
    }

    std::vector<std::string> Play(const std::string& replay) { return Resume(STATE + replay); }
};

}  // namespace replay
