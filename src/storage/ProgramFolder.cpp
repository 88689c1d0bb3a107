#include "storage/ProgramFolder.h"

#include "storage/FailedCall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace storage {

namespace {

struct ProgramFolder {
    QString path;
    QString canonical; // links resolved, for the boundary check
};

ProgramFolder &programFolderValue()
{
    static ProgramFolder folder;
    return folder;
}

// Taken when first needed: the folder may be created after it is set.
const QString &canonicalProgramFolder()
{
    ProgramFolder &folder = programFolderValue();
    if (folder.canonical.isEmpty())
        folder.canonical = QFileInfo(folder.path).canonicalFilePath();
    return folder.canonical;
}

} // namespace

void setProgramFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(folder);
    programFolderValue() = {path, QFileInfo(path).canonicalFilePath()};
}

const QString &programFolder()
{
    return programFolderValue().path;
}

bool namesInsideProgramFolder(const QString &path)
{
    const QString &root = programFolder();
    if (root.isEmpty() || path.size() <= root.size() + 1 || !path.startsWith(root) || path[root.size()] != u'/')
        return false;
    for (const QStringView name : QStringView(path).sliced(root.size() + 1).tokenize(u'/'))
        if (name.isEmpty() || name == u"." || name == u".." || name.contains(QChar(0)))
            return false;
    return true;
}

bool reachedThroughNoLink(const QString &path)
{
    QString at = programFolder();
    if (!namesInsideProgramFolder(path))
        return false;
    for (const QStringView name : QStringView(path).sliced(at.size() + 1).tokenize(u'/')) {
        at += u'/';
        at += name;
        struct stat status {};
        // A name the system will not show (its medium gone, a read error),
        // not for want of a folder, is noted, so that what fails for it
        // says why.
        if (::lstat(QFile::encodeName(at).constData(), &status) != 0)
            return errno == ENOENT || (errno != ENOTDIR && failedCall(at));
        if (S_ISLNK(status.st_mode))
            return false;
    }
    return true;
}

std::optional<QString> linkFreePathInside(const QString &path)
{
    const QString &root = programFolder();
    // A relative path would be taken from the current folder.
    if (root.isEmpty() || !QDir::isAbsolutePath(path))
        return std::nullopt;
    if (path == root || (namesInsideProgramFolder(path) && reachedThroughNoLink(path)))
        return path;
    // The deepest entry that exists stands for the path; a link on the way
    // whose target is missing leads nowhere.
    QFileInfo existing(path);
    QString missing;
    while (!existing.exists()) {
        if (existing.isSymLink() || existing.isRoot())
            return std::nullopt;
        missing.prepend(u'/' + existing.fileName());
        existing = QFileInfo(existing.path());
    }
    const QString &canonicalRoot = canonicalProgramFolder();
    const QString canonical = existing.canonicalFilePath() + missing;
    if (canonicalRoot.isEmpty())
        return std::nullopt;
    if (canonical == canonicalRoot)
        return root;
    if (!canonical.startsWith(canonicalRoot + u'/'))
        return std::nullopt;
    const QString resolved = root + canonical.sliced(canonicalRoot.size());
    if (!namesInsideProgramFolder(resolved) || !reachedThroughNoLink(resolved))
        return std::nullopt;
    return resolved;
}

} // namespace storage
