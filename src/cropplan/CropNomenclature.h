#pragma once

#include "catalogues/CropNomenclatureFile.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace cropplan {

// One family entry per run of consecutive crops of the same family.
QStringList cropFamilies(const std::vector<catalogues::NomenclatureCrop> &crops);

// A row of the crop grid: name, colour text, record number text, code.
struct CropRow {
    QString name;
    QString colourText; // the stored number in plain digits; two digits once clicked
    QString slotText;   // at least two digits
    QString code;
    qint16 colour() const;
};
// The crops of a family, wherever they stand in the file, in file order.
std::vector<CropRow> cropsOfFamily(const std::vector<catalogues::NomenclatureCrop> &crops,
                                   const QString &family);
// A colour clicked for a row, not saved yet.
void chooseColour(CropRow &row, qint16 colour);

// Writes the row's colour into its nomenclature record, every other field as
// read. A row without a record number writes nothing (true).
bool saveCropColour(const CropRow &row);

// Where a double-click hands the crop over, by the opener's tag: the family
// entry selected and the row as it shows (a colour chosen but not saved
// included) go into the opener's boxes.
enum class PickTarget { None, Register, Seeds, CropPlan };
PickTarget pickTarget(const QString &pickListName);

// The colour reference list: crop name, a second text, colour number.
struct ColourReference {
    QString name;
    QString detail;
    qint16 colour = 0;
};
std::vector<ColourReference> readCropColourList();
// The references of colour `colour`, in file order.
std::vector<ColourReference> cropsOfColour(const std::vector<ColourReference> &references,
                                           qint16 colour);

// The nomenclature print: family and crop of every record, ordered by the
// family and name joined with one blank, case ignored.
// The blanks part the title from the farm name in the banner.
inline constexpr QStringView NomenclatureReportTitle = u"NOMENCLATURE    ";
QStringList nomenclaturePrintHeaders();
std::vector<QStringList> nomenclaturePrintRows(const std::vector<catalogues::NomenclatureCrop> &crops);

} // namespace cropplan
