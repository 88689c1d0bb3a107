#include "storage/FileWrite.h"

#include "storage/SaveUndo.h"
#include "storage/WriteFault.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace storage {

namespace {

// A link is replaced through to its target, as the file it stands for.
QString resolvedTarget(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

} // namespace

bool writeAll(QFileDevice &device, QByteArrayView bytes)
{
    if (!writeMayProceed())
        return false;
    return device.write(bytes.data(), bytes.size()) == bytes.size();
}

bool flushAll(QFileDevice &device)
{
    return device.flush() && device.error() == QFileDevice::NoError;
}

bool replaceFile(const QString &path, QByteArrayView bytes)
{
    if (path.isEmpty())
        return false;
    const QString target = resolvedTarget(path);
    const QFileInfo targetInfo(target);
    // Hidden and in the same folder, so that the rename stays on one file system.
    QTemporaryFile temporary(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return false;
    const bool written = writeAll(temporary, bytes) && flushAll(temporary)
                         && ::fsync(temporary.handle()) == 0 && temporary.size() == bytes.size();
    if (!written)
        return false;
    temporary.setPermissions(targetInfo.exists()
                                 ? targetInfo.permissions()
                                 : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                       | QFile::ReadOther);
    temporary.close();
    if (!keepFileBeforeChange(target))
        return false;
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target).constData())
        != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}

} // namespace storage
