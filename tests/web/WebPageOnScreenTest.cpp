// The web page screen on a real X server under a light window manager: the
// browser's process draws its page inside the screen's window. Skipped,
// saying why, only where no X server can start.
#include "support/XServerTest.h"
#include "support/XWindows.h"
#include "web/BrowserProcess.h"
#include "web/WebBrowser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

#include <gtest/gtest.h>

class WebPageOnScreen : public XServerTest {};

TEST_F(WebPageOnScreen, ThePageShowsInsideTheScreen)
{
    QTemporaryDir folder;
    QFile page(folder.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly)
                && page.write("<html><body style='background: rgb(200, 30, 40)'>Bonjour</body></html>") > 0);
    page.close();
    OwnProcess check;
    check.setProcessEnvironment(m_session.environment());
    check.start(QStringLiteral(WEB_PAGE_ON_SCREEN), {page.fileName(), QStringLiteral("c81e28")});
    ASSERT_TRUE(check.waitForFinished(90000)) << check.errorString().toStdString();
    EXPECT_EQ(check.exitCode(), 0) << "the page never showed inside the screen\n"
                                   << check.readAllStandardError().toStdString();
}

// The browser's process, drawing on the X server, takes whatever its input
// brings: sizes far larger than the screen (from 40000 x 40000 its engine
// could not draw and crashed), sizes that are no numbers, lines of random
// bytes; then it ends with its input as it should.
TEST_F(WebPageOnScreen, TheBrowserTakesAnySizeAndAnyLine)
{
    const XWindows x(m_session.environment().value(QStringLiteral("DISPLAY")).toLocal8Bit());
    ASSERT_TRUE(x.connected());
    OwnProcess browser;
    browser.setProcessEnvironment(m_session.environment());
    browser.start(web::WebBrowser::browserProgram(),
                  QStringList{QString::fromLatin1(web::BrowserFlag), QString::number(x.root())}
                      + web::WebBrowser::engineModuleFiles());
    QByteArray input = "size 100000 100000\nsize 40000 40000\nsize 2147483648 9\nsize -5 -5\nsize a b\n"
                       "size 1 2 3\nopen\nopen \xff\x00\n";
    std::mt19937 random(64);
    for (int line = 0; line < 300; ++line) {
        QByteArray bytes(int(random() % 200), Qt::Uninitialized);
        for (char &byte : bytes) {
            byte = char(random() % 256);
            if (byte == '\n')
                byte = ' ';
        }
        input += (line % 3 == 0 ? "size " : line % 3 == 1 ? "open " : "") + bytes + '\n';
    }
    browser.write(input + "size 300 200\n");
    QByteArray answers;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (answers += browser.readAll()).contains("ready\n"); }, 60000));
    QTest::qWait(500); // the engine draws at the sizes given
    browser.closeWriteChannel();
    ASSERT_TRUE(browser.waitForFinished(60000));
    EXPECT_EQ(browser.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(browser.exitCode(), 0);
}
