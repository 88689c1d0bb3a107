#include "storage/FolderLock.h"

#include "storage/DataPath.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace storage {

namespace {

struct HeldFolder {
    QString folder;
    int descriptor = -1;
};

HeldFolder &held()
{
    static HeldFolder value;
    return value;
}

} // namespace

bool holdProgramFolder()
{
    HeldFolder &h = held();
    if (h.descriptor >= 0 && h.folder == programFolder())
        return true;
    releaseProgramFolder();
    const int descriptor =
        ::open(QFile::encodeName(programFolder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // No folder yet: nothing to guard.
    if (descriptor < 0)
        return true;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool inUse = errno == EWOULDBLOCK;
        ::close(descriptor);
        return !inUse;
    }
    h = {programFolder(), descriptor};
    return true;
}

void releaseProgramFolder()
{
    HeldFolder &h = held();
    // Closing is enough: the lock goes with the last descriptor of it.
    if (h.descriptor >= 0)
        ::close(h.descriptor);
    h = {};
}

} // namespace storage
