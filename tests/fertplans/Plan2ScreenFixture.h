/*
 * Prepares a farm on which the plan 2 entry screen can be opened and worked, and gives tests short
 * ways to drive it. The constructor writes the files, so they are in place before open() shows the
 * screen. The helpers then set a control and call its event handler directly, without moving the
 * real focus or mouse, and read the resulting texts back from the boxes.
 */
#pragma once

#include "fertplans/K7_EnrPlan2.h"
#include "fertplans/Plan2Form.h"
#include "fertplans/Plan2Screen.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/FlexGrid.h"
#include "platform/TextBox.h"

#include "Plan1ScreenFixture.h"
#include "Plan2Fixture.h"
#include "storage/FixtureWrites.h"

// The plan 1 farm of 2025 with both parcels in "Blé tendre" (2.00 and 3.00
// ha, manure areas 2.00 and 1.50), a variety of it, a mineral fertiliser, a
// cattle manure produced in 2025, and plans 2 counted up to 11.
class EnrPlan2Screen : public Plan1ScreenTest {
protected:
    EnrPlan2Screen()
    {
        const storage::FixtureWriteScope fixtureWrites;
        const std::array<QString, 2> manureAreas{u"2.00"_qs, u"1.50"_qs};
        // The crop name must match the seed's crop below, or the screen would have no variety to
        // offer. The mineral area copies the cultivated area already in the record, while the
        // manure areas are set apart, which makes the two kinds of surface differ on parcel 2.
        for (int slot : {1, 2})
            cropplan::updateCropPlanRecords({slot}, [&](storage::Record &record) {
                record.set(cropplan::CropPlanParcelRecord::CropName, u"Blé tendre");
                record.set(cropplan::CropPlanParcelRecord::MineralArea, record.get(cropplan::CropPlanParcelRecord::CultivatedArea));
                record.set(cropplan::CropPlanParcelRecord::ManureUnburiedArea, manureAreas[std::size_t(slot - 1)]);
            });
        plan2::addSeed(2, u"Blé tendre"_qs, u"Apache"_qs,
                       {u"2.3"_qs, u"1.2"_qs, u"2.5"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs,
                        u"0"_qs, u"0"_qs, u"0"_qs});
        plan2::writeNames(storage::subpath::FertiliserNames, {{u"Ammonitrate 33"_qs, 1}});
        plan2::addMineral(1, u"Ammonitrate 33"_qs, {u"33"_qs, u"0"_qs, u"0"_qs}, u"0.30"_qs, u"1000"_qs);
        plan2::writeNames(plan2::cattle().names, {{u"Fumier bovin"_qs, 1}});
        plan2::addManure(plan2::cattle(), 1, u"Fumier bovin"_qs, u"Fumier et fientes"_qs,
                         {u"5"_qs, u"2"_qs, u"8"_qs});
        // A manure is listed only if the register names it, so without this line the card and the
        // name list entry would not be enough. Its quantity also gives the stock of 500.
        plan2::addRegisterLine(2025, u"Cheptel"_qs, u"Bovins"_qs, u"Fumier bovin"_qs, u"500"_qs);
        // The next plan saved takes number 12, and its first line goes to slot 41.
        storage::writeCount(storage::subpath::PlanNumberCounter, 11);
        storage::writeCount(storage::subpath::ForecastPlan2Counter, 40);
        writeBytes(u"Enreg/2025-PrevEpand.fic", "60,9000,3000,8000,20,1500,600,1800,1\r\n");
    }
    fertplans::K7_EnrPlan2 *open() { return app::screens().show<fertplans::K7_EnrPlan2>(); }

    static void leave(fertplans::Plan2Form *form, int index, const QString &text)
    {
        // The text has to be set first, because the handler works from what the box holds.
        form->TextNb[index]->setText(text);
        form->TextNb_LostFocus(index);
    }
    static QString texts(const platform::ControlArray<platform::TextBox> &boxes, std::initializer_list<int> indices)
    {
        QStringList shown;
        for (int i : indices)
            shown << boxes[i]->Text();
        return shown.join(u'/');
    }
    static const panel::PanelModel &panelOf(fertplans::Plan2Screen *screen) { return screen->Panel->model(); }
    static void choose(fertplans::Plan2Form *form, int row)
    {
        // The double-click handler takes no row, so the grid's current row must be set beforehand.
        form->GridEngrais->setRow(row);
        form->GridEngrais_DblClick();
    }
};

