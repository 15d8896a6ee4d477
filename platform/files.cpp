// Reading the files the game keeps or ships: only regular files, and never
// waiting on one (a FIFO or a device put in a file's place would block an
// ordinary open for ever).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core.h"

bool ReadRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, struct stat* opened) {
    bytes->clear();
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return false;
    }
    if (opened) *opened = st;
    uint8_t buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            close(fd);
            errno = error;
            return false;
        }
        if (n == 0) break;
        if (bytes->size() + static_cast<size_t>(n) > limit) {
            close(fd);
            bytes->clear();
            errno = EFBIG;
            return false;
        }
        bytes->insert(bytes->end(), buffer, buffer + n);
    }
    close(fd);
    return true;
}
