#include "support/ProgramFolderTest.h"

#include "app/ScreenRegistry.h"
#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/FolderIdentity.h"
#include "storage/FolderRemoval.h"
#include "support/Questions.h"

#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

ProgramFolderTest::ProgramFolderTest()
    : m_folder(anyUserTemporaryFolder() + u'/' + QCoreApplication::applicationName() + QStringLiteral("-XXXXXX"))
{
    questions::watch(*dialogs);
    storage::setProgramFolder(m_folder.path());
    // The folder as this version's first save leaves it: with its identity,
    // which no save then adds among the files a test compares.
    const storage::SkipDiskFlushScope neverReadAfterAPowerCut;
    EXPECT_TRUE(storage::currentFolderIdentity());
}

ProgramFolderTest::~ProgramFolderTest()
{
    // The screens close while their folder is there: a screen closing may
    // still write in it (ProcessReset.h puts back the rest).
    app::screens().unloadAll();
    // A restore's old folders may still be going on their own thread.
    storage::waitForFolderRemovals();
}

QString ProgramFolderTest::path(QStringView subPath) const
{
    return m_folder.path() + u'/' + subPath.toString();
}

void ProgramFolderTest::writeBytes(QStringView subPath, const QByteArray &bytes) const
{
    const QString full = path(subPath);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ProgramFolderTest::readBytes(QStringView subPath) const
{
    QFile file(path(subPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ProgramFolderTest::exists(QStringView subPath) const
{
    return QFileInfo::exists(path(subPath));
}

void ProgramFolderTest::makeFolder(QStringView subPath) const
{
    QDir().mkpath(path(subPath));
}
