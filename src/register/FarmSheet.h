#pragma once

#include "app/DateEntry.h"
#include "app/FarmIdentityFile.h"
#include "register/FarmContacts.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

namespace parcels {

inline constexpr QStringView EmptyHolderIdentifier = u"FR____________"; // MaskEdBoxIdent(0)
inline constexpr QStringView EmptyLivestockIdentifier = u"FR________";  // MaskEdBoxIdent(1..10)

// What the boxes of the farm identity sheet hold.
struct FarmSheet {
    static constexpr int LivestockRows = 5;
    static constexpr int ContractCount = 8;

    std::array<QString, 18> text;        // Text(0) to Text(17)
    std::array<QString, 12> digits;      // TextNb(0) to TextNb(11)
    std::array<QString, 2> observations; // ObsRichText(0), (1), plain text
    std::array<QString, 3> dates = {app::EmptyDateText.toString(), app::EmptyDateText.toString(),
                                    app::EmptyDateText.toString()}; // MaskEdBoxDate
    std::array<QString, 11> identifiers = [] {
        std::array<QString, 11> boxes;
        boxes.fill(EmptyLivestockIdentifier.toString());
        boxes[0] = EmptyHolderIdentifier.toString();
        return boxes;
    }(); // MaskEdBoxIdent
    // The OptionAnim number on in each livestock row, -1 when none is.
    std::array<int, LivestockRows> species = {-1, -1, -1, -1, -1};
    int status = -1;      // OptionExpl 0 "Exploitant individuel" or 1 "Société"
    int companyForm = -1; // OptionExpl 2 to 7
    bool companyFrameShown = false;
    std::array<bool, ContractCount> contracts{}; // CheckExpl
    QStringList contacts;                        // List1
    std::vector<Partner> partners = {Partner{}}; // GridAssos data rows, at least one
};

// The species columns of a livestock row, left to right.
inline constexpr std::array<QStringView, 5> SpeciesNames = {u"Bovins", u"Ovins", u"Caprins",
                                                           u"Porcins", u"Autres"};
// The number of the option of a livestock row (0 to 4) and species column
// (0 "Bovins" to 4 "Autres"): rows 2 to 5 number their options backwards.
int speciesOption(int row, int column);

// The status rule: the frame "Société" shows for any option but the first.
inline bool showsCompanyFrame(int statusOption)
{
    return statusOption > 0;
}

// Fills the sheet from the farm identity file and the two contact files,
// as the sheet does on opening and on "Annulation". The update date and the
// holder identifier keep what they held when the file has no value for them.
void loadFarmSheet(FarmSheet &sheet);

// True when every value of the sheet can go into the identity file: the
// sheet's save is refused otherwise, before any file is written.
bool isStorable(const FarmSheet &sheet);

// The 63 values of the sheet with the two counts of its lists.
app::FarmIdentity farmIdentityOf(const FarmSheet &sheet, int contactCount, int partnerCount);

// "Enregistrement": the partners (when the grid holds one), the contacts,
// then the identity file with the working date as update date. Writes
// nothing when a value cannot go into the identity file, and stops at the
// first failed write; false then.
bool saveFarmSheet(FarmSheet &sheet, const QString &workingDate);

} // namespace parcels
