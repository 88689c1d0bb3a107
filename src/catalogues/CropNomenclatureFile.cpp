/*
 * Reads the crop nomenclature file in one pass into a list of crops, one for each whole slot, with
 * the family and name trimmed.
 */
#include "catalogues/CropNomenclatureFile.h"

#include "basic/Trim.h"
#include "catalogues/CropNomenclatureRecord.h"
#include "storage/DataPath.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QFileInfo>

namespace catalogues {

std::vector<NomenclatureCrop> readNomenclature()
{
    using N = CropNomenclatureRecord;
    std::vector<NomenclatureCrop> crops;
    // A last partial slot is no crop.
    const qint64 whole = QFileInfo(storage::dataPath(storage::subpath::CropNomenclature)).size() / N::SlotLength;
    // The slot test comes before next(), so the loop ends after the last whole slot: a 300-byte
    // file gives 300 / 136 = 2 crops.
    for (storage::RecordReader reader(storage::subpath::CropNomenclature, N::SlotLength);
         reader.slot() < whole && reader.next();) {
        const storage::Record &r = reader.record();
        crops.push_back({reader.slot(), basic::trimSpaces(r.get(N::CropFamily)),
                         basic::trimSpaces(r.get(N::CropName)), r.get(N::CropCode),
                         r.get(N::CropColour)});
    }
    return crops;
}

} // namespace catalogues
