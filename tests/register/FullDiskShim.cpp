// Loaded with LD_PRELOAD: makes the disk of one folder full. While
// ZIMBREL_FULL_FOLDER names a folder, no file in it can grow past
// ZIMBREL_FULL_BYTES bytes: a write that would cross that size is cut short
// and the next one fails with ENOSPC, as on a disk that has filled up.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

extern "C" ssize_t write(int fd, const void* data, size_t count) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    const char* folder = std::getenv("ZIMBREL_FULL_FOLDER");
    const char* bytes = std::getenv("ZIMBREL_FULL_BYTES");
    if (folder != nullptr && *folder != '\0' && bytes != nullptr) {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        char target[4096];
        const ssize_t length = readlink(link, target, sizeof target - 1);
        const size_t folderLength = std::strlen(folder);
        if (length > ssize_t(folderLength) && std::strncmp(target, folder, folderLength) == 0 &&
            target[folderLength] == '/') {
            const off_t room = std::atoll(bytes) - lseek(fd, 0, SEEK_CUR);
            if (room <= 0) {
                errno = ENOSPC;
                return -1;
            }
            count = std::min(count, size_t(room));
        }
    }
    return real(fd, data, count);
}
