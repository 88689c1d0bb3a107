#pragma once

#include "catalogues/ManureProductRecord.h"
#include "catalogues/PhytoProductRecord.h"
#include "cropplan/CropPlanFile.h"
#include "storage/CatalogueNameList.h"
#include "storage/FixtureWrites.h"
#include "storage/ProgramFolder.h"
#include "storage/SubPaths.h"

#include <QDir>

// The farm the handheld's returned files are read against, in the program
// folder: one parcel 001_002 "Les Grands Champs" of blé in `campaign` and a
// few listed products. The returned-files tests and their fuzzer share it.
inline void layDownReturnedFarm(qint16 campaign)
{
    const storage::FixtureWriteScope fixtureWrites;
    const QDir folder(storage::programFolder());
    folder.mkpath(QStringLiteral("Enreg"));
    folder.mkpath(QStringLiteral("Propos"));
    using R = cropplan::CropPlanParcelRecord;
    storage::Record record = cropplan::blankCropPlanRecord();
    record.set(R::Campaign, campaign);
    record.set(R::IsletNo, qint16(1));
    record.set(R::ParcelNo, qint16(2));
    record.set(R::ParcelName, u"Les Grands Champs");
    record.set(R::CropName, u"Blé");
    cropplan::writeCropPlanRecord(1, record);
    cropplan::writeCropPlanCounter(1);
    storage::writeNameList(storage::subpath::FertiliserNames, {{QStringLiteral("Ammonitrate 33.5"), 1}});
    storage::writeNameList(catalogues::ManureSpeciesGroups[1].names, {{QStringLiteral("Fumier de mouton"), 1}});
    storage::writeNameList(catalogues::PhytoFamilies[0].names, {{QStringLiteral("Glyphosate"), 1}});
    storage::writeNameList(catalogues::PhytoFamilies[2].names, {{QStringLiteral("Opus"), 1}});
}
