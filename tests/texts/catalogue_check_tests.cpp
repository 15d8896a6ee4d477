#include "texts/catalogue_check.h"
#include "texts/catalogue_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

const std::string FIXTURES = TEXTS_FIXTURES;

std::string Joined(const Problems& problems) {
    std::string all;
    for (const std::string& problem : problems)
        all += problem + "\n";
    return all;
}

// The problems reported for one line of a file.
Problems OnLine(const Problems& problems, const std::string& path, int line) {
    const std::string prefix = path + ":" + std::to_string(line) + ": ";
    Problems found;
    for (const std::string& problem : problems)
        if (problem.compare(0, prefix.size(), prefix) == 0)
            found.push_back(problem);
    return found;
}

std::string WriteTempFile(const char* name, const char* content) {
    const std::string path = testing::TempDir() + "/" + name;
    FILE* out = std::fopen(path.c_str(), "w");
    // EXPECT and not ASSERT, as ASSERT returns without a value and so compiles only in void
    // functions.
    EXPECT_NE(out, nullptr) << path;
    if (out != nullptr) {
        std::fputs(content, out);
        std::fclose(out);
    }
    return path;
}

struct LineCase {
    int line;
    const char* rule;   // a part of the message; null: the line is fine
};

// A null rule demands that the line has no message, any other rule exactly one message containing
// it. A failed ASSERT leaves only this function: the remaining cases are skipped, but the calling
// test goes on. Messages on lines outside the cases are not looked at.
void ExpectLines(const Problems& problems, const std::string& path, const LineCase* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Problems found = OnLine(problems, path, cases[i].line);
        if (cases[i].rule == nullptr) {
            EXPECT_TRUE(found.empty()) << "line " << cases[i].line << ":\n" << Joined(found);
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << "line " << cases[i].line << ":\n" << Joined(problems);
        EXPECT_NE(found[0].find(cases[i].rule), std::string::npos) << found[0];
    }
}

TEST(CatalogueFile, FormatProblemsNameTheFileLineAndRule) {
    const std::string path = FIXTURES + "/broken_format.txt";
    CatalogueFile file;
    Problems problems;
    ASSERT_TRUE(ReadCatalogueFile(path, file, problems));
    // M62 has the form of a key but names a slot in the gap from 62 to 64, while M007 is refused
    // for its form. S7.0 fails because keys of screen 7 need a chapter, S10.4.1 because screen 10
    // takes none.
    const LineCase cases[] = {
        {2, "entry without a text"},
        {3, "'Q5' is not a key"},
        {4, "M62: no such slot"},
        {5, "S2.0: no such slot"},
        {6, "S10.96: no such slot"},
        {7, "S29.43: no such slot"},
        {8, "S7.3.0: no such slot"},
        {9, "S7.0: no such slot"},
        {10, "S10.4.1: no such slot"},
        {11, "'M007' is not a key"},
        {12, nullptr},
        {13, "M1: key already given on line 12"},
        {14, "M2: invalid UTF-8"},
        {15, "M3: character U+1F600 lies outside the Basic Multilingual Plane"},
        {16, "S7.6.7: no such slot"},
        {17, "X33: no such slot"},
    };
    ExpectLines(problems, path, cases, std::size(cases));
    EXPECT_EQ(problems.size(), 15u) << Joined(problems);
    // Only the sound entry is kept; nothing broken is passed on.
    ASSERT_EQ(file.entries.size(), 1u);
    EXPECT_EQ(file.entries[0].text, u"Hello.");
}

TEST(CatalogueFile, TextProblemsFollowTheRolesOfTheSlots) {
    const std::string path = FIXTURES + "/broken_text.txt";
    CatalogueFile file;
    RoleTable roles;
    PendingTable pending;
    Problems problems;
    ASSERT_TRUE(ReadRoleFile(TEXTS_ROLES, roles, problems));
    ASSERT_TRUE(ReadCatalogueFile(path, file, problems));
    ASSERT_TRUE(problems.empty()) << Joined(problems);
    CheckCatalogue(file, "english", roles, pending, problems);
    // The role decides the limit on length: 160 characters for a text, 85 for a prompt, 81 for an
    // answer and 41 for a speaker label, each exceeded here by one.
    const LineCase cases[] = {
        {2, "M0: text of 161 characters, longer than 160"},
        {3, nullptr},
        {4, "M2: 31 words, more than 30"},
        {5, nullptr},
        {6, "M4: word 'wwwwwwwwwwwwwwwwwwwwwwwwwww' longer than 26 characters"},
        {7, nullptr},
        {8, "M6: character U+00F1"},
        {9, "M7: tab in the text"},
        {10, "M8: control character U+000D"},
        {11, "M9: trailing space"},
        {12, "X6: speaker label does not end with a colon"},
        {13, "M54: prompt of 86 characters, longer than 85"},
        {14, "M55: answer of 82 characters, longer than 81"},
        {15, "M89: speaker label of 42 characters, longer than 41"},
        {16, nullptr},
        {17, nullptr},
        {18, nullptr},
        {19, "M10: character U+2020"},
        {20, nullptr},
    };
    ExpectLines(problems, path, cases, std::size(cases));
}

TEST(CatalogueFile, MissingFileIsAProblem) {
    CatalogueFile file;
    Problems problems;
    EXPECT_FALSE(ReadCatalogueFile(FIXTURES + "/no_such_file.txt", file, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("no_such_file.txt:0: cannot open"), std::string::npos);
}

TEST(CatalogueKeys, KeysAreExactlyTheSlotsOfEachScreen) {
    struct {
        const char* key;
        bool valid;
    } const cases[] = {
        {"M0", true},      {"M61", true},     {"M62", false},    {"M64", false},    {"M65", true},
        {"M101", true},    {"M102", false},   {"X0", true},      {"X32", true},     {"X33", false},
        {"S1.25", true},   {"S1.26", false},  {"S2.0", false},   {"S10.95", true},  {"S10.96", false},
        {"S10.116", true}, {"S10.117", false}, {"S29.42", true}, {"S29.43", false}, {"S29.108", true},
        {"S32.95", true},  {"S32.96", false}, {"S7.4.8", true},  {"S7.6.6", true},  {"S7.6.7", false},
        {"S7.9.7", true},  {"S7.9.8", false}, {"S7.3.0", false}, {"S7.10.0", false}, {"S43.0", false},
        {"S100.0", false}, {"S105.15", true}, {"S106.0", false}, {"S500.0", false}, {"S14.46", true},
        {"S14.47", false}, {"S28.88", true},  {"S28.89", false},
    };
    for (const auto& c : cases) {
        CatalogueKey key;
        // ParseKey judges only the form and must accept every key here; whether the slot exists is
        // left to IsCatalogueKey. S7.3.0 parses as screen 7, chapter 3, slot 0, but chapter 3 has
        // no lines.
        ASSERT_TRUE(ParseKey(c.key, key)) << c.key;
        EXPECT_EQ(IsCatalogueKey(key), c.valid) << c.key;
        EXPECT_EQ(KeyName(key), c.key);
    }
}

TEST(CatalogueKeys, SlotCountsAddUpToEveryScreensLines) {
    int lines = 0;
    for (int i = 0; i < SCREEN_SLOT_SETS; ++i)
        lines += SlotCount(SCREEN_SLOTS[i]);
    EXPECT_EQ(lines, 2560);
    EXPECT_EQ(SlotCount(*FindScreenSlots(14, CATALOGUE_NO_CHAPTER)), 47);
    EXPECT_EQ(SlotCount(*FindScreenSlots(28, CATALOGUE_NO_CHAPTER)), 89);
    EXPECT_EQ(SlotCount(*FindScreenSlots(29, CATALOGUE_NO_CHAPTER)), 107);
    int common = 0;
    // M has slots 0 to 61 and 65 to 101, that is 62 + 37 = 99, and X has 0 to 32, that is 33;
    // together 132. The bound of 300 lies well past both, so slots wrongly accepted beyond the
    // ends would show in the sum.
    for (int slot = 0; slot < 300; ++slot)
        common += IsCommonSlot('M', slot) + IsCommonSlot('X', slot);
    EXPECT_EQ(common, 132);
}

// A catalogue given as entries of the loader test catalogue A.
struct KeySetTest : testing::Test {
    CatalogueFile file;
    RoleTable roles;
    PendingTable pending;
    Problems problems;

    // A failed ASSERT in SetUp keeps the test body from running. GoogleTest makes a new fixture
    // object for each test, so a test may change the tables without touching the next one.
    void SetUp() override {
        ASSERT_TRUE(ReadCatalogueFile(FIXTURES + "/loader_a.txt", file, problems));
        ASSERT_TRUE(ReadRoleFile(FIXTURES + "/loader_roles.txt", roles, problems));
        ASSERT_TRUE(ReadPendingFile(FIXTURES + "/loader_pending.txt", pending, problems));
        ASSERT_TRUE(problems.empty()) << Joined(problems);
    }

    void Remove(const char* name) {
        CatalogueKey key;
        ASSERT_TRUE(ParseKey(name, key));
        auto at = std::find_if(file.entries.begin(), file.entries.end(),
                               [&](const CatalogueEntry& entry) { return entry.key == key; });
        // Erasing end() is undefined, so the key has to be present. The ASSERT returns from
        // Remove, not from the test that called it.
        ASSERT_NE(at, file.entries.end());
        file.entries.erase(at);
    }
};

TEST_F(KeySetTest, CompleteCatalogueWithPendingScreensPasses) {
    CheckCatalogue(file, "fixture_a", roles, pending, problems);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST_F(KeySetTest, MissingKeysOfFinishedScreensAndCommonSlotsAreReported) {
    Remove("M17");
    Remove("X32");
    Remove("S10.116");
    Remove("S7.9.7");
    CheckCatalogue(file, "fixture_a", roles, pending, problems);
    const std::string path = file.path + ":0: ";
    // The order is M, X, then screens by number, whatever the order of removal: S7.9.7 comes
    // before S10.116, though as text it would sort after it.
    EXPECT_EQ(Joined(problems), path + "M17: missing\n" + path + "X32: missing\n" + path + "S7.9.7: missing\n" +
                                    path + "S10.116: missing\n");
}

TEST_F(KeySetTest, PendingScreensMayBePartialButNotComplete) {
    // Screen 12 has all its lines, so its place on the list is itself the problem. Screen 28 loses
    // S28.0 and is then truly partial, so its gap is not reported.
    pending.screens["fixture_a"].insert(12);
    pending.screens["fixture_a"].insert(28);
    Remove("S28.0");
    CheckCatalogue(file, "fixture_a", roles, pending, problems);
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_EQ(problems[0], pending.path + ":0: fixture_a screen 12 is complete; take it off the pending list");
}

TEST_F(KeySetTest, AnotherLanguageHasNothingPending) {
    // No screen is pending under this name, so every line the fixture lacks counts as missing. Of
    // 2560 screen lines it holds 47 for screen 7 (9 + 9 + 7 + 7 + 7 + 8 over chapters 4 to 9) and
    // 116 + 8 + 47 + 89 = 260 for screens 10, 12, 14 and 28, which leaves 2253.
    CheckCatalogue(file, "fixture_c", roles, pending, problems);
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const std::string& p) { return p.find(": missing") != std::string::npos; }),
              2560 - 47 - (116 + 8 + 47 + 89));
}

TEST_F(KeySetTest, RolesOfAFinishedScreenMustMatchItsCounts) {
    CatalogueKey key;
    ASSERT_TRUE(ParseKey("S14.0", key));
    roles.roles.erase(key);   // the screen's one speaker label
    ASSERT_TRUE(ParseKey("S28.20", key));
    // Roles are bits, so a slot can have two at once and still counts among the answers, here as
    // the eleventh.
    roles.roles[key] = ROLE_ANSWER | ROLE_TEXT;   // one answer too many
    CheckCatalogue(file, "fixture_a", roles, pending, problems);
    EXPECT_EQ(Joined(problems), roles.path + ":0: S14.*: 0 label slots, expected 1\n" + roles.path +
                                    ":0: S28.*: 11 answer slots, expected 10\n");
}

TEST(RoleFile, BadLinesAreReported) {
    const std::string path =
        WriteTempFile("roles_broken.txt", "M54 prompt\nM54 answer\nM62 text\nX6 narrator\nX7\n");
    RoleTable roles;
    Problems problems;
    ASSERT_TRUE(ReadRoleFile(path, roles, problems));
    EXPECT_EQ(Joined(problems), path + ":2: M54: roles already given\n" + path +
                                    ":3: 'M62' is not a key of the catalogue\n" + path +
                                    ":4: X6: unknown role 'narrator' (text, label, prompt or answer)\n" + path +
                                    ":5: X7: no role given\n");
}

TEST(PendingFile, ScreensAndRangesAreRead) {
    const std::string path = WriteTempFile("pending_test.txt", "# comment\ngreek 3-5 10 104-105\ngerman 2 9-7 43 x\n");
    PendingTable pending;
    Problems problems;
    ASSERT_TRUE(ReadPendingFile(path, pending, problems));
    EXPECT_EQ(pending.screens["greek"], (std::set<int>{3, 4, 5, 10, 104, 105}));
    EXPECT_TRUE(pending.screens["german"].empty());
    EXPECT_EQ(Joined(problems), path + ":3: screen 2 has no lines to write\n" + path +
                                    ":3: '9-7' is neither a screen nor a range of screens\n" + path +
                                    ":3: screen 43 has no lines to write\n" + path +
                                    ":3: 'x' is neither a screen nor a range of screens\n");
}

// The game's own catalogues, checked exactly as the build checks them.
class GameCatalogue : public testing::TestWithParam<const char*> {};

TEST_P(GameCatalogue, PassesEveryCheck) {
    const std::string language = GetParam();
    Problems problems;
    RoleTable roles;
    PendingTable pending;   // nothing: the game's catalogues are complete
    CatalogueFile file;
    ASSERT_TRUE(ReadRoleFile(TEXTS_ROLES, roles, problems));
    ASSERT_TRUE(ReadCatalogueFile(std::string(TEXTS_DIR) + "/" + language + ".txt", file, problems));
    CheckCatalogue(file, language, roles, pending, problems);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Each language becomes a test of its own under the prefix AllLanguages/, which also keeps this
// suite apart from the plain TEST of the same name below.
INSTANTIATE_TEST_SUITE_P(AllLanguages, GameCatalogue, testing::ValuesIn(CATALOGUE_LANGUAGES));

TEST(GameCatalogue, EveryLanguageHasItsOwnLines) {
    // A line copied over from another language would show the wrong language.
    std::map<std::u16string, std::string> owner;
    for (const char* language : CATALOGUE_LANGUAGES) {
        CatalogueFile file;
        Problems problems;
        ASSERT_TRUE(ReadCatalogueFile(std::string(TEXTS_DIR) + "/" + language + ".txt", file, problems));
        for (const CatalogueEntry& entry : file.entries) {
            if (entry.text.size() < 12)
                continue;   // short exclamations may well read the same
            // emplace keeps the first owner and gives fresh as false when the text is already
            // there. A repeat within one language passes; the same text in a second language fails
            // and names both.
            auto [at, fresh] = owner.emplace(entry.text, language);
            EXPECT_TRUE(fresh || at->second == language)
                << language << " " << KeyName(entry.key) << " is the same as in " << at->second;
        }
    }
}

}  // namespace
