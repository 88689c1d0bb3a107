#pragma once

#include "records/InputForm.h"
#include "records/InterventionCorrection.h"
#include "records/ProductStock.h"
#include "records/WorkTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace records {

// What the loading keeps for the quantity handler and the data work.
struct LoadedValues {
    int recordNo = 0;
    int productNo = 0;
    QString family;           // the family word naming the stock card
    double stockBefore = 0;   // the card's stock at the loading plus the recorded total
    std::optional<QString> stock; // the card's stock text at the loading; none without the card
    double recordedQuantity = 0;
    qint16 recordedCampaign = 0;
    // An application: the recorded surface and N, P, K per hectare, and each
    // element's units per unit of product.
    double recordedSurface = 0;
    std::array<double, 3> recordedUnits{};
    std::array<double, 12> unitsPerQuantity{};
};

struct LoadedOperation {
    InputForm form;
    LoadedValues values;
};

// Leaving TextNb(index): the box takes its picture ("0.00" but for a
// quantity); the surface gives the equipment cost, the total time
// (remembered in `last`) and the total quantity; a quantity gives the
// other; the stock shown follows the total as the modify writes it on
// `card` (stockAfterCorrection), StockBefore less the total without the
// card; then the product and global costs.
void quantityBoxLeft(InputForm &form, int index, const LoadedValues &values,
                     const std::optional<catalogues::StockCard> &card, TotalTime &last,
                     const QuantityPictures &pictures);
// Leaving TextNbPxUnit: the product and global costs.
void refreshProductTotals(InputForm &form);
// Leaving TextNbEnrTps(k); false when the total minutes were above 59.
bool inputTimeBoxLeft(InputForm &form, int k, TotalTime &last);
// A key in TextMatos: the equipment, its costs and times go.
void dropInputEquipment(InputForm &form);

// The work block of a record as the boxes show it.
void showWorkBlock(InputForm &form, const storage::Record &record, const WorkBlock &work,
                   QStringView minutesPicture);

// What every input record shows alike: the frame caption (parcel key and
// name), the campaign, the date as stored, the equipment, the people and
// the work block; its record number and campaign.
LoadedOperation loadedOperation(const OpenedOperation &opened, const OperationHead &head,
                                const PeopleFields &people, const WorkBlock &work,
                                QStringView minutesPicture);
// Once the product line is shown: the recorded quantity, the product's
// stock now (none without a card) and StockBefore.
void loadStock(LoadedOperation &loaded, const std::optional<catalogues::StockCard> &card);

// The entry's campaign, date, equipment, people and surface from the boxes.
void storeEntry(storage::Record &entry, qint16 campaign, const InputForm &form);

void showProductLine(InputForm &form, const storage::Record &record, const ProductFields &fields);

// What a modify refuses before anything is written: the operation gone, no
// date, no product or a surface not above 0, a time too big.
CorrectionResult checkInputForm(const CorrectedFile &file, int journalNo, const InputForm &form);

// The stock card's update, from the stock the file holds now: less the
// corrected total less the recorded one (a deletion corrects to 0). Read at
// the write, so that a stock changed elsewhere meanwhile is kept.
std::optional<StockUpdate> correctedStock(const std::optional<catalogues::StockCard> &card,
                                          const LoadedValues &values, double correctedQuantity);

// Writes the corrected record and entry, and the stock when there is one;
// nothing stays written when a write fails.
CorrectionOutcome writeWithStock(const CorrectedFile &file, const OpenedOperation &opened,
                                 const std::optional<catalogues::StockCard> &card, const std::optional<StockUpdate> &stock);
// Deletes the operation of `journalNo` and gives its recorded quantity back
// to the stock; nothing stays written when a write fails.
CorrectionOutcome deleteWithStock(const CorrectedFile &file, int journalNo, const std::optional<catalogues::StockCard> &card,
                                  const LoadedValues &values);

} // namespace records
