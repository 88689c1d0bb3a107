/*
 * Sets up a program folder and the process state for tests that drive the plan 1 screens, and
 * gives them helpers to act on a screen and read back what it stored. The constructor links its
 * data by shared keys: the crop plan's first parcel leads to the soil analysis through RegisterNo,
 * and to its harvest and applications through TypeParcel. Tests then show a screen through the
 * registry, and the destructor unloads it, as the registry is shared by the whole process.
 */
#pragma once

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "cropplan/CropPlanFile.h"
#include "fertplans/ForecastPlanBalanceRecord.h"
#include "fertplans/K7_ConsPlan1.h"
#include "fertplans/K7_EnrPlan1.h"
#include "fertplans/K7_EnrPlan2.h"
#include "fertplans/K7_EnregSolPrairies.h"
#include "fertplans/K7_EnregSolRecap.h"
#include "fertplans/Plan1Form.h"
#include "fertplans/Screens.h"
#include "panel/PanelFixture.h"
#include "register/SoilAnalysisRecord.h"
#include "storage/FixtureWrites.h"
#include "storage/LineFile.h"
#include "support/WriteFaultSweep.h"

#include "PlanRecordsFixture.h"

namespace plan1 {

// The same parcel as planned(1, 2) below; harvest and applications are filed under this reference,
// so the two have to stay in step.
inline const fertplans::ParcelRef TypeParcel{QStringLiteral("001_002"), QStringLiteral("Parcelle 1-2")};
// Slot of the soil analysis, also written into the first parcel's crop plan record.
inline constexpr int RegisterNo = 4;

} // namespace plan1

// Two parcels of 2025 retained, the first with its soil analysis, its 2024
// harvest of rapeseed and the fertilisers of 2024; plans counted up to 12.
class Plan1ScreenTest : public ProgramFolderTest {
protected:
    Plan1ScreenTest()
    {
        // Covers all the direct storage writes of this constructor, which are made outside any
        // save.
        const storage::FixtureWriteScope fixtureWrites;
        for (QStringView folder : {u"Enreg", u"Propos", u"Registre"})
            makeFolder(folder);
        // The state is process-wide, so it is reset first; otherwise values set by an earlier test
        // would carry over.
        app::state() = {};
        app::state().CurrentCampaign = 2025;
        app::state().WorkingDate = QStringLiteral("17/12/2026");
        app::state().ShowAllColumns = true;
        storage::writeLineFile(storage::subpath::MapMode, {QStringLiteral("0")});
        fertplans::registerScreens();

        fixture::CropPlanEntry first = fixture::planned(1, 2, u"2.00"_qs);
        first.crop = QStringLiteral("Blé tendre");
        first.campaign = 2025;
        fixture::CropPlanEntry second = fixture::planned(1, 3, u"3.00"_qs);
        second.campaign = 2025;
        fixture::writeCropPlan({first, second});
        // Slot 1 is the first parcel written above. The second gets no register number here, so it
        // has no link to the analysis.
        cropplan::updateCropPlanRecords({1}, [](storage::Record &record) {
            record.set(cropplan::CropPlanParcelRecord::RegisterNo, qint16(plan1::RegisterNo));
        });
        fixture::writeSelection({u"001_002"_qs, u"001_003"_qs});

        using A = parcels::SoilAnalysisRecord;
        storage::Record analysis(A::SlotLength);
        analysis.set(A::Results[0].value, 6.5f);
        analysis.set(A::Results[1].value, 2.5f);
        analysis.set(A::Stones, 10.0f);
        analysis.set(A::Depth, 60.0f);
        analysis.set(A::SoilType, qint16(0));
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(storage::RecordFile(storage::subpath::SoilAnalyses, A::SlotLength).write(plan1::RegisterNo, analysis));

        fixture::addSeed(u"Crucifères"_qs, u"Colza"_qs, u"1.9"_qs, u"1.8"_qs);
        fixture::addHarvest(plan1::TypeParcel, 2024, u"Colza"_qs, u"7.5"_qs);
        fixture::addApplication(plan1::TypeParcel, 2024, u"Engrais"_qs, u"Ammonitrate"_qs, 40);
        fixture::addApplication(plan1::TypeParcel, 2024, u"Engrais"_qs, u"Urée"_qs, 50);
        fixture::addApplication(plan1::TypeParcel, 2024, u"Bov"_qs, u"Fumier"_qs, 40, u"25"_qs);
        // The plans are counted without being written, so the next save takes number 13.
        EXPECT_TRUE(storage::writeCount(storage::subpath::ForecastPlan1Counter, 12));
    }
    // Unloads by name whichever of these screens a test may have opened. A test that shows a
    // screen not listed here has to unload it itself.
    ~Plan1ScreenTest() override
    {
        // ">> Plan 2" leaves the plan 2 screen open.
        for (QStringView name : {fertplans::K7_EnrPlan1::Name, fertplans::K7_ConsPlan1::Name,
                                 fertplans::K7_EnrPlan2::Name, fertplans::K7_EnregSolRecap::EntryName,
                                 fertplans::K7_EnregSolRecap::ConsultationName, fertplans::K7_EnregSolPrairies::Name})
            app::screens().unload(name);
    }

    static QString box(fertplans::Plan1Screen *screen, int index) { return screen->Plan->TextNb[index]->Text(); }
    // Setting the text does not move the focus, so the handler is called directly to run what
    // follows when a user leaves the box.
    static void leave(fertplans::Plan1Screen *screen, int index, const QString &text)
    {
        screen->Plan->TextNb[index]->setText(text);
        screen->Plan->TextNb_LostFocus(index);
    }
    std::vector<QString> messageTexts()
    {
        std::vector<QString> texts;
        for (const platform::Message &message : dialogs->messages)
            texts.push_back(message.text);
        return texts;
    }
    // Plans are numbered from 1 and the number is the slot, so plan(13) reads the first plan saved
    // after the fixture's twelve.
    static storage::Record plan(int number)
    {
        return storage::RecordFile(storage::subpath::ForecastPlan1, fertplans::ForecastPlanBalanceRecord::SlotLength)
            .read(number);
    }

    // The screen's save stopped at each of its writes by a kill or a power
    // cut, then the start; then each write failing as on a full disk: the
    // plan, its counter and the crop plan's parcels are as before or as after,
    // and the save made again counts the one plan more.
    void expectEveryStoppedSaveAsBeforeOrAfter(fertplans::Plan1Screen *screen)
    {
        // Emits the button's signal, so the save runs through the screen's own handler. The screen
        // must stay loaded and ready to save through both sweeps.
        const auto click = [screen] { emit screen->Plan->ImageSuiteOui[0]->Click(); };
        const auto before = folderContents(m_folder.path());
        // At least three writes are expected: the plan, the counter and the crop plan.
        EXPECT_GE(killOrCutPowerAtEveryWriteThenStart(m_folder.path(), click), 3);
        // The first sweep may leave a completed save behind; the second has to start from the same
        // folder, or the final count would not be 13.
        putFolderBack(m_folder.path(), before);
        // The callback reports success only if the counter rose by exactly one, so a click that
        // saved nothing or counted twice is not taken for a save.
        expectEveryWriteFailureUndone(m_folder.path(), [&] {
            const qint32 counted = storage::readCount(storage::subpath::ForecastPlan1Counter);
            click();
            return storage::readCount(storage::subpath::ForecastPlan1Counter) == counted + 1;
        });
        // 12 plus the one save that went through: no failed attempt may have used up a number.
        EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan1Counter), 13);
        for (int slot : {1, 2})
            EXPECT_EQ(cropplan::readCropPlanRecord(slot).get(cropplan::CropPlanParcelRecord::BalancePlanNo), 13);
    }
};

