// The high-score page, the popup with the about box and the export screen,
// the options page and the language list, driven through their handlers on a
// headless display after a normal start on the main menu.
#include "engine/panel.h"
#include "engine/screen_texts.h"
#include "shell/high_scores.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "shell/popup.h"
#include "shell/settings.h"
#include "pages_fixture.h"
#include "texts/languages.h"

namespace {

// The tests share the global state of the program, so a case that reuses a running program has to
// put back by hand whatever the case before it changed. Input goes straight into the window
// procedures instead of through a message queue, which means its effects can be checked as soon as
// the helper returns. Painting is the exception: it needs an explicit update, and some handlers
// rely on values that only a paint fills in.
class Pages : public ShellRun {
protected:
    // The saved table and status must be on disk before InitInstance, which starts the program
    // from them. The last step throws away the sounds of the start, so a test sees only its own. A
    // failed ASSERT in here leaves just this helper; the calling test carries on.
    void Start(int width = 240, int height = 320, int dpi = 96, int32_t bestScore = 62) {
        StartPlatform(width, height, dpi);
        WriteSaved(TableWithBest(bestScore), MenuStartStatus());
        ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
        ASSERT_EQ(appState.appPage, PAGE_MAIN_MENU);
        Played();
    }
    WindowHandle Main() const { return appState.mainWindow; }
    // Shows a page and paints it, as the next paint after a switch does.
    void Show(uint32_t page) {
        SwitchPage(page);
        // Invalidating first gives the update something to paint, so the page is drawn before this
        // returns and its first-paint work is done.
        InvalidateWholeWindow(Main());
        UpdateAppWindow(Main());
    }
    void Key(uint32_t key) { MainWndProc(Main(), MSG_KEY_DOWN, key, 0); }
    void Tap(int x, int y) { MainWndProc(Main(), MSG_STYLUS_DOWN, 0, PackPoint(x, y)); }
    void Move(int x, int y) { MainWndProc(Main(), MSG_STYLUS_MOVE, 0, PackPoint(x, y)); }
    void Release(int x, int y) { MainWndProc(Main(), MSG_STYLUS_UP, 0, PackPoint(x, y)); }
    bool PopupOpen() const { return appState.popupWindow != 0 && IsAppWindow(appState.popupWindow); }
    Rect PopupRect() const {
        Rect r = {};
        GetAppWindowRect(appState.popupWindow, &r);
        return r;
    }
    // Taking the sounds also empties the record, so a bare call serves to discard what came
    // before. The count is cut to 64 because the iterators must not run past the array if more
    // sounds were recorded.
    std::vector<int> Played() {
        int ids[64];
        size_t count = TakePlayedSounds(ids, 64);
        return std::vector<int>(ids, ids + std::min<size_t>(count, 64));
    }
    // The library volumes handed over since the log was cleared.
    std::vector<int> VolumeCalls(const char* name) {
        std::vector<int> values;
        // Keeps the order of the log and only the first argument of each matching call, so
        // comparing with a one-element vector also proves that the call was made exactly once.
        for (const AudioCall& call : Calls()) {
            if (std::strcmp(call.name, name) == 0) values.push_back(call.a);
        }
        return values;
    }
};

// Writes two lower-case digits per byte, high half first: 0xba becomes "ba".
std::string Hex(const uint8_t* bytes, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// Narrows unit by unit up to the terminator, which is right for plain ASCII only. The result is a
// copy, so it outlives changes to the buffer it was read from.
std::string Ascii(const char16_t* text) {
    std::string out;
    for (; *text != 0; ++text) out += static_cast<char>(*text);
    return out;
}

// ---------------------------------------------------------------- export code

TEST(ExportHash, MatchesPublishedVectors) {
    uint8_t digest[SHA256_BYTES];
    Sha256(reinterpret_cast<const uint8_t*>("abc"), 3, digest);
    EXPECT_EQ(Hex(digest, 32), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes fit in one 64-byte block, but with the padding byte and the 8-byte length
    // they come to 65, so the padding has to run over into a second block.
    const char* twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    Sha256(reinterpret_cast<const uint8_t*>(twoBlocks), std::strlen(twoBlocks), digest);
    EXPECT_EQ(Hex(digest, 32), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    const char* data = "what do ya want for nothing?";
    HmacSha256(reinterpret_cast<const uint8_t*>("Jefe"), 4, reinterpret_cast<const uint8_t*>(data), std::strlen(data),
               digest);
    EXPECT_EQ(Hex(digest, 32), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key longer than a block is hashed first (RFC 4231, case 6).
    std::vector<uint8_t> longKey(131, 0xaa);
    const char* big = "Test Using Larger Than Block-Size Key - Hash Key First";
    HmacSha256(longKey.data(), longKey.size(), reinterpret_cast<const uint8_t*>(big), std::strlen(big), digest);
    EXPECT_EQ(Hex(digest, 32), "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(ExportCode, CarriesScoreGamesAndACheckTheKeyHolderCanRecompute) {
    // This test runs without the fixture, so no program start has set up the state; it is cleared
    // here and the games count is set directly.
    std::memset(&appState, 0, sizeof appState);
    gameStatus.gamesPlayed = 7;
    const std::string code = Ascii(BuildHighScoreExportCode(63, EXPORT_GAME_TAG, EXPORT_LAYOUT_MARK_OTHER));
    // With a one-character mark, a two-digit score and a one-digit count the prefix is six
    // characters long, which is why substr(6) below yields the check alone.
    ASSERT_EQ(code.size(), std::string("P63-7-").size() + EXPORT_CHECK_CHARACTERS) << code;
    EXPECT_EQ(code.substr(0, 6), "P63-7-");
    EXPECT_EQ(Ascii(appState.composedText), code);

    // What the scores page does with the code.
    const std::string message = "TARNHOLD1|P|63|7";
    uint8_t mac[SHA256_BYTES];
    HmacSha256(EXPORT_SECRET, EXPORT_SECRET_SIZE, reinterpret_cast<const uint8_t*>(message.data()), message.size(),
               mac);
    // Takes the first four bytes of the digest with the highest byte first, whatever the byte
    // order of the machine.
    const uint32_t bits = (uint32_t(mac[0]) << 24) | (uint32_t(mac[1]) << 16) | (uint32_t(mac[2]) << 8) | mac[3];
    // Thirty-two characters, one for each 5-bit value; I, L, O and U are left out.
    const char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    std::string check;
    // Takes five bits at a time from the top: shifts 27, 22, 17 and so on. A sixth character would
    // use shift 2; a seventh would make the shift negative, so 32 bits serve six characters at
    // most.
    for (int i = 0; i < EXPORT_CHECK_CHARACTERS; ++i) check += alphabet[(bits >> (27 - 5 * i)) & 31];
    EXPECT_EQ(code.substr(6), check);

    // Every input moves the check.
    const std::string other[] = {
        Ascii(BuildHighScoreExportCode(64, EXPORT_GAME_TAG, EXPORT_LAYOUT_MARK_OTHER)).substr(6),
        Ascii(BuildHighScoreExportCode(63, EXPORT_GAME_TAG, EXPORT_LAYOUT_MARK_LANDSCAPE)).substr(6),
        Ascii(BuildHighScoreExportCode(63, u"OTHERGAME", EXPORT_LAYOUT_MARK_OTHER)).substr(6),
    };
    for (const std::string& o : other) EXPECT_NE(o.substr(o.size() - EXPORT_CHECK_CHARACTERS), check) << o;
    gameStatus.gamesPlayed = 8;
    EXPECT_EQ(Ascii(BuildHighScoreExportCode(63, EXPORT_GAME_TAG, EXPORT_LAYOUT_MARK_OTHER)).substr(0, 6), "P63-8-");
    // Reads the buffer that the call just above filled, so the two lines must stay in this order.
    EXPECT_NE(Ascii(appState.composedText).substr(6), check);
}

TEST(ExportCode, ExtremeValuesStayInsideTheBuffer) {
    std::memset(&appState, 0, sizeof appState);
    gameStatus.gamesPlayed = -32768;
    const std::string code = Ascii(BuildHighScoreExportCode(INT32_MIN, EXPORT_GAME_TAG, EXPORT_LAYOUT_MARK_LANDSCAPE));
    // The signs of the numbers stand next to the separators: one character of mark, eleven of
    // score, a dash, six of games count and a dash make 20.
    EXPECT_EQ(code.substr(0, 20), "L-2147483648--32768-");
    EXPECT_EQ(code.size(), 20u + EXPORT_CHECK_CHARACTERS);
    // A mark twice as long as the buffer must be cut so that the terminator still fits, which
    // leaves one unit less than the buffer's size as text.
    std::u16string longMark(COMPOSED_TEXT_UNITS * 2, u'M');
    BuildHighScoreExportCode(1, EXPORT_GAME_TAG, longMark.c_str());
    EXPECT_EQ(std::char_traits<char16_t>::length(appState.composedText), size_t(COMPOSED_TEXT_UNITS - 1));
}

// ---------------------------------------------------------------- high-score page

TEST_F(Pages, TapsOnTheHighScorePage) {
    // The first rows probe a point inside each target and its corners, whose edges count as hits.
    // The point (50, 300) lies one pixel past the export icon both ways and so leaves for the main
    // menu, like any other free spot tapped here.
    struct Case {
        int x, y;
        uint32_t popupKind;
        uint32_t page;
        bool tableReset;
    } cases[] = {
        {20, 270, POPUP_EXPORT, PAGE_HIGH_SCORES, false},   // the export icon 17..49, 267..299
        {17, 267, POPUP_EXPORT, PAGE_HIGH_SCORES, false},
        {49, 299, POPUP_EXPORT, PAGE_HIGH_SCORES, false},
        {50, 10, POPUP_NONE, PAGE_HIGH_SCORES, true},        // the reset button 3..53, 3..20
        {53, 20, POPUP_NONE, PAGE_HIGH_SCORES, true},
        {200, 200, POPUP_NONE, PAGE_MAIN_MENU, false},
        {50, 300, POPUP_NONE, PAGE_MAIN_MENU, false},
    };
    Start();
    for (const Case& c : cases) {
        appState.popupKind = POPUP_NONE;
        // An open popup would swallow the next tap, so the one left by the previous case is
        // destroyed directly, without going through its own closing code.
        if (PopupOpen()) DestroyAppWindow(appState.popupWindow);
        // Puts 99 on top, so that a first score of 62 afterwards can only come from a reset to the
        // defaults.
        InsertHighScore(u"Zed", 99, 1);
        Show(PAGE_HIGH_SCORES);
        if (c.tableReset) {
            // Both answers have to be ready before the tap, because the boxes are asked for while
            // the handler is still running.
            AnswerMessageBox(ANSWER_YES);   // the reset question
            AnswerMessageBox(ANSWER_OK);
        }
        Tap(c.x, c.y);
        EXPECT_EQ(appState.popupKind, c.popupKind) << c.x << "," << c.y;
        EXPECT_EQ(PopupOpen(), c.popupKind != POPUP_NONE) << c.x << "," << c.y;
        EXPECT_EQ(appState.appPage, c.page) << c.x << "," << c.y;
        EXPECT_EQ(highScoreTable.entries[0].score == 62, c.tableReset) << c.x << "," << c.y;
    }
}

TEST_F(Pages, TapsAreIgnoredWhileAPopupIsOpen) {
    Start();
    Show(PAGE_HIGH_SCORES);
    Key('E');
    ASSERT_TRUE(PopupOpen());
    // The same point leads to the main menu when no popup is open, so staying on the page is the
    // popup's doing.
    Tap(200, 200);
    EXPECT_EQ(appState.appPage, PAGE_HIGH_SCORES);
    EXPECT_EQ(appState.popupKind, POPUP_EXPORT);
}

TEST_F(Pages, KeysOnTheHighScorePage) {
    struct Case {
        uint32_t key;
        uint32_t popupKind, page;
        std::vector<int> sounds;
    } cases[] = {
        {'E', POPUP_EXPORT, PAGE_HIGH_SCORES, {SOUND_CLICK}},
        {'2', POPUP_EXPORT, PAGE_HIGH_SCORES, {SOUND_CLICK}},
        {VKEY_LEFT, POPUP_EXPORT, PAGE_HIGH_SCORES, {SOUND_CLICK}},
        {VKEY_RIGHT, POPUP_EXPORT, PAGE_HIGH_SCORES, {SOUND_CLICK}},
        {VKEY_DOWN, POPUP_NONE, PAGE_HIGH_SCORES, {}},
        {'3', POPUP_NONE, PAGE_HIGH_SCORES, {}},
        {VKEY_ENTER, POPUP_NONE, PAGE_MAIN_MENU, {SOUND_CLICK}},
        {VKEY_ESCAPE, POPUP_NONE, PAGE_MAIN_MENU, {SOUND_CLICK}},
    };
    Start();
    for (const Case& c : cases) {
        appState.popupKind = POPUP_NONE;
        if (PopupOpen()) DestroyAppWindow(appState.popupWindow);
        Show(PAGE_HIGH_SCORES);
        // Set to a stale value so that the clearing on the way to the main menu can be seen.
        appState.optionsOkPressed = 1;
        // Drops sounds left from showing the page or from the previous case, so that only the
        // key's own click is compared.
        Played();
        Key(c.key);
        EXPECT_EQ(appState.popupKind, c.popupKind) << c.key;
        EXPECT_EQ(appState.appPage, c.page) << c.key;
        if (c.page == PAGE_MAIN_MENU) {
            EXPECT_EQ(appState.optionsOkPressed, 0u);
        }
        EXPECT_EQ(Played(), c.sounds) << c.key;
    }
}

TEST_F(Pages, ResetQuestionYesRestoresTheDefaultsAndNoKeepsTheTable) {
    Start();
    Show(PAGE_HIGH_SCORES);
    AnswerMessageBox(ANSWER_NO);
    Key('1');
    EXPECT_EQ(highScoreTable.entries[0].score, 62);
    // The saved best and the first default score are both 62, so only the name tells a kept table
    // from a restored one: Ada was saved, Suzar is the default.
    EXPECT_EQ(std::u16string(highScoreTable.entries[0].name), u"Ada");
    EXPECT_TRUE(Played().empty());
    AnswerMessageBox(ANSWER_YES);
    AnswerMessageBox(ANSWER_OK);
    // The up arrow asks the same question as the key 1 above. Only the confirmed reset clicks.
    Key(VKEY_UP);
    EXPECT_EQ(std::u16string(highScoreTable.entries[0].name), u"Suzar");
    EXPECT_EQ(highScoreTable.entries[4].score, 23);
    EXPECT_EQ(Played(), std::vector<int>{SOUND_CLICK});
}

TEST_F(Pages, ASavedNameWithoutTerminatorIsDrawnWithoutReadingPastIt) {
    Start();
    // No zero unit anywhere up to the end of the table.
    for (HighScoreEntry& entry : highScoreTable.entries) {
        for (char16_t& unit : entry.name) unit = u'W';
        // The filler has no zero byte either, so a scan running out of a name would find no
        // terminator in the score that follows.
        entry.score = 0x41414141;
    }
    // Far outside the table's ranks, so the drawing must also cope with a marked rank that matches
    // no entry.
    highScoreTable.lastInsertedRank = 0x41414141;
    Show(PAGE_HIGH_SCORES);   // the sanitizer builds catch a read past the table
    EXPECT_EQ(audio.currentMusic, MUSIC_MENU);
}

// ---------------------------------------------------------------- popup

TEST_F(Pages, PopupGeometryByLayoutAndDensity) {
    // The export popup sits on the lower edge: 320 - 180 gives top 140 at 96 dpi. At 192 dpi
    // everything doubles, 640 - 360 = 280, and at 128 dpi it grows by 4/3, 320 - 240 = 80. The
    // 320x320 layout keeps the unscaled size even at 192 dpi.
    struct Case {
        int width, height, dpi;
        uint32_t kind;
        Rect rect;   // x, y, width, height
        int dialogHeight;
    } cases[] = {
        {240, 320, 96, POPUP_EXPORT, {0, 140, 240, 180}, 180},
        {240, 320, 192, POPUP_EXPORT, {0, 280, 480, 360}, 360},
        {320, 320, 192, POPUP_EXPORT, {0, 140, 240, 180}, 180},
        {320, 240, 96, POPUP_EXPORT, {0, 60, 240, 180}, 180},
        {240, 240, 128, POPUP_EXPORT, {0, 80, 320, 240}, 240},
        {240, 320, 96, POPUP_ABOUT, {0, 38, 240, 240}, 240},
        {320, 240, 192, POPUP_ABOUT, {0, 0, 480, 480}, 480},
    };
    for (const Case& c : cases) {
        Start(c.width, c.height, c.dpi);
        if (c.kind == POPUP_ABOUT) {
            OpenAboutBox();
        } else {
            Show(PAGE_HIGH_SCORES);
            Key('E');
        }
        ASSERT_TRUE(PopupOpen());
        EXPECT_EQ(appState.popupKind, c.kind);
        const Rect r = PopupRect();
        EXPECT_EQ(r.left, c.rect.left) << c.width << "x" << c.height << "@" << c.dpi;
        EXPECT_EQ(r.top, c.rect.top) << c.width << "x" << c.height << "@" << c.dpi;
        // In the table the right and bottom fields hold a width and a height, so the window's
        // edges are turned into sizes before comparing.
        EXPECT_EQ(r.right - r.left, c.rect.right) << c.width << "x" << c.height << "@" << c.dpi;
        EXPECT_EQ(r.bottom - r.top, c.rect.bottom) << c.width << "x" << c.height << "@" << c.dpi;
        EXPECT_EQ(appState.dialogHeight, c.dialogHeight);
        EXPECT_EQ(appState.popupButtonCreated, 1u);   // the first paint made the OK button
        PlatformStop();
    }
}

TEST_F(Pages, ExportScreenShowsTheCodeOnlyAboveTheFirstDefaultScore) {
    // 62 equals the first default score and must give no code; 63 is the smallest score that does.
    for (int32_t best : {62, 63}) {
        Start(240, 320, 96, best);
        // Emptied first, so that text found here later must have been composed by the export
        // screen.
        appState.composedText[0] = 0;
        Show(PAGE_HIGH_SCORES);
        Key('E');
        ASSERT_TRUE(PopupOpen());
        // The code row in red, in popup coordinates (12, 114)-(228, 134).
        DcHandle dc = GetWindowDc(appState.popupWindow);
        int red = 0;
        for (int y = 114; y < 134; ++y) {
            // Adds one for each pixel of the row in the text colour; the count need only show that
            // something was drawn, not which glyphs.
            for (int x = 12; x < 228; ++x) red += GetPixelAt(dc, x, y) == 0xFF0000u;
        }
        ReleaseWindowDc(appState.popupWindow, dc);
        if (best == 62) {
            EXPECT_EQ(appState.composedText[0], 0);
        } else {
            EXPECT_EQ(Ascii(appState.composedText).substr(0, 6), "P63-7-");
            EXPECT_GT(red, 20);
        }
        PlatformStop();
    }
}

// Closing the about box by button or title makes the menu prepare itself again, while releasing
// Enter does not. Over the high-score page no way of closing does.
TEST_F(Pages, ClosingThePopup) {
    enum Way { OK_BUTTON, TITLE_TAP, ENTER_RELEASE };
    struct Case {
        uint32_t kind;
        Way way;
        uint32_t page;   // afterwards
        bool menuReset;  // the menu's first paint runs again
    } cases[] = {
        {POPUP_ABOUT, OK_BUTTON, PAGE_MAIN_MENU, true},
        {POPUP_ABOUT, TITLE_TAP, PAGE_MAIN_MENU, true},
        {POPUP_ABOUT, ENTER_RELEASE, PAGE_MAIN_MENU, false},
        {POPUP_EXPORT, OK_BUTTON, PAGE_HIGH_SCORES, false},
        {POPUP_EXPORT, TITLE_TAP, PAGE_HIGH_SCORES, false},
        {POPUP_EXPORT, ENTER_RELEASE, PAGE_HIGH_SCORES, false},
    };
    Start();
    for (const Case& c : cases) {
        if (c.kind == POPUP_ABOUT) {
            Show(PAGE_MAIN_MENU);
            OpenAboutBox();
        } else {
            Show(PAGE_HIGH_SCORES);
            Key('E');
        }
        // Set by hand, so that a zero afterwards proves the closing code cleared it.
        appState.pagePrepared = 1;
        // The handle is kept because the checks below ask about this very window after it has been
        // closed.
        const WindowHandle popup = appState.popupWindow;
        ASSERT_TRUE(PopupOpen());
        // A button's command carries the control id in the low 16 bits and the notification code
        // in the high 16.
        if (c.way == OK_BUTTON) PopupWndProc(popup, MSG_COMMAND, POPUP_OK_BUTTON_ID | (BUTTON_CLICKED << 16), 0);
        if (c.way == TITLE_TAP) PopupWndProc(popup, MSG_STYLUS_DOWN, 0, PackPoint(220, 10));
        if (c.way == ENTER_RELEASE) PopupWndProc(popup, MSG_KEY_UP, VKEY_ENTER, 0);
        EXPECT_FALSE(IsAppWindow(popup)) << c.kind << " " << c.way;
        EXPECT_EQ(appState.popupKind, POPUP_NONE);
        EXPECT_EQ(appState.popupButtonCreated, 0u);
        EXPECT_EQ(appState.appPage, c.page);
        EXPECT_EQ(appState.pagePrepared == 0, c.menuReset) << c.kind << " " << c.way;
        Rect invalid = {};
        // The main window must be left with an area to repaint, or the popup's picture would stay
        // on the page.
        EXPECT_TRUE(GetInvalidBounds(Main(), &invalid));
    }
}

TEST_F(Pages, ThePopupStaysForOtherTapsKeysAndCommands) {
    Start();
    Show(PAGE_HIGH_SCORES);
    Key('E');
    const WindowHandle popup = appState.popupWindow;
    // These two taps lie just left of and just below the part of the title that closes the popup;
    // (220, 10) in the test above lies inside it.
    PopupWndProc(popup, MSG_STYLUS_DOWN, 0, PackPoint(211, 10));
    PopupWndProc(popup, MSG_STYLUS_DOWN, 0, PackPoint(220, 20));
    PopupWndProc(popup, MSG_KEY_UP, VKEY_ESCAPE, 0);
    PopupWndProc(popup, MSG_COMMAND, 0xE509, 0);
    EXPECT_TRUE(IsAppWindow(popup));
    // Releasing Enter closes the popup only in key mode, so with it switched off the same key does
    // nothing.
    gameStatus.useKeys = 0;
    PopupWndProc(popup, MSG_KEY_UP, VKEY_ENTER, 0);
    EXPECT_TRUE(IsAppWindow(popup));
    EXPECT_EQ(appState.popupKind, POPUP_EXPORT);
}

TEST_F(Pages, TheAboutBoxAndTheExportScreenShowTheirAddressesWhole) {
    // Each address is one word in a rectangle with word break: wider than
    // its rectangle it would be cut, so it must fit in the font it is drawn
    // in, on every layout.
    struct Address {
        const char16_t* text;
        int fontSlot, left, right;
    };
    // The widths available are 240 - 92 = 148 for the first address and 228 - 12 = 216 for the
    // second.
    const Address addresses[] = {{SUPPORT_EMAIL_ADDRESS, 6, 92, 240}, {EXPORT_WEB_ADDRESS, 4, 12, 228}};
    for (const auto& size : {std::pair{240, 320}, std::pair{320, 240}, std::pair{240, 240}, std::pair{320, 320}}) {
        Start(size.first, size.second);
        OpenAboutBox();
        const DcHandle dc = CreateMemoryDc(GetWindowDc(0));
        for (const Address& address : addresses) {
            const GdiHandle old = SelectIntoDc(dc, graphics.fonts[address.fontSlot]);
            Size extent{};
            ASSERT_TRUE(MeasureText(dc, address.text, -1, &extent));
            EXPECT_LE(extent.cx, address.right - address.left) << Ascii(address.text) << " on " << size.first << "x"
                                                               << size.second;
            // The earlier font goes back before the device context is deleted, so the shared font
            // is not left selected in it.
            SelectIntoDc(dc, old);
        }
        DeleteMemoryDc(dc);
        // Ends this layout's run before the next Start. The framework calls TearDown once more
        // after the test, so it must bear being run twice.
        TearDown();
    }
}

TEST_F(Pages, AMainWindowTapShowsThePopupAgain) {
    Start();
    Show(PAGE_MAIN_MENU);
    OpenAboutBox();
    const WindowHandle popup = appState.popupWindow;
    // Hidden first, so that the popup being active afterwards is the work of the tap.
    ShowAppWindow(popup, SHOW_HIDE);
    Tap(10, 10);
    EXPECT_EQ(GetActiveAppWindow(), popup);
    EXPECT_EQ(appState.popupKind, POPUP_ABOUT);
}

// ---------------------------------------------------------------- options page

class Options : public Pages {
protected:
    // The zero opens the page as from the menu rather than from a running game. The paint must
    // come before any input, since it measures the language box that the taps on the list rely on.
    // Clearing both logs last leaves a test with only its own calls and sounds.
    void Open(int width = 240, int height = 320) {
        Start(width, height);
        OpenOptionsPage(Main(), 0);
        UpdateAppWindow(Main());
        ASSERT_EQ(appState.appPage, PAGE_OPTIONS);
        ASSERT_EQ(appState.langListMeasured, 1u);
        AudioClearCallLog();
        Played();
    }
};

TEST_F(Options, KeysMoveTheChosenSliderOnlyOnceACursorIsChosen) {
    Open();
    // Only 0 for music and 1 for sound name a slider, so a cursor brought along from the menu must
    // leave all four arrows without effect.
    appState.menuCursor = 3;   // as Enter on the menu's Options row leaves it
    gameStatus.musicVolume = 40;
    for (uint32_t key : {VKEY_LEFT, VKEY_RIGHT, VKEY_UP, VKEY_DOWN}) Key(key);
    EXPECT_EQ(appState.menuCursor, 3u);
    EXPECT_EQ(gameStatus.musicVolume, 40);

    // A key moves a volume by 2 and stops at the ends: 50 goes to 48, 99 to 100 and 1 to 0.
    struct Case {
        uint32_t select, key;
        int16_t before, after;
    } cases[] = {
        {'3', VKEY_RIGHT, 99, 100}, {'R', VKEY_RIGHT, 100, 100}, {'3', VKEY_LEFT, 1, 0}, {'3', VKEY_LEFT, 50, 48},
        {'4', VKEY_RIGHT, 99, 100}, {'S', VKEY_LEFT, 1, 0},      {'4', VKEY_RIGHT, 20, 22},
    };
    for (const Case& c : cases) {
        Key(c.select);
        int16_t* volume = appState.menuCursor == 0 ? &gameStatus.musicVolume : &gameStatus.soundVolume;
        *volume = c.before;
        // Cleared after the selecting key, so that the log holds just what the arrow causes.
        AudioClearCallLog();
        Key(c.key);
        EXPECT_EQ(*volume, c.after) << c.select << " " << c.key << " " << c.before;
        // Only the music is applied at once.
        if (appState.menuCursor == 0) {
            // The call is expected even when the value is already at its limit, as in the row that
            // goes from 100 to 100.
            EXPECT_EQ(VolumeCalls("volumeMusics"), std::vector<int>{LibraryVolume(c.after * VOLUME_SETTING_TO_LIBRARY)});
        } else {
            EXPECT_TRUE(Calls().empty());
        }
    }
    Key(VKEY_UP);
    EXPECT_EQ(appState.menuCursor, 0u);
    Key(VKEY_DOWN);
    EXPECT_EQ(appState.menuCursor, 1u);
    EXPECT_TRUE(Played().empty());
}

// The volume is x - 62 held within 0 to 100: x = 100 gives 38, 56 gives 0 and 169 gives 100. The
// value is only stored; the library hears nothing of it.
TEST_F(Options, TapsOnTheSlidersSetWithoutApplying) {
    struct Case {
        int x;
        int16_t volume;
    } cases[] = {{62, 0}, {162, 100}, {169, 100}, {56, 0}, {100, 38}};
    Open();
    for (const Case& c : cases) {
        gameStatus.musicVolume = gameStatus.soundVolume = 50;
        Tap(c.x, 176);
        EXPECT_EQ(gameStatus.musicVolume, c.volume) << c.x;
        Tap(c.x, 253);
        EXPECT_EQ(gameStatus.soundVolume, c.volume) << c.x;
    }
    EXPECT_TRUE(Calls().empty());
    gameStatus.musicVolume = 50;
    // One pixel right of the last accepted column, then one pixel above the first accepted line of
    // the music row.
    Tap(170, 180);
    Tap(100, 175);
    EXPECT_EQ(gameStatus.musicVolume, 50);
}

TEST_F(Options, DragsSetTheMusicAtOnceAndStopAtTheRowsLowerEdge) {
    Open();
    gameStatus.musicVolume = gameStatus.soundVolume = 50;
    Move(100, 198);
    EXPECT_EQ(gameStatus.musicVolume, 38);
    EXPECT_EQ(VolumeCalls("volumeMusics"), std::vector<int>{LibraryVolume(38 * VOLUME_SETTING_TO_LIBRARY)});
    Move(120, 199);   // the row's lower edge belongs to a tap, not to a drag
    EXPECT_EQ(gameStatus.musicVolume, 38);
    Move(170, 180);
    EXPECT_EQ(gameStatus.musicVolume, 38);
    AudioClearCallLog();
    // 80 - 62 = 18. Dragging the sound slider stores the value without a library call, unlike the
    // music slider.
    Move(80, 230);
    EXPECT_EQ(gameStatus.soundVolume, 18);
    EXPECT_TRUE(Calls().empty());
    // Only on the options page.
    Show(PAGE_HIGH_SCORES);
    // On the options page this would set 150 - 62 = 88.
    Move(150, 180);
    EXPECT_EQ(gameStatus.musicVolume, 38);
}

TEST_F(Options, OkPressedAndReleasedOnItLeavesPressedAndSlidOffStays) {
    Open();
    gameStatus.musicVolume = 50;
    gameStatus.soundVolume = 100;
    // Pressing already hands both volumes to the library, 50 as 32 and 100 as 64. Leaving the page
    // waits for the release.
    Tap(100, 290);
    EXPECT_EQ(appState.optionsOkPressed, 1u);
    EXPECT_EQ(VolumeCalls("volumeSounds"), std::vector<int>{64});
    EXPECT_EQ(VolumeCalls("volumeMusics"), std::vector<int>{32});
    // Released off the button, so the press is forgotten without a click and the page stays.
    Release(170, 290);
    EXPECT_EQ(appState.appPage, PAGE_OPTIONS);
    EXPECT_EQ(appState.optionsOkPressed, 0u);
    EXPECT_TRUE(Played().empty());

    Tap(180, 270);   // the press area reaches further than the button
    Release(163, 303);
    EXPECT_EQ(appState.appPage, PAGE_MAIN_MENU);
    EXPECT_EQ(Played(), std::vector<int>{SOUND_CLICK});
}

TEST_F(Options, CheckBoxesAndTheirKeys) {
    Open();
    gameStatus.useKeys = 1;
    Tap(20, 65);
    EXPECT_EQ(gameStatus.useKeys, 0);
    Tap(34, 76);
    EXPECT_EQ(gameStatus.useKeys, 1);
    // The key W brings up a message box, which needs its answer ready beforehand.
    AnswerMessageBox(ANSWER_OK);
    Key('W');   // key mode cannot be left by keys
    EXPECT_EQ(gameStatus.useKeys, 1);

    gameStatus.audioOn = 1;
    Tap(180, 205);
    EXPECT_EQ(gameStatus.audioOn, 0);
    Key('5');
    EXPECT_EQ(gameStatus.audioOn, 1);
    Key('D');
    EXPECT_EQ(gameStatus.audioOn, 0);
    // The names cover everything since Open, so this also shows that the key-mode box made no
    // audio call. Switching the audio back on resumes the music rather than starting it anew.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"pauseMusics", "unpauseMusics", "pauseMusics"}));
}

TEST_F(Options, OnTheLowLayoutsTheUseKeysBoxIsGoneAndItsPlaceOpensTheList) {
    for (auto [w, h] : {std::pair{320, 240}, std::pair{240, 240}}) {
        Open(w, h);
        gameStatus.useKeys = 1;
        Tap(20, 63);
        EXPECT_EQ(gameStatus.useKeys, 1);
        EXPECT_EQ(appState.overlay, OVERLAY_LANGUAGE_LIST);
        EXPECT_EQ(appState.langListOpen, 1u);
        // The rows shift up by 58: the music row is at 118.
        Key(VKEY_ESCAPE);
        EXPECT_EQ(appState.overlay, OVERLAY_NONE);
        // 176 - 58 = 118 is the music row's line here, and x = 162 stands for 100 as on the tall
        // layout.
        Tap(162, 118);
        EXPECT_EQ(gameStatus.musicVolume, 100);
        PlatformStop();
    }
}

// The options page is opened from a game, the language is changed behind it, and the page is left
// by F1 or by the close box. Only F1 clicks.
TEST_F(Options, LeavingToTheGameRestoresItsOriginsAndReloadsTheTexts) {
    struct Case {
        int width, height;
        Point location, story;
        bool byCloseBox;
    } cases[] = {
        {240, 320, {0, 0}, {0, 90}, false},
        {320, 240, {0, 0}, {40, 50}, true},
        {240, 240, {0, 0}, {0, 50}, false},
        {320, 320, {40, 0}, {40, 90}, true},
    };
    for (const Case& c : cases) {
        Start(c.width, c.height);
        gameStatus.currentScreen = 10;
        gameStatus.language = LANGUAGE_ENGLISH;
        LoadScreenTexts(10);
        // The tables are compared by address, not by wording, so this pointer stands for the
        // English set.
        const char16_t* english = localizedTexts.textTableM[1];
        OpenOptionsPage(Main(), 1);
        UpdateAppWindow(Main());
        gameStatus.language = LANGUAGE_GERMAN;
        // Starts as shown so that the one layout that hides the panel overlay on return, 240x240,
        // can be told from the others.
        panelState.panelLayout = PANEL_OVERLAY_SHOWN;
        redrawRequests = RedrawRequests{};
        Played();
        if (c.byCloseBox) {
            Tap(220, 10);
        } else {
            Key(VKEY_F1);
        }
        EXPECT_EQ(appState.appPage, PAGE_GAME);
        EXPECT_EQ(appState.optionsFromGame, 0);
        EXPECT_EQ(appState.layoutOrigin.x, c.location.x);
        EXPECT_EQ(appState.layoutOrigin.y, c.location.y);
        EXPECT_EQ(appState.storyOrigin.x, c.story.x);
        EXPECT_EQ(appState.storyOrigin.y, c.story.y);
        EXPECT_EQ(redrawRequests.locationPictureRedraw, 1u);
        EXPECT_EQ(redrawRequests.panelRedraw, 1u);
        EXPECT_EQ(panelState.panelLayout, c.width == 240 && c.height == 240 ? PANEL_OVERLAY_HIDDEN : PANEL_OVERLAY_SHOWN);
        EXPECT_EQ(Played(), c.byCloseBox ? std::vector<int>{} : std::vector<int>{SOUND_CLICK});
        // The common lines now are the German ones.
        gameStatus.language = LANGUAGE_GERMAN;
        const char16_t* shown = localizedTexts.textTableM[1];
        // Loading the German texts again must give the address already in use; that proves leaving
        // the page had loaded them.
        LoadScreenTexts(10);
        EXPECT_EQ(shown, localizedTexts.textTableM[1]);
        EXPECT_NE(shown, english);
        PlatformStop();
    }
}

// ---------------------------------------------------------------- language list

TEST_F(Options, LanguageListKeys) {
    Open();
    gameStatus.language = 0;
    appState.langListSelection = 0;
    Key('E');
    ASSERT_EQ(appState.overlay, OVERLAY_LANGUAGE_LIST);
    UpdateAppWindow(Main());
    Key(VKEY_UP);   // already on the first row
    EXPECT_EQ(appState.langListSelection, 0);
    // Six steps down from row 0 stop at row 4, the last of five. The language follows the
    // selection at each step, before the list is closed.
    for (int i = 0; i < 6; ++i) Key(VKEY_DOWN);
    EXPECT_EQ(appState.langListSelection, 4);
    EXPECT_EQ(gameStatus.language, LANGUAGE_ITALIAN);
    Key(VKEY_UP);
    EXPECT_EQ(gameStatus.language, LANGUAGE_GERMAN);
    Key(VKEY_ENTER);
    // The casts give all elements one type, which the braced list needs. The keys that open the
    // list also close it, and none of these keys alters the language.
    for (uint32_t closer : {uint32_t(VKEY_ENTER), uint32_t(VKEY_LEFT), uint32_t(VKEY_RIGHT), uint32_t(VKEY_ESCAPE),
                            uint32_t('2'), uint32_t('E')}) {
        Key('2');
        ASSERT_EQ(appState.overlay, OVERLAY_LANGUAGE_LIST) << closer;
        Key(closer);
        EXPECT_EQ(appState.overlay, OVERLAY_NONE) << closer;
        EXPECT_EQ(appState.langListOpen, 0u) << closer;
    }
    EXPECT_EQ(gameStatus.language, LANGUAGE_GERMAN);
    EXPECT_TRUE(Played().empty());
}

TEST_F(Options, LanguageListTaps) {
    Open();
    // Read after Open, because the first paint settles where the box is and how wide.
    const Point box = appState.langBoxPos;
    const int w = appState.langBoxWidth;
    struct Case {
        // Rows are 20 pixels high and start 3 below the top: (22 - 3) / 20 is row 0, (23 - 3) / 20
        // is row 1. At 103 the division gives 5, which is held to the last row, 4; 104 is already
        // outside. The right edge w still counts, w + 1 does not.
        int dx, dy;   // from the list's top-left
        int chosen;   // -1: closes without a change
    } cases[] = {
        {0, 3, 0}, {w, 22, 1 - 1}, {10, 23, 1}, {10, 43, 2}, {10, 83, 4}, {10, 103, 4}, {w + 1, 30, -1}, {10, 104, -1},
        {10, 2, -1},
    };
    for (const Case& c : cases) {
        // No row of the table chooses 3, so each real choice shows as a change and each plain
        // closing as none.
        gameStatus.language = 3;
        appState.langListSelection = 3;
        Tap(box.x + 5, box.y);   // on the drop-down
        ASSERT_EQ(appState.overlay, OVERLAY_LANGUAGE_LIST);
        // The paint works out the list's geometry, so it has to run before that is checked.
        UpdateAppWindow(Main());
        EXPECT_EQ(appState.langListGeometry[0], box.x);
        EXPECT_EQ(appState.langListGeometry[2], 100);
        Tap(box.x + c.dx, box.y + c.dy);
        EXPECT_EQ(appState.overlay, OVERLAY_NONE) << c.dx << "," << c.dy;
        const int expected = c.chosen < 0 ? 3 : c.chosen;
        EXPECT_EQ(gameStatus.language, expected) << c.dx << "," << c.dy;
        EXPECT_EQ(appState.langListSelection, expected) << c.dx << "," << c.dy;
    }
}

TEST_F(Options, AListThatWouldPassTheScreenEdgeIsDrawnFromTheRight) {
    Open(320, 240);
    // Widened by hand after the measuring paint. The list then starts at 320 - 310 - 2 = 8, so its
    // right end stays 2 pixels inside the screen.
    appState.langBoxWidth = 310;
    Key('2');
    UpdateAppWindow(Main());
    EXPECT_EQ(appState.langListGeometry[0], 320 - 310 - 2);
}

TEST_F(Options, ASavedLanguageOutsideTheFiveShowsNoNameAndTheListMendsIt) {
    // Start would write its own status, so the steps are repeated here with a language of 9, again
    // saving before InitInstance.
    StartPlatform();
    GameStatus status = MenuStartStatus();
    status.language = 9;
    WriteSaved(TableWithBest(62), status);
    ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
    OpenOptionsPage(Main(), 0);
    UpdateAppWindow(Main());   // the sanitizer builds catch a name read past the table
    // The selection takes over the saved value unchanged, so the drawing must cope with an index
    // outside the names.
    EXPECT_EQ(appState.langListSelection, 9);
    Key('2');
    UpdateAppWindow(Main());
    // Ten pixels below the top falls in the first row, and choosing it replaces the 9 with a valid
    // language.
    Tap(appState.langListGeometry[0] + 5, appState.langListGeometry[1] + 10);
    EXPECT_EQ(gameStatus.language, LANGUAGE_ENGLISH);
}

}  // namespace
