// The registry: binary values under keys, one file per key below the data
// folder ("registry/HKCU/Software/.../Name.reg"). A write replaces the whole
// file: a new file is written, flushed and renamed over the old one, so a
// crash leaves either the old values or the new ones, never a mix.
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

// Keeps registry keys as in-memory records, each backed by one file. Creating a key maps its path
// to a file, makes the folders and loads what decodes; queries are then answered from memory
// alone. Setting a value encodes the whole record and saves it before memory changes, so closing
// has nothing left to write. Handles index the shared `keys` list, which only grows, and a handle
// must come from a successful create and not be closed yet.
struct KeyRecord {
    bool open = false;
    std::string path;   // the key's file
    // Value name to type and bytes. The map's sorted order fixes the order in which values are
    // written.
    std::map<std::u16string, std::pair<uint32_t, std::vector<uint8_t>>> values;
};

// Slot 0 is a placeholder, so the first real key gets handle 1 and 0 stays the null handle.
std::vector<KeyRecord> keys(1);
void (*beforeRenameHook)() = nullptr;

const char kMagic[8] = {'T', 'H', 'R', 'E', 'G', '1', 0, 0};

uint32_t Checksum(const std::vector<uint8_t>& bytes, size_t length) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < length; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

void Put32(std::vector<uint8_t>* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Reads four bytes, lowest first, and moves `*at` past them only on success: 02 01 00 00 gives
// 258.
bool Get32(const std::vector<uint8_t>& in, size_t* at, uint32_t* v) {
    if (*at + 4 > in.size()) return false;
    *v = 0;
    for (int i = 0; i < 4; ++i) *v |= static_cast<uint32_t>(in[*at + static_cast<size_t>(i)]) << (8 * i);
    *at += 4;
    return true;
}

// May leave some values in `key` when it returns false, so the caller decodes into a scratch
// record and takes the values only on success.
bool Decode(const std::vector<uint8_t>& in, KeyRecord* key) {
    // 16 bytes is the smallest valid file: 8 of magic, 4 of count and 4 of checksum, with no
    // values.
    if (in.size() < 16 || std::memcmp(in.data(), kMagic, 8) != 0) return false;
    uint32_t stored = 0;
    size_t tail = in.size() - 4;
    if (!Get32(in, &tail, &stored) || stored != Checksum(in, in.size() - 4)) return false;
    size_t at = 8;
    uint32_t count = 0;
    if (!Get32(in, &at, &count)) return false;
    size_t end = in.size() - 4;
    for (uint32_t i = 0; i < count; ++i) {
        if (at + 2 > end) return false;
        size_t nameLength = in[at] | (in[at + 1] << 8);
        at += 2;
        if (at + nameLength * 2 > end) return false;
        std::u16string name;
        for (size_t c = 0; c < nameLength; ++c) name.push_back(static_cast<char16_t>(in[at + 2 * c] | (in[at + 2 * c + 1] << 8)));
        at += nameLength * 2;
        uint32_t type = 0, size = 0;
        if (!Get32(in, &at, &type) || !Get32(in, &at, &size) || size > end - at) return false;
        key->values[name] = {type, std::vector<uint8_t>(in.begin() + static_cast<long>(at), in.begin() + static_cast<long>(at + size))};
        at += size;
    }
    // Values must end exactly where the checksum begins; leftover bytes reject the file.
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

// Appends to `bytes`. When the open fails, errno tells RegistryCreateKey whether the file is
// merely absent.
bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    uint8_t buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            close(fd);
            return false;
        }
        if (n == 0) break;
        bytes->insert(bytes->end(), buffer, buffer + n);
        if (bytes->size() > (64u << 20)) break;   // no key of ours is this large
    }
    close(fd);
    return true;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part of the data, so the loop goes on from what was accepted.
        done += static_cast<size_t>(n);
    }
    return true;
}

bool SaveKey(const KeyRecord& key) {
    std::string temporary = key.path + ".new";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on an incomplete file.
    bool ok = WriteAll(fd, Encode(key)) && fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    // At this point the new file is complete while the old one still stands under the key's name.
    if (beforeRenameHook) beforeRenameHook();
    if (rename(temporary.c_str(), key.path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    std::string folder = key.path.substr(0, key.path.rfind('/'));
    int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        // Flushing the folder makes the rename itself durable. Its result is not checked, since
        // the new file is already in place.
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

// Makes the folders but not the key's file, which first appears when a value is set.
int32_t RegistryCreateKey(uintptr_t root, const char16_t* path, uint32_t access, RegistryKey* key) {
    if (!key) return REGISTRY_ACCESS_DENIED;
    *key = 0;
    if (root != REGISTRY_CURRENT_USER) return REGISTRY_ACCESS_DENIED;
    std::string file = RegistryKeyFile(root, path);
    std::string folder = file.substr(0, file.rfind('/'));
    if (!MakeFolders(folder)) return REGISTRY_ACCESS_DENIED;
    bool wantsWrite = (access & 0x0006) != 0;   // set value or create subkey
    if (wantsWrite && ::access(folder.c_str(), W_OK) != 0) return REGISTRY_ACCESS_DENIED;
    KeyRecord record;
    record.open = true;
    record.path = file;
    std::vector<uint8_t> bytes;
    if (ReadFile(file, &bytes)) {
        KeyRecord decoded;
        // A file that fails to decode leaves the values empty, and the key still opens.
        if (Decode(bytes, &decoded)) record.values = std::move(decoded.values);
    } else if (errno != ENOENT) {
        return REGISTRY_ACCESS_DENIED;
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
    // The capacity is saved before `*size` is overwritten with the stored length. With 10 stored
    // bytes and room for 4, the caller gets 4 bytes, a size of 10 and REGISTRY_MORE_DATA; with
    // null `data` it gets just the length.
    uint32_t room = *size;
    *size = static_cast<uint32_t>(bytes.size());
    if (!data) return REGISTRY_OK;
    uint32_t n = std::min<uint32_t>(room, static_cast<uint32_t>(bytes.size()));
    std::memcpy(data, bytes.data(), n);
    return bytes.size() > room ? REGISTRY_MORE_DATA : REGISTRY_OK;
}

int32_t RegistrySetValue(RegistryKey key, const char16_t* name, uint32_t type, const uint8_t* data, uint32_t size) {
    KeyRecord* k = LookupKey(key);
    if (!k) return REGISTRY_ACCESS_DENIED;
    // The change is made on a copy and moved into the record only after the save succeeds, so a
    // failed save leaves queries answering with the old values.
    KeyRecord updated = *k;
    // Null `data` stores an empty value whatever `size` says.
    updated.values[name ? name : u""] = {type, std::vector<uint8_t>(data, data + (data ? size : 0))};
    if (!SaveKey(updated)) return REGISTRY_ACCESS_DENIED;
    k->values = std::move(updated.values);
    return REGISTRY_OK;
}

int32_t RegistryCloseKey(RegistryKey key) {
    KeyRecord* k = LookupKey(key);
    if (!k) return REGISTRY_ACCESS_DENIED;
    // The slot stays in the list, so later handles keep their numbers and this one fails in
    // LookupKey from now on.
    k->open = false;
    k->values.clear();
    return REGISTRY_OK;
}
