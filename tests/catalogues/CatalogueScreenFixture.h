/*
 * Puts a catalogue screen on display and works it as a user would. The constructor resets the
 * shared program state to a fixed date and campaign before the screens are registered, and the
 * destructor unloads them, so that no screen outlives its test in the registry. In between, a test
 * opens a screen by name, then finds and clicks its controls by objectName.
 */
#pragma once

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/Screens.h"
#include "platform/Form.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

// Catalogue screens shown through the registry by their names and driven by
// the objectNames of their controls.
class CatalogueScreenTest : public ProgramFolderTest {
protected:
    CatalogueScreenTest()
    {
        app::state() = {};
        app::state().WorkingDate = QStringLiteral("15/03/2024");
        app::state().CurrentCampaign = 2024;
        app::state().HoldingCaption = QStringLiteral("GAEC");
        makeFolder(storage::subpath::CataloguesFolder);
        catalogues::registerScreens();
        m_elsewhere.show();
    }
    ~CatalogueScreenTest() override
    {
        for (QStringView name :
             {u"K7_ProposTiers", u"K7_ProposChargesDiv", u"K7_ProposComplRec",
              u"K7_ProposEngraisMineraux", u"K7_ProposEngraisGrid", u"K7_PropExplBatPhytos",
              u"K7_PropAmendLabAnal", u"K7_ProposAmendOrg", u"K7_ProposAmendGrid",
              u"K7_ProposAmendGridCons", u"K7_Stocks"})
            app::screens().unload(name);
        // Deletions put off to the event loop are carried out here, before the program folder
        // goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename Screen>
    Screen *open(QStringView name)
    {
        // The cast is unchecked: Screen must be the class registered under this name.
        auto *screen = static_cast<Screen *>(app::screens().show(name));
        activate(screen);
        return screen;
    }
    // The user comes back to the screen from another window of the program.
    void activate(QWidget *screen)
    {
        // Activating a window that is already active changes nothing, so the focus first goes
        // elsewhere.
        QApplication::setActiveWindow(&m_elsewhere);
        QApplication::setActiveWindow(screen);
    }

    template <typename Control = QWidget>
    static Control *control(QWidget *screen, const char *name)
    {
        // A missing control fails the test but is still returned as null.
        auto *found = screen->findChild<Control *>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(QWidget *screen, const char *name)
    {
        QTest::mouseClick(control(screen, name), Qt::LeftButton);
    }

    platform::Form m_elsewhere;
};
