/*
 * Resets the shared program state, lays out a small farm on disk and registers the organic screens
 * before a test, then unloads them after it. Derived fixtures run their constructors afterwards
 * and may overwrite the same slots and counters through writeProduct() and writeCropPlan().
 * activate() and settle() stand in for window changes and the event loop. The state and the
 * registry are reached through app:: accessors and outlive a single test, which is why both are
 * put in order here.
 */
#pragma once

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/ManureProductRecord.h"
#include "cropplan/CropPlanParcelRecord.h"
#include "organic/Screens.h"
#include "platform/Form.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QCoreApplication>

// A farm of campaign 2026 whose crop plan has spreadable surface, with a
// cattle manure product in its catalogue; the organic screens registered.
class OrganicFixture : public ProgramFolderTest {
protected:
    static constexpr qint16 Campaign = 2026;

    OrganicFixture()
    {
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        // The state is shared by the tests of the process, so it is emptied before the fields
        // needed here are set.
        app::state() = {};
        app::state().CurrentCampaign = Campaign;
        app::state().WorkingDate = QStringLiteral("17/12/2026");
        app::state().HoldingCaption = QStringLiteral("GAEC du Pré");
        organic::registerScreens();
        storage::writeNameList(storage::subpath::CattleManureNames, {{QStringLiteral("Fumier"), 1}});
        writeProduct(1, u"Fumier", u"4.2", u"1.8", u"6", u"T", u"10", u"0.85", u" 40");
    }

    ~OrganicFixture() override
    {
        // Runs after the derived destructor and before the base class's, so the screens are gone
        // before ProgramFolderTest cleans up. A screen newly added to the module needs its name
        // here too.
        for (QStringView name : {u"K7_EnrAmendOrgPrev00", u"K7_ConsBilanOrg", u"K7_EnrAmendOrgPrev01",
                                 u"K7_EnrAmendOrgPrev01Visu", u"K7_EnrAmendOrgPrev02",
                                 u"K7_EnrAmendOrgPrev02Visu", u"K7_EnrAmendOrgPrev03",
                                 u"K7_EnrAmendOrgPrev03Visu"})
            app::screens().unload(name);
    }

    static void writeProduct(int slot, QStringView name, QStringView n, QStringView p, QStringView k,
                             QStringView unit, QStringView perAnimal, QStringView ugb,
                             QStringView stock)
    {
        // Opens its own scope, so it can be called from a constructor that already holds one as
        // well as from a test body.
        const storage::FixtureWriteScope fixtureWrites;
        using P = catalogues::ManureProductRecord;
        storage::Record card(P::SlotLength);
        // Numbers are stored as texts exactly as passed, including a leading blank such as the one
        // in " 40".
        card.set(P::ProductName, name);
        card.set(P::Content[0], n);
        card.set(P::Content[1], p);
        card.set(P::Content[2], k);
        card.set(P::Unit, unit);
        card.set(P::QuantityPerAnimal, perAnimal);
        card.set(P::LivestockUnitCoefficient, ugb);
        card.set(P::Stock, stock);
        card.set(P::UnitPrice, u"15");
        card.set(P::StoragePlace, u"Fosse");
        card.set(P::StorageType, u"Fumière");
        card.set(P::StorageLocation, u"12");
        storage::RecordFile(storage::subpath::CattleManures, P::SlotLength).writeHead(slot, card, P::Length);
    }

    struct Parcel {
        // A parcel names its campaign first; the test that moves to another year relies on parcels
        // staying tied to theirs.
        qint16 campaign = Campaign;
        QString cultivated, spe, pasture, nMax;
    };
    static void writeCropPlan(const std::vector<Parcel> &parcels)
    {
        const storage::FixtureWriteScope fixtureWrites;
        using C = cropplan::CropPlanParcelRecord;
        int slot = 0;
        for (const Parcel &parcel : parcels) {
            storage::Record record(C::SlotLength);
            record.set(C::Campaign, parcel.campaign);
            record.set(C::CultivatedArea, parcel.cultivated);
            record.set(C::SpreadableArea, parcel.spe);
            record.set(C::GrazingOutsideSpeArea, parcel.pasture);
            record.set(C::NMax, parcel.nMax);
            // Slots count from 1, and the final count equals the number of parcels. A second call
            // overwrites from slot 1 and replaces the count, so it resets the plan instead of
            // adding to it.
            storage::RecordFile(storage::subpath::CropPlan, C::SlotLength).write(++slot, record);
        }
        storage::writeCount(storage::subpath::CropPlanCounter, slot);
    }

    // The screen becomes active coming from another window of the program.
    static void activate(QWidget *screen)
    {
        platform::Form other;
        QEvent activation(QEvent::WindowActivate);
        // The other form has to be activated first, so that the screen's own activation comes as a
        // change of window. sendEvent() delivers at once, which lets one event on the stack serve
        // both.
        QCoreApplication::sendEvent(&other, &activation);
        QCoreApplication::sendEvent(screen, &activation);
    }

    static void settle()
    {
        // Handlers run in one pass may post further work, hence several passes.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};
