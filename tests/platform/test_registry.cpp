// The registry's files: round trips, crash safety, folders that cannot be used.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/registry_internal.h"

namespace {

// Exercises the registry in a new temporary folder for each test and checks what can be read back
// after restarts, killed processes, damaged files and injected faults. Write() and Read() each
// open and close the same key, and closing is what puts changed values on disk. Start() stops and
// restarts the platform, so a later Read() must get its values from the files. The rename hook and
// the injected fault are global settings that TearDown clears. The last test needs no registry and
// checks the random number generator.
const char16_t kKey[] = u"Software\\Hollowmere\\Zentrova\\Tarnhold";

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This must be a writable array, because mkdtemp replaces the X characters in place.
        char folder[] = "/tmp/tarnhold-registry-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dataDir = folder;
        Start(dataDir);
    }
    void TearDown() override {
        // The hook and the fault go first, so that a test left early by a failed ASSERT cannot
        // pass them on to PlatformStop or to the next test.
        SetRegistryBeforeRenameHook(nullptr);
        SetRegistryFault(RegistryStep::None, 0);
        PlatformStop();
        // Write permission is restored first, since rm cannot empty a folder it may not write to.
        std::string cmd = "chmod -R u+w '" + dataDir + "' 2>/dev/null; rm -rf '" + dataDir + "'";
        (void)std::system(cmd.c_str());
    }
    void Start(const std::string& dir) {
        PlatformStop();
        options.headless = true;
        // options.dataDir is a bare pointer, so the text is kept in a member. A caller's string,
        // such as the local `blocker` below, may be gone before TearDown stops the platform.
        folderText = dir;
        options.dataDir = folderText.c_str();
        ASSERT_TRUE(PlatformStart(options));
    }
    std::vector<uint8_t> Pattern(size_t n, uint8_t seed) {
        std::vector<uint8_t> v(n);
        // The sum wraps at 256: with seed 1 the bytes run 1, 8, 15, and index 37 gives 260, stored
        // as 4. Neighbouring bytes differ, so lost or shifted data shows up.
        for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i * 7);
        return v;
    }
    void Write(const char16_t* name, const std::vector<uint8_t>& bytes) {
        RegistryKey key;
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_EQ(RegistryCreateKey(REGISTRY_CURRENT_USER, kKey, REGISTRY_ALL_ACCESS, &key), REGISTRY_OK);
        EXPECT_EQ(RegistrySetValue(key, name, REGISTRY_BINARY, bytes.data(), static_cast<uint32_t>(bytes.size())), REGISTRY_OK);
        RegistryCloseKey(key);
    }
    std::vector<uint8_t> Read(const char16_t* name, uint32_t room, int32_t* result = nullptr) {
        RegistryKey key;
        // The filler shows which bytes the query left alone; callers get the whole buffer back,
        // not just the part that was filled.
        std::vector<uint8_t> out(room, 0xEE);
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // function that returns one.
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
    // Too little room is reported, yet the first 1140 of the 2000 bytes are still delivered.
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
        // The hook ends the child inside RegistryCloseKey, after the new file is written but
        // before it takes the old one's place. _exit also skips the exit handlers and stream
        // flushing inherited from the test process.
        SetRegistryBeforeRenameHook([] { _exit(9); });
        std::vector<uint8_t> fresh = Pattern(1140, 77);
        RegistryKey key;
        RegistryCreateKey(REGISTRY_CURRENT_USER, kKey, REGISTRY_ALL_ACCESS, &key);
        RegistrySetValue(key, u"GameStatus", REGISTRY_BINARY, fresh.data(), 1140);
        RegistryCloseKey(key);   // the key's values are written when it is closed
        // Reached only if the hook never ran, so exit code 9 in the parent proves the child died
        // at the intended point.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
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
    // The list is built once from the first stat, so the cuts stay fixed: an empty file, one
    // ending inside the 8-byte magic, half a file, and one lacking the last checksum byte.
    for (off_t cut : {off_t(0), off_t(5), st.st_size / 2, st.st_size - 1}) {
        ASSERT_EQ(truncate(file.c_str(), cut), 0);
        int32_t result = 0;
        Read(u"Prefs", 144, &result);
        EXPECT_EQ(result, REGISTRY_NOT_FOUND) << cut;
        // Saving over the damaged file must work, and it gives the next cut a full file to start
        // from.
        Write(u"Prefs", Pattern(144, 1));
        ASSERT_EQ(stat(file.c_str(), &st), 0);
    }
}

TEST_F(RegistryTest, AKeyThatCannotBeCreatedIsAFailure) {
    // A data folder that is a file cannot hold keys (this holds for root too).
    std::string blocker = dataDir + "/not-a-folder";
    // The temporary stream closes at the end of this statement, so the file exists before Start()
    // uses its path.
    std::ofstream(blocker) << "x";
    Start(blocker);
    // The odd starting value shows that a failed open sets the key to 0; the calls below then
    // check that key 0 is refused.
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
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(file.rfind(dataDir + "/registry/HKCU/", 0), 0u) << file;
}

// ---------------------------------------------------------------- hostile files

uint32_t Fnv(const std::vector<uint8_t>& bytes) {
    // 32-bit FNV-1a: exclusive or first, then multiply, wrapping as unsigned arithmetic does. It
    // has to agree with the registry's own checksum, or the crafted files would be refused for the
    // wrong reason.
    uint32_t h = 2166136261u;
    for (uint8_t b : bytes) h = (h ^ b) * 16777619u;
    return h;
}

void Append32(std::vector<uint8_t>* out, uint32_t v) {
    // Lowest byte first: 0x01020304 is appended as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A key file from the bytes after the magic, with a valid checksum.
std::vector<uint8_t> Sealed(const std::vector<uint8_t>& body) {
    std::vector<uint8_t> out;
    out.reserve(body.size() + 12);
    // The length is given because the magic ends in two zero bytes; without it the string would
    // stop after six characters.
    for (char c : std::string("THREG1\0\0", 8)) out.push_back(static_cast<uint8_t>(c));
    for (uint8_t b : body) out.push_back(b);
    // The checksum covers the magic and the body, and is computed before its own four bytes are
    // added.
    Append32(&out, Fnv(out));
    return out;
}

void WriteBytes(const std::string& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(RegistryTest, CraftedFilesWithAValidChecksumReadAsAnEmptyKey) {
    struct Case {
        const char* what;
        std::vector<uint8_t> body;   // after the magic, before the checksum
    };
    // One value with no name: count 1, name length 0, then type and size.
    const std::vector<uint8_t> noName = {1, 0, 0, 0, 0, 0};
    // The vector is taken by value, so noName stays unchanged for the next case.
    auto with = [](std::vector<uint8_t> v, std::initializer_list<uint8_t> more) {
        for (uint8_t b : more) v.push_back(b);
        return v;
    };
    // The checksum's four bytes are not payload. In "size one past the end" the value claims 3
    // bytes where 2 remain, so a reader that forgot this would take the first checksum byte as
    // data. The empty body makes a 12-byte file whose count would be the checksum itself.
    const Case cases[] = {
        // 22 bytes in all: the value's size field would be the checksum.
        {"size field over the checksum", with(noName, {3, 0, 0, 0})},
        {"type field over the checksum", noName},
        {"size far past the end", with(noName, {3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2})},
        {"size one past the end", with(noName, {3, 0, 0, 0, 3, 0, 0, 0, 1, 2})},
        {"name longer than the payload", {1, 0, 0, 0, 0xFF, 0xFF, 'P', 0}},
        {"name length over the checksum", {1, 0, 0, 0}},
        {"count far above the values", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
        {"count field over the checksum", {}},
        {"bytes after the last value", {0, 0, 0, 0, 9}},
    };
    const std::string file = RegistryKeyFile(REGISTRY_CURRENT_USER, kKey);
    Write(u"Prefs", Pattern(4, 1));   // makes the folders
    for (const Case& c : cases) {
        // With a matching checksum, only the reader's own bounds checks can turn these files down.
        WriteBytes(file, Sealed(c.body));
        RegistryKey key = 0;
        ASSERT_EQ(RegistryCreateKey(REGISTRY_CURRENT_USER, kKey, REGISTRY_READ, &key), REGISTRY_OK) << c.what;
        uint8_t out[8];
        uint32_t size = sizeof out;
        EXPECT_EQ(RegistryQueryValue(key, u"", nullptr, out, &size), REGISTRY_NOT_FOUND) << c.what;
        // Prefs was saved before the loop, so finding it here would mean that old values were
        // served in place of the file's contents.
        EXPECT_EQ(RegistryQueryValue(key, u"Prefs", nullptr, out, &size), REGISTRY_NOT_FOUND) << c.what;
        RegistryCloseKey(key);
    }
    // The sealing itself is sound: a well-formed file made the same way reads.
    WriteBytes(file, Sealed(with(noName, {3, 0, 0, 0, 2, 0, 0, 0, 7, 8})));
    int32_t result = 0;
    EXPECT_EQ(Read(u"", 2, &result), (std::vector<uint8_t>{7, 8}));
    EXPECT_EQ(result, REGISTRY_OK);
}

TEST_F(RegistryTest, AnEmptyValueReadsBackEmpty) {
    // The size is 0 and data() of an empty vector may be null, so the registry has to accept that
    // pair.
    Write(u"Prefs", {});
    Start(dataDir);
    int32_t result = -1;
    // An untouched buffer together with REGISTRY_OK tells an empty value from a missing one.
    EXPECT_EQ(Read(u"Prefs", 4, &result), std::vector<uint8_t>(4, 0xEE));
    EXPECT_EQ(result, REGISTRY_OK);
}

TEST_F(RegistryTest, ARecordThatIsNoRegularFileOpensAtOnceAsAnEmptyKey) {
    Write(u"Prefs", Pattern(4, 1));
    const std::string file = RegistryKeyFile(REGISTRY_CURRENT_USER, kKey);
    ASSERT_EQ(unlink(file.c_str()), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, which is the hang this
    // test looks for.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    alarm(10);   // a hang fails the test instead of stalling the suite
    int32_t result = 0;
    Read(u"Prefs", 4, &result);
    EXPECT_EQ(result, REGISTRY_NOT_FOUND);
    // The next save puts a regular file in its place.
    Write(u"Prefs", Pattern(4, 2));
    EXPECT_EQ(Read(u"Prefs", 4), Pattern(4, 2));
    // Without this the pending alarm would kill the process during a later test.
    alarm(0);
}

// ---------------------------------------------------------------- values land together

// Writes the pair in a child that dies at `when`; returns its exit code.
enum class Death { AfterTheFirstValue, AfterTheSecondValue, BeforeTheRename, AfterTheClose };
// The child sets both values in one open key and dies at the chosen point. Every path exits with
// 9, so the code says only that the child ended by itself; how far the save got shows in the
// values. A child killed by a signal gives -1.
int WriteThePairAndDie(Death when, const std::vector<uint8_t>& prefs, const std::vector<uint8_t>& status) {
    pid_t child = fork();
    if (child == 0) {
        if (when == Death::BeforeTheRename) SetRegistryBeforeRenameHook([] { _exit(9); });
        RegistryKey key;
        RegistryCreateKey(REGISTRY_CURRENT_USER, kKey, REGISTRY_ALL_ACCESS, &key);
        RegistrySetValue(key, u"Prefs", REGISTRY_BINARY, prefs.data(), static_cast<uint32_t>(prefs.size()));
        if (when == Death::AfterTheFirstValue) _exit(9);
        RegistrySetValue(key, u"GameStatus", REGISTRY_BINARY, status.data(), static_cast<uint32_t>(status.size()));
        if (when == Death::AfterTheSecondValue) _exit(9);
        RegistryCloseKey(key);
        _exit(9);
    }
    int code = 0;
    waitpid(child, &code, 0);
    return WIFEXITED(code) ? WEXITSTATUS(code) : -1;
}

TEST_F(RegistryTest, TwoValuesOfAKeyLandTogetherOrNotAtAllWhereverTheProcessDies) {
    const struct {
        Death when;
        bool landed;
    } cases[] = {
        {Death::AfterTheFirstValue, false},
        {Death::AfterTheSecondValue, false},
        {Death::BeforeTheRename, false},
        {Death::AfterTheClose, true},
    };
    int round = 0;
    for (const auto& c : cases) {
        const std::vector<uint8_t> oldPrefs = Pattern(144, static_cast<uint8_t>(round)),
                                   oldStatus = Pattern(1140, static_cast<uint8_t>(round + 50));
        const std::vector<uint8_t> newPrefs = Pattern(144, static_cast<uint8_t>(round + 100)),
                                   newStatus = Pattern(1140, static_cast<uint8_t>(round + 150));
        // Raised before the checks, so failure messages count rounds from 1. The four seeds, 50
        // apart, change each round, and values left from an earlier round cannot pass as this
        // round's.
        ++round;
        Write(u"Prefs", oldPrefs);
        Write(u"GameStatus", oldStatus);
        ASSERT_EQ(WriteThePairAndDie(c.when, newPrefs, newStatus), 9);
        // The child saved from a separate process, so the parent restarts to read what is really
        // on disk.
        Start(dataDir);
        EXPECT_EQ(Read(u"Prefs", 144), c.landed ? newPrefs : oldPrefs) << round;
        EXPECT_EQ(Read(u"GameStatus", 1140), c.landed ? newStatus : oldStatus) << round;
    }
}

// ---------------------------------------------------------------- failed writes

TEST_F(RegistryTest, AFailedSaveIsReportedWithWhatAndWhereAndLeavesTheOldValues) {
    // The first three steps work on the ".new" file beside the key's file, and their reports name
    // it. The rename report names the key's file itself, so nothing is added to the path.
    const struct {
        RegistryStep step;
        int error;
        const char* what;   // the start of the report
        const char* where;  // the file it names, after the key's file
    } cases[] = {
        {RegistryStep::Create, ENOSPC, "Cannot create", ".new"},
        {RegistryStep::Write, ENOSPC, "Cannot write", ".new"},
        {RegistryStep::Flush, EIO, "Cannot flush", ".new"},
        {RegistryStep::Rename, EACCES, "Cannot replace", ""},
    };
    const std::string file = RegistryKeyFile(REGISTRY_CURRENT_USER, kKey);
    for (const auto& c : cases) {
        Write(u"Prefs", Pattern(144, 1));
        // Set only after the good save above, so that the fault hits the second save and there are
        // old values to keep.
        SetRegistryFault(c.step, c.error);
        RegistryKey key;
        ASSERT_EQ(RegistryCreateKey(REGISTRY_CURRENT_USER, kKey, REGISTRY_ALL_ACCESS, &key), REGISTRY_OK);
        std::vector<uint8_t> fresh = Pattern(144, 9);
        // Setting a value succeeds even with the fault in place, because the disk is not touched
        // until the key is closed; the failure appears there.
        EXPECT_EQ(RegistrySetValue(key, u"Prefs", REGISTRY_BINARY, fresh.data(), 144), REGISTRY_OK);
        EXPECT_NE(RegistryCloseKey(key), REGISTRY_OK) << c.what;
        SetRegistryFault(RegistryStep::None, 0);
        char16_t report[600];
        ASSERT_GT(RegistryLastFailure(report, 600), 0);
        const std::string text = Utf16ToUtf8(report);
        EXPECT_EQ(text, std::string(c.what) + " " + file + c.where + ": " + std::strerror(c.error));
        EXPECT_EQ(Read(u"Prefs", 144), Pattern(144, 1)) << c.what;
        // The unfinished file must be removed whichever step failed.
        EXPECT_FALSE(std::ifstream(file + ".new").good()) << c.what;
    }
    // A report is cut to the room given.
    char16_t small[8];
    // Room for 8 units means 7 characters and the terminator, and the result counts only the
    // characters. All four reports start with "Cannot ", so the text does not depend on which came
    // last.
    EXPECT_EQ(RegistryLastFailure(small, 8), 7);
    EXPECT_EQ(std::u16string(small), u"Cannot ");
}

TEST_F(RegistryTest, AFolderThatCannotBeWrittenStillReadsItsValues) {
    Write(u"Prefs", Pattern(144, 3));
    Start(dataDir);
    // The fault stands in for a read-only folder: opening with all access is refused at once,
    // while opening for reading still works.
    SetRegistryFault(RegistryStep::FolderWritable, EROFS);
    RegistryKey key = 0;
    EXPECT_EQ(RegistryCreateKey(REGISTRY_CURRENT_USER, kKey, REGISTRY_ALL_ACCESS, &key), REGISTRY_ACCESS_DENIED);
    ASSERT_EQ(RegistryCreateKey(REGISTRY_CURRENT_USER, kKey, REGISTRY_READ, &key), REGISTRY_OK);
    std::vector<uint8_t> got(144);
    uint32_t size = 144;
    EXPECT_EQ(RegistryQueryValue(key, u"Prefs", nullptr, got.data(), &size), REGISTRY_OK);
    EXPECT_EQ(got, Pattern(144, 3));
    // A key opened for reading takes no values.
    EXPECT_EQ(RegistrySetValue(key, u"Prefs", REGISTRY_BINARY, got.data(), 144), REGISTRY_ACCESS_DENIED);
    EXPECT_EQ(RegistryCloseKey(key), REGISTRY_OK);
    // A key never saved opens empty for reading, and nothing is made on disk.
    ASSERT_EQ(RegistryCreateKey(REGISTRY_CURRENT_USER, u"Software\\Else", REGISTRY_READ, &key), REGISTRY_OK);
    EXPECT_EQ(RegistryQueryValue(key, u"Prefs", nullptr, got.data(), &size), REGISTRY_NOT_FOUND);
    RegistryCloseKey(key);
    struct stat st;
    // A nonzero result from stat means that no file was made for the key.
    EXPECT_NE(stat((dataDir + "/registry/HKCU/Software/Else.reg").c_str(), &st), 0);
}

// A plain TEST without the fixture, so it starts and stops the platform itself.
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
    SeedRandom(1234);
    // The same seed must give the same 1000 numbers in the same order.
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(Random15(), first[static_cast<size_t>(i)]);
    // (value * 16) >> 15 stays within 0..15, as the game's arithmetic needs.
    for (int i = 0; i < 1000; ++i) EXPECT_LT((Random15() * 16) >> 15, 16);
    PlatformStop();
}

}  // namespace
