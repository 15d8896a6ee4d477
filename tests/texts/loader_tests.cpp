/*
 * Loads catalogues into the global localizedTexts and checks which text each slot of its M, S and
 * X tables points to afterwards. LoadCatalogue is given a catalogue directly, while
 * LoadScreenTexts picks one by gameStatus.language; for screen 7 gameStatus.chapter selects the
 * lines as well, so both fields have to be set before the load. A load replaces the common M and X
 * slots but only those S slots its screen has, so older lines stay behind. Tests that need empty
 * tables between loads therefore call SetUp again themselves.
 */
#include "core/records.h"
#include "engine/screen_texts.h"
#include "texts/catalogue.h"
#include "texts/catalogue_layout.h"
#include "texts/languages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

// Declared outside the unnamed namespace, as inside it they would get internal linkage and not
// match definitions in another source file.
extern const Catalogue catalogueFixtureA;
extern const Catalogue catalogueFixtureB;

namespace {

using Table = const char16_t* [TEXT_TABLE_SLOTS];

// A std::u16string must not be built from a null pointer, so an unset slot reads as "(none)",
// which no expected line equals.
std::u16string Line(const char16_t* text) { return text == nullptr ? u"(none)" : text; }

std::u16string Expected(const char* tag, const std::string& key) {
    const std::string text = std::string(tag) + " " + key;
    // Widening char by char is right only for ASCII, which tags and keys are: "A" and "S7.4.8"
    // give u"A S7.4.8".
    return std::u16string(text.begin(), text.end());
}

// The same for the key prefix + slot, appended one to the other (a literal
// before a temporary string sets off GCC 12's -Wrestrict in Release builds).
std::u16string Expected(const char* tag, const char* prefix, int slot) {
    std::string key = prefix;
    key += std::to_string(slot);
    return Expected(tag, key);
}

// The loader test catalogues hold a line "A <key>" (or "A <key>:" for a
// speaker label) for every key of screens 7, 10, 12, 14 and 28.
std::u16string Stripped(const char16_t* text) {
    // Lets one expected text serve labels and other lines alike: "A S14.0:" becomes "A S14.0". The
    // test for an empty line is needed because back() on an empty string is undefined.
    std::u16string line = Line(text);
    if (!line.empty() && line.back() == u':')
        line.pop_back();
    return line;
}

// Every test starts from the state of a fresh process: no slot set.
class TextLoad : public testing::Test {
protected:
    // Tests also call this in their loops to clear the tables. It puts language and chapter back
    // too, so a test has to set those after the call, not before.
    void SetUp() override {
        std::memset(&localizedTexts, 0, sizeof localizedTexts);
        gameStatus.language = LANGUAGE_ENGLISH;
        gameStatus.chapter = 0;
    }
    void TearDown() override { SetUp(); }

    static void ExpectCommon(const char* tag) {
        for (int slot = 0; slot < TEXT_TABLE_SLOTS; ++slot) {
            // M has slots 0 to 61 and 65 to 101. The gap and everything past the end must stay
            // null, which is why the loop covers the whole table.
            const bool usedM = slot <= 101 && (slot < 62 || slot > 64);
            const char16_t* m = localizedTexts.textTableM[slot];
            const char16_t* x = localizedTexts.textTableX[slot];
            if (usedM)
                EXPECT_EQ(Stripped(m), Expected(tag, "M", slot));
            else
                EXPECT_EQ(m, nullptr) << "M" << slot;
            if (slot <= 32)
                EXPECT_EQ(Stripped(x), Expected(tag, "X", slot));
            else
                EXPECT_EQ(x, nullptr) << "X" << slot;
        }
    }

    static int CountS() {
        int count = 0;
        for (const char16_t* text : localizedTexts.textTableS)
            count += text != nullptr;
        return count;
    }
};


TEST_F(TextLoad, ScreensWithoutLinesSetOnlyTheCommonSlots) {
    for (int screen : {2, 500, 0, 43, 100, 106, -1, 499, 501}) {
        SetUp();
        // The two loads fill the S table from both catalogues and leave the common slots with B's
        // lines. The load under test must then turn those into A's and leave every S pointer as it
        // was.
        LoadCatalogue(catalogueFixtureA, 10);
        LoadCatalogue(catalogueFixtureB, 12);
        Table before;
        std::memcpy(before, localizedTexts.textTableS, sizeof before);
        LoadCatalogue(catalogueFixtureA, screen);
        EXPECT_EQ(std::memcmp(before, localizedTexts.textTableS, sizeof before), 0) << "screen " << screen;
        ExpectCommon("A");
    }
}

TEST_F(TextLoad, ALaterScreenOverwritesOnlyItsOwnSlots) {
    LoadCatalogue(catalogueFixtureA, 10);
    LoadCatalogue(catalogueFixtureA, 12);
    // Screen 12 has slots 0 to 7, so from 8 on the lines of screen 10 remain, up to 116 and
    // without 96, which screen 10 does not have.
    for (int slot = 0; slot < TEXT_TABLE_SLOTS; ++slot) {
        const char16_t* text = localizedTexts.textTableS[slot];
        if (slot <= 7)
            EXPECT_EQ(Stripped(text), Expected("A", "S12.", slot));
        else if (slot <= 116 && slot != 96)
            EXPECT_EQ(Stripped(text), Expected("A", "S10.", slot));
        else
            EXPECT_EQ(text, nullptr) << "S" << slot;
    }
}

TEST_F(TextLoad, ShieldLinesFollowTheChapter) {
    struct {
        int chapter;
        int lastSlot;   // -1: no lines
    } const cases[] = {{3, -1}, {10, -1}, {-1, -1}, {0, -1}, {32767, -1}, {-32768, -1},
                       {4, 8},  {5, 8},   {6, 6},   {7, 6},  {8, 6},      {9, 7}};
    for (const auto& c : cases) {
        SetUp();
        // Screen 28 fills slots 0 to 88, more than any chapter of screen 7 can overwrite. For
        // chapter 9 slots 0 to 7 must change and slot 8 must still hold the pointer from B; for
        // chapter 3 lastSlot is -1, so no slot may change.
        LoadCatalogue(catalogueFixtureB, 28);   // something to be left alone
        Table before;
        std::memcpy(before, localizedTexts.textTableS, sizeof before);
        gameStatus.chapter = static_cast<int16_t>(c.chapter);
        LoadCatalogue(catalogueFixtureA, 7);
        ExpectCommon("A");
        for (int slot = 0; slot < TEXT_TABLE_SLOTS; ++slot) {
            if (slot <= c.lastSlot)
                EXPECT_EQ(Stripped(localizedTexts.textTableS[slot]),
                          Expected("A", "S7." + std::to_string(c.chapter) + "." + std::to_string(slot)))
                    << "chapter " << c.chapter;
            else
                EXPECT_EQ(localizedTexts.textTableS[slot], before[slot]) << "chapter " << c.chapter << " S" << slot;
        }
    }
}

TEST_F(TextLoad, ScreenSevenTwiceWithDifferentChaptersGivesDifferentLines) {
    gameStatus.chapter = 4;
    LoadCatalogue(catalogueFixtureA, 7);
    // Keeps a copy of the words, as the next load points the slot at another text.
    const std::u16string first = Line(localizedTexts.textTableS[0]);
    gameStatus.chapter = 9;
    LoadCatalogue(catalogueFixtureA, 7);
    EXPECT_NE(first, Line(localizedTexts.textTableS[0]));
    EXPECT_EQ(Stripped(localizedTexts.textTableS[8]), Expected("A", "S7.4.8"));   // chapter 9 stops at S7
}

TEST_F(TextLoad, SlotNinetySixIsNeverSet) {
    // Nothing is cleared between the loads, so a slot set by any of them would still be set at the
    // end and one look after the loops is enough. The ranges reach one past the valid values:
    // chapters 3 and 10 have no lines.
    for (int screen = -1; screen <= 106; ++screen) {
        for (int chapter = 3; chapter <= 10; ++chapter) {
            gameStatus.chapter = static_cast<int16_t>(chapter);
            LoadCatalogue(catalogueFixtureA, screen);
        }
    }
    EXPECT_EQ(localizedTexts.textTableS[96], nullptr);
    for (int slot = 117; slot < TEXT_TABLE_SLOTS; ++slot)
        EXPECT_EQ(localizedTexts.textTableS[slot], nullptr) << slot;
}

TEST_F(TextLoad, ScreensSetExactlyTheirSlotCount) {
    const struct {
        int screen;
        int slots;
    } cases[] = {{14, 47}, {28, 89}, {10, 116}, {12, 8}};
    for (const auto& c : cases) {
        // Without a fresh start CountS would also count slots left by the screen before. Screen 10
        // gives 116, as 0 to 116 are 117 slots less slot 96.
        SetUp();
        LoadCatalogue(catalogueFixtureB, c.screen);
        EXPECT_EQ(CountS(), c.slots) << "screen " << c.screen;
    }
}

TEST_F(TextLoad, AChangeOfLanguageLeavesOlderScreenSlots) {
    LoadCatalogue(catalogueFixtureA, 10);
    LoadCatalogue(catalogueFixtureB, 12);
    ExpectCommon("B");
    for (int slot = 0; slot <= 116; ++slot) {
        if (slot == 96)
            continue;
        const char* tag = slot <= 7 ? "B" : "A";
        EXPECT_EQ(Stripped(localizedTexts.textTableS[slot]), Expected(tag, slot <= 7 ? "S12." : "S10.", slot));
    }
}

TEST_F(TextLoad, TheSameLoadTwiceAssignsTheSamePointers) {
    gameStatus.chapter = 5;
    for (int screen : {7, 10, 28, 2}) {
        LoadCatalogue(catalogueFixtureA, screen);
        LocalizedTexts first;
        std::memcpy(&first, &localizedTexts, sizeof first);
        LoadCatalogue(catalogueFixtureA, screen);
        // Compares the pointers byte for byte, so the same words at another address would fail.
        EXPECT_EQ(std::memcmp(&first, &localizedTexts, sizeof first), 0) << "screen " << screen;
    }
}

// The game's own loaders through LoadScreenTexts.
TEST_F(TextLoad, EverySlotHoldsATextOfItsOwnEvenWhereTheWordsAreTheSame) {
    // The state line tells slots apart by the address of their text.
    for (int language = LANGUAGE_ENGLISH; language <= LANGUAGE_ITALIAN; ++language) {
        for (int set = 0; set < SCREEN_SLOT_SETS; ++set) {
            SetUp();
            gameStatus.language = static_cast<int16_t>(language);
            // A set without a chapter holds a negative value, for which 0 is used. SetUp has just
            // cleared language and chapter, so both are set after it and before the load.
            gameStatus.chapter = static_cast<int16_t>(SCREEN_SLOTS[set].chapter < 0 ? 0 : SCREEN_SLOTS[set].chapter);
            LoadScreenTexts(SCREEN_SLOTS[set].screen);
            // A set of addresses, not of words: two slots sharing one text would make it smaller
            // than filled. Screen 14 fills 99 M, 33 X and 47 S slots, so 179 addresses must
            // differ.
            std::set<const char16_t*> seen;
            int filled = 0;
            for (const auto* table : {localizedTexts.textTableM, localizedTexts.textTableS, localizedTexts.textTableX})
                for (int slot = 0; slot < TEXT_TABLE_SLOTS; ++slot)
                    if (table[slot] != nullptr) {
                        ++filled;
                        seen.insert(table[slot]);
                    }
            EXPECT_EQ(seen.size(), static_cast<size_t>(filled)) << language << " screen " << SCREEN_SLOTS[set].screen;
        }
    }
}

TEST_F(TextLoad, EveryLanguageFillsAllCommonSlots) {
    for (int language = LANGUAGE_ENGLISH; language <= LANGUAGE_ITALIAN; ++language) {
        // Clearing first matters, as a slot that one language failed to set would otherwise still
        // hold the text of the language before and pass.
        SetUp();
        gameStatus.language = static_cast<int16_t>(language);
        LoadScreenTexts(1);
        for (int slot = 0; slot < TEXT_TABLE_SLOTS; ++slot) {
            const bool usedM = slot <= 101 && (slot < 62 || slot > 64);
            EXPECT_EQ(localizedTexts.textTableM[slot] != nullptr, usedM) << language << " M" << slot;
            EXPECT_EQ(localizedTexts.textTableX[slot] != nullptr, slot <= 32) << language << " X" << slot;
        }
    }
}

TEST_F(TextLoad, EachLanguageLoadsItsOwnLines) {
    // The language value is the row index, so the constants have to lie between 0 and
    // LANGUAGE_COUNT - 1.
    const char16_t* seen[LANGUAGE_COUNT][2] = {};
    for (int language = LANGUAGE_ENGLISH; language <= LANGUAGE_ITALIAN; ++language) {
        gameStatus.language = static_cast<int16_t>(language);
        LoadScreenTexts(500);
        seen[language][0] = localizedTexts.textTableM[54];
        seen[language][1] = localizedTexts.textTableX[6];
    }
    // Compares each pair once. Line compares the words; the bare pointers would differ even for
    // equal texts.
    for (int a = 0; a < LANGUAGE_COUNT; ++a)
        for (int b = a + 1; b < LANGUAGE_COUNT; ++b)
            EXPECT_NE(Line(seen[a][0]), Line(seen[b][0])) << a << " " << b;
}

TEST_F(TextLoad, SystemQuestionsReadAsWrittenInEnglish) {
    LoadScreenTexts(500);
    const struct {
        int slot;
        const char16_t* text;
    } cases[] = {{54, u"Want to go back to the menu?"}, {55, u"Yes, save and go back!"},
                 {56, u"Naaah, we\u2019re fine where we are."}, {57, u"Abort game?"},
                 {58, u"Yes, save and abort."},          {59, u"Naaah, cancel."}};
    for (const auto& c : cases)
        EXPECT_EQ(Line(localizedTexts.textTableM[c.slot]), c.text) << c.slot;
}

TEST_F(TextLoad, LanguageOutsideTheFiveLoadsNothing) {
    // The tables start out null and no load here may fill them, so no reset is needed between the
    // values. The second half covers filled tables: an unknown language must leave the Greek lines
    // in place and not clear them.
    for (int language : {5, -1, 255, 32767}) {
        gameStatus.language = static_cast<int16_t>(language);
        LoadScreenTexts(10);
        EXPECT_EQ(localizedTexts.textTableM[0], nullptr) << language;
        EXPECT_EQ(localizedTexts.textTableX[0], nullptr) << language;
    }
    gameStatus.language = LANGUAGE_GREEK;
    LoadScreenTexts(10);
    const char16_t* greek = localizedTexts.textTableM[54];
    gameStatus.language = 7;
    LoadScreenTexts(10);
    EXPECT_EQ(localizedTexts.textTableM[54], greek);
}

TEST_F(TextLoad, ChangingLanguageReplacesEveryCommonSlot) {
    LoadScreenTexts(10);
    LocalizedTexts english;
    std::memcpy(&english, &localizedTexts, sizeof english);
    gameStatus.language = LANGUAGE_GERMAN;
    LoadScreenTexts(10);
    for (int slot = 0; slot < TEXT_TABLE_SLOTS; ++slot) {
        // Slots that are null in English are skipped, as they are null in German too and would
        // compare equal. The comparison is of addresses, so it shows that the slot was assigned
        // anew even where the words might agree.
        if (english.textTableM[slot] != nullptr) {
            EXPECT_NE(english.textTableM[slot], localizedTexts.textTableM[slot]) << "M" << slot;
        }
        if (english.textTableX[slot] != nullptr) {
            EXPECT_NE(english.textTableX[slot], localizedTexts.textTableX[slot]) << "X" << slot;
        }
    }
}

}  // namespace
