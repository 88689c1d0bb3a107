// The floor of a journaled save of many small files, the least its disk work
// can cost: a journal naming the files written, its data and its entry in
// its folder flushed together; then the files made and written in theirs,
// their data (fdatasync, as the program flushes a data file) and their
// folder's entries (fsync) flushed together, `hands` flushes in flight at
// once; then the journal removed and its folder's entries flushed. The files
// are the bodies, `count` of `bytes` bytes each, with the records that name
// them (`record` bytes each, in one file) and their counter. Prints the time
// it took, in milliseconds, its own start left out.
//   small_files <journal folder> <files folder> <count> <bytes> <record> <hands>
#include <fcntl.h>
#include <pthread.h>
#include <stdatomic.h>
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

// What is flushed together: descriptors, a folder's among them.
struct Flushes {
    const int *descriptors;
    const int *folder; // whether each is a folder's
    long count;
    atomic_long next;
    atomic_int failed;
};

static void *flushSome(void *argument)
{
    struct Flushes *flushes = argument;
    for (long i; (i = atomic_fetch_add(&flushes->next, 1)) < flushes->count;) {
        const int descriptor = flushes->descriptors[i];
        if ((flushes->folder[i] ? fsync(descriptor) : fdatasync(descriptor)) != 0)
            atomic_store(&flushes->failed, 1);
    }
    return NULL;
}

static int flushedTogether(const int *descriptors, const int *folder, long count, long hands)
{
    struct Flushes flushes = {descriptors, folder, count, 0, 0};
    if (hands > count)
        hands = count;
    pthread_t *threads = calloc((size_t)hands, sizeof *threads);
    if (!threads)
        return 0;
    long started = 0;
    while (started + 1 < hands && pthread_create(&threads[started], NULL, flushSome, &flushes) == 0)
        ++started;
    flushSome(&flushes);
    for (long i = 0; i < started; ++i)
        pthread_join(threads[i], NULL);
    free(threads);
    return !atomic_load(&flushes.failed);
}

static int writtenWhole(int descriptor, const char *bytes, size_t size)
{
    return descriptor >= 0 && write(descriptor, bytes, size) == (ssize_t)size;
}

int main(int argc, char **argv)
{
    if (argc != 7)
        return 2;
    const char *journalFolder = argv[1];
    const char *folder = argv[2];
    const long count = atol(argv[3]);
    const size_t bytes = (size_t)atol(argv[4]);
    const size_t record = (size_t)atol(argv[5]);
    const long hands = atol(argv[6]);
    // The bodies, the records file and the counter, then the folder.
    const long files = count + 2;
    char *content = malloc(bytes + record * (size_t)count + 1);
    int *descriptors = calloc((size_t)files + 1, sizeof *descriptors);
    int *isFolder = calloc((size_t)files + 1, sizeof *isFolder);
    if (!content || !descriptors || !isFolder || count < 1 || hands < 1)
        return 1;
    memset(content, 'x', bytes + record * (size_t)count);
    char path[4096];
    const double start = milliseconds();

    const int journalFolderDescriptor = open(journalFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int folderDescriptor = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    char journalPath[4096];
    snprintf(journalPath, sizeof journalPath, "%s/.journal", journalFolder);
    const int journal = open(journalPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (journalFolderDescriptor < 0 || folderDescriptor < 0 || journal < 0)
        return 1;
    for (long n = 1; n <= count; ++n) {
        char name[64];
        const int length = snprintf(name, sizeof name, "K7Obs%ld.rtf\n", n);
        if (!writtenWhole(journal, name, (size_t)length))
            return 1;
    }
    const int journalFlushes[] = {journal, journalFolderDescriptor};
    const int journalIsFolder[] = {0, 1};
    if (!flushedTogether(journalFlushes, journalIsFolder, 2, 2))
        return 1;

    for (long n = 1; n <= count; ++n) {
        snprintf(path, sizeof path, "%s/K7Obs%ld.rtf", folder, n);
        descriptors[n - 1] = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (!writtenWhole(descriptors[n - 1], content, bytes))
            return 1;
    }
    snprintf(path, sizeof path, "%s/K7Texto.fic", folder);
    descriptors[count] = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    snprintf(path, sizeof path, "%s/K7CourTexto.fic", folder);
    descriptors[count + 1] = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (!writtenWhole(descriptors[count], content, record * (size_t)count)
        || !writtenWhole(descriptors[count + 1], "500\r\n", 5))
        return 1;
    descriptors[files] = folderDescriptor;
    isFolder[files] = 1;
    if (!flushedTogether(descriptors, isFolder, files + 1, hands))
        return 1;

    if (close(journal) != 0 || unlink(journalPath) != 0 || fsync(journalFolderDescriptor) != 0)
        return 1;
    printf("%.3f\n", milliseconds() - start);
    for (long n = 0; n < files; ++n)
        close(descriptors[n]);
    close(folderDescriptor);
    close(journalFolderDescriptor);
    free(content);
    free(descriptors);
    free(isFolder);
    return 0;
}
