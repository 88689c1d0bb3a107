#pragma once

#include "records/InputForm.h"
#include "records/InterventionEntry.h"
#include "records/OperationWrite.h"
#include "records/ProductEquipment.h"
#include "storage/Record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace records {

// The treatment screen's boxes: TextEnr(0) the product, TextEnr(1) the crop,
// TextNb(0) to (13) the indices of box:: (costs, surface, quantities), then
// those of phyto:: below, TextMatos a pairing key "name partner".
namespace phyto {
inline constexpr int SprayVolume = 6;
inline constexpr int MaxApplications = 7;
inline constexpr int ApplicationNo = 8;
inline constexpr int PreHarvestDelay = 9;
inline constexpr int UntreatedZoneWidth = 10;
inline constexpr int Toxicity = 11;
inline constexpr int DrbDelay = 12;
inline constexpr int ReentryDelay = 13;
// The boxes of a treatment record's limits, in the order of PhytoRecord::Limits.
inline constexpr std::array<int, 6> LimitBoxes{MaxApplications,    ApplicationNo, PreHarvestDelay,
                                               UntreatedZoneWidth, DrbDelay,      ReentryDelay};
// The untreated-zone classes, rows of GridSup(1) and columns 21 to 25 of the
// panel's grid: "HZNT", "HZNT 5", "HZNT 20", "HZNT 50", "HZNT 100".
inline constexpr int ZoneClassCount = 5;
inline constexpr int FirstZoneColumn = 21;
} // namespace phyto

// The untreated-zone class of a product's width text: 0, 5, 20, 50 and 100
// metres give classes 0 to 4, any other width none. Widths are compared for
// equality, never by ranges.
std::optional<int> untreatedZoneClass(const QString &width);
// The row of GridSup(1) a pick reads: the width's class, "HZNT" without one.
int untreatedZoneRow(const QString &width);

// What a product's authorised use on a crop fills, as the boxes show it.
struct AuthorisedUseTexts {
    QString dose;            // TextNb(4), plain number text (" .5")
    QString unit;            // TextU
    QString width;           // TextNb(10)
    QString maxApplications; // TextNb(7)
    QString preHarvestDelay; // TextNb(9)
    QString drbDelay;        // TextNb(12)
    QString reentryDelay;    // TextNb(13)
};

// The product's authorised use on `crop`: the last of its ten lines whose
// crop, blanks trimmed, equals the crop, blanks trimmed, case kept. An empty
// crop matches no line.
std::optional<AuthorisedUseTexts> authorisedUse(const storage::Record &product,
                                                const QString &crop);

// The equipment pairing of the pick: whether the pairing file is there at
// all, and the pairing the equipment text names when one does.
struct PhytoPairing {
    bool filePresent = false;
    std::optional<storage::Record> match;
};

// What the product pick takes from the screen besides the product's record.
struct PhytoPickInput {
    int productNo = 0;
    QString equipment; // GridInter's column 3 of the picked row
    QString crop;      // GridParcCamp's row 1, column 4
    // GridSup(1)'s column 1: the retained parcels' area of each zone class.
    std::array<QString, phyto::ZoneClassCount> classAreas;
};

// A retained parcel of a treatment: besides its own crop and crop group, its
// area in each untreated-zone class (columns 21 to 25) and its "Cultivé" area.
struct PhytoParcel {
    RetainedParcel parcel;
    std::array<QString, phyto::ZoneClassCount> zoneAreas;
    QString cultivated;
};

// A parcel's treated surface: with one parcel the surface box's text; with
// several, its cell in the column of the product's zone width (none when the
// width is no class). A surface reading 0 gives way to the "Cultivé" area.
QString treatmentSurface(const PhytoParcel &parcel, bool single, const QString &surfaceBox,
                         const QString &width);
// Each retained parcel's treated surface, by the boxes' surface and width.
std::vector<QString> treatmentSurfaces(const std::vector<PhytoParcel> &parcels, const InputForm &boxes);

// The computations of the treatment entry, over its box texts.
class PhytoWork {
public:
    InputForm boxes;
    // HoursValue and MinutesValue: after a pick with a pairing the time per
    // hectare, after the surface or total-time steps the total time.
    TotalTime remembered;
    int productNo = 0;       // ProductRecordNo
    double productStock = 0; // ProductStock, as the pick read it
    // The retained parcels: with several, the stock box counts the quantity
    // of each parcel as the save does.
    std::vector<PhytoParcel> parcels;

    double surface() const;

    // A double-click on a product row: the entry starts anew from the
    // product's record, its authorised use on the crop, the surface of its
    // zone class and its equipment. The application number is not set here.
    void pickProduct(const PhytoPickInput &pick, const storage::Record &product,
                     const PhytoPairing &pairing);

    // Leaving TextNb(k).
    void numberBoxLeft(int k);
    // Leaving TextNbEnrTps(k). False when the total minutes were above 59:
    // the box is emptied and the screen gives it the focus back.
    bool timeBoxLeft(int k);
    // A key typed in TextMatos: the equipment, its costs and times go.
    void dropEquipment();

    // ResetTreatmentEntry's share of the boxes: every box but the surface
    // and the unit emptied, the bee hidden, the held stock 0.
    void resetEntry();
    // "Vider": as the reset, but the bee and the held stock stay.
    void emptyEntry();

private:
    void takePairing(const storage::Record &pairing);
    // The stock box: the product's stock less what the save takes.
    void showStockLeft();
};

// The tank-mix counter after a click on "Mélange": one more when the box
// becomes ticked, 0 when it becomes unticked.
int mixAfterClick(int mixSequence, bool ticked);

} // namespace records
