/*
 * Describes the eight equipment cards as constant data: which controls each shows, their captions,
 * the record bytes behind them and the behaviour that differs by type. Small constexpr helpers
 * build the control and option-group tables, and Types ties one set of tables to each catalogue's
 * files, window and switches. Types of similar shape share tables, so one edit can change several
 * cards. Callers reach a row by type-bar index, by word or by walking the whole list, and get
 * references into static storage that last for the whole run.
 */
#include "catalogues/EquipmentTypes.h"

#include "catalogues/EquipmentRecords.h"
#include "storage/SubPaths.h"

#include <algorithm>

namespace catalogues {

namespace {

using E = EquipmentRecord;

constexpr RecordSpan spanOf(storage::TextField field)
{
    return {field.offset, field.width};
}

// The index serves twice, as the control's number on the card and as the element of MatosText, so
// changing it also moves the stored bytes. Captions are no key: the sowing card shows " Marque" on
// both MatosText 1 and 7.
constexpr ShownControl text(int i, QStringView caption)
{
    return {CardControl::MatosText, i, caption, spanOf(E::MatosText[i])};
}
// The caption alone gives a number its meaning: MatosNb[0] is hours on the tractor card, capacity
// on the spreader card and the price per m3 on the irrigation card. Only that last one passes a
// maxLength, 5; the others leave 0 and take the field's width.
constexpr ShownControl number(int i, QStringView caption, int maxLength = 0)
{
    return {CardControl::TextNb, i, caption, spanOf(E::MatosNb[i]), maxLength};
}
// Only the offset comes from the MatosCheck field; the width is fixed here at 2 bytes.
constexpr ShownControl check(int i, QStringView caption)
{
    return {CardControl::Check, i, caption, {E::MatosCheck[i].offset, 2}};
}
constexpr ShownControl observation(QStringView caption = u" Observation")
{
    return {CardControl::TextObs, 0, caption, spanOf(E::MatosObs)};
}
// The two dates are told apart by index, 0 for the purchase and 1 for the entry into service, and
// each has its own named field instead of an array element.
constexpr ShownControl purchaseDate{CardControl::MaskEdBoxDate, 0, u" Date d'achat",
                                    spanOf(E::MatosDateAchat)};
constexpr ShownControl serviceDate{CardControl::MaskEdBoxDate, 1, u" Mise en service",
                                   spanOf(E::MatosMiseEnService)};
// The bound is given by hand and not taken from the number of buttons, because the save may have
// to examine a button without a caption. Only a view of the captions is kept, so they must be
// arrays that outlive the tables.
constexpr ShownOptionGroup options(int group, int bound, QStringView frame,
                                   std::span<const QStringView> buttons)
{
    return {group, bound, frame, buttons, spanOf(E::MatosOpt[group])};
}

// The values 0 to 6 are both the group number on the card and the index into MatosOpt, so an
// enumerator inserted in the middle would shift the stored bytes of those after it. GroupG, 6,
// holds the ownership on every card that shows it.
enum Group { GroupA, GroupB, GroupC, GroupD, GroupE, GroupF, GroupG };

// A caption's position is its button number: u"Cuma" is button 1. These four arrays are shared
// between cards, so a new order would relabel the buttons on each of them.
constexpr QStringView Ownership[] = {u"Prop", u"Cuma", u"Entreprise", u"Location"};
// u"Auto" must stay button 3, since the selfPropelled entries of the soil, harvest, sprayer and
// miscellaneous types name that number.
constexpr QStringView Mounting[] = {u"Porté", u"Semi-Porté", u"Traîné", u"Auto"};
constexpr QStringView Safety[] = {u"Sans", u"Boulon", u"Mécanique", u"Hydro"};
// The u"Auto" here is a kind of drive; no selfPropelled entry points to this group, so choosing it
// leaves the tractor box alone.
constexpr QStringView Drive[] = {u"PDF 540", u"PDF 1000", u"Hydro", u"Auto"};
// Kept in GroupB on the sprayer card but in GroupE on the spreader card, hence in MatosOpt[1] and
// MatosOpt[4].
constexpr QStringView FlowControl[] = {u"Manuel", u"DPAE", u"DPAM", u"GPS"};

// Tractors.
constexpr ShownControl TractorControls[] = {
    text(0, u" Nom"),
    text(1, u" Marque"),
    text(2, u" Modèle n° série"),
    number(1, u" Puissance"),
    purchaseDate,
    serviceDate,
    number(10, u" Prix d'achat"),
    number(0, u" Heures"),
    number(2, u" Coût horaire"),
    text(3, u" Note 1"),
    text(4, u" Note 2"),
    text(5, u" Note 3"),
    text(6, u" Note 4"),
    observation(),
};
// Three buttons, 0 to 2, which is why the group's bound is 2.
constexpr QStringView TractorDrive[] = {u"2 RM", u"4 RM", u"Chenille"};
constexpr ShownOptionGroup TractorOptions[] = {
    options(GroupA, 2, {}, TractorDrive),
    options(GroupG, 3, {}, Ownership),
};

// Soil-working, harvest and miscellaneous machines: one card shape with their
// own captions, and the price in another box on the miscellaneous card.
constexpr ShownControl SoilControls[] = {
    text(0, u" Nom"),
    text(1, u" Marque"),
    text(2, u" Modèle n° série"),
    purchaseDate,
    serviceDate,
    number(8, u" Prix d'achat"),
    number(0, u" Heures"),
    number(1, u" Ha"),
    number(2, u" Nb éléments"),
    number(3, u" Largeur"),
    number(4, u" Elémént"),
    text(3, u" Note 1"),
    text(4, u" Note 2"),
    text(5, u" Note 3"),
    text(6, u" Note 4"),
    observation(),
};
// Shows the same boxes over the same bytes as SoilControls; only the caption of TextNb(4) differs,
// a capacity here and an element there.
constexpr ShownControl HarvestControls[] = {
    text(0, u" Nom"),
    text(1, u" Marque"),
    text(2, u" Modèle n° série"),
    purchaseDate,
    serviceDate,
    number(8, u" Prix d'achat"),
    number(0, u" Heures"),
    number(1, u" Ha"),
    number(2, u" Nb éléments"),
    number(3, u" Largeur"),
    number(4, u" Capacité"),
    text(3, u" Note 1"),
    text(4, u" Note 2"),
    text(5, u" Note 3"),
    text(6, u" Note 4"),
    observation(),
};
// The price sits in TextNb(10), as on the tractor card, while the other cards that show a price
// use TextNb(8). Code that wants the price has to know the type first.
constexpr ShownControl MiscControls[] = {
    text(0, u" Nom"),
    text(1, u" Marque"),
    text(2, u" Modèle n° série"),
    purchaseDate,
    serviceDate,
    number(10, u" Prix d'achat"),
    number(0, u" Heures"),
    number(1, u" Ha"),
    number(2, u" Nb éléments"),
    number(3, u" Largeur"),
    number(4, u" Elémént"),
    text(3, u" Note 1"),
    text(4, u" Note 2"),
    text(5, u" Note 3"),
    text(6, u" Note 4"),
    observation(),
};
// Soil-working and harvest machines.
constexpr ShownOptionGroup SoilOptions[] = {
    options(GroupA, 3, u"Sécurité", Safety),
    options(GroupB, 3, u"Entraînement", Drive),
    options(GroupC, 3, {}, Mounting),
    options(GroupG, 3, {}, Ownership),
};
// The mounting is in GroupA here and in GroupC on the soil and harvest cards, so the
// self-propelled option of this type is {GroupA, 3} and theirs {GroupC, 3}.
constexpr ShownOptionGroup MiscOptions[] = {
    options(GroupA, 3, {}, Mounting),
    options(GroupB, 3, u"Entraînement", Drive),
    options(GroupG, 3, {}, Ownership),
};

// Sowing: the reference card.
constexpr ShownControl SowingControls[] = {
    text(0, u" Nom"),
    text(1, u" Marque"),
    text(2, u" Modèle n° série"),
    purchaseDate,
    serviceDate,
    number(8, u" Prix d'achat"),
    number(0, u" Heures"),
    number(1, u" Ha"),
    check(0, u"Semis direct"),
    number(2, u" Capacité"),
    number(5, u" Rangées"),
    number(3, u" Largeur"),
    number(4, u" Nb rangs"),
    number(6, u" Largeur mini"),
    check(8, u"Arrosage"),
    check(9, u"Buttage"),
    check(10, u"Compteur"),
    check(1, u"Fertilisants"),
    check(2, u"Insecticides"),
    check(3, u"Sec"),
    check(4, u"Micro-granulés"),
    check(5, u"Liquide"),
    check(6, u"Anhydre"),
    check(7, u"Jets désherbage"),
    number(7, u" Largeur"),
    text(7, u" Marque"),
    text(8, u" Modèle"),
    check(11, u"Modulation"),
    check(12, u"Etalonnage"),
    check(13, u"Gestion de parcelle"),
    check(14, u"GPS"),
    text(3, u" Note 1"),
    text(4, u" Note 2"),
    text(5, u" Note 3"),
    text(6, u" Note 4"),
    observation(),
};
// Without an u"Auto" button there is nothing to make a sowing machine self-propelled, and its
// selfPropelled entry stays empty.
constexpr QStringView SowingHitch[] = {u"Porté", u"Traîné", u"Combiné"};
// Two captions take buttons 0 and 1; the group's bound of 2 makes the save look at button 2 as
// well, the spare one.
constexpr QStringView SowingDrive[] = {u"Mécanique", u"Hydro"};
constexpr QStringView SowingDistribution[] = {u"Pneumatique", u"Gravitaire", u"Manuelle"};
constexpr QStringView SowingBurying[] = {u"Socs", u"Disques"};
constexpr QStringView SowingTreatment[] = {u"Largeur totale", u"Localisé"};
constexpr QStringView SowingMarking[] = {u"Sans", u"Auto", u"Manuel"};
// Each bound but GroupG's reaches the group's hidden spare button.
constexpr ShownOptionGroup SowingOptions[] = {
    options(GroupA, 3, {}, SowingHitch),
    options(GroupB, 2, u"Entrainement", SowingDrive),
    options(GroupC, 3, u"Distribution", SowingDistribution),
    options(GroupD, 2, u"Enterrage", SowingBurying),
    options(GroupE, 2, u"Traitements", SowingTreatment),
    options(GroupF, 3, u"Boitier de commande", SowingMarking),
    options(GroupG, 4, {}, Ownership),
};

// Sprayers.
constexpr ShownControl SprayerControls[] = {
    text(0, u" Nom"),
    text(1, u" Marque"),
    text(2, u" Modèle n° série"),
    purchaseDate,
    serviceDate,
    number(8, u" Prix d'achat"),
    number(0, u" Heures"),
    number(1, u" Ha"),
    number(2, u" Capacité"),
    number(3, u" Largeur"),
    number(4, u" Volume mort"),
    check(0, u"Buses antidérives"),
    check(1, u"Anti-débordement"),
    check(2, u"Rampes Anti-gouttes"),
    check(3, u"Cuve de rinçage"),
    check(4, u"Bac incorporateur"),
    check(5, u"Injection directe"),
    check(6, u"Volucompteur"),
    check(7, u"Localisateur"),
    text(7, u" Marque"),
    text(8, u" Modèle"),
    text(3, u" Note 1"),
    text(4, u" Note 2"),
    text(5, u" Note 3"),
    text(6, u" Note 4"),
    observation(),
};
// Mounting comes first, in GroupA, to match the {GroupA, 3} of the sprayer type's selfPropelled
// entry.
constexpr ShownOptionGroup SprayerOptions[] = {
    options(GroupA, 3, {}, Mounting),
    options(GroupB, 3, u"Contrôle Débit", FlowControl),
    options(GroupG, 3, {}, Ownership),
};

// Spreaders.
constexpr ShownControl SpreaderControls[] = {
    text(0, u" Nom"),
    text(1, u" Marque"),
    text(2, u" Modèle n° série"),
    purchaseDate,
    serviceDate,
    number(8, u" Prix d'achat"),
    number(0, u" Capacité"),
    number(1, u" Largeur mini"),
    number(2, u" Largeur maxi"),
    number(3, u" Dosage mini"),
    number(4, u"Dosage maxi"),
    check(0, u"Table"),
    check(1, u"Porte Hydro"),
    number(5, u" Nb"),
    check(2, u"Enfouisseur"),
    check(3, u"Rampe"),
    check(4, u"Pompage/Brassage"),
    text(7, u" Marque"),
    text(8, u" Modèle"),
    text(3, u" Note 1"),
    text(4, u" Note 2"),
    text(5, u" Note 3"),
    text(6, u" Note 4"),
    observation(),
};
// With three buttons instead of the four of Mounting, u"Auto" is button 2, and the spreader type's
// selfPropelled entry is {GroupA, 2}.
constexpr QStringView SpreaderHitch[] = {u"Porté", u"Traîné", u"Auto"};
constexpr QStringView SpreaderDrive[] = {u"PDF", u"Hydro"};
constexpr QStringView SpreaderDevice[] = {u"Disque", u"Dbles disques", u"Pendulaire"};
constexpr QStringView SpreaderBeaters[] = {u"H. Verticaux", u"H. Horizontaux"};
// Each bound here is the number of captions less one, so the save stops at the last captioned
// button: 2 for the three hitches, 1 for the two drives, 3 for the four flow controls.
constexpr ShownOptionGroup SpreaderOptions[] = {
    options(GroupA, 2, {}, SpreaderHitch),
    options(GroupB, 1, {}, SpreaderDrive),
    options(GroupC, 2, u"Engrais", SpreaderDevice),
    options(GroupD, 1, u"Amendements", SpreaderBeaters),
    options(GroupE, 3, u"Contrôle Débit", FlowControl),
    options(GroupG, 3, {}, Ownership),
};

// Irrigation installations.
constexpr ShownControl IrrigationControls[] = {
    text(0, u" Intitulé"),
    text(1, u" Réseau"),
    text(2, u" Matériel pompage"),
    text(3, u" Matériel arrosage"),
    text(4, u" Note 1"),
    text(5, u" Note 2"),
    text(6, u" Note 3"),
    number(0, u" Prix/m3", 5),
    number(1, u" M3/Ha"),
    number(2, u" Coût/Ha"),
    number(3, u" Débit"),
    number(4, u" Pression"),
    observation(),
};
constexpr QStringView IrrigationNetwork[] = {u"Réseau collectif", u"Réseau individuel (lac)",
                                             u"Réseau individuel (puit, forage)",
                                             u"Réseau individuel (cours d'eau)"};
// Seven kinds, buttons 0 to 6, the longest group of all the cards; a kind added at the end needs
// the bound of GroupB raised with it.
constexpr QStringView IrrigationKind[] = {
    u"Couverture totale", u"Enrouleur", u"Rampe frontale", u"Pivot",
    u"Goutte à goutte",   u"Gravité",   u"Autre"};
// Irrigation has no ownership group, so optionBound(GroupG) gives 0 for this type.
constexpr ShownOptionGroup IrrigationOptions[] = {
    options(GroupA, 3, {}, IrrigationNetwork),
    options(GroupB, 6, {}, IrrigationKind),
};

constexpr QStringView Help = u"04-Propos_Matos.pdf";
using storage::EmptyListForm;
namespace sp = storage::subpath;

// A row's position must equal its switchIndex, because equipmentType() indexes the array directly;
// a row moved or inserted without renumbering would open the wrong card. The words must stay
// distinct, as equipmentTypeOf() returns the first match. Designated initialisers have to follow
// the member order of EquipmentType, and the members a row leaves out keep their defaults: only
// "Sol" sets pairMinutesRight, only "Irrigation" computesWaterCost. "Sol" and "Récolte" both use
// SoilOptions, so a change there reaches both cards.
const EquipmentType Types[] = {
    {.word = u"Tracteurs",
     .switchIndex = 0,
     .screen = u"K7_ProposMatTract",
     .caption = u"Verdane - Orvalandrie 3 - Tracteurs",
     .widthTwips = 15240,
     .heightTwips = 10710,
     .cardFile = sp::TractorCards,
     .nameList = sp::TractorNames,
     .hasPairings = false,
     .controls = TractorControls,
     .optionGroups = TractorOptions,
     .selfPropelled = {},
     .ownTypeChoice = OwnTypeChoice::Nothing,
     .logOrder = LogOrder::NewestFirst,
     .activationContractors = ActivationContractors::PickFieldCategory,
     .emptyListForm = EmptyListForm::ZeroPair,
     .helpDocument = Help,
     .setsFamilyOnLoad = true},
    {.word = u"Sol",
     .switchIndex = 1,
     .screen = u"K7_ProposMatSol",
     .caption = u"Verdane - Orvalandrie 3 - Travail du sol",
     .widthTwips = 14955,
     .heightTwips = 10710,
     .cardFile = sp::SoilEquipmentCards,
     .nameList = sp::SoilEquipmentNames,
     .hasPairings = true,
     .controls = SoilControls,
     .optionGroups = SoilOptions,
     .selfPropelled = {GroupC, 3},
     .ownTypeChoice = OwnTypeChoice::ResetAndReloadList,
     .logOrder = LogOrder::OldestFirst,
     .activationContractors = ActivationContractors::PickFieldCategory,
     .emptyListForm = EmptyListForm::BlankLine,
     .helpDocument = Help,
     .pairMinutesRight = true},
    {.word = u"Semis",
     .switchIndex = 2,
     .screen = u"K7_ProposMatSemis",
     .caption = u"Verdane - Orvalandrie 3 - Matériel de Semis",
     .widthTwips = 15240,
     .heightTwips = 10710,
     .cardFile = sp::SowingEquipmentCards,
     .nameList = sp::SowingEquipmentNames,
     .hasPairings = true,
     .controls = SowingControls,
     .optionGroups = SowingOptions,
     .selfPropelled = {},
     .ownTypeChoice = OwnTypeChoice::ResetAndReloadList,
     .logOrder = LogOrder::NewestFirst,
     .activationContractors = ActivationContractors::PickFieldCategory,
     .emptyListForm = EmptyListForm::ZeroPair,
     .helpDocument = Help},
    {.word = u"Pulvés",
     .switchIndex = 3,
     .screen = u"K7_ProposMatPulvés",
     .caption = u"Verdane - Orvalandrie 3 - Pulvérisateurs",
     .widthTwips = 15240,
     .heightTwips = 10710,
     .cardFile = sp::SprayerCards,
     .nameList = sp::SprayerNames,
     .hasPairings = true,
     .controls = SprayerControls,
     .optionGroups = SprayerOptions,
     .selfPropelled = {GroupA, 3},
     .ownTypeChoice = OwnTypeChoice::ResetAndReloadList,
     .logOrder = LogOrder::NewestFirst,
     .activationContractors = ActivationContractors::EquipmentSuppliers,
     .emptyListForm = EmptyListForm::ZeroPair,
     .helpDocument = Help},
    {.word = u"Epandeurs",
     .switchIndex = 4,
     .screen = u"K7_ProposMatEpandeurs",
     .caption = u"Verdane - Orvalandrie 3 - Epandeurs",
     .widthTwips = 15240,
     .heightTwips = 10710,
     .cardFile = sp::SpreaderCards,
     .nameList = sp::SpreaderNames,
     .hasPairings = true,
     .controls = SpreaderControls,
     .optionGroups = SpreaderOptions,
     .selfPropelled = {GroupA, 2},
     .ownTypeChoice = OwnTypeChoice::ResetCard,
     .logOrder = LogOrder::NewestFirst,
     .activationContractors = ActivationContractors::PickFieldCategory,
     .emptyListForm = EmptyListForm::ZeroPair,
     .helpDocument = Help},
    {.word = u"Irrigation",
     .switchIndex = 5,
     .screen = u"K7_ProposMatIrrigation",
     .caption = u"Verdane - Orvalandrie 3 - Irrigation",
     .widthTwips = 14955,
     .heightTwips = 10710,
     .cardFile = sp::IrrigationEquipmentCards,
     .nameList = sp::IrrigationEquipmentNames,
     .hasPairings = false,
     .controls = IrrigationControls,
     .optionGroups = IrrigationOptions,
     .selfPropelled = {},
     .ownTypeChoice = OwnTypeChoice::ResetReloadAndSelectFirst,
     .logOrder = LogOrder::NewestFirst,
     .activationContractors = ActivationContractors::PickFieldCategory,
     .emptyListForm = EmptyListForm::ZeroPair,
     .helpDocument = Help,
     .computesWaterCost = true},
    {.word = u"Récolte",
     .switchIndex = 6,
     .screen = u"K7_ProposMatRecolte",
     .caption = u"Verdane - Orvalandrie 3 - Matériel de récolte",
     .widthTwips = 14955,
     .heightTwips = 10710,
     .cardFile = sp::HarvestEquipmentCards,
     .nameList = sp::HarvestEquipmentNames,
     .hasPairings = true,
     .controls = HarvestControls,
     .optionGroups = SoilOptions,
     .selfPropelled = {GroupC, 3},
     .ownTypeChoice = OwnTypeChoice::ResetAndReloadList,
     .logOrder = LogOrder::NewestFirst,
     .activationContractors = ActivationContractors::EquipmentSuppliers,
     .emptyListForm = EmptyListForm::ZeroPair,
     .helpDocument = Help},
    {.word = u"Divers",
     .switchIndex = 7,
     .screen = u"K7_ProposMatDivers",
     .caption = u"Verdane - Orvalandrie 3 - Matériels divers",
     .widthTwips = 15240,
     .heightTwips = 10710,
     .cardFile = sp::MiscEquipmentCards,
     .nameList = sp::MiscEquipmentNames,
     .hasPairings = true,
     .controls = MiscControls,
     .optionGroups = MiscOptions,
     .selfPropelled = {GroupA, 3},
     .ownTypeChoice = OwnTypeChoice::ResetCard,
     .logOrder = LogOrder::NewestFirst,
     .activationContractors = ActivationContractors::EquipmentSuppliers,
     .emptyListForm = EmptyListForm::ZeroPair,
     .helpDocument = Help,
     .pairingTip = u"Validation du Temps et des Coûts"},
};

} // namespace

int EquipmentType::optionBound(int group) const
{
    // Searches by group number and not by position, since a card may skip groups: the tractor card
    // shows only 0 and 6, so GroupG is its second entry.
    for (const ShownOptionGroup &shown : optionGroups)
        if (shown.group == group)
            return shown.bound;
    // No table above uses a bound of 0, so 0 does mean that the group is absent. A loop from 0 up
    // to and including the bound still visits button 0, though.
    return 0;
}

std::span<const EquipmentType> equipmentTypes()
{
    return Types;
}

// The index must be 0 to 7 and is used as it comes; equipmentType(4) is "Epandeurs". For a value
// that may not be a type, equipmentTypeOf() has an answer for failure and this has none.
const EquipmentType &equipmentType(int switchIndex)
{
    return Types[switchIndex];
}

const EquipmentType *equipmentTypeOf(QStringView word)
{
    // The comparison is exact, case and accents included: "Pulvés" is found, "pulvés" or "Pulves"
    // is not.
    const auto found = std::find_if(std::begin(Types), std::end(Types),
                                    [&](const EquipmentType &type) { return type.word == word; });
    // The iterators of a plain array are pointers, so the match is returned as it is; the end
    // pointer refers to no row and is turned into null.
    return found == std::end(Types) ? nullptr : found;
}

} // namespace catalogues
