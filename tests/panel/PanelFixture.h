/*
 * Gives the panel tests a crop plan written record by record, a selection file, and a model with
 * its surface box. Derived fixtures write their files after the PanelTest constructor has made the
 * folders and set the campaign, then call LoadSelection, since the model reads nothing of theirs
 * before that.
 */
#pragma once

#include "app/ProcessState.h"
#include "cropplan/CropPlanFile.h"
#include "panel/PanelModel.h"
#include "storage/FixtureWrites.h"
#include "storage/LineFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QStringList>

#include <vector>

// A crop plan of a few parcels written through the record layout, and a
// panel model over it, in the test's own program folder.
namespace fixture {

// The defaults make a Blé parcel of the campaign that PanelTest selects, so a test sets only what
// matters to it. Areas are text as in the record, and an empty one counts as zero in the totals.
struct CropPlanEntry {
    qint16 islet = 1;
    qint16 parcel = 1;
    QString crop = QStringLiteral("Blé");
    QString cultivated = QStringLiteral("1.00");
    QString spe;
    QString grazing;
    QString group;
    qint16 campaign = 2024;
    QString code = QStringLiteral("BTH");
    QString minerals; // "Minéraux", column 12
    QString sludge; // "Boues", column 15
    QString znt;    // "HZNT", column 21
};

inline CropPlanEntry planned(qint16 islet, qint16 parcel, const QString &cultivated)
{
    CropPlanEntry entry;
    entry.islet = islet;
    entry.parcel = parcel;
    entry.cultivated = cultivated;
    return entry;
}

inline void writeCropPlan(const std::vector<CropPlanEntry> &entries)
{
    const storage::FixtureWriteScope fixtureWrites;
    using R = cropplan::CropPlanParcelRecord;
    int slot = 0;
    for (const CropPlanEntry &e : entries) {
        storage::Record record = cropplan::blankCropPlanRecord();
        record.set(R::Campaign, e.campaign);
        record.set(R::IsletNo, e.islet);
        record.set(R::ParcelNo, e.parcel);
        record.set(R::ParcelName, QStringLiteral("Parcelle %1-%2").arg(e.islet).arg(e.parcel));
        record.set(R::CropName, e.crop);
        record.set(R::CultivatedArea, e.cultivated);
        record.set(R::SpreadableArea, e.spe);
        record.set(R::GrazingOutsideSpeArea, e.grazing);
        record.set(R::CropGroup, e.group);
        record.set(R::CropCode, e.code);
        record.set(R::MineralArea, e.minerals);
        record.set(R::SludgeArea, e.sludge);
        record.set(R::ZntArea, e.znt);
        // Slots start at 1, so the entry order is the record order.
        cropplan::writeCropPlanRecord(++slot, record);
    }
    // The counter decides how many records the plan has. Tests write 0 to it alone to get an empty
    // plan.
    cropplan::writeCropPlanCounter(slot);
}

inline void writeSelection(const QStringList &lines)
{
    storage::writeLineFile(storage::subpath::SelectionFile, lines);
}

inline QStringList selectionFile()
{
    // The marker keeps a file that cannot be read apart from an empty one, which gives an empty
    // list.
    return storage::readLineFile(storage::subpath::SelectionFile).value_or(QStringList{u"<none>"_qs});
}

} // namespace fixture

class PanelTest : public ProgramFolderTest {
protected:
    PanelTest()
    {
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        app::state().CurrentCampaign = 2024;
        app::state().ShowAllColumns = true;
        model.setSurfaceBox(&surface);
    }

    // The keys of the retained rows, in row order.
    QStringList rowKeys() const
    {
        QStringList keys;
        for (const panel::PanelRow &row : model.rows())
            keys << (row.isParcel() ? row.key() : u"-"_qs);
        return keys;
    }
    // Index 0 is the cultivated area, 1 the spreadable one and 2 the grazing one. The spreading
    // columns follow, so 6 is column 15 and 12 is column 21.
    QString total(int index) const { return model.totals()[index]; }

    // Declared before the model, which is given its address, so it is destroyed after the model.
    panel::PlainSurfaceBox surface;
    panel::PanelModel model{panel::PanelDescription{}};
};
