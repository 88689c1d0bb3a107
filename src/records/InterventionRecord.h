#pragma once

#include "records/OperationGroups.h"

namespace records {

// One parcel of one saved intervention in Enreg/K7Inter.fic; the charges of
// Enreg/K7Divers.fic share the layout.
struct InterventionRecord {
    static constexpr int Length = 707;
    static constexpr int SlotLength = 707;

    static constexpr OperationHead Head = OperationHead::standard();
    static constexpr storage::TextField Crop{64, 40, storage::Cut::Text};
    static constexpr storage::TextField CropGroup{104, 2, storage::Cut::Text}; // the crop group's first two characters
    static constexpr storage::TextField Family{106, 20, storage::Cut::Text}; // EquipmentType word, or a charge family's first 20 characters
    static constexpr storage::TextField Title{126, 40, storage::Cut::Text};
    static constexpr storage::TextField Equipment{166, 40, storage::Cut::Text};
    static constexpr storage::TextField Operator{206, 40};
    static constexpr storage::TextField Supplier = Operator; // on a charge
    static constexpr storage::TextField Prescriber{246, 40};
    static constexpr WorkBlock Work = WorkBlock::withStage(286);
    static constexpr ReservedBlock Reserved = ReservedBlock::at(603);
};

// The family word that makes the four work integers quantities.
inline constexpr QStringView IrrigationFamily = u"Irrigation";

} // namespace records
