#pragma once

#include "LargeFarm.h"

#include "catalogues/CropNomenclatureFile.h"

#include <QString>

#include <vector>

// What the writers of the farm's register and catalogues and those of its
// operations share.
namespace largefarm {

inline constexpr int ParcelsPerIslet = 10;

QString number3(int value);
// Parcel `index` (from 0): its key "001_001", its name and its area.
QString parcelKey(int index);
QString parcelName(int index);
int parcelAreaHundredths(int index); // from 1.00 to 12.99 ha
// Its cultivable area, the surface its operations take.
int operatedHundredths(int index);
QString areaText(int hundredths);
QString dateText(int day, int month, int year);
// Crops spread over the factory nomenclature, the same on every run.
std::vector<catalogues::NomenclatureCrop> rotationCrops();

// The operation records with their journal entries, the spreading register,
// the forecast plans and the organic balance's lines, on a farm whose
// register, crop plans and catalogues are written.
bool writeOperations(const LargeFarmSize &size);

} // namespace largefarm
