#include "support/ChildProcess.h"
#include "support/ExfatMedium.h"
#include "support/MediumCalls.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// What an exFAT stick mounted through FUSE does: no no-replace rename, no
// link of any kind, no file without a name, a mode taken but not kept; a
// rename over an empty file or an empty folder, exclusive creation, locks
// and every flush as on any disk.
const CallOutcomes ExfatCalls = {
    {"fchmod", "OK, the mode left as it was"},
    {"fdatasync a file", "OK"},
    {"flock", "OK"},
    {"fsync a file", "OK"},
    {"fsync a folder", "OK"},
    {"ftruncate a file", "OK"},
    {"link", "EPERM"},
    {"linkat", "EPERM"},
    {"mkdir on a taken name", "EEXIST"},
    {"O_EXCL on a free name", "OK"},
    {"O_EXCL on a taken name", "EEXIST"},
    {"O_TMPFILE", "EOPNOTSUPP"},
    {"rename", "OK"},
    {"rename a folder over an empty folder", "OK"},
    {"rename over an empty file", "OK"},
    {"renameat2 RENAME_EXCHANGE", "EINVAL"},
    {"renameat2 RENAME_NOREPLACE", "EINVAL"},
    {"renameat2 without flags", "OK"},
    {"symlink", "ENOSYS"},
};

// What of a medium stands: its folder, its mount, its loop device reading
// its image.
QStringList whatStands(const QString &mountPoint, const QString &device)
{
    QFile mounts(u"/proc/self/mountinfo"_qs);
    QFile backing(u"/sys/block/"_qs + QFileInfo(device).fileName() + u"/loop/backing_file"_qs);
    const QString folder = QFileInfo(mountPoint).path();
    QStringList standing;
    if (QFileInfo::exists(folder))
        standing << u"folder"_qs;
    if (!mounts.open(QIODevice::ReadOnly) || mounts.readAll().contains(' ' + QFile::encodeName(mountPoint) + ' '))
        standing << u"mount"_qs;
    if (backing.open(QIODevice::ReadOnly) && backing.readAll().startsWith(QFile::encodeName(folder)))
        standing << u"loop device"_qs;
    return standing;
}

} // namespace

// The test itself and a child without privileges, as the farmer's own
// programs are, both reach the medium and meet the same refusals.
TEST(ExfatMediumTest, RefusesTheNoReplaceRenameAndLinksToEveryUser)
{
    const ExfatMedium medium;
    if (!medium.why().isEmpty())
        GTEST_SKIP() << medium.why().toStdString();
    const QString asAdministrator = medium.path() + u"/administrator"_qs;
    const QString asUser = medium.path() + u"/user"_qs;
    ASSERT_TRUE(QDir().mkdir(asAdministrator) && QDir().mkdir(asUser));
    EXPECT_EQ(asLines(callsIn(asAdministrator)), asLines(ExfatCalls));
    const std::optional<QString> said = textInChild(withoutPrivileges, [&] { return asLines(callsIn(asUser)); });
    ASSERT_TRUE(said) << "no child could drop its privileges";
    EXPECT_EQ(*said, asLines(ExfatCalls));
}

// Destroyed, or left by a process that ends without destroying it (killed,
// crashed), it leaves no mount, loop device, image or folder behind.
TEST(ExfatMediumTest, LeavesNothingBehind)
{
    const QStringList everything = {u"folder"_qs, u"mount"_qs, u"loop device"_qs};
    QString mountPoint;
    QString device;
    {
        const ExfatMedium medium;
        if (!medium.why().isEmpty())
            GTEST_SKIP() << medium.why().toStdString();
        mountPoint = medium.path();
        device = medium.device();
        ASSERT_EQ(whatStands(mountPoint, device), everything);
    }
    EXPECT_EQ(whatStands(mountPoint, device), QStringList());
    const std::optional<QString> leftByChild = textInChild([] { return true; }, [] {
        // Never destroyed, as a process killed leaves it.
        const auto *left = new ExfatMedium;
        return left->why().isEmpty() ? left->path() + u'\n' + left->device() : left->why();
    });
    ASSERT_TRUE(leftByChild);
    const QStringList left = leftByChild->split(u'\n');
    ASSERT_EQ(left.size(), 2) << leftByChild->toStdString();
    const QDeadlineTimer released(20000);
    while (!whatStands(left[0], left[1]).isEmpty() && !released.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(whatStands(left[0], left[1]), QStringList());
}

// A child under the shim meets the refusals of such a medium on the
// temporary folder's own file system, which takes every call it makes
// besides as it takes them here.
TEST(LinklessShimTest, RefusesTheNoReplaceRenameAndLinksAndPassesTheRest)
{
    const QTemporaryDir folder;
    const QString here = folder.filePath(u"here"_qs);
    const QString inChild = folder.filePath(u"child"_qs);
    ASSERT_TRUE(QDir().mkdir(here) && QDir().mkdir(inChild));
    CallOutcomes expected = callsIn(here);
    const CallOutcomes refusals = {{"link", "EPERM"}, {"linkat", "EPERM"}, {"renameat2 RENAME_NOREPLACE", "EINVAL"}};
    for (const auto &[call, refusal] : refusals) {
        ASSERT_EQ(expected[call], "OK") << call << ": the temporary folder's file system refuses it already";
        expected[call] = refusal;
    }
    QProcess child;
    child.setProcessEnvironment(linklessEnvironment());
    child.start(QStringLiteral(CALLS_IN_FOLDER), {inChild});
    ASSERT_TRUE(child.waitForFinished(30000)) << child.errorString().toStdString();
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()), asLines(expected));
}
