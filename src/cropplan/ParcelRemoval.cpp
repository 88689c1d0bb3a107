/*
 * Keeps the sorted list of campaign rows marked for removal and takes their records out of the
 * crop plan. Records are blanked in their slots, not deleted, so the numbers of the others stay
 * valid. For each one removeParcels writes the blanked record and then calls clearCurrentCrop for
 * its register parcel, all inside one storage::save.
 */
#include "cropplan/ParcelRemoval.h"

#include "basic/NumberText.h"
#include "cropplan/CropPlanFile.h"
#include "cropplan/RegisterCurrentCrop.h"
#include "platform/Collation.h"
#include "storage/Save.h"

#include <algorithm>

namespace cropplan {

namespace {

using R = CropPlanParcelRecord;

} // namespace

void RemovalList::add(const std::vector<QStringList> &campaignRows)
{
    for (const QStringList &row : campaignRows) {
        Entry entry{row[1] + u'_' + row[2] + u"  "_qs + row[3] + u"  "_qs + row[4],
                    qint32(basic::parseNumber(row[0]))};
        // upper_bound places an entry after those with equal text, so equal entries keep the order
        // in which they were added.
        const auto place = std::upper_bound(
            m_entries.begin(), m_entries.end(), entry,
            [](const Entry &a, const Entry &b) { return platform::windowsCollate(a.text, b.text) < 0; });
        m_entries.insert(place, std::move(entry));
    }
}

QString removalWarning()
{
    return u"Si vous avez effectué des \r\n"
           u"enregistrements erronés concernant ces \r\n"
           u"parcelles, vous \r\n"
           u"devez les supprimer (Historique \r\n"
           u"rapide). Vous pouvez réinscrire les \r\n"
           u"parcelles retirées avec une nouvelle \r\n"
           u"culture en rotation. Cliquez ici pour \r\n"
           u"confirmer.  >>\r\n"_qs;
}

bool removeParcels(const std::vector<qint32> &recordNos)
{
    // A failure puts back every record and register slot already changed.
    return storage::save([&recordNos] {
        const qint32 counter = readCropPlanCounter();
        for (const qint32 recordNo : recordNos) {
            // Numbers outside the plan are passed over without failing the removal: with a counter
            // of 50, both 0 and 51 are skipped.
            if (recordNo < 1 || recordNo > counter)
                continue;
            storage::Record record = readCropPlanRecord(recordNo);
            // Kept aside because the field is set to 0 below, while clearCurrentCrop still needs
            // the campaign to compare with the register's.
            const qint16 campaign = record.get(R::Campaign);
            if (!isLiveRecord(record, campaign))
                continue;
            const qint16 registerNo = record.get(R::RegisterNo);
            for (const storage::Int16Field field : {R::Campaign, R::IsletNo, R::ParcelNo, R::CropColour})
                record.set(field, 0);
            for (const storage::TextField field :
                 {R::ParcelName, R::CropFamily, R::CropName, R::CropCode, R::StartDate})
                record.set(field, u"");
            if (!writeCropPlanRecord(recordNo, record))
                return false;

            if (!clearCurrentCrop(registerNo, campaign))
                return false;
        }
        return true;
    });
}

} // namespace cropplan
