#pragma once

#include "records/ImplementList.h"
#include "records/PhytoEntry.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace catalogues {
struct PhytoFamily;
}

namespace records {

// The family of a family word ("Herbicides" ...), null for any other word.
const catalogues::PhytoFamily *phytoFamily(QStringView word);

// GridInter's five columns: product number, name, stock, equipment,
// observation.
inline constexpr int PhytoProductNoColumn = 0;
inline constexpr int PhytoEquipmentColumn = 3;

// The products of the family's name list, read up to a number 0, in the
// sorted order of the screen's list (case-insensitive, equal names in list
// order), each with its record's trimmed texts.
std::vector<ImplementRow> phytoProductRows(const catalogues::PhytoFamily &family);

// The product's record when its number names a slot of the family's file.
std::optional<storage::Record> readPhytoProduct(const catalogues::PhytoFamily &family,
                                                int productNo);

// The sprayer's pairing that the card's `equipment` names
// (catalogues::findPairing), replaced pairings ("@@@@") passed over.
PhytoPairing phytoPairing(const QString &equipment);

// One more than the campaign's live "Phytos" journal entries of the product
// on the parcel (its 7-character key) and crop, whatever their dates.
int applicationNumber(qint16 campaign, const QString &productName, const QString &parcelKey,
                      const QString &crop);

// The first retained parcel as the pick reads it from GridParcCamp's row 1.
struct FirstParcel {
    QString islet;  // column 1
    QString parcel; // column 2
    QString crop;   // column 4
};

// The product pick of a GridInter row (its cells): the product's record read
// from the family's file, the pairing, and the application number counted
// for the first parcel. False, and nothing changed, when the row names no
// product of the file.
bool pickTreatmentProduct(PhytoWork &work, const catalogues::PhytoFamily &family,
                          const QStringList &row, const FirstParcel &first,
                          const std::array<QString, phyto::ZoneClassCount> &classAreas,
                          qint16 campaign);

} // namespace records
