// Another program writing to the same disk: rewrites a large file in place,
// 1 MiB at a time, and flushes it at the end of each pass, until it is told
// to stop (SIGTERM), when it flushes what it wrote and ends. It says "ready"
// once it has written and flushed the whole file a first time.
//   disk_writer <file> <mebibytes>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static volatile sig_atomic_t stopping = 0;

static void stop(int signal)
{
    (void)signal;
    stopping = 1;
}

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const long mebibytes = atol(argv[2]);
    const int file = open(argv[1], O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0 || mebibytes <= 0)
        return 1;
    signal(SIGTERM, stop);
    static char chunk[1 << 20];
    for (long pass = 0; !stopping; ++pass) {
        memset(chunk, 'a' + (int)(pass % 26), sizeof chunk);
        for (long at = 0; at < mebibytes && !stopping; ++at)
            if (pwrite(file, chunk, sizeof chunk, at * (long)sizeof chunk) != (ssize_t)sizeof chunk)
                return 1;
        if (fsync(file) != 0)
            return 1;
        if (pass == 0) {
            printf("ready\n");
            fflush(stdout);
        }
    }
    return fsync(file) == 0 && close(file) == 0 ? 0 : 1;
}
