// The floor of a save of many small files: each file made, written and
// flushed by its own descriptor (fdatasync, as the program flushes a data
// file), then their folder's entries flushed (fsync). Prints the time it
// took, in milliseconds, its own start left out.
//   small_files <folder> <count> <bytes>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double milliseconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6;
}

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const long count = atol(argv[2]);
    const size_t bytes = (size_t)atol(argv[3]);
    char *content = malloc(bytes + 1);
    if (!content)
        return 1;
    memset(content, 'x', bytes);
    const double start = milliseconds();
    for (long n = 1; n <= count; ++n) {
        char path[4096];
        snprintf(path, sizeof path, "%s/K7Obs%ld.rtf", argv[1], n);
        const int file = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file < 0 || write(file, content, bytes) != (ssize_t)bytes || fdatasync(file) != 0 || close(file) != 0)
            return 1;
    }
    const int folder = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || fsync(folder) != 0 || close(folder) != 0)
        return 1;
    printf("%.3f\n", milliseconds() - start);
    free(content);
    return 0;
}
