/*
 * Opens equipment screens through the screen registry and offers helpers that find, click and
 * select controls. The constructor puts the shared application state in a known condition before
 * any screen is opened, and the destructor unloads every equipment screen so that none lives on
 * into the next test. A second window takes the activation away from a screen and gives it back.
 */
#pragma once

#include "EquipmentFixture.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/EquipmentScreen.h"
#include "catalogues/Screens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

// The equipment screens shown through the registry by their names and driven
// by the objectNames of their controls.
class EquipmentScreenTest : public equipmentfixture::EquipmentTest {
protected:
    EquipmentScreenTest()
    {
        // The state is global, so values left by an earlier test are wiped first.
        app::state() = {};
        app::state().WorkingDate = equipmentfixture::WorkingDate.toString();
        app::state().CurrentCampaign = 2024;
        catalogues::registerScreens();
        m_elsewhere.show();
    }
    ~EquipmentScreenTest() override
    {
        for (const catalogues::EquipmentType &type : catalogues::equipmentTypes())
            app::screens().unload(type.screen);
        // Deferred deletions wait for an event loop; they are delivered by hand here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    catalogues::EquipmentScreen *open(QStringView word)
    {
        auto *screen =
            static_cast<catalogues::EquipmentScreen *>(app::screens().show(type(word).screen));
        activate(screen);
        return screen;
    }
    // The user comes back to the screen from another window of the program.
    void activate(QWidget *screen)
    {
        // Activating a window that is already active changes nothing, so the other window goes
        // first.
        QApplication::setActiveWindow(&m_elsewhere);
        QApplication::setActiveWindow(screen);
    }

    template <typename Control = QWidget> static Control *control(QWidget *screen, const char *name)
    {
        auto *found = screen->findChild<Control *>(QString::fromUtf8(name));
        // EXPECT does not stop the test, so a null pointer still reaches the caller.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(QWidget *screen, const char *name)
    {
        QTest::mouseClick(control(screen, name), Qt::LeftButton);
    }
    static void select(catalogues::EquipmentScreen *screen, const QString &name)
    {
        for (int row = 0; row < screen->List1->ListCount(); ++row)
            if (screen->List1->List(row) == name)
                screen->List1->setListIndex(row);
    }
    // A new card saved from the screen with its name alone.
    static void saveNew(catalogues::EquipmentScreen *screen, const QString &name)
    {
        // Boxes filled before the call are saved along with the name.
        screen->MatosText[0]->setText(name);
        click(screen, "ImageSuiteOui");
    }
    static void openCard(catalogues::EquipmentScreen *screen, const QString &name)
    {
        select(screen, name);
        screen->List1_DblClick();
    }

    platform::Form m_elsewhere;
};
