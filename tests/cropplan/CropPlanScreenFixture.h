/*
 * Gives each screen test the same stored farm and process state, then takes the screens down
 * again. The constructor writes the files before a test opens a screen, since an opening screen
 * fills its grids from them. The helpers find controls by object name and read grid columns as
 * text.
 */
#pragma once

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "cropplan/Screens.h"
#include "platform/FlexGrid.h"
#include "CropPlanFixture.h"

#include <QCoreApplication>
#include <QEvent>

// A small farm for the screens: three register parcels, one nomenclature
// family, campaign 2024.
class CropPlanScreenTest : public CropPlanTest {
protected:
    CropPlanScreenTest()
    {
        // The state is shared by the whole process, so tags and the column mode left by an earlier
        // test would carry over.
        app::state() = {};
        app::state().CurrentCampaign = 2024;
        app::state().WorkingDate = u"17/12/2026"_qs;
        cropplan::registerScreens();
        writeRegister({{1, 1, u"Champ A"_qs, u"2.5"_qs},
                       {1, 2, u"Champ B"_qs, u"1.25"_qs},
                       {2, 1, u"Pré"_qs, u"4"_qs}});
        writeBytes(storage::subpath::CropNomenclature,
                   fixture::cropSlot(u"Céréales"_qs, u"BH"_qs, 7, u"Blé tendre"_qs)
                       + fixture::cropSlot(u"Céréales"_qs, u"OH"_qs, 0, u"Orge d'hiver"_qs));
        writeBytes(storage::subpath::FarmIdentityFile,
                   u"\"EARL du Chêne\""_qs.toLatin1() + QByteArray(62, ',') + "\r\n");
    }
    ~CropPlanScreenTest() override
    {
        // Screens live in the registry beyond a test, so they are unloaded by name; settle then
        // carries out deletions still pending.
        for (QStringView name : {u"K7_EnrAssol", u"K7_ProposCultures", u"K7_AssolGroupes",
                                 u"K7_EnrAssolReport", u"K7_Assolement", u"K7_Declar"})
            app::screens().unload(name);
        settle();
    }

    // Lets the screens that closed themselves go.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <typename Control>
    static Control *control(QWidget *screen, const QString &name)
    {
        Control *found = screen->findChild<Control *>(name);
        // A wrong name is reported here by name, and the caller still gets null.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // The texts of a grid's column below its fixed row.
    static QStringList column(const platform::FlexGrid *grid, int col)
    {
        QStringList cells;
        for (int row = 1; row < grid->Rows(); ++row)
            cells << grid->TextMatrix(row, col);
        return cells;
    }
};
