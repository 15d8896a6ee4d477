// The registry's files: round trips, crash safety, folders that cannot be used.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/registry_internal.h"

namespace {

// Writes values under one key in a temporary data folder and reads them back, often after a
// platform restart so that the bytes must come from disk. Write and Read each open the key, do one
// operation and close it; Start stops the platform and starts it again on a given folder. On top
// of these, the tests kill a process in mid-save, cut the key's file short and use a folder that
// cannot exist. A last test, outside the fixture, checks the seeded random numbers.
const char16_t kKey[] = u"Software\\Hollowmere\\Zentrova\\Tarnhold";

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char folder[] = "/tmp/tarnhold-registry-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dataDir = folder;
        Start(dataDir);
    }
    void TearDown() override {
        // The hook is global to the process, so it is cleared before anything else can trigger a
        // save.
        SetRegistryBeforeRenameHook(nullptr);
        PlatformStop();
        // Write permission is restored first, since rm cannot delete entries from a folder that is
        // not writable.
        std::string cmd = "chmod -R u+w '" + dataDir + "' 2>/dev/null; rm -rf '" + dataDir + "'";
        (void)std::system(cmd.c_str());
    }
    void Start(const std::string& dir) {
        PlatformStop();
        options.headless = true;
        // The options hold a bare pointer, so the text is copied into a member that lives as long
        // as the fixture. It is separate from dataDir, which must keep naming the temporary folder
        // for TearDown even when a test starts on another path.
        folderText = dir;
        options.dataDir = folderText.c_str();
        ASSERT_TRUE(PlatformStart(options));
    }
    // Steps of 7, wrapped to a byte, give 1, 8, 15 for seed 1. Neighbouring bytes differ, so
    // shifted or cut data is noticed, and different seeds give different patterns.
    std::vector<uint8_t> Pattern(size_t n, uint8_t seed) {
        std::vector<uint8_t> v(n);
        for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i * 7);
        return v;
    }
    void Write(const char16_t* name, const std::vector<uint8_t>& bytes) {
        RegistryKey key;
        ASSERT_EQ(RegistryCreateKey(REGISTRY_CURRENT_USER, kKey, REGISTRY_ALL_ACCESS, &key), REGISTRY_OK);
        EXPECT_EQ(RegistrySetValue(key, name, REGISTRY_BINARY, bytes.data(), static_cast<uint32_t>(bytes.size())), REGISTRY_OK);
        RegistryCloseKey(key);
    }
    std::vector<uint8_t> Read(const char16_t* name, uint32_t room, int32_t* result = nullptr) {
        RegistryKey key;
        // The filler shows which bytes the query left alone. The returned vector always has room
        // bytes, even when the value is shorter or missing.
        std::vector<uint8_t> out(room, 0xEE);
        EXPECT_EQ(RegistryCreateKey(REGISTRY_CURRENT_USER, kKey, REGISTRY_ALL_ACCESS, &key), REGISTRY_OK);
        uint32_t type = 0, size = room;
        int32_t r = RegistryQueryValue(key, name, &type, out.data(), &size);
        if (result) *result = r;
        RegistryCloseKey(key);
        return out;
    }
    PlatformOptions options;
    std::string dataDir, folderText;
};

TEST_F(RegistryTest, ValuesSurviveARestartByteForByte) {
    std::vector<uint8_t> prefs = Pattern(144, 1), status = Pattern(1140, 9);
    Write(u"Prefs", prefs);
    Write(u"GameStatus", status);
    // The restart drops state held in memory, so the comparison below tests the files.
    Start(dataDir);
    EXPECT_EQ(Read(u"Prefs", 144), prefs);
    EXPECT_EQ(Read(u"GameStatus", 1140), status);
    int32_t result = 0;
    Read(u"Missing", 4, &result);
    EXPECT_EQ(result, REGISTRY_NOT_FOUND);
}

TEST_F(RegistryTest, ALongerValueFillsOnlyTheRoomGiven) {
    Write(u"GameStatus", Pattern(2000, 3));
    int32_t result = 0;
    std::vector<uint8_t> got = Read(u"GameStatus", 1140, &result);
    // Too little room is reported as more data, but the first 1140 of the 2000 bytes are still
    // delivered.
    EXPECT_EQ(result, REGISTRY_MORE_DATA);
    std::vector<uint8_t> expected = Pattern(2000, 3);
    expected.resize(1140);
    EXPECT_EQ(got, expected);
}

TEST_F(RegistryTest, AProcessKilledBeforeTheRenameLeavesTheOldValues) {
    std::vector<uint8_t> old = Pattern(1140, 5);
    Write(u"GameStatus", old);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit skips destructors and exit handlers, like a sudden death. It also keeps the child
        // from running the fixture's TearDown, which would delete the folder the parent still
        // needs.
        SetRegistryBeforeRenameHook([] { _exit(9); });
        std::vector<uint8_t> fresh = Pattern(1140, 77);
        RegistryKey key;
        RegistryCreateKey(REGISTRY_CURRENT_USER, kKey, REGISTRY_ALL_ACCESS, &key);
        RegistrySetValue(key, u"GameStatus", REGISTRY_BINARY, fresh.data(), 1140);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Status 9 proves that the save reached the rename; 0 would mean the hook never ran and the
    // test had shown nothing.
    EXPECT_EQ(WEXITSTATUS(status), 9);
    Start(dataDir);
    EXPECT_EQ(Read(u"GameStatus", 1140), old);
    // And the next save still works over the half-written file.
    Write(u"GameStatus", Pattern(1140, 42));
    EXPECT_EQ(Read(u"GameStatus", 1140), Pattern(1140, 42));
}

TEST_F(RegistryTest, ACorruptFileReadsAsAnEmptyKey) {
    Write(u"Prefs", Pattern(144, 1));
    std::string file = RegistryKeyFile(REGISTRY_CURRENT_USER, kKey);
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    // The four lengths are worked out once, from the first stat: empty, a few bytes, half, and all
    // but the last byte. The last one requires that even a single lost byte is noticed.
    for (off_t cut : {off_t(0), off_t(5), st.st_size / 2, st.st_size - 1}) {
        ASSERT_EQ(truncate(file.c_str(), cut), 0);
        int32_t result = 0;
        Read(u"Prefs", 144, &result);
        EXPECT_EQ(result, REGISTRY_NOT_FOUND) << cut;
        // Saving over the damaged file must work, and it makes the file whole again for the next
        // cut.
        Write(u"Prefs", Pattern(144, 1));
        ASSERT_EQ(stat(file.c_str(), &st), 0);
    }
}

TEST_F(RegistryTest, AKeyThatCannotBeCreatedIsAFailure) {
    // A data folder that is a file cannot hold keys (this holds for root too).
    std::string blocker = dataDir + "/not-a-folder";
    std::ofstream(blocker) << "x";
    Start(blocker);
    // A non-zero start value, so the check for 0 below proves that the failed call cleared the
    // handle.
    RegistryKey key = 123;
    EXPECT_NE(RegistryCreateKey(REGISTRY_CURRENT_USER, kKey, REGISTRY_ALL_ACCESS, &key), REGISTRY_OK);
    EXPECT_EQ(key, 0u);
    uint8_t byte = 1;
    uint32_t size = 1;
    EXPECT_NE(RegistrySetValue(key, u"Prefs", REGISTRY_BINARY, &byte, 1), REGISTRY_OK);
    EXPECT_NE(RegistryQueryValue(key, u"Prefs", nullptr, &byte, &size), REGISTRY_OK);
}

TEST_F(RegistryTest, KeyNamesStayInsideTheRegistryFolder) {
    std::string file = RegistryKeyFile(REGISTRY_CURRENT_USER, u"..\\..\\..\\etc\\passwd");
    EXPECT_EQ(file.find(".."), std::string::npos) << file;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(file.rfind(dataDir + "/registry/HKCU/", 0), 0u) << file;
}

TEST(RandomNumbers, FifteenBitsAndRepeatableFromASeed) {
    PlatformOptions o;
    o.headless = true;
    o.dataDir = "/tmp";
    ASSERT_TRUE(PlatformStart(o));
    SeedRandom(1234);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        int v = Random15();
        EXPECT_GE(v, 0);
        EXPECT_LE(v, RANDOM_MAX);
        first.push_back(v);
    }
    // The same seed must restart the same sequence, whatever was drawn in between.
    SeedRandom(1234);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(Random15(), first[static_cast<size_t>(i)]);
    // (value * 16) >> 15 stays within 0..15, as the game's arithmetic needs.
    for (int i = 0; i < 1000; ++i) EXPECT_LT((Random15() * 16) >> 15, 16);
    PlatformStop();
}

}  // namespace
