// Qt WebEngine weighs a tenth of a second on the start of every process that
// loads it, and the GL contexts it draws with as much again: the program
// loads neither (the home screen's first-paint benchmark, run with the tests,
// checks the real program on an X server for both). The web page screen's
// browser is a process of its own, started when the screen opens, and shows
// its page.
#include "RegisteredScreens.h"

#include "app/ScreenRegistry.h"
#include "web/K7_WebPage.h"
#include "web/WebBrowser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray mapsOf(const QString &process)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

class WebEngineOnDemand : public ProgramFolderTest {
protected:
    ~WebEngineOnDemand() override
    {
        for (const QString &name : screens::registeredScreens())
            app::screens().unload(name);
    }
};

TEST_F(WebEngineOnDemand, OnlyTheWebPagesOwnProcessLoadsItAndShowsThePage)
{
    screens::registeredScreens();
    ASSERT_NE(app::screens().show(u"K7_BlocNotes"), nullptr);
    auto *page = app::screens().show<web::K7_WebPage>();
    ASSERT_NE(page, nullptr);
    QTemporaryDir folder;
    QFile html(folder.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(html.open(QIODevice::WriteOnly) && html.write("<p>Bonjour</p>") > 0);
    html.close();
    const QUrl shown = QUrl::fromLocalFile(html.fileName());
    page->WebBrowser1->setUrl(shown);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->WebBrowser1->shownUrl() == shown; }, 60000));

    const QByteArray program = mapsOf(QStringLiteral("self"));
    EXPECT_FALSE(program.contains("libQt6WebEngineCore"));
    EXPECT_TRUE(mapsOf(QString::number(page->WebBrowser1->processId())).contains("libQt6WebEngineCore"));
}

} // namespace
