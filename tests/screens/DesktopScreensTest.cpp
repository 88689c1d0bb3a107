// Every registered screen, opened on the small farm, as it sits on a desktop:
// framed by a window manager it stays within the screen's free area, no two
// of its pictures overlap, and F1 works from whatever has the focus.
#include "DesktopChecks.h"
#include "FixtureFarm.h"
#include "RegisteredScreens.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"

#include <QApplication>
#include <QKeyEvent>

#include <gmock/gmock.h>

namespace {

using screens::EveryScreen;
using screens::lines;
using screens::registeredScreens;

// A title bar and thin borders, as a light window manager draws them.
constexpr QMargins ManagerFrame{1, 20, 1, 5};

TEST_P(EveryScreen, SitsOnTheDesktop)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr);
    QStringList faults = gallery::frameFaults(screen, ManagerFrame);
    faults += gallery::overlappingPictureFaults(screen);
    faults += gallery::helpKeyFaults(screen);
    EXPECT_THAT(lines(faults), ::testing::IsEmpty());
}

class RecordScreenHelp : public ProgramFolderTest,
                         public ::testing::WithParamInterface<std::pair<const char *, const char *>> {
protected:
    RecordScreenHelp() { EXPECT_TRUE(gallery::writeFixtureFarm()); }
    ~RecordScreenHelp() override { app::screens().unload(QString::fromUtf8(GetParam().first)); }
};

// The screens that open on a scroll area of their own: F1 opens their help
// as soon as they show, before any click.
TEST_P(RecordScreenHelp, F1OpensTheHelpAsSoonAsTheScreenShows)
{
    const auto [name, document] = GetParam();
    registeredScreens();
    writeBytes(QStringLiteral("TextesPDF/") + QString::fromUtf8(document), "%PDF-1.4");
    QWidget *screen = gallery::openScreen(QString::fromUtf8(name));
    ASSERT_NE(screen, nullptr);
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);

    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(focused, &press);

    ASSERT_EQ(shell->openedUrls.size(), 1u) << focused->metaObject()->className();
    EXPECT_EQ(shell->openedUrls[0].fileName(), QString::fromUtf8(document));
}

INSTANTIATE_TEST_SUITE_P(
    OwnScrollArea, RecordScreenHelp,
    ::testing::Values(std::pair{"K7_EnrInter", "24-Enreg_Inter.pdf"},
                      std::pair{"K7_EnrSemis", "25-Enreg_Semis.pdf"},
                      std::pair{"K7_EnrEngrais", "26-Enreg_Engrais.pdf"},
                      std::pair{"K7_EnrPhytos", "27-Enreg_Phytos.pdf"},
                      std::pair{"K7_EnrRecolte", "29-Enreg_Recoltes.pdf"},
                      std::pair{"K7_EnrDivers", "28-Enreg_Charges.pdf"},
                      std::pair{"K7_EnrObs", "29-Enreg_Obs.pdf"},
                      std::pair{"K7_ConsJournal", "30-Cons_Histo.pdf"}),
    [](const auto &info) { return std::string(info.param.first); });

} // namespace
