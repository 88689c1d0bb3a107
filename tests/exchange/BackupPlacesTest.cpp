// The backup screen lists the mounted volumes so that a medium keeps its line
// as others come and go, each line naming its medium, and the backup's end
// says the folder and the medium it went to: two real exFAT sticks, a third
// volume mounted and unmounted between the openings of the screen, and one
// of the sticks pulled out and put back meanwhile, which the system then
// mounts after every other.
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "exchange/Backup.h"
#include "exchange/BackupScreen.h"
#include "exchange/Screens.h"

#include "support/ChildProcess.h"
#include "support/ExchangeFolderTest.h"
#include "support/ExfatMedium.h"
#include "support/MediumCalls.h"
#include "support/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdio>
#include <sched.h>
#include <sys/mount.h>

namespace {

// The list sees only the media the test mounts come and go: in a mount
// namespace of its own, without the media other tests of this machine mount
// and unmount meanwhile. False where the system lets it have none.
bool withOnlyItsOwnMedia()
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    QFile mounts(u"/proc/self/mountinfo"_qs);
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    const QByteArray others = QFile::encodeName(anyUserTemporaryFolder() + u"/exfat-"_qs);
    for (const QByteArray &line : mounts.readAll().split('\n'))
        if (const QList<QByteArray> fields = line.split(' '); fields.size() > 4 && fields[4].startsWith(others))
            ::umount2(fields[4].constData(), MNT_DETACH);
    return true;
}

TEST(BackupPlacesTest, EachStickKeepsItsLineAsMediaComeAndGoAndTheBackupSaysWhereItWent)
{
    const QStringList said = childTestSays(u"BackupPlacesChild.DISABLED_ListsTheSticksAndBacksUpOnOne"_qs,
                                           QProcessEnvironment::systemEnvironment());
    if (!said.isEmpty() && said.front().startsWith(u"ignoré : "))
        GTEST_SKIP() << said.front().toStdString();
    EXPECT_EQ(said, QStringList{u"fait"_qs});
}

// The child of the test above, which checks what its screens show.
class BackupPlacesChild : public ExchangeFolderTest {
protected:
    // The lines of the backup screen's list as it opens, the screen left open.
    static QStringList linesAsItOpens()
    {
        app::screens().unload(exchange::K7_Sauvegarde::Name);
        const platform::DriveList *list = app::screens().show<exchange::K7_Sauvegarde>()->DriveList;
        QStringList lines;
        for (int i = 0; i < list->ListCount(); ++i)
            lines << list->List(i);
        return lines;
    }
    // The line of the medium, named by its device and size.
    static qsizetype lineOf(const QStringList &lines, const ExfatMedium &medium)
    {
        const QString named = medium.path() + u" ["_qs + medium.device() + u", "_qs;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(named) && lines[i].endsWith(u" Mo]"))
                return i;
        return -1;
    }
};

TEST_F(BackupPlacesChild, DISABLED_ListsTheSticksAndBacksUpOnOne)
{
    const auto say = [](const QString &text) { std::printf("» %s\n", text.toUtf8().constData()); };
    if (!withOnlyItsOwnMedia())
        return say(u"ignoré : this system gives the test no mount namespace of its own"_qs);
    ExfatMedium first;
    ExfatMedium second;
    for (const ExfatMedium *stick : {&first, &second})
        if (!stick->why().isEmpty())
            return say(u"ignoré : "_qs + stick->why());

    const QStringList before = linesAsItOpens();
    const qsizetype firstLine = lineOf(before, first);
    const qsizetype secondLine = lineOf(before, second);
    ASSERT_GE(firstLine, 0) << before.join(u" / ").toStdString();
    ASSERT_GE(secondLine, 0) << before.join(u" / ").toStdString();
    {
        ExfatMedium third;
        ASSERT_EQ(third.why(), QString());
        ASSERT_EQ(first.pull(), QString());
        ASSERT_EQ(first.putBack(), QString());
        const QStringList meanwhile = linesAsItOpens();
        EXPECT_EQ(lineOf(meanwhile, first), firstLine) << meanwhile.join(u" / ").toStdString();
        EXPECT_EQ(lineOf(meanwhile, second), secondLine) << meanwhile.join(u" / ").toStdString();
        EXPECT_GT(lineOf(meanwhile, third), std::max(firstLine, secondLine)) << "a newcomer below them";
    }
    const QStringList after = linesAsItOpens();
    EXPECT_EQ(lineOf(after, first), firstLine) << after.join(u" / ").toStdString();
    EXPECT_EQ(lineOf(after, second), secondLine) << after.join(u" / ").toStdString();
    EXPECT_EQ(after.size(), before.size());

    // The second stick's line chosen, the backup started with the mouse.
    auto *screen = static_cast<exchange::BackupScreen *>(app::screens().find(exchange::K7_Sauvegarde::Name));
    screen->DriveList->setListIndex(int(secondLine));
    QTest::mouseClick(screen->CommandSauve, Qt::LeftButton);
    const QStringList made = QDir(second.path()).entryList({u"ORVA3-*.zip"_qs}, QDir::Files);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(QDir(first.path()).entryList({u"ORVA3-*.zip"_qs}, QDir::Files), QStringList());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const QString end = dialogs->messages[0].text;
    EXPECT_TRUE(end.startsWith(u"La sauvegarde "_qs + made[0] + u" a été faite dans le dossier "_qs + second.path()
                               + u" (support "_qs + second.device() + u", "_qs))
        << end.toStdString();
    EXPECT_TRUE(end.endsWith(u" Mo).")) << end.toStdString();
    app::screens().unload(exchange::K7_Sauvegarde::Name);
    if (!HasFailure())
        say(u"fait"_qs);
}

} // namespace
