// One instance at a time: the running game holds a lock file and listens on a
// socket in the user's runtime folder, both named after its data folder and
// window. A second start finds the lock held, asks the first to come forward
// through the socket, and ends.
#include <fcntl.h>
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

#include "core.h"
#include "window_internal.h"

namespace {

int lockFd = -1;
int listenFd = -1;
std::string claimedBase;
std::u16string remoteClass, remoteTitle;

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

// The names of the lock and socket: a hash of the data folder and the window.
std::string BaseName(const char16_t* className, const char16_t* title) {
    std::string key = DataFolder();
    char resolved[4096];
    if (realpath(key.c_str(), resolved)) key = resolved;
    key += '\n';
    key += Utf16ToUtf8(className);
    key += '\n';
    key += Utf16ToUtf8(title);
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
    char name[64];
    std::snprintf(name, sizeof name, "/tarnhold-%016llx", static_cast<unsigned long long>(hash));
    return RuntimeFolder() + name;
}

bool FillAddress(const std::string& path, sockaddr_un* address) {
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    if (path.size() >= sizeof(address->sun_path)) return false;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

bool InstanceIsRunningElsewhere(const char16_t* className, const char16_t* title) {
    std::string base = BaseName(className, title);
    if (base == claimedBase) return false;
    int fd = open((base + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);   // closing drops our lock, if we got it
    return held;
}

void InstanceClaim(const char16_t* className, const char16_t* title) {
    if (lockFd >= 0) return;   // the first top-level window names the instance
    std::string base = BaseName(className, title);
    int fd = open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return;
    }
    lockFd = fd;
    claimedBase = base;
    std::string socketPath = base + ".sock";
    sockaddr_un address;
    if (!FillAddress(socketPath, &address)) return;
    unlink(socketPath.c_str());   // a socket left by a process that died
    int s = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) return;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(s, 4) != 0) {
        close(s);
        return;
    }
    listenFd = s;
}

bool InstanceRaiseOther(const char16_t* className, const char16_t* title) {
    sockaddr_un address;
    if (!FillAddress(BaseName(className, title) + ".sock", &address)) return false;
    int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && write(s, "raise\n", 6) == 6;
    close(s);
    return ok;
}

bool InstancePollRaise() {
    if (listenFd < 0) return false;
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
        unlink((claimedBase + ".sock").c_str());
        listenFd = -1;
    }
    if (lockFd >= 0) {
        close(lockFd);
        lockFd = -1;
    }
    claimedBase.clear();
}

void RememberRemote(const char16_t* className, const char16_t* title) {
    remoteClass = className;
    remoteTitle = title;
}

bool RaiseRemembered() {
    if (remoteClass.empty()) return false;
    return InstanceRaiseOther(remoteClass.c_str(), remoteTitle.c_str());
}
