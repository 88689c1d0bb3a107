#pragma once

#include "records/InterventionCorrection.h"
#include "records/ProductStock.h"
#include "records/WorkTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace records {

// Every box text of a correction screen of a sowing, a treatment or an
// application; each kind uses the boxes its screen has.
struct InputForm {
    QString frameCaption;            // FrameEnr
    QString campaign;                // TextCampagne
    QString date;                    // MaskEdBoxDate
    std::array<QString, 3> names;    // TextEnr(0) to (2)
    std::array<QString, 14> numbers; // TextNb(0) to (13), the indices of box::
    TimeBoxes times;                 // TextNbEnrTps(0) to (3)
    QString unitPrice;               // TextNbPxUnit
    std::array<QString, 2> productCosts; // TextNbTot(0), (1)
    std::array<QString, 2> globals;  // TextNbGlob(0), (1)
    QString stock;                   // TextStock
    QString equipment;               // TextMatos
    QString operatorName;            // ComboEnr(0)
    QString prescriber;              // ComboEnr(1)
    QString hour;                    // ComboHeure
    // ComboEnr(2) to (7): stage, soil, weather, temperature, hygrometry, wind.
    std::array<QString, 6> conditions;
    QString observation;             // TextObs
    // A sowing: TextGnis, CheckCipan, CheckIrrig.
    QString gnis;
    bool catchCrop = false;
    bool irrigation = false;
    // An application: TextCompo(0) to (11), the units per hectare of N, P,
    // K, CaO, So, Mg, Bo, Mn, Zn, Cu, Mo, Fe; CheckEnfoui.
    std::array<QString, 12> units;
    bool buried = false;
    // A treatment: ComboEnr(8)'s text and items, ListRisk's items, and the
    // tank-mix number CheckMelange shows ticked above 0.
    QString target;
    QStringList targets;
    QStringList risks;
    int mixSequence = 0;

    bool operator==(const InputForm &) const = default;
};

// What the loading keeps for the quantity handler and the data work.
struct LoadedValues {
    int recordNo = 0;
    int productNo = 0;
    QString family;           // the family word naming the stock card
    double stockBefore = 0;   // the card's stock at the loading plus the recorded total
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

// The pictures a kind's entry screen stores its quantity per hectare and
// total quantity in, and its product's stock: a correction keeps them, so
// that no quantity loses a decimal the entry screen kept.
struct QuantityPictures {
    QStringView quantity = u"0.00";
    catalogues::StockText stock = catalogues::SeedStockText;
};

// Leaving TextNb(index): the box takes its picture ("0.00" but for a
// quantity); the surface gives the equipment cost, the total time
// (remembered in `last`) and the total quantity; a quantity gives the other
// and the stock shown, StockBefore less the total; then the product and
// global costs.
void quantityBoxLeft(InputForm &form, int index, double stockBefore, TotalTime &last,
                     const QuantityPictures &pictures = {});
// Leaving TextNbPxUnit: the product and global costs.
void refreshProductTotals(InputForm &form);
// Leaving TextNbEnrTps(k); false when the total minutes were above 59.
bool inputTimeBoxLeft(InputForm &form, int k, TotalTime &last);
// A key in TextMatos: the equipment, its costs and times go.
void dropInputEquipment(InputForm &form);

// The work block of a record as the boxes show it, and back.
void showWorkBlock(InputForm &form, const storage::Record &record, const WorkBlock &work,
                   QStringView minutesPicture);
void storeWorkBlock(storage::Record &record, const WorkBlock &work, const InputForm &form,
                    const std::array<qint16, 4> &times);

// What every input record shows alike: the frame caption (parcel key and
// name), the campaign, the date as stored, the equipment, the people and
// the work block; its record number and campaign.
LoadedOperation loadedOperation(const OpenedOperation &opened, const OperationHead &head,
                                const PeopleFields &people, const WorkBlock &work,
                                QStringView minutesPicture);
// Once the product line is shown: the recorded quantity, the product's
// stock now (none without a card) and StockBefore.
void loadStock(LoadedOperation &loaded, const std::optional<catalogues::StockCard> &card);

// The record's head, people and work block from the boxes.
void storeOperation(storage::Record &record, const OperationHead &head, const PeopleFields &people,
                    const WorkBlock &work, qint16 campaign, const InputForm &form);
// The entry's campaign, date, equipment, people and surface from the boxes.
void storeEntry(storage::Record &entry, qint16 campaign, const InputForm &form);

void showProductLine(InputForm &form, const storage::Record &record, const ProductFields &fields);
void storeProductLine(storage::Record &record, const ProductFields &fields, const InputForm &form,
                      const QString &stock);

// The time boxes as their 16-bit fields take them; checkInputForm has
// refused any that does not fit.
std::array<qint16, 4> correctedTimes(const InputForm &form);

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
