/*
 * Maps the bytes of one crop plan slot to typed fields and tells live slots from removed ones.
 * Numbers take two bytes and texts a fixed width, each field starting where the one before it
 * ends, so widening one would shift the fields after it and misread existing files. Grid and
 * summary code reads records through these constants, and RegisterFigures lets it walk the twenty
 * copied figures in a loop. isLiveRecord is the test to apply before using a slot, since removed
 * records stay in the file.
 */
#pragma once

#include "storage/Record.h"

#include <array>

namespace cropplan {

// One parcel in one campaign per 826-byte slot of Enreg/K7Assol.fic. The
// figures copied from the register at entry stay with the record even when
// the register changes later.
struct CropPlanParcelRecord {
    // Both lengths are equal because a slot has no padding: the last field starts at 824 and its
    // two bytes end the slot at 826.
    static constexpr int Length = 826;
    static constexpr int SlotLength = 826;

    // The parcel's number in the register, kept apart from the islet and parcel numbers that
    // identify it in the grids.
    static constexpr storage::Int16Field RegisterNo{0};
    static constexpr storage::Int16Field Campaign{2}; // 0 once removed
    static constexpr storage::Int16Field IsletNo{4};  // 0 once removed
    static constexpr storage::Int16Field ParcelNo{6}; // 0 once removed
    static constexpr storage::TextField ParcelName{8, 40};
    // First of twenty figures, each an 11-byte text, so figure i starts at 48 + 11 * i:
    // Znt100Area, with i = 19, starts at 257.
    static constexpr storage::TextField CultivatedArea{48, 11};
    static constexpr storage::TextField SpreadableArea{59, 11};
    static constexpr storage::TextField GrazingOutsideSpeArea{70, 11};
    // NMax, PMax and KMax sit among the areas but are left out of the area totals under the grid.
    static constexpr storage::TextField NMax{81, 11};
    static constexpr storage::TextField PMax{92, 11};
    static constexpr storage::TextField KMax{103, 11};
    static constexpr storage::TextField MineralArea{114, 11};
    static constexpr storage::TextField ManureUnburiedArea{125, 11};
    static constexpr storage::TextField ManureBuriedArea{136, 11};
    static constexpr storage::TextField SludgeArea{147, 11};
    static constexpr storage::TextField SlurryUnburiedArea{158, 11};
    static constexpr storage::TextField SlurryBuriedArea{169, 11};
    static constexpr storage::TextField WaterArea{180, 11};
    static constexpr storage::TextField Other1Area{191, 11};
    static constexpr storage::TextField Other2Area{202, 11};
    static constexpr storage::TextField ZntArea{213, 11};
    static constexpr storage::TextField Znt5Area{224, 11};
    static constexpr storage::TextField Znt20Area{235, 11};
    static constexpr storage::TextField Znt50Area{246, 11};
    static constexpr storage::TextField Znt100Area{257, 11};
    static constexpr storage::TextField AnalysisDate{268, 10};
    // These two bytes must stay even if nothing is kept in them, as CropFamily at 280 counts on
    // them. The same goes for the other reserved fields.
    static constexpr storage::Int16Field Reserved1{278};
    static constexpr storage::TextField CropFamily{280, 40};
    // cropSummary groups parcels by this text once its outer spaces are trimmed, so two spellings
    // of a crop count as two crops.
    static constexpr storage::TextField CropName{320, 40, storage::Cut::Text};
    static constexpr storage::Int16Field CropColour{360};
    static constexpr storage::TextField CropCode{362, 10};
    static constexpr storage::TextField CropGroup{372, 40};
    static constexpr storage::TextField StartDate{412, 10};
    static constexpr storage::TextField EndDate{422, 10};
    static constexpr storage::Int16Field BalancePlanNo{432};
    static constexpr storage::Int16Field ForecastPlanNo{434};
    // Three bytes make this the narrowest text of the slot: "120" fills it, while Yield beside it
    // has eleven.
    static constexpr storage::TextField YieldTarget{436, 3, storage::Cut::Decimals};
    static constexpr storage::TextField Yield{439, 11, storage::Cut::Decimals};
    static constexpr storage::Int16Field Reserved2{450};
    static constexpr storage::Int16Field Reserved3{452};
    static constexpr storage::TextField Reserved4{454, 10};
    static constexpr storage::TextField Reserved5{464, 10};
    static constexpr storage::TextField Reserved6{474, 40};
    static constexpr storage::TextField Reserved7{514, 40};
    // The longest text, 150 bytes from 554 to 703.
    static constexpr storage::TextField Observation{554, 150};
    // The organic and total figures follow each other at 704 + 11 * i, up to TotalK at 759.
    static constexpr storage::TextField OrganicN{704, 11, storage::Cut::Decimals};
    static constexpr storage::TextField OrganicP{715, 11, storage::Cut::Decimals};
    static constexpr storage::TextField OrganicK{726, 11, storage::Cut::Decimals};
    static constexpr storage::TextField TotalN{737, 11, storage::Cut::Decimals};
    static constexpr storage::TextField TotalP{748, 11, storage::Cut::Decimals};
    static constexpr storage::TextField TotalK{759, 11, storage::Cut::Decimals};
    static constexpr storage::TextField VarietyCode{770, 10};
    static constexpr storage::TextField AfgnCode{780, 10, storage::Cut::Text};
    static constexpr storage::TextField PhaeCode{790, 10, storage::Cut::Text};
    static constexpr storage::TextField CadCode{800, 10, storage::Cut::Text};
    static constexpr storage::TextField BioCode{810, 10, storage::Cut::Text};
    static constexpr storage::Int16Field NutTrees{820};
    // A flag, as is EnergyCropAid: the grid marks values above 0 with an X, whereas NutTrees is
    // shown as a number.
    static constexpr storage::Int16Field IrrigatedAid{822};
    static constexpr storage::Int16Field EnergyCropAid{824};

    // The twenty register figures copied at entry, in the register's order:
    // CultivatedArea to Znt100Area.
    static constexpr std::array<storage::TextField, 20> RegisterFigures = {
        CultivatedArea, SpreadableArea, GrazingOutsideSpeArea, NMax, PMax, KMax,
        MineralArea, ManureUnburiedArea, ManureBuriedArea, SludgeArea,
        SlurryUnburiedArea, SlurryBuriedArea, WaterArea, Other1Area, Other2Area,
        ZntArea, Znt5Area, Znt20Area, Znt50Area, Znt100Area};
};

// A record belongs to a campaign while its campaign is that one and its
// islet number is above 0; removal zeroes both and keeps the slot.
inline bool isLiveRecord(const storage::Record &record, qint16 campaign)
{
    // The islet test is needed besides the campaign: if campaign 0 were asked for, a removed
    // record, with both numbers zeroed, would pass the first comparison alone.
    return record.get(CropPlanParcelRecord::Campaign) == campaign
           && record.get(CropPlanParcelRecord::IsletNo) > 0;
}

} // namespace cropplan
