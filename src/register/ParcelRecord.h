/*
 * Fixes the byte layout of a parcel's slot, which the save, the load and the parcel list share.
 * Fields follow one another without a gap, each starting where the one before it ends, so changing
 * one length moves every later offset and makes existing files unreadable under the new layout.
 * The numbers are 16-bit fields of two bytes; the rest is text of fixed length.
 */
#pragma once

#include "storage/Record.h"

namespace parcels {

// One parcel of the register per slot of Registre/K7Parcelles.fic; the slot
// number is the parcel's register number. Every byte of the slot is written.
struct ParcelRecord {
    static constexpr int Length = 1141;
    // The last field starts at 1139 and takes two bytes, which gives 1141.
    static constexpr int SlotLength = 1141;

    // Saved with the slot number, but the parcel list takes its number from the slot's position.
    static constexpr storage::Int16Field RegisterNo{0};
    static constexpr storage::Int16Field IsletNo{2}; // 0 marks a deleted parcel
    static constexpr storage::Int16Field ParcelNo{4};
    static constexpr storage::TextField InseeCode{6, 8};
    static constexpr storage::TextField CommuneName{14, 40};
    static constexpr storage::TextField ParcelName{54, 40};
    static constexpr storage::TextField UpdateDate{94, 10};
    static constexpr storage::Int16Field Tenure{104};
    static constexpr storage::TextField OwnerName{106, 40};
    static constexpr storage::TextField GrossArea{146, 11, storage::Cut::Decimals};
    static constexpr storage::TextField Reserved157{157, 11};
    static constexpr storage::TextField UncultivatedArea{168, 11, storage::Cut::Decimals};
    static constexpr storage::TextField CultivableArea{179, 11, storage::Cut::Decimals};
    static constexpr storage::TextField OutsideZntArea{190, 11, storage::Cut::Decimals};
    static constexpr storage::TextField Reserved201{201, 11};
    // Four fields of 11 bytes, at 212, 223, 234 and 245, ending at 256.
    static constexpr auto ZntArea = storage::textFieldRun<4>(212, 11, storage::Cut::Decimals);
    static constexpr storage::TextField ZeroBytes256{256, 11}; // never set: zero bytes
    static constexpr storage::TextField WaterProximity{267, 40};
    static constexpr storage::TextField ZntObservation{307, 100};
    // "Total_Minéral_Org.", each a number of MaximumDigits digits.
    static constexpr int MaximumDigits = 3;
    // Three digits, a separator, three digits, a separator and three digits make exactly 11
    // characters, so there is no room for a longer number.
    static constexpr storage::TextField MaxN{407, 11};
    static constexpr storage::TextField MaxP{418, 11};
    static constexpr storage::TextField MaxK{429, 11};
    static constexpr storage::TextField Reserved440{440, 11};
    static constexpr storage::TextField SpeArea{451, 11, storage::Cut::Decimals};
    static constexpr storage::TextField PastureOutsideSpeArea{462, 11, storage::Cut::Decimals};
    // Nine fields of 11 bytes: the third one, index 2, starts at 473 + 22 = 495.
    static constexpr auto SpreadingArea = storage::textFieldRun<9>(473, 11, storage::Cut::Decimals);
    static constexpr auto Reserved572 = storage::textFieldRun<5>(572, 11);
    static constexpr auto Notes = storage::textFieldRun<4>(627, 40);
    static constexpr storage::TextField Observation{787, 150};
    static constexpr auto Reserved937 = storage::textFieldRun<2>(937, 40);
    static constexpr auto Reserved1017 = storage::textFieldRun<2>(1017, 10);
    static constexpr storage::TextField AnalysisDate{1037, 10};
    static constexpr storage::TextField CropFamily{1047, 40};
    static constexpr storage::TextField CropName{1087, 40, storage::Cut::Text};
    static constexpr storage::Int16Field CropColour{1127};
    static constexpr storage::TextField CropCode{1129, 10};
    static constexpr storage::Int16Field CropCampaign{1139};
};

} // namespace parcels
