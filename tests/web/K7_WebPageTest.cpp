#include "web/K7_WebPage.h"
#include "web/WebBrowser.h"

#include "app/ScreenRegistry.h"
#include "support/ProgramFolderTest.h"
#include "support/TextEntry.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <unistd.h>

using web::K7_WebPage;
using web::WebBrowser;

class K7_WebPageTest : public ProgramFolderTest {
protected:
    K7_WebPageTest() { writeBytes(u"Propos/K7Web.fic", Favourites); }
    ~K7_WebPageTest() override { app::screens().unload(K7_WebPage::Name); }

    K7_WebPage *open() { return app::screens().show<K7_WebPage>(); }

    static QStringList list(const K7_WebPage &page)
    {
        QStringList items;
        for (int index = 0; index < page.ComboAdresse->ListCount(); ++index)
            items.append(page.ComboAdresse->List(index));
        return items;
    }

    static QString opened(const K7_WebPage &page) { return page.WebBrowser1->url().toString(); }

    static inline const QByteArray Favourites =
        "\"www.verdane.fr\"\r\n\"e-phy.agriculture.gouv.fr\"\r\n";
};

TEST_F(K7_WebPageTest, TheLoadOpensTheStartPageAndListsTheFavourites)
{
    K7_WebPage *page = open();
    EXPECT_EQ(page->windowTitle(),
              QStringLiteral("Verdane - Gestion de Parcelles - Liaisons Internet"));
    EXPECT_EQ(opened(*page), K7_WebPage::StartPage);
    EXPECT_EQ(list(*page), QStringList({"www.verdane.fr", "e-phy.agriculture.gouv.fr"}));

    page->close(); // unchanged: the same items, each quoted
    EXPECT_EQ(readBytes(u"Propos/K7Web.fic"), Favourites);
}

TEST_F(K7_WebPageTest, AddingCompletesTheAddressListsItEveryTimeAndOpensIt)
{
    K7_WebPage *page = open();
    const struct {
        QString typed;
        QString shown;
    } cases[] = {
        {"www.exemple.fr", "http://www.exemple.fr"},
        {"www.exemple.fr", "http://www.exemple.fr"},
        {"https://meteo.fr/Rennes", "https://meteo.fr/Rennes"}, // any scheme is left alone
        {"HTTP://EXEMPLE.FR", "HTTP://EXEMPLE.FR"},
        {"", "http://"},
    };
    for (const auto &c : cases) {
        page->ComboAdresse->setText(c.typed);
        page->CommandAdresse->click();
        EXPECT_EQ(page->ComboAdresse->Text(), c.shown);
        EXPECT_EQ(list(*page).last(), c.shown);
        EXPECT_EQ(opened(*page), QUrl(c.shown).toString()) << c.typed.toStdString();
    }
    EXPECT_EQ(list(*page).size(), 7);

    page->close();
    EXPECT_EQ(readBytes(u"Propos/K7Web.fic"),
              Favourites + "\"http://www.exemple.fr\"\r\n\"http://www.exemple.fr\"\r\n"
                           "\"https://meteo.fr/Rennes\"\r\n\"HTTP://EXEMPLE.FR\"\r\n"
                           "\"http://\"\r\n");
}

TEST_F(K7_WebPageTest, AFavouriteOpensCompletedWhileTheListKeepsIt)
{
    K7_WebPage *page = open();
    page->ComboAdresse->setListIndex(1);
    EXPECT_EQ(opened(*page), QStringLiteral("http://e-phy.agriculture.gouv.fr"));
    EXPECT_EQ(list(*page), QStringList({"www.verdane.fr", "e-phy.agriculture.gouv.fr"}));
    EXPECT_EQ(page->ComboAdresse->Text(), u"e-phy.agriculture.gouv.fr");
}

TEST_F(K7_WebPageTest, WithoutAFavouritesFileTheListIsEmptyAndTheScreenWorks)
{
    QFile::remove(path(u"Propos/K7Web.fic"));
    K7_WebPage *page = open();
    EXPECT_EQ(page->ComboAdresse->ListCount(), 0);
    page->ComboAdresse->setText(QStringLiteral("www.verdane.fr"));
    page->CommandAdresse->click();
    EXPECT_EQ(opened(*page), QStringLiteral("http://www.verdane.fr"));
}

TEST_F(K7_WebPageTest, NoQuoteReachesTheFavouritesWhateverItsWay)
{
    writeBytes(u"Propos/K7Web.fic", "www.a\"b.fr\r\n");
    K7_WebPage *page = open();
    EXPECT_EQ(list(*page), QStringList{u"www.a\"b.fr"_qs}); // as the file's reader reads it
    pasteText(page->ComboAdresse->lineEdit(), u"meteo.fr/?q=\"gel\""_qs);
    EXPECT_EQ(page->ComboAdresse->Text(), u"meteo.fr/?q=gel"_qs);
    page->CommandAdresse->click();
    page->close();
    EXPECT_EQ(readBytes(u"Propos/K7Web.fic"), "\"www.ab.fr\"\r\n\"http://meteo.fr/?q=gel\"\r\n");
}

namespace {

// A browser program that notes each of its runs in the file beside it, then
// writes what it is given and ends.
QString goingBrowser(const QTemporaryDir &folder, const QString &name, const QByteArray &says)
{
    const QString program = folder.filePath(name);
    QFile file(program);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)
                && file.write("#!/bin/sh\necho run >> \"$0.runs\"\n" + says + "exit 1\n") > 0);
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return program;
}

int runs(const QString &program)
{
    QFile file(program + QStringLiteral(".runs"));
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

} // namespace

// The browser's engine is a module of its own beside the program, which the
// browser's process loads: one missing or broken leaves the screen without a
// page, saying why, and opens nothing; so does a browser program that cannot
// start, or that ends before its engine is ready.
TEST(WebBrowser, WithoutItsEngineSaysSoAndOpensNothing)
{
    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("libweb_engine_view.so"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a library") > 0);
    file.close();
    const QString silent = goingBrowser(folder, QStringLiteral("muet"), {});
    const auto missing = [](const char *file) {
        return QStringLiteral("Le navigateur Internet n'a pas pu être chargé : le fichier ") + QString::fromLatin1(file)
               + QStringLiteral(" manque à côté du programme ou ne peut pas être lu.");
    };
    const struct {
        QStringList moduleFiles;
        QString program;
        QString said;
    } cases[] = {
        {{folder.filePath(QStringLiteral("missing/libweb_engine_view.so"))}, WebBrowser::browserProgram(),
         missing("libweb_engine_view.so")},
        {{broken}, WebBrowser::browserProgram(), missing("libweb_engine_view.so")},
        {WebBrowser::engineModuleFiles(), folder.filePath(QStringLiteral("missing/orvalandrie3")),
         missing("orvalandrie3")},
        // A process that ends saying nothing blames no file.
        {{broken}, silent, QStringLiteral("Le navigateur Internet n'a pas pu démarrer.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.moduleFiles.join(u' ').toStdString() + ' ' + c.program.toStdString());
        WebBrowser browser(nullptr, c.moduleFiles, c.program);
        browser.show();
        const auto message = [&] { return browser.findChild<QLabel *>(QStringLiteral("MessageNavigateur")); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return message() != nullptr; }, 30000));
        EXPECT_EQ(message()->text(), c.said);
        browser.setUrl(QUrl(QStringLiteral("http://www.verdane.fr")));
        EXPECT_TRUE(browser.url().isEmpty());
    }
    EXPECT_EQ(runs(silent), 1);
}

// A browser process that goes once its engine is ready is said to have
// stopped where the page was; the next show starts another on the page.
TEST(WebBrowser, AProcessThatGoesSaysSoAndTheNextShowStartsAnother)
{
    QTemporaryDir folder;
    const QString program = goingBrowser(folder, QStringLiteral("orvalandrie3"), "echo ready\n");
    WebBrowser browser(nullptr, WebBrowser::engineModuleFiles(), program);
    const auto message = [&] { return browser.findChild<QLabel *>(QStringLiteral("MessageNavigateur")); };
    const auto said = [&] { return message() && message()->isVisible(); };
    const QUrl page(QStringLiteral("http://www.verdane.fr"));
    browser.setUrl(page);
    browser.show();
    ASSERT_TRUE(QTest::qWaitFor(said, 30000));
    EXPECT_EQ(message()->text(),
              QStringLiteral("Le navigateur Internet s'est arrêté : il repartira à la prochaine ouverture de la page."));
    EXPECT_EQ(browser.url(), page);
    EXPECT_EQ(browser.processId(), 0);

    browser.hide();
    browser.show();
    ASSERT_TRUE(QTest::qWaitFor(said, 30000));
    EXPECT_EQ(runs(program), 2);
    EXPECT_EQ(browser.findChildren<QLabel *>().size(), 1);
}

// The engine's sandbox refuses an administrator unless a person turned it
// off, by either of the engine's own settings.
TEST(WebBrowser, KnowsWhenTheSandboxRefusesAnAdministrator)
{
    const auto environment = [](const QString &name, const QString &value) {
        QProcessEnvironment set;
        if (!name.isEmpty())
            set.insert(name, value);
        return set;
    };
    const struct {
        uid_t user;
        QProcessEnvironment environment;
        bool refuses;
    } cases[] = {
        {0, environment({}, {}), true},
        {0, environment(u"QTWEBENGINE_DISABLE_SANDBOX"_qs, u"1"_qs), false},
        {0, environment(u"QTWEBENGINE_CHROMIUM_FLAGS"_qs, u"--disable-gpu --no-sandbox"_qs), false},
        {0, environment(u"QTWEBENGINE_CHROMIUM_FLAGS"_qs, u"--no-sandboxes"_qs), true},
        {1000, environment({}, {}), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(web::sandboxRefusesAdministrator(c.user, c.environment), c.refuses)
            << c.user << ' ' << c.environment.toStringList().join(u' ').toStdString();
}

// Started by an administrator with the engine's sandbox on, as the program
// is started for a person, the real browser refuses to run: the page says
// so, and blames no file.
TEST(WebBrowser, ForAnAdministratorSaysThePageCannotBeShown)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "not run by an administrator (root)";
    const QByteArray sandbox = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    WebBrowser browser(nullptr);
    browser.show();
    const auto message = [&] { return browser.findChild<QLabel *>(QStringLiteral("MessageNavigateur")); };
    const bool said = QTest::qWaitFor([&] { return message() != nullptr; }, 30000);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandbox);
    ASSERT_TRUE(said);
    EXPECT_EQ(message()->text(), QStringLiteral("La page Internet ne peut pas être affichée sous un compte "
                                                "administrateur (root) : démarrez le programme avec votre compte "
                                                "d'utilisateur habituel."));
}

// A browser whose process was stopped (it reads nothing more) closes at
// once: the close does not wait on it, and the process is gone after.
TEST(WebBrowser, ClosesAtOnceOverAStoppedProcess)
{
    QTemporaryDir folder;
    const QString program = goingBrowser(folder, QStringLiteral("orvalandrie3"), "echo ready\nexec cat\n");
    auto browser = std::make_unique<WebBrowser>(nullptr, WebBrowser::engineModuleFiles(), program);
    browser->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser->processId() != 0; }, 30000));
    const pid_t process = pid_t(browser->processId());
    ASSERT_EQ(::kill(process, SIGSTOP), 0);
    QElapsedTimer closing;
    closing.start();
    browser.reset();
    // A close that waited on the process took seconds; a loaded machine
    // may keep a prompt one from running for a good part of one.
    EXPECT_LT(closing.elapsed(), 1000);
    EXPECT_NE(::kill(process, 0), 0) << "the stopped process still runs";
}
