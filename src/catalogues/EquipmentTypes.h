#pragma once

#include "storage/CatalogueNameList.h"

#include <QStringView>

#include <span>

namespace catalogues {

// The controls of an equipment card that hold one record field each.
enum class CardControl { MatosText, TextObs, MaskEdBoxDate, TextNb, Check };

// Bytes of the card record.
struct RecordSpan {
    int offset = 0;
    int width = 0;
};

// A control the type's card shows, its caption, and the bytes it is stored in.
struct ShownControl {
    CardControl control;
    int index;
    QStringView caption;
    RecordSpan stored;
    int maxLength = 0; // the characters the box takes; 0: the width of its field
};

// An option group the card shows: group 0 is OptionA ... 8 OptionI. The save
// examines buttons 0 to `bound` (a bound past the shown buttons reaches the
// hidden spare button of the group).
struct ShownOptionGroup {
    int group;
    int bound;
    QStringView frame; // the frame's caption, empty when it has none
    std::span<const QStringView> buttons;
    RecordSpan stored;
};

// The option button that makes the machine self-propelled: choosing it puts
// "Automoteur" into the tractor box; choosing another button of its group
// empties that box.
struct SelfPropelledOption {
    int group = -1; // -1: the type has none
    int button = -1;
};

// What choosing the card's own type in the type bar does.
enum class OwnTypeChoice {
    Nothing,
    ResetCard,
    ResetAndReloadList,
    // ... and selects the first entry when the whole list was read.
    ResetReloadAndSelectFirst,
};

enum class LogOrder { NewestFirst, OldestFirst };

// The third parties an activation lists as contractors: those of the category
// PickFieldName holds then, or always the equipment suppliers. A card reset
// lists the equipment suppliers on every type.
enum class ActivationContractors { PickFieldCategory, EquipmentSuppliers };
inline constexpr QStringView EquipmentSupplierCategory = u"FournMatos";

// Everything in which the eight equipment catalogues differ.
struct EquipmentType {
    QStringView word; // EquipmentType: file-name word, type of log and pairing lines
    int switchIndex;  // its OptionMatos button
    QStringView screen;
    QStringView caption;
    int widthTwips;
    int heightTwips;
    QStringView cardFile;
    QStringView nameList; // no counter: the highest number of the list is the base
    bool hasPairings;
    std::span<const ShownControl> controls;
    std::span<const ShownOptionGroup> optionGroups;
    SelfPropelledOption selfPropelled;
    OwnTypeChoice ownTypeChoice;
    LogOrder logOrder;
    ActivationContractors activationContractors;
    storage::EmptyListForm emptyListForm;
    QStringView helpDocument;
    // The tractor screen names the current family when it opens.
    bool setsFamilyOnLoad = false;
    // The irrigation card computes its cost per hectare (TextNb(2), never
    // typed) from the price per m3 and the m3 per hectare.
    bool computesWaterCost = false;
    // The tool tip of the pairing frame's three validation images.
    QStringView pairingTip = u"Validation";
    // The minutes column of the pairing grid stands right like the hours.
    bool pairMinutesRight = false;

    // The bound the save examines in an option group (0 for a group the card
    // does not show).
    int optionBound(int group) const;
};

// In the order of the type bar: "Tracteurs", "Sol", "Semis", "Pulvés",
// "Epandeurs", "Irrigation", "Récolte", "Divers".
std::span<const EquipmentType> equipmentTypes();
const EquipmentType &equipmentType(int switchIndex);
// Null for a word that is no equipment type.
const EquipmentType *equipmentTypeOf(QStringView word);

inline constexpr QStringView SelfPropelledTractor = u"Automoteur";

} // namespace catalogues
