#pragma once

#include "records/InputForm.h"
#include "records/InterventionCorrection.h"
#include "records/ProductStock.h"
#include "records/WorkTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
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

// What one kind of recorded input brings to the correction every kind runs
// alike (loading, modify, deletion): its record file, where its record keeps
// what every input shows, its product's number and stock card, the boxes it
// alone shows, and what its record and its entry take from the boxes.
struct InputKind {
    const CorrectedFile &(*file)();
    const InputFields &fields;
    storage::Int16Field productNo;
    QStringView minutesPicture; // the minutes boxes as loaded
    // The card of the family word kept at the loading; none names no file.
    std::optional<catalogues::StockCard> (*stockCard)(QStringView familyWord);
    // The boxes and values only this kind loads; the product's number is
    // there already, the product line comes after.
    void (*show)(const storage::Record &record, LoadedOperation &loaded);
    // The kind's store (OperationStores.h), which its entry save calls too.
    void (*store)(storage::Record &record, qint16 campaign, const InputForm &form, const QString &stock);
    // What the entry takes besides the work every input entry takes.
    void (*storeEntry)(storage::Record &entry, const InputForm &form, const LoadedValues &values);
    // What a modify that changes something marks the entry with; none:
    // nothing.
    void (*markEntry)(storage::Record &entry);
};

// The entry's kind word, type and title as the entry screen writes them,
// and its reserved block blank.
void nameEntry(storage::Record &entry, QStringView kindWord, const QString &type, const QString &title);

// The operation of `journalNo` in the boxes: what every input record shows
// alike (the frame caption, the campaign, the date as stored, the equipment,
// the people, the work block), the kind's own boxes, the product line, the
// recorded quantity, the product's stock now (none without a card) and
// StockBefore; nothing when the hand-over names no such operation.
std::optional<LoadedOperation> loadInput(const InputKind &kind, int journalNo);

// What a modify refuses before anything is written: the operation gone, no
// date, no product or a surface not above 0, a time too big.
CorrectionResult checkInputForm(const CorrectedFile &file, int journalNo, const InputForm &form);

// Rewrites the record and its entry from the boxes, and moves the product's
// stock by the change of quantity from the stock the file holds now, so that
// a stock changed elsewhere meanwhile is kept; the record's stock text is
// that stock, or without a card StockBefore less the quantity. `alsoWrite`
// writes in the same save, after them, what the kind moves besides. Nothing
// stays written when a write fails. Where the record and the entry would
// keep every byte the files hold, nothing at all is written: no mark, no
// stock, nothing from `alsoWrite`.
CorrectionResult modifyInput(const InputKind &kind, int journalNo, const InputForm &form, const LoadedValues &values,
                             const std::function<bool(const OpenedOperation &, qint16 campaign)> &alsoWrite = {});
// Empties the entry and the record as the kind's file does, and gives the
// recorded quantity back to the stock the file holds now; `alsoWrite` writes
// in the same save, after them, what the kind takes back besides. Nothing
// stays written when a write fails.
CorrectionOutcome deleteInput(const InputKind &kind, int journalNo, const LoadedValues &values,
                              const std::function<bool(const OpenedOperation &)> &alsoWrite = {});

} // namespace records
