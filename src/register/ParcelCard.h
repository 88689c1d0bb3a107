#pragma once

#include "app/DateEntry.h"

#include <QString>
#include <QStringList>

#include <array>

namespace parcels {

// Colours of the soil analysis marks, as Windows colour values 0x00BBGGRR.
inline constexpr qint32 MarkGreen = 65280;
inline constexpr qint32 MarkYellow = 65535;
inline constexpr qint32 MarkRed = 255;

// What the boxes of the soil analysis frame hold.
struct SoilAnalysisCard {
    static constexpr int ValueCount = 17;

    QString date = app::EmptyDateText.toString(); // MaskEdBoxDate
    QString laboratory;                      // ComboAna
    std::array<QString, ValueCount> values;  // TextAnaNb
    std::array<qint32, ValueCount> marks = [] {
        std::array<qint32, ValueCount> green{};
        green.fill(MarkGreen);
        return green;
    }(); // back colours of LabelAna
    int soilType = -1; // list index of ComboSol, -1 when none is selected
    QString observation; // TextObsAna
};

// What the boxes of the parcel card hold, as the screen reads and fills them.
struct ParcelCard {
    static constexpr int AreaCount = 19;
    static constexpr int MaximumCount = 9;

    QString islet;                // ComboIlot
    QString parcelNo;             // TextNoParc
    std::array<QString, 7> text;  // Text(0) commune, (1) INSEE code, (2) name, (3)..(6) notes
    QString updateDate;           // TextMAJ
    int tenure = -1;              // the OptionProp that is set, -1 when none is
    QString owner;                // ComboProp
    std::array<QString, AreaCount> areas;       // TextNb
    QString waterProximity;                     // ComboProxi
    QString zntObservation;                     // TextObsZNT
    std::array<QString, MaximumCount> maxima;   // ComboMax: N, P, K of "Total", then "Minéral", then "Org."
    QString observation;                        // TextObs
    std::array<QString, 5> crop; // TextCulture: family, name, colour, code, campaign
    SoilAnalysisCard analysis;
};

// The boxes of the card by their index in the text array.
namespace cardtext {
inline constexpr int Commune = 0;
inline constexpr int Insee = 1;
inline constexpr int Name = 2;
inline constexpr int FirstNote = 3;
} // namespace cardtext

namespace cropbox {
inline constexpr int Family = 0;
inline constexpr int Name = 1;
inline constexpr int Colour = 2;
inline constexpr int Code = 3;
inline constexpr int Campaign = 4;
} // namespace cropbox

// Box indexes of the areas that the rules and the islets treat apart.
namespace areabox {
inline constexpr int Gross = 0;
inline constexpr int Uncultivated = 1;
inline constexpr int Cultivable = 2;
inline constexpr int OutsideZnt = 3;
inline constexpr int Spe = 4;
inline constexpr int PastureOutsideSpe = 5;
inline constexpr int FirstSpreading = 6;
inline constexpr int LastSpreading = 14;
inline constexpr int FirstZnt = 15;
inline constexpr int Last = 18;
} // namespace areabox

} // namespace parcels
