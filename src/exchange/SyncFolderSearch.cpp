/*
 * Looks for the handheld's synchronisation folder under a chosen place. findSyncFolder answers
 * with the remembered folder when there is one; otherwise it runs searchSyncFolder on the roots in
 * order until one gives a path. That search is a recursive walk that tests folders with isFind and
 * hands a single result string down by reference.
 */
#include "exchange/SyncFolderSearch.h"

#include "exchange/HandheldExchangeFile.h"

#include <QDir>
#include <QFileInfo>

namespace exchange {

namespace {

constexpr int DeepestLevel = 8;

bool holdsRegularFile(const QString &folder)
{
    for (const QFileInfo &entry :
         QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!entry.isSymLink())
            return true;
    return false;
}

bool isFind(const QString &folder)
{
    const std::optional<QString> mobile = subfolder(folder, u"ORVAMobile");
    if (!mobile)
        return false;
    const std::optional<QString> current = subfolder(*mobile, handheld::Encours);
    return current && holdsRegularFile(*current);
}

void walk(const QString &folder, int level, const std::function<void()> &pending, QString &found)
{
    if (pending)
        pending();
    // A later match overwrites an earlier one, so the walk goes on after a find: with matches in A
    // and B, B is returned.
    if (isFind(folder))
        found = *subfolder(folder, u"ORVAMobile") + u'/';
    // The root is level 0; a folder at level 8 is still tested, but not its children.
    if (level == DeepestLevel)
        return;
    // No QDir::Hidden: hidden folders are not entered; links are skipped below.
    const QFileInfoList children =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &child : children)
        if (!child.isSymLink())
            walk(child.filePath(), level + 1, pending, found);
}

} // namespace

QList<SyncFolderRoot> syncFolderRoots(const QString &place)
{
    const QDir dir(place);
    // The first two roots lie one level below the place, so their searches reach one level deeper
    // than the third.
    return {{QStringLiteral("Recherche 1"), dir.filePath(QStringLiteral("Documents and Settings"))},
            {QStringLiteral("Recherche 2"), dir.filePath(QStringLiteral("Users"))},
            {QStringLiteral("Recherche 3"), dir.path()}};
}

QString searchSyncFolder(const QString &root, const std::function<void()> &pending)
{
    QString found;
    const QFileInfo info(root);
    if (info.isDir() && !info.isSymLink())
        walk(info.filePath(), 0, pending, found);
    return found;
}

QString findSyncFolder(const QString &place, const std::function<void(const QString &)> &progress,
                       const std::function<void()> &pending)
{
    if (const std::optional<QString> remembered = readSyncFolder())
        return *remembered;
    for (const SyncFolderRoot &root : syncFolderRoots(place)) {
        progress(root.caption);
        if (const QString found = searchSyncFolder(root.root, pending); !found.isEmpty())
            return found;
    }
    return {};
}

} // namespace exchange
