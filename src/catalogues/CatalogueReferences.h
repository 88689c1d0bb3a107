#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace catalogues {

// What the product catalogues (seeds, fertilisers, manures, plant
// protection) offer alike in their reference combos.

// The items of a reference combo, each with the record number it came from
// where the combo keeps one.
struct ComboItems {
    QStringList texts;
    std::vector<qint16> numbers;
};

// The address book's categories of prescribers, and of the suppliers and
// customers of fertilisers and plant protection products.
inline constexpr QStringView PrescriberCategory = u"Prescript";
inline constexpr QStringView ProductSupplierCategory = u"FournEngr";

ComboItems thirdPartiesItems(QStringView category);
ComboItems storagePlaceItems();
ComboItems laboratoryItems();
// The type and the location of a storage place.
std::pair<QString, QString> storagePlaceDetails(qint32 number);
// The implements of one or two equipment types ("Semis", "Epandeurs") with the
// machine each is paired with ("Semoir Fendt"); nothing when there is no
// pairing file.
std::optional<QStringList> equipmentPairs(QStringView equipmentType, QStringView otherType = {});

} // namespace catalogues
