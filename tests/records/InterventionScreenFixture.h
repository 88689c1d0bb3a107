/*
 * Prepares a program folder and the process-wide state that the intervention screen reads, then
 * opens the screen and reaches its controls by name. A test first writes the catalogues it needs
 * through the helpers and only then calls open, because control, text and type need a screen to
 * search. The screen belongs to the registry and is unloaded when the test ends.
 */
#pragma once

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/AddressBookRecord.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/PickListItem.h"
#include "panel/PanelFixture.h"
#include "records/K7_EnrInter.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/LineFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <vector>

// A farm with its crop plan (fixture::writeCropPlan), a sowing implement paired with a
// tractor, the pick lists and the address book the intervention screen
// reads; and the screen itself, found by its controls' names.
class InterventionScreenTest : public ProgramFolderTest {
protected:
    // The state outlives a single test, so it is reset as a whole before its fields are set;
    // otherwise values from an earlier test would leak in.
    InterventionScreenTest()
    {
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        app::state() = {};
        app::state().CurrentCampaign = 2024;
        app::state().WorkingDate = QStringLiteral("17/12/2026");
        app::state().ShowAllColumns = true;
        app::state().HoldingCaption = QStringLiteral("GAEC du Pré");
        storage::writeLineFile(subpath::MapMode, {QStringLiteral("0")});
    }

    // Runs before the base class is torn down, so the screen is gone while the folder fixture
    // still exists, and the next test opens a new one.
    ~InterventionScreenTest() override { app::screens().unload(records::K7_EnrInter::Name); }

    // A parcel of the crop plan of 2024 unless told.
    static fixture::CropPlanEntry planned(qint16 islet, qint16 parcel, const QString &crop,
                                          const QString &cultivated, const QString &grazing = {},
                                          qint16 campaign = 2024)
    {
        // Starts from the shared plan entry and overrides only what this screen's tests vary. A
        // campaign other than 2024 gives a parcel outside the current one.
        fixture::CropPlanEntry entry = fixture::planned(islet, parcel, cultivated);
        entry.crop = crop;
        entry.grazing = grazing;
        entry.campaign = campaign;
        return entry;
    }

    // One implement of the sowing family, paired 0 h 30/ha at 40.00/h and 20.00/ha.
    void writeSowingImplement()
    {
        using E = catalogues::EquipmentRecord;
        using P = catalogues::TractorPairRecord;
        // Three files must agree: the card in slot 1, the name list that leads to number 1, and
        // the pair that carries the same number and name.
        storage::Record card(E::SlotLength);
        card.set(E::MatosText[0], u"Semoir");
        ASSERT_TRUE(storage::RecordFile(subpath::SowingEquipmentCards, E::SlotLength).write(1, card));
        ASSERT_TRUE(storage::writeNameList(subpath::SowingEquipmentNames, {{u"Semoir"_qs, 1}}));
        storage::Record pair(P::SlotLength);
        pair.set(P::MatAssosNo, 1);
        pair.set(P::MatAssosFamille, u"Semis");
        pair.set(P::MatAssosNom, u"Semoir");
        pair.set(P::MatAssosTract, u"JD 6120");
        // The pair's figures fit together: half an hour per ha at 40.00 an hour is 20.00 per ha.
        pair.set(P::MatAssosHeures, 0);
        pair.set(P::MatAssosMn, 30);
        pair.set(P::MatAssosCoutH, u"40.00");
        pair.set(P::MatAssosCoutHa, u"20.00");
        ASSERT_TRUE(storage::RecordFile(subpath::TractorPairs, P::SlotLength).write(1, pair));
    }

    void writePickList(QStringView file, const QStringList &labels)
    {
        using I = catalogues::PickListItem;
        // Slots count from 1 and the list from 0, hence the shift.
        for (int slot = 1; slot <= labels.size(); ++slot) {
            storage::Record item(I::SlotLength);
            item.set(I::Label, labels[slot - 1]);
            // A failed assertion here ends only this helper; the test that called it goes on,
            // already marked as failed.
            ASSERT_TRUE(storage::RecordFile(file, I::SlotLength).write(slot, item));
        }
    }

    void writeThirdParties(const std::vector<std::pair<QString, QString>> &categoryAndName)
    {
        using A = catalogues::AddressBookRecord;
        int slot = 0;
        for (const auto &[category, name] : categoryAndName) {
            storage::Record record(A::SlotLength);
            // The number stored in the record is its slot, raised before use so that the first is
            // 1.
            record.set(A::RecordNo, qint16(++slot));
            record.set(A::CategoryKey, category);
            record.set(A::Label, name);
            ASSERT_TRUE(storage::RecordFile(subpath::ThirdParties, A::SlotLength).write(slot, record));
        }
        // Written last, with the number of the final record; an empty list leaves 0.
        storage::writeCount(subpath::ThirdPartyCounter, slot);
    }

    // Call it after the files are written. It returns the screen and also keeps it for the lookups
    // below.
    records::K7_EnrInter *open()
    {
        auto *screen = app::screens().show<records::K7_EnrInter>();
        m_screen = screen;
        return screen;
    }

    // Needs an open screen. A name or type that does not match is reported with the name, and null
    // is returned.
    template <typename T>
    T *control(const QString &name) const
    {
        T *found = m_screen->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QString text(const QString &name) const { return control<platform::TextBox>(name)->Text(); }
    void type(const QString &name, const QString &value) const
    {
        // Sets the whole text at once, not key by key.
        control<platform::TextBox>(name)->setText(value);
    }

    // Not owned: the registry holds the screen, and this stays null until open is called.
    records::K7_EnrInter *m_screen = nullptr;
};
