/*
 * Prepares nomenclature crops for the family list, the crop grid and the print, and saves a crop's
 * colour. The lists are built from crops the caller has already read. A colour choice changes only
 * the row's text; saveCropColour later parses that text and the row's slot text to update the
 * record. The colour reference list comes from a separate text file, which is only read here.
 */
#include "cropplan/CropNomenclature.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "catalogues/CropNomenclatureRecord.h"
#include "platform/Collation.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

#include <algorithm>

namespace cropplan {

namespace {

using N = catalogues::CropNomenclatureRecord;

} // namespace

QStringList cropFamilies(const std::vector<catalogues::NomenclatureCrop> &crops)
{
    QStringList families;
    // Starts empty, so crops without a family at the head of the list give no entry. Families A,
    // A, B, A give A, B, A: only neighbours are compared.
    QString last;
    for (const catalogues::NomenclatureCrop &crop : crops) {
        if (crop.family != last)
            families << crop.family;
        last = crop.family;
    }
    return families;
}

qint16 CropRow::colour() const
{
    return qint16(basic::parseNumber(colourText));
}

std::vector<CropRow> cropsOfFamily(const std::vector<catalogues::NomenclatureCrop> &crops,
                                   const QString &family)
{
    std::vector<CropRow> rows;
    // The whole list is scanned, so a family that cropFamilies lists twice shows the same full set
    // of crops from either entry.
    for (const catalogues::NomenclatureCrop &crop : crops)
        if (crop.family == family)
            rows.push_back({crop.name, basic::bareNumberText(crop.colour),
                            basic::formatNumber(crop.slot, u"00"), crop.code});
    return rows;
}

void chooseColour(CropRow &row, qint16 colour)
{
    // Colour 7 becomes "07" here but "7" when loaded; colour() parses both to 7.
    row.colourText = basic::formatNumber(colour, u"00");
}

bool saveCropColour(const CropRow &row)
{
    const int slot = int(basic::parseNumber(row.slotText));
    if (slot < 1)
        return true;
    const storage::RecordFile file(storage::subpath::CropNomenclature, N::SlotLength);
    // The whole slot is written back, so the record is read first; starting from a new one would
    // lose the crop's other fields.
    storage::Record record = file.read(slot);
    record.set(N::CropColour, row.colour());
    return storage::save([&] { return file.write(slot, record); });
}

// Tags are matched exactly, case included; any other text gives None.
PickTarget pickTarget(const QString &pickListName)
{
    if (pickListName == u"Registre")
        return PickTarget::Register;
    if (pickListName == u"Semences")
        return PickTarget::Seeds;
    if (pickListName == u"Assolement")
        return PickTarget::CropPlan;
    return PickTarget::None;
}

std::vector<ColourReference> readCropColourList()
{
    std::vector<ColourReference> references;
    storage::TextValueReader reader(storage::subpath::CropColourList);
    ColourReference reference;
    // A file that does not open gives an empty list, and a failed read ends the loop while keeping
    // the references already read.
    while (reader.isOpen() && !reader.atEnd()
           && reader.read(reference.name, reference.detail, reference.colour))
        references.push_back(reference);
    return references;
}

std::vector<ColourReference> cropsOfColour(const std::vector<ColourReference> &references,
                                           qint16 colour)
{
    std::vector<ColourReference> found;
    std::copy_if(references.begin(), references.end(), std::back_inserter(found),
                 [colour](const ColourReference &r) { return r.colour == colour; });
    return found;
}

QStringList nomenclaturePrintHeaders()
{
    return {u"Famille"_qs, u"Culture"_qs};
}

std::vector<QStringList> nomenclaturePrintRows(const std::vector<catalogues::NomenclatureCrop> &crops)
{
    // Sorts a copy, so the caller's order stays as it was.
    std::vector<catalogues::NomenclatureCrop> sorted = crops;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const catalogues::NomenclatureCrop &a, const catalogues::NomenclatureCrop &b) {
                         // Only the joined text counts: family "A B" with crop "C" and family "A"
                         // with crop "B C" both compare as "A B C" and keep their incoming order.
                         return platform::windowsCollate(a.family + u' ' + a.name,
                                                         b.family + u' ' + b.name)
                                < 0;
                     });
    std::vector<QStringList> rows;
    for (const catalogues::NomenclatureCrop &crop : sorted)
        rows.push_back({crop.family, crop.name});
    return rows;
}

} // namespace cropplan
