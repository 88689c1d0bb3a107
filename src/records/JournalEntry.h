#pragma once

#include "records/OperationGroups.h"

#include <QStringView>

#include <cstddef>

namespace records {

// One parcel of one saved operation in the common journal Enreg/K7Journal.fic.
// The link is the operation's record number in the file its kind names.
struct JournalEntry {
    static constexpr int Length = 418;
    static constexpr int SlotLength = 418;

    static constexpr storage::Int16Field Link{0}; // 0 marks a deleted entry
    static constexpr storage::Int16Field Campaign{2};
    static constexpr storage::TextField Date{4, 10};
    static constexpr storage::TextField ParcelKey{14, 7, storage::Cut::Text};
    static constexpr storage::TextField ParcelName{21, 40, storage::Cut::Text};
    static constexpr storage::TextField Crop{61, 40, storage::Cut::Text};
    static constexpr storage::TextField CropGroup{101, 2, storage::Cut::Text}; // the crop group's first two characters
    static constexpr storage::TextField Kind{103, 20};     // an OperationKind word
    static constexpr storage::TextField Type{123, 20, storage::Cut::Text}; // an intervention's family, its first 20 characters
    static constexpr storage::TextField Title{143, 40, storage::Cut::Text};
    static constexpr storage::TextField SecondTitle{183, 40, storage::Cut::Text};
    static constexpr storage::TextField Operator{223, 40};
    static constexpr storage::TextField Prescriber{263, 40};
    static constexpr storage::TextField Surface{303, 11, storage::Cut::Decimals}; // "0.00"
    static constexpr ReservedBlock Reserved = ReservedBlock::at(314);
};

// The kind words that tie a journal entry to its operation file, compared
// exactly, accents included.
namespace kind {
inline constexpr QStringView Intervention = u"Inter";
inline constexpr QStringView Charge = u"Divers";
inline constexpr QStringView Sowing = u"Semis";
inline constexpr QStringView Fertilisation = u"Fertilisation";
inline constexpr QStringView Phyto = u"Phytos";
inline constexpr QStringView Harvest = u"Récolte";
} // namespace kind

// The highest record number a 16-bit link can hold.
inline constexpr int MaxLinkedRecordNo = 32767;

// True when `added` records numbered after `count` still fit a link.
inline bool linksFit(qint64 count, std::size_t added)
{
    return count >= 0 && count + qint64(added) <= MaxLinkedRecordNo;
}

} // namespace records
