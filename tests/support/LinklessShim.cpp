// Preloaded into a child process (LD_PRELOAD, MediumCalls.h), it makes every
// medium the child writes on refuse what an exFAT stick mounted through FUSE
// refuses: the no-replace rename, with EINVAL, and a second link to a file,
// with EPERM. Every other call goes to the C library.

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

extern "C" {

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags) noexcept
{
    if (flags & RENAME_NOREPLACE) {
        errno = EINVAL;
        return -1;
    }
    using Rename = int (*)(int, const char *, int, const char *, unsigned);
    static const auto library = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat2"));
    return library(fromFolder, from, toFolder, to, flags);
}

int link(const char *, const char *) noexcept
{
    errno = EPERM;
    return -1;
}

int linkat(int, const char *, int, const char *, int) noexcept
{
    errno = EPERM;
    return -1;
}

} // extern "C"
