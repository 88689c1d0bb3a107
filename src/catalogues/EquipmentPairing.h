#pragma once

#include "catalogues/PhytoProductRecord.h"
#include "catalogues/SeedRecord.h"
#include "storage/Record.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

namespace catalogues {

// How a text kept of a tractor pairing's key (a product card's associated
// equipment, a returned intervention's title) finds its pairing, and the
// rule each reader looks one up by.

// What a reader compares the text with: the key "name partner", or the
// machine's name alone.
enum class PairingKey { NameAndPartner, Name };

struct PairingRule {
    // The type words taken; none: every type but a retired pairing's.
    std::span<const QStringView> types;
    PairingKey key = PairingKey::NameAndPartner;
    // The field that keeps the text looked up: a longer key is cut to it.
    storage::TextField keptIn;
};

struct PairingMatch {
    // The pairing whose time and costs count, if any.
    std::optional<storage::Record> pairing;
    // Where no key is the text whole and the field cuts to it keys whose
    // pairings differ in their time or costs: those keys, in file order, and
    // no pairing.
    QStringList alike;
};

// The pairing of `kept`, both sides trimmed: the last whose whole key is the
// text; where none is, the one whose key the field cuts to the text, the last
// of several whose time and costs are the same; none of several that differ.
PairingMatch findPairing(const QString &kept, const PairingRule &rule);

inline constexpr QStringView SowingPairingTypes[] = {u"Semis"};
inline constexpr QStringView ApplicationPairingTypes[] = {u"Pulvés", u"Epandeurs"};

// The sowing's: the drills, by what the seed card keeps; its further
// equipment fields keep as many characters as the first.
inline constexpr PairingRule SowingPairings{SowingPairingTypes, PairingKey::NameAndPartner, SeedRecord::Equipment};
static_assert(SeedRecord::FurtherEquipment[0].width == SeedRecord::Equipment.width);
// The treatment's: every live pairing, by what the plant-protection card keeps.
inline constexpr PairingRule TreatmentPairings{{}, PairingKey::NameAndPartner, PhytoProductRecord::Equipment};
// The application's: the sprayers and spreaders, by what the fertiliser or
// manure card keeps in `keptIn`.
constexpr PairingRule applicationPairings(storage::TextField keptIn)
{
    return {ApplicationPairingTypes, PairingKey::NameAndPartner, keptIn};
}

} // namespace catalogues
