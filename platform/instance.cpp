// One instance at a time per data folder: the running game holds a lock file
// in the data folder itself (beside the records it guards) and listens on a
// socket in the user's runtime folder, whose path it writes into the lock
// file. Looking for a running instance and claiming the name are one step
// (the lock is taken when it is free), so of two starts at the same moment
// exactly one runs; the other finds the lock held, asks the first to come
// forward through the socket named in the lock file, and ends. The runtime
// folder only holds the socket, so two values of XDG_RUNTIME_DIR still find
// each other.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core.h"
#include "window_internal.h"

namespace {

int lockFd = -1;
pid_t lockOwner = 0;       // the process that took it (a forked copy only closes it)
int listenFd = -1;
std::string claimedLock;   // the lock file we hold
std::string socketPath;    // the socket we listen on
std::u16string remoteClass, remoteTitle;

constexpr int RAISE_TRIES = 50;        // a first instance just started may not listen yet
constexpr useconds_t RAISE_PAUSE_US = 10000;

std::string RuntimeFolder() {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg) {
        struct stat st;
        if (stat(xdg, &st) == 0 && S_ISDIR(st.st_mode) && access(xdg, W_OK) == 0) return xdg;
    }
    std::string folder = "/tmp/tarnhold-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    return folder;
}

uint64_t Hash(const std::string& key) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string HexName(const char* prefix, uint64_t hash, const char* suffix) {
    char name[80];
    std::snprintf(name, sizeof name, "/%s%016llx%s", prefix, static_cast<unsigned long long>(hash), suffix);
    return name;
}

std::string WindowKey(const char16_t* className, const char16_t* title) {
    return Utf16ToUtf8(className) + '\n' + Utf16ToUtf8(title);
}

// The lock file in the data folder, named after the window.
std::string LockPath(const char16_t* className, const char16_t* title) {
    return DataFolder() + HexName("instance-", Hash(WindowKey(className, title)), ".lock");
}

// Our socket in the runtime folder: a hash of the data folder and the window.
std::string SocketPath(const char16_t* className, const char16_t* title) {
    std::string key = DataFolder();
    char resolved[4096];
    if (realpath(key.c_str(), resolved)) key = resolved;
    return RuntimeFolder() + HexName("tarnhold-", Hash(key + '\n' + WindowKey(className, title)), ".sock");
}

bool FillAddress(const std::string& path, sockaddr_un* address) {
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address->sun_path)) return false;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Takes the lock when it is free. 1: ours now (or already), 0: held by
// another process, -1: no lock can be made here (the rule cannot be kept).
int TakeLock(const std::string& path) {
    if (lockFd >= 0) return path == claimedLock ? 1 : -1;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return held ? 0 : -1;
    }
    lockFd = fd;
    lockOwner = getpid();
    claimedLock = path;
    return 1;
}

// The socket the holder of the lock wrote into it; empty while it has none.
std::string SocketOfHolder(const std::string& lock) {
    std::vector<uint8_t> bytes;
    if (!ReadRegularFile(lock, 4096, &bytes)) return "";
    std::string text(bytes.begin(), bytes.end());
    size_t end = text.find('\n');
    return end == std::string::npos ? "" : text.substr(0, end);
}

}  // namespace

bool InstanceIsRunningElsewhere(const char16_t* className, const char16_t* title) {
    return TakeLock(LockPath(className, title)) == 0;
}

void InstanceClaim(const char16_t* className, const char16_t* title) {
    if (listenFd >= 0) return;   // the first top-level window names the instance
    const std::string lock = LockPath(className, title);
    if (TakeLock(lock) != 1) return;
    std::string path = SocketPath(className, title);
    sockaddr_un address;
    if (!FillAddress(path, &address)) return;
    unlink(path.c_str());   // a socket left by a process that died
    int s = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) return;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(s, 4) != 0) {
        close(s);
        return;
    }
    listenFd = s;
    socketPath = path;
    // Where a second start finds us, whatever its runtime folder.
    const std::string line = path + "\n";
    if (ftruncate(lockFd, 0) != 0 || pwrite(lockFd, line.data(), line.size(), 0) != static_cast<ssize_t>(line.size()))
        std::fprintf(stderr, "tarnhold: cannot write the instance lock %s\n", lock.c_str());
}

bool InstanceRaiseOther(const char16_t* className, const char16_t* title) {
    const std::string lock = LockPath(className, title);
    for (int attempt = 0; attempt < RAISE_TRIES; ++attempt) {
        if (attempt > 0) usleep(RAISE_PAUSE_US);
        sockaddr_un address;
        if (!FillAddress(SocketOfHolder(lock), &address)) continue;
        int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0) return false;
        const bool ok =
            connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && write(s, "raise\n", 6) == 6;
        close(s);
        if (ok) return true;
    }
    return false;
}

bool InstancePollRaise() {
    if (listenFd < 0) return false;
    // Nearly every look finds nobody knocking; accept would build a socket
    // only to throw it away.
    pollfd knock = {listenFd, POLLIN, 0};
    if (poll(&knock, 1, 0) <= 0) return false;
    bool raised = false;
    for (;;) {
        int c = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) break;
        char buffer[16] = {};
        struct timeval tv = {0, 200000};
        setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ssize_t n = read(c, buffer, sizeof buffer - 1);
        if (n >= 5 && std::strncmp(buffer, "raise", 5) == 0) raised = true;
        close(c);
    }
    return raised;
}

void InstanceRelease() {
    if (listenFd >= 0) {
        close(listenFd);
        if (lockOwner == getpid()) unlink(socketPath.c_str());
        listenFd = -1;
    }
    if (lockFd >= 0) {
        // The file stays (removing a lock file races with the next claim);
        // emptied, it names no socket.
        if (lockOwner == getpid() && ftruncate(lockFd, 0) != 0) std::perror("tarnhold: instance lock");
        close(lockFd);
        lockFd = -1;
    }
    claimedLock.clear();
    socketPath.clear();
}

void RememberRemote(const char16_t* className, const char16_t* title) {
    remoteClass = className;
    remoteTitle = title;
}

bool RaiseRemembered() {
    if (remoteClass.empty()) return false;
    return InstanceRaiseOther(remoteClass.c_str(), remoteTitle.c_str());
}
