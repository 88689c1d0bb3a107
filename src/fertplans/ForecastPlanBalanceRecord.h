/*
 * Gives the byte position and type of every field in a recorded plan 1 balance, so that code reads
 * and writes a record through these constants. The fields follow one another without gaps, each
 * offset being the previous one plus its size. Moving or resizing one would therefore shift the
 * rest and misread the records already on disk.
 */
#pragma once

#include "storage/Record.h"

#include <array>

namespace fertplans {

// One plan 1 balance per 778-byte slot of Enreg/K7Plan1.fic, reached from
// the crop-plan records through their `BalancePlanNo`. Records are appended,
// never deleted nor reused.
struct ForecastPlanBalanceRecord {
    // The last run starts at 694 and holds two texts of 40 bytes, which ends the record at 774.
    // The slot is 4 bytes longer, and it is the slot length that must be given when opening the
    // file.
    static constexpr int Length = 774;
    static constexpr int SlotLength = 778;

    static constexpr storage::Int16Field Campaign{0};
    static constexpr storage::TextField PlanDate{2, 10};
    static constexpr storage::Int16Field PreviousCropType{12}; // 1-4, 0 none
    static constexpr storage::TextField Crop{14, 40, storage::Cut::Text};
    static constexpr storage::TextField SoilType{54, 40, storage::Cut::Text};
    static constexpr storage::SingleField Ph{94};
    static constexpr storage::SingleField OrganicMatter{98};
    static constexpr storage::SingleField Stones{102};
    static constexpr storage::SingleField Depth{106};
    static constexpr storage::SingleField PCorrection{110};
    static constexpr storage::SingleField KCorrection{114};
    static constexpr storage::TextField PreviousCrop{118, 40, storage::Cut::Text};
    static constexpr storage::Int16Field ResiduesNotBuried{158};
    static constexpr storage::Int16Field PreviousYield{160};
    // Three 2-byte integers fill bytes 162 to 167, so the next field starts at 168.
    static constexpr auto PreviousCropExports = storage::int16FieldRun<3>(162);
    static constexpr storage::TextField GrasslandType{168, 40, storage::Cut::Text};
    static constexpr storage::TextField GrasslandPloughing{208, 40, storage::Cut::Text};
    static constexpr auto GrasslandContributions = storage::int16FieldRun<3>(248);
    static constexpr storage::TextField Manure{254, 40, storage::Cut::Text};
    static constexpr storage::SingleField ManureQuantity{294};
    // A yes/no choice, yet stored as a 4-byte single: the next field is at 302, not 300.
    static constexpr storage::SingleField AutumnManure{298}; // 1 autumn, 0 spring
    static constexpr auto ManureContributions = storage::int16FieldRun<3>(302);
    static constexpr storage::TextField CatchCrop{308, 40, storage::Cut::Text};
    static constexpr storage::TextField CatchCropLevel{348, 40, storage::Cut::Text};
    static constexpr storage::TextField CatchCropSowing{388, 10};
    static constexpr storage::TextField CatchCropDestruction{398, 10};
    static constexpr storage::Int16Field DestructionMethod{408};
    static constexpr storage::TextField DestructionProduct{410, 40, storage::Cut::Text};
    static constexpr storage::SingleField DestructionDose{450};
    static constexpr auto MineralOnPreviousCrop = storage::int16FieldRun<3>(454);
    // Forty bytes from 460 lead to the soil nitrogen run at 500; its seven integers take 14 bytes
    // and end where the totals begin, at 514.
    static constexpr storage::TextField Climate{460, 40, storage::Cut::Text};
    // Measured residual, rainfall, residual, irrigation water, nitrate,
    // irrigation N, humus N.
    static constexpr auto SoilNitrogen = storage::int16FieldRun<7>(500);
    // The totals plan 2 reads.
    static constexpr storage::Int16Field TotalN{514};
    static constexpr storage::Int16Field TotalP{516};
    static constexpr storage::Int16Field TotalK{518};
    static constexpr storage::TextField Observation{520, 150, storage::Cut::Text};
    // The reserved runs fill bytes 670 to 773 and must stay counted in the record length.
    static constexpr auto ReservedNumbers = storage::int16FieldRun<2>(670);
    static constexpr auto ReservedDates = storage::textFieldRun<2>(674, 10);
    static constexpr auto ReservedTexts = storage::textFieldRun<2>(694, 40);
};

} // namespace fertplans
