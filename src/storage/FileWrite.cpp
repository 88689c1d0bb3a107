#include "storage/FileWrite.h"

#include "storage/DataPath.h"
#include "storage/DiskFlush.h"
#include "storage/FailedCall.h"
#include "storage/HiddenNames.h"
#include "storage/Save.h"
#include "storage/SaveUndo.h"
#include "storage/WriteFault.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace storage {

namespace {

// A file of the program folder is replaced where it is reached through no
// link, as the file a link stands for; none leads out. Files elsewhere (the
// handheld's folder) come from callers that refuse links themselves.
QString resolvedTarget(const QString &path)
{
    if (!path.startsWith(programFolder() + u'/'))
        return path;
    return linkFreePathInside(path).value_or(QString());
}

// A hidden temporary file beside the target, in the same folder so that the
// rename stays on one file system, holding the bytes written and checked.
// Closed, so that a batch keeps no file open; not yet flushed to disk. None
// for an empty target: a data path refused for leading out of the program
// folder, which must not become a file of the current folder.
std::unique_ptr<QTemporaryFile> writtenTemporary(const QString &target, QByteArrayView bytes)
{
    if (target.isEmpty())
        return nullptr;
    const QFileInfo targetInfo(target);
    auto temporary = std::make_unique<QTemporaryFile>(newContentPattern(targetInfo));
    if (!temporary->open() || !writeAll(*temporary, bytes) || !flushAll(*temporary)
        || temporary->size() != bytes.size()) {
        failedCall(target);
        return nullptr;
    }
    temporary->setPermissions(targetInfo.exists()
                                  ? targetInfo.permissions()
                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                        | QFile::ReadOther);
    temporary->close();
    return temporary;
}

bool holdsExactly(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

struct Replacement {
    QString target;
    std::unique_ptr<QTemporaryFile> temporary;
};

// Outside a save: every temporary written, then flushed, then the renames in
// order, then the folders that hold them flushed, each file and folder by
// its own descriptor.
bool replaceAll(const std::vector<FileBytes> &files)
{
    std::vector<Replacement> replacements;
    for (const FileBytes &file : files) {
        QString target = resolvedTarget(file.path);
        if (target.isEmpty())
            return false;
        if (holdsExactly(target, file.bytes))
            continue;
        std::unique_ptr<QTemporaryFile> temporary = writtenTemporary(target, file.bytes);
        if (!temporary)
            return false;
        replacements.push_back({std::move(target), std::move(temporary)});
    }
    if (replacements.empty())
        return true;
    UnflushedChanges written;
    for (const Replacement &replacement : replacements)
        written.addFile(replacement.temporary->fileName());
    if (!written.flush())
        return false;
    QStringList replaced;
    UnflushedChanges renamed;
    for (Replacement &replacement : replacements) {
        if (!writeMayProceed())
            return failedCall(replacement.target);
        noteDiskCall(DiskCall::DataWrite);
        if (std::rename(QFile::encodeName(replacement.temporary->fileName()).constData(),
                        QFile::encodeName(replacement.target).constData())
            != 0)
            return failedCall(replacement.target);
        replacement.temporary->setAutoRemove(false);
        replaced.append(replacement.target);
        renamed.addEntryOf(replacement.target);
    }
    noteFilesCreated(replaced);
    return renamed.flush();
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
    return replaceFiles({{path, bytes.toByteArray()}});
}

bool replaceFiles(const std::vector<FileBytes> &files)
{
    if (saveUnderWay())
        return std::all_of(files.begin(), files.end(),
                           [](const FileBytes &file) { return holdFile(file.path, file.bytes); });
    // Outside a save, only a lone file may be replaced; its failure is its
    // own.
    forgetFailedCall();
    const bool allowed = files.size() == 1 ? mayReplaceAlone(files.front().path)
                                           : std::all_of(files.begin(), files.end(), [](const FileBytes &file) {
                                                 return mayChange(file.path);
                                             });
    return allowed && replaceAll(files);
}

} // namespace storage
