// Preloaded into a child process (LD_PRELOAD, MediumCalls.h), it makes the
// medium of some files refuse their reads, as a medium pulled out or a read
// error of the medium does: every read of a file whose path matches one of
// the patterns of ORVA_UNREADABLE (fnmatch, one a line) fails with the error
// whose number ORVA_UNREADABLE_ERROR gives. Every other call goes to the C
// library, opening those files included.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fnmatch.h>
#include <limits.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// The error a read of `descriptor` fails with; 0 when it goes ahead.
int refusal(int descriptor)
{
    const char *patterns = std::getenv("ORVA_UNREADABLE");
    const char *error = std::getenv("ORVA_UNREADABLE_ERROR");
    if (!patterns || !error)
        return 0;
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[PATH_MAX + 1];
    const ssize_t length = ::readlink(link, path, PATH_MAX);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    for (const char *line = patterns; *line != '\0';) {
        const char *end = std::strchr(line, '\n');
        const std::size_t size = end ? std::size_t(end - line) : std::strlen(line);
        char pattern[PATH_MAX + 1];
        if (size <= PATH_MAX) {
            std::memcpy(pattern, line, size);
            pattern[size] = '\0';
            if (::fnmatch(pattern, path, 0) == 0)
                return std::atoi(error);
        }
        line += size + (end ? 1 : 0);
    }
    return 0;
}

template <typename Call>
Call library(const char *name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

// The C library's call, unless the medium of `descriptor` refuses it.
template <typename Call, typename... Arguments>
ssize_t unlessRefused(Call call, int descriptor, Arguments... arguments)
{
    if (const int error = refusal(descriptor)) {
        errno = error;
        return -1;
    }
    return call(descriptor, arguments...);
}

} // namespace

extern "C" {

ssize_t read(int descriptor, void *bytes, size_t size)
{
    static const auto call = library<ssize_t (*)(int, void *, size_t)>("read");
    return unlessRefused(call, descriptor, bytes, size);
}

ssize_t pread(int descriptor, void *bytes, size_t size, off_t offset)
{
    static const auto call = library<ssize_t (*)(int, void *, size_t, off_t)>("pread");
    return unlessRefused(call, descriptor, bytes, size, offset);
}

ssize_t pread64(int descriptor, void *bytes, size_t size, off64_t offset)
{
    static const auto call = library<ssize_t (*)(int, void *, size_t, off64_t)>("pread64");
    return unlessRefused(call, descriptor, bytes, size, offset);
}

ssize_t readv(int descriptor, const iovec *vectors, int count)
{
    static const auto call = library<ssize_t (*)(int, const iovec *, int)>("readv");
    return unlessRefused(call, descriptor, vectors, count);
}

} // extern "C"
