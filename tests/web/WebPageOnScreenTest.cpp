// The web page screen on a real X server under a light window manager: the
// browser's process draws its page inside the screen's window. Skipped,
// saying why, only where no X server can start.
#include "support/XServerSession.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(WebPageOnScreen, ThePageShowsInsideTheScreen)
{
    const XServerSession session;
    if (!session.why().isEmpty())
        GTEST_SKIP() << session.why().toStdString();
    ASSERT_TRUE(session.fault().isEmpty()) << session.fault().toStdString();
    QTemporaryDir folder;
    QFile page(folder.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly)
                && page.write("<html><body style='background: rgb(200, 30, 40)'>Bonjour</body></html>") > 0);
    page.close();
    OwnProcess check;
    check.setProcessEnvironment(session.environment());
    check.start(QStringLiteral(WEB_PAGE_ON_SCREEN), {page.fileName(), QStringLiteral("c81e28")});
    ASSERT_TRUE(check.waitForFinished(90000)) << check.errorString().toStdString();
    EXPECT_EQ(check.exitCode(), 0) << "the page never showed inside the screen\n"
                                   << check.readAllStandardError().toStdString();
}
