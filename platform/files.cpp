// Reading the files the game keeps or ships: only regular files, and never
// waiting on one (a FIFO or a device put in a file's place would block an
// ordinary open for ever).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core.h"

namespace {

template <typename Bytes>
bool ReadInto(const std::string& path, size_t limit, Bytes* bytes, struct stat* opened) {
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
    // As much as the file holds now straight into place, then whatever it
    // has grown by since, a piece at a time.
    const size_t expected = st.st_size > 0 && static_cast<uint64_t>(st.st_size) <= limit ? st.st_size : 0;
    bytes->resize(expected);
    size_t got = 0;
    while (got < expected) {
        ssize_t n = read(fd, bytes->data() + got, expected - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            close(fd);
            bytes->clear();
            errno = error;
            return false;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    bytes->resize(got);
    if (got < expected) {
        close(fd);
        return true;   // shorter than it was: all there is
    }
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

}  // namespace

bool ReadRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, struct stat* opened) {
    return ReadInto(path, limit, bytes, opened);
}

bool ReadRegularFile(const std::string& path, size_t limit, FileBytes* bytes, struct stat* opened) {
    return ReadInto(path, limit, bytes, opened);
}
