#pragma once

#include "register/ParcelCard.h"
#include "register/RegisterGrids.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace parcels {

struct IsletItem {
    QString text; // islet number "000"
    int slot = 0;
};

// What the register shows after its lists are rebuilt: the parcel grid by
// islet then parcel number, the islet grid and the islet combo by islet
// number. Each grid has at least one data row (an empty one when nothing is
// listed).
struct RegisterLists {
    qint16 parcelCount = 0; // the parcel counter as read
    std::vector<ParcelRow> parcels;
    std::vector<IsletRow> islets;
    // No value when the parcel counter is 0: the islet combo keeps its items.
    std::optional<std::vector<IsletItem>> isletItems;
};

RegisterLists loadRegisterLists();

// The card as the rebuild of the lists leaves it: emptied, except the commune
// and INSEE code boxes, the tenure options and the soil type; every analysis
// mark green and the date box empty.
void emptyCard(ParcelCard &card);

// The fixed items of ComboProxi, in list order.
inline constexpr std::array<QStringView, 8> WaterProximityItems = {
    u"Cours d'eau", u"Ruisseau, fossé", u"Point d'eau", u"Captage eau potable",
    u"Baignade",    u"Pisciculture",    u"Tiers",       u"Autre"};

// The owners' category, set when the register is loaded.
inline constexpr QStringView OwnerCategory = u"Proprios";

struct OwnerItem {
    QString name;
    qint16 recordNo = 0;
};

// The lists reloaded each time the register becomes active.
struct RegisterChoices {
    QStringList laboratories; // as stored, 40 characters
    std::vector<OwnerItem> owners;
    QStringList maximumInputs; // trimmed, offered by the nine maximum boxes
};

RegisterChoices loadRegisterChoices(QStringView ownerCategory);

// Leaving the maximum box i: it is written "000", and leaving a "Minéral" or
// "Org." box puts the row's sum into its "Total" box when the sum is above 0.
void leaveMaximumBox(std::array<QString, ParcelCard::MaximumCount> &boxes, int i);

} // namespace parcels
