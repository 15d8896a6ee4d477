// The registry: binary values under keys, one file per key below the data
// folder ("registry/HKCU/Software/.../Name.reg"). Values set on an open key
// are kept until the key is closed; closing it writes all of them at once: a
// new file is written, flushed and renamed over the old one, so a crash leaves
// either the old values or the new ones, never a mix, also across values.
// A key opened only for reading needs no write access to the data folder.
//
// File layout (little-endian): "THREG1\0\0", u32 count, then per value:
// u16 name length, the name in UTF-16, u32 type, u32 size, the bytes; last a
// u32 checksum (FNV-1a of everything before it). A file that does not read
// back whole is taken as an empty key.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core.h"
#include "registry_internal.h"

namespace {

struct KeyRecord {
    bool open = false;
    bool writable = false;   // opened for writing
    bool changed = false;    // values set since it was opened
    std::string path;        // the key's file
    // Value name to type and bytes. The map's sorted order fixes the order in which values are
    // written.
    std::map<std::u16string, std::pair<uint32_t, std::vector<uint8_t>>> values;
};

std::vector<KeyRecord> keys(1);
void (*beforeRenameHook)() = nullptr;
RegistryStep faultStep = RegistryStep::None;
int faultError = 0;
std::string lastFailure;

// True when the test hooks make this step fail (errno is then set).
bool Faulted(RegistryStep step) {
    if (faultStep != step || step == RegistryStep::None) return false;
    errno = faultError;
    return true;
}

// Remembers what failed and where, for the player; returns false.
bool Fail(const char* what, const std::string& where) {
    lastFailure = std::string(what) + " " + where + ": " + std::strerror(errno);
    return false;
}

constexpr size_t MAX_KEY_FILE = 64u << 20;   // no key of ours is this large
const char kMagic[8] = {'T', 'H', 'R', 'E', 'G', '1', 0, 0};

uint32_t Checksum(const std::vector<uint8_t>& bytes, size_t length) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < length; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

void Put32(std::vector<uint8_t>* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Reads a u32 at *at when it ends before `end`.
bool Get32(const std::vector<uint8_t>& in, size_t end, size_t* at, uint32_t* v) {
    if (end > in.size() || *at > end || end - *at < 4) return false;
    *v = 0;
    for (int i = 0; i < 4; ++i) *v |= static_cast<uint32_t>(in[*at + static_cast<size_t>(i)]) << (8 * i);
    *at += 4;
    return true;
}

// Every read stays inside the payload: the bytes between the magic and the
// checksum.
bool Decode(const std::vector<uint8_t>& in, KeyRecord* key) {
    if (in.size() < 16 || std::memcmp(in.data(), kMagic, 8) != 0) return false;
    const size_t end = in.size() - 4;
    uint32_t stored = 0;
    size_t tail = end;
    if (!Get32(in, in.size(), &tail, &stored) || stored != Checksum(in, end)) return false;
    size_t at = 8;
    uint32_t count = 0;
    if (!Get32(in, end, &at, &count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        if (end - at < 2) return false;
        size_t nameLength = in[at] | (in[at + 1] << 8);
        at += 2;
        if ((end - at) / 2 < nameLength) return false;
        std::u16string name;
        for (size_t c = 0; c < nameLength; ++c) name.push_back(static_cast<char16_t>(in[at + 2 * c] | (in[at + 2 * c + 1] << 8)));
        at += nameLength * 2;
        uint32_t type = 0, size = 0;
        if (!Get32(in, end, &at, &type) || !Get32(in, end, &at, &size) || size > end - at) return false;
        key->values[name] = {type, std::vector<uint8_t>(in.begin() + static_cast<long>(at), in.begin() + static_cast<long>(at + size))};
        at += size;
    }
    return at == end;
}

std::vector<uint8_t> Encode(const KeyRecord& key) {
    std::vector<uint8_t> out(kMagic, kMagic + 8);
    Put32(&out, static_cast<uint32_t>(key.values.size()));
    for (const auto& [name, value] : key.values) {
        out.push_back(static_cast<uint8_t>(name.size() & 0xFF));
        out.push_back(static_cast<uint8_t>(name.size() >> 8));
        for (char16_t c : name) {
            out.push_back(static_cast<uint8_t>(c & 0xFF));
            out.push_back(static_cast<uint8_t>(c >> 8));
        }
        Put32(&out, value.first);
        Put32(&out, static_cast<uint32_t>(value.second.size()));
        out.insert(out.end(), value.second.begin(), value.second.end());
    }
    // The checksum is computed before Put32 appends it, so it covers everything but itself, as
    // Decode expects.
    Put32(&out, Checksum(out, out.size()));
    return out;
}

// Creates each prefix in turn: "/a/b" makes "/a", then "/a/b". Searching from `at + 1` skips a
// leading slash, and the last pass, where find returns npos, takes the whole path.
bool MakeFolders(const std::string& folder) {
    std::string partial;
    size_t at = 0;
    while (at != std::string::npos) {
        at = folder.find('/', at + 1);
        partial = folder.substr(0, at);
        if (partial.empty()) continue;
        // An existing entry is accepted here, but the stat below still insists that it is a
        // folder.
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
        struct stat st;
        if (stat(partial.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    }
    return true;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        if (Faulted(RegistryStep::Write)) return false;
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes the key's values to a new file and renames it over the old one;
// every step is checked, and a failure leaves the old file as it was.
bool SaveKey(const KeyRecord& key) {
    const std::string temporary = key.path + ".new";
    // A file left by a run that died before its rename is dropped first, so
    // the new one is always our own regular file.
    unlink(temporary.c_str());
    int fd = Faulted(RegistryStep::Create)
                 ? -1
                 : open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Fail("Cannot create", temporary);
    if (!WriteAll(fd, Encode(key))) {
        Fail("Cannot write", temporary);
        close(fd);
        unlink(temporary.c_str());
        return false;
    }
    if (Faulted(RegistryStep::Flush) || fsync(fd) != 0) {
        Fail("Cannot flush", temporary);
        close(fd);
        unlink(temporary.c_str());
        return false;
    }
    if (close(fd) != 0) {
        Fail("Cannot write", temporary);
        unlink(temporary.c_str());
        return false;
    }
    if (beforeRenameHook) beforeRenameHook();
    if (Faulted(RegistryStep::Rename) || rename(temporary.c_str(), key.path.c_str()) != 0) {
        Fail("Cannot replace", key.path);
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself is made lasting by flushing the folder. The new
    // values are in place already; a folder that cannot be flushed (some
    // file systems refuse) is not a failure of the save.
    const std::string folder = key.path.substr(0, key.path.rfind('/'));
    int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

// The pointer goes into the `keys` vector, so it must not be kept across a RegistryCreateKey call,
// which can move the records.
KeyRecord* LookupKey(RegistryKey key) {
    if (key == 0 || key >= keys.size() || !keys[key].open) return nullptr;
    return &keys[key];
}

}  // namespace

void SetRegistryBeforeRenameHook(void (*hook)()) {
    beforeRenameHook = hook;
}

void SetRegistryFault(RegistryStep step, int error) {
    faultStep = step;
    faultError = error;
}

int RegistryLastFailure(char16_t* buffer, int capacity) {
    if (!buffer || capacity <= 0) return 0;
    const std::u16string text = Utf8ToUtf16(lastFailure);
    const int length = std::min(static_cast<int>(text.size()), capacity - 1);
    std::copy(text.begin(), text.begin() + length, buffer);
    buffer[length] = 0;
    return length;
}

// Turns backslash-separated names into folders, the last one naming the file: u"Software\\Game"
// gives "/registry/HKCU/Software/Game.reg" below the data folder. Empty parts are dropped, and a
// path with nothing left becomes "/root.reg".
std::string RegistryKeyFile(uintptr_t root, const char16_t* path) {
    std::string file = DataFolder() + "/registry/" + (root == REGISTRY_CURRENT_USER ? "HKCU" : "OTHER");
    std::string sub = Utf16ToUtf8(path ? path : u"");
    std::string cleaned;
    size_t start = 0;
    while (start <= sub.size()) {
        size_t end = sub.find('\\', start);
        if (end == std::string::npos) end = sub.size();
        std::string part = sub.substr(start, end - start);
        // A key name never climbs out of the registry folder.
        if (!part.empty() && part != "." && part != ".." && part.find('/') == std::string::npos) cleaned += "/" + part;
        start = end + 1;
    }
    if (cleaned.empty()) cleaned = "/root";
    return file + cleaned + ".reg";
}

int32_t RegistryCreateKey(uintptr_t root, const char16_t* path, uint32_t access, RegistryKey* key) {
    if (!key) return REGISTRY_ACCESS_DENIED;
    *key = 0;
    if (root != REGISTRY_CURRENT_USER) return REGISTRY_ACCESS_DENIED;
    std::string file = RegistryKeyFile(root, path);
    std::string folder = file.substr(0, file.rfind('/'));
    const bool wantsWrite = (access & 0x0006) != 0;   // set value or create subkey
    if (wantsWrite) {
        if (!MakeFolders(folder)) return Fail("Cannot create", folder), REGISTRY_ACCESS_DENIED;
        if (Faulted(RegistryStep::FolderWritable) || ::access(folder.c_str(), W_OK) != 0)
            return Fail("Cannot write in", folder), REGISTRY_ACCESS_DENIED;
    }
    KeyRecord record;
    record.open = true;
    record.writable = wantsWrite;
    record.path = file;
    std::vector<uint8_t> bytes;
    if (ReadRegularFile(file, MAX_KEY_FILE, &bytes)) {
        KeyRecord decoded;
        if (Decode(bytes, &decoded)) record.values = std::move(decoded.values);
    } else if (errno == EINVAL || errno == EFBIG) {
        // Not a regular file, or far larger than any key of ours: no record
        // of ours, read as an empty key (the next save replaces it).
    } else if (errno != ENOENT) {
        return Fail("Cannot read", file), REGISTRY_ACCESS_DENIED;
    }
    keys.push_back(std::move(record));
    *key = static_cast<RegistryKey>(keys.size() - 1);
    return REGISTRY_OK;
}

int32_t RegistryQueryValue(RegistryKey key, const char16_t* name, uint32_t* type, uint8_t* data, uint32_t* size) {
    KeyRecord* k = LookupKey(key);
    if (!k) return REGISTRY_ACCESS_DENIED;
    auto it = k->values.find(name ? name : u"");
    if (it == k->values.end()) return REGISTRY_NOT_FOUND;
    const std::vector<uint8_t>& bytes = it->second.second;
    if (type) *type = it->second.first;
    if (!size) return REGISTRY_OK;
    uint32_t room = *size;
    *size = static_cast<uint32_t>(bytes.size());
    if (!data) return REGISTRY_OK;
    uint32_t n = std::min<uint32_t>(room, static_cast<uint32_t>(bytes.size()));
    if (n > 0) std::memcpy(data, bytes.data(), n);   // an empty value has no bytes to copy
    return bytes.size() > room ? REGISTRY_MORE_DATA : REGISTRY_OK;
}

int32_t RegistrySetValue(RegistryKey key, const char16_t* name, uint32_t type, const uint8_t* data, uint32_t size) {
    KeyRecord* k = LookupKey(key);
    if (!k || !k->writable) return REGISTRY_ACCESS_DENIED;
    k->values[name ? name : u""] = {type, std::vector<uint8_t>(data, data + (data ? size : 0))};
    k->changed = true;
    return REGISTRY_OK;
}

int32_t RegistryCloseKey(RegistryKey key) {
    KeyRecord* k = LookupKey(key);
    if (!k) return REGISTRY_ACCESS_DENIED;
    const bool saved = !k->changed || SaveKey(*k);
    k->open = false;
    k->changed = false;
    k->values.clear();
    return saved ? REGISTRY_OK : REGISTRY_ACCESS_DENIED;
}
