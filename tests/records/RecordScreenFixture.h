#pragma once

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/AddressBookRecord.h"
#include "catalogues/EquipmentRecords.h"
#include "catalogues/PickListItem.h"
#include "home/Accueil.h"
#include "panel/PanelFixture.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/ListBox.h"
#include "records/Screens.h"
#include "storage/CatalogueNameList.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/LineFile.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"
#include "platform/Form.h"
#include "platform/TextBox.h"
#include "support/ProgramFolderTest.h"

#include <QCoreApplication>
#include <QEvent>

#include <vector>

// A farm with its crop plan (fixture::writeCropPlan), an implement paired
// with a tractor, the pick lists and the address book the record screens
// read; and the screen under test, found by its controls' names.
class RecordScreenTest : public ProgramFolderTest {
protected:
    RecordScreenTest()
    {
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        app::state() = {};
        app::state().CurrentCampaign = 2024;
        app::state().WorkingDate = QStringLiteral("17/12/2026");
        app::state().ShowAllColumns = true;
        app::state().HoldingCaption = QStringLiteral("GAEC du Pré");
        storage::writeLineFile(storage::subpath::MapMode, {QStringLiteral("0")});
    }

    ~RecordScreenTest() override
    {
        if (!m_name.isEmpty())
            app::screens().unload(m_name);
    }

    // A parcel of the crop plan of 2024 unless told.
    static fixture::CropPlanEntry planned(qint16 islet, qint16 parcel, const QString &crop,
                                          const QString &cultivated, const QString &grazing = {},
                                          qint16 campaign = 2024)
    {
        fixture::CropPlanEntry entry = fixture::planned(islet, parcel, cultivated);
        entry.crop = crop;
        entry.grazing = grazing;
        entry.campaign = campaign;
        return entry;
    }

    // One implement of the sowing family, paired 0 h 30/ha at 40.00/h and 20.00/ha.
    void writeSowingImplement()
    {
        writeImplement(u"Semis", storage::subpath::SowingEquipmentCards, storage::subpath::SowingEquipmentNames,
                       u"Semoir"_qs);
    }

    // One implement of a family, paired 0 h 30/ha at 40.00/h and 20.00/ha.
    void writeImplement(QStringView family, QStringView cards, QStringView names, const QString &name)
    {
        const storage::FixtureWriteScope fixtureWrites;
        using E = catalogues::EquipmentRecord;
        using P = catalogues::TractorPairRecord;
        storage::Record card(E::SlotLength);
        card.set(E::MatosText[0], name);
        ASSERT_TRUE(storage::RecordFile(cards, E::SlotLength).write(1, card));
        ASSERT_TRUE(storage::writeNameList(names, {{name, 1}}));
        storage::Record pair(P::SlotLength);
        pair.set(P::MatAssosNo, 1);
        pair.set(P::MatAssosFamille, family);
        pair.set(P::MatAssosNom, name);
        pair.set(P::MatAssosTract, u"JD 6120");
        pair.set(P::MatAssosHeures, 0);
        pair.set(P::MatAssosMn, 30);
        pair.set(P::MatAssosCoutH, u"40.00");
        pair.set(P::MatAssosCoutHa, u"20.00");
        ASSERT_TRUE(storage::RecordFile(storage::subpath::TractorPairs, P::SlotLength).write(1, pair));
    }

    void writePickList(QStringView file, const QStringList &labels)
    {
        const storage::FixtureWriteScope fixtureWrites;
        using I = catalogues::PickListItem;
        for (int slot = 1; slot <= labels.size(); ++slot) {
            storage::Record item(I::SlotLength);
            item.set(I::Label, labels[slot - 1]);
            ASSERT_TRUE(storage::RecordFile(file, I::SlotLength).write(slot, item));
        }
    }

    void writeThirdParties(const std::vector<std::pair<QString, QString>> &categoryAndName)
    {
        const storage::FixtureWriteScope fixtureWrites;
        using A = catalogues::AddressBookRecord;
        int slot = 0;
        for (const auto &[category, name] : categoryAndName) {
            storage::Record record(A::SlotLength);
            record.set(A::RecordNo, qint16(++slot));
            record.set(A::CategoryKey, category);
            record.set(A::Label, name);
            ASSERT_TRUE(storage::RecordFile(storage::subpath::ThirdParties, A::SlotLength).write(slot, record));
        }
        storage::writeCount(storage::subpath::ThirdPartyCounter, slot);
    }

    // The screen becomes active coming from another window of the program.
    static void activate(QWidget *screen)
    {
        platform::Form other;
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&other, &activation);
        QCoreApplication::sendEvent(screen, &activation);
    }

    // The screen shown by the home screen's record entry `entry`, on the
    // campaign of the fixtures; null when the entry opened none.
    template <typename Screen>
    Screen *openFromHome(int entry)
    {
        records::registerScreens();
        auto *home = app::screens().show<home::Accueil>();
        app::state().CurrentCampaign = 2024; // the home screen starts on the current year
        emit home->TextEnr[entry]->Click();
        auto *screen = app::screens().find<Screen>();
        m_screen = screen;
        return screen;
    }

    // "Cultures", then a double-click on `crop` in its list.
    static void addCrop(panel::ParcelSelectionPanel *panel, const QString &crop)
    {
        emit panel->CommandParc[3]->Click();
        platform::ListBox *crops = panel->ListCult;
        for (int i = 0; i < crops->ListCount(); ++i)
            if (crops->List(i) == crop)
                crops->setListIndex(i);
        panel->ListCult_DblClick();
    }

    template <typename Screen>
    Screen *open()
    {
        auto *screen = app::screens().show<Screen>();
        m_screen = screen;
        m_name = Screen::Name.toString();
        return screen;
    }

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
        control<platform::TextBox>(name)->setText(value);
    }

    QWidget *m_screen = nullptr;
    QString m_name; // the screen unloaded at the end

};
