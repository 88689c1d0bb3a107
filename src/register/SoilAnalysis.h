#pragma once

#include "register/ParcelCard.h"
#include "storage/Record.h"

#include <QStringView>

#include <array>
#include <optional>

namespace parcels {

// The items of ComboSol, in list order; the record keeps the position.
inline constexpr std::array<QStringView, 5> SoilTypes = {
    u"Argileux (>=30%)", u"Limono-argileux (25 à 35%)", u"Limoneux (15 à 25%)",
    u"Limoneux-sableux (8 à 15%)", u"Sableux (<8%)"};

// Index of the clay box among TextAnaNb.
inline constexpr int ClayBox = 2;

// A click on a mark: green -> yellow -> red -> green; any other colour stays.
qint32 nextMarkColour(qint32 colour);

// The clay content proposed when the soil type box is left: a text for the
// clay box when a type is selected and the clay box reads 0, else nothing.
std::optional<QString> proposedClay(int soilType, const QString &clayText);

// The analysis frame as a stored slot of Registre/Ana.fic shows it.
SoilAnalysisCard analysisCardFrom(const storage::Record &record);

// The slot the parcel save writes; every byte of it is set.
storage::Record analysisRecordOf(const SoilAnalysisCard &card, const QString &parcelName,
                                 qint32 countStamp);

} // namespace parcels
