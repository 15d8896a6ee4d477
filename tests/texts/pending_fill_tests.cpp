// A screen whose lines are still to be written in a language shows the
// English lines meanwhile, never lines left over from another screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/screen_texts.h"
#include "core/records.h"
#include "texts/catalogue_check.h"
#include "texts/languages.h"

namespace {

// Loads each pending screen of a language over a different English screen and checks the slots
// that English fills. The two catalogue files tell which keys are written; the loaders all write
// to the shared localizedTexts.textTableS, so its pointers are copied out between loads. The order
// matters: English first for the expected text, then another screen as the old state, and the
// language last.
TEST(PendingScreens, ShowTheirOwnLinesOrElseTheEnglishOnes) {
    PendingTable pending;
    Problems problems;
    ASSERT_TRUE(ReadPendingFile(TEXTS_PENDING, pending, problems));
    using Loader = void (*)(int32_t);
    const struct {
        const char* name;
        Loader load;
    } languages[] = {{"greek", &LoadTextsGreek}, {"russian", &LoadTextsRussian}, {"german", &LoadTextsGerman},
                     {"italian", &LoadTextsItalian}};
    CatalogueFile englishFile;
    ASSERT_TRUE(ReadCatalogueFile(std::string(TEXTS_DIR) + "/english.txt", englishFile, problems));
    std::set<CatalogueKey> inEnglish;
    for (const CatalogueEntry& entry : englishFile.entries) inEnglish.insert(entry.key);
    for (const auto& language : languages) {
        auto screens = pending.screens.find(language.name);
        if (screens == pending.screens.end()) continue;
        CatalogueFile file;
        ASSERT_TRUE(ReadCatalogueFile(std::string(TEXTS_DIR) + "/" + language.name + ".txt", file, problems));
        std::set<CatalogueKey> written;
        for (const CatalogueEntry& entry : file.entries) written.insert(entry.key);
        for (int screen : screens->second) {
            if (screen == 7) continue;   // the shield screen goes by chapter
            LoadTextsEnglish(screen);
            const char16_t* english[300];
            for (int slot = 0; slot < 300; ++slot) english[slot] = localizedTexts.textTableS[slot];
            // The screen loaded in between must differ from the one under test, or an unchanged
            // slot would prove nothing: 11 goes before screen 10, and 10 before the others.
            LoadTextsEnglish(screen == 10 ? 11 : 10);   // leftovers would show
            const char16_t* before[300];
            for (int slot = 0; slot < 300; ++slot) before[slot] = localizedTexts.textTableS[slot];
            language.load(screen);
            for (int slot = 0; slot < 300; ++slot) {
                CatalogueKey key{'S', screen, -1, slot};
                if (!inEnglish.count(key)) continue;
                const char16_t* shown = localizedTexts.textTableS[slot];
                ASSERT_NE(shown, nullptr) << language.name << " S" << screen << "." << slot;
                // Compares addresses, not characters: a slot the load did not touch still holds
                // the pointer saved in before.
                EXPECT_NE(shown, before[slot]) << language.name << " S" << screen << "." << slot << " left over";
                // A line already written may differ from the English even though its screen is
                // still pending.
                if (!written.count(key)) {
                    EXPECT_EQ(std::u16string(shown), std::u16string(english[slot]))
                        << language.name << " S" << screen << "." << slot;
                }
            }
        }
    }
}

}  // namespace
