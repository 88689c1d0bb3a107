#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace catalogues {

// The items of a reference combo of the seed card, each with the record
// number it came from where the combo keeps one.
struct ComboItems {
    QStringList texts;
    std::vector<qint16> numbers;
};

// The third-party categories of the seed card's combos.
inline constexpr QStringView SeedSupplierCategory = u"FournSem";
inline constexpr QStringView PrescriberCategory = u"Prescript";

ComboItems seedBreeders();
ComboItems thirdPartiesItems(QStringView category);
ComboItems storagePlaceItems();
// The type and the location of a storage place.
std::pair<QString, QString> storagePlaceDetails(qint32 number);
// The sowing implements with the machine each is paired with ("Semoir
// Fendt"); nothing when there is no pairing file.
std::optional<QStringList> sowingEquipmentPairs();

// The picture file of a crop colour number: "07.jpg".
QString colourPictureName(QStringView colour);

} // namespace catalogues
