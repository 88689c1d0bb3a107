/*
 * Lays out a harvest record byte by byte: where each text or integer sits, how long it is and how
 * its text is cut. The layout is fixed at compile time and holds no data; a field is a position
 * that other code hands to a storage record to read or write. From MainUnitPrice on, each field
 * starts where the one before it ends, so a changed length shifts what follows and no longer
 * matches stored files.
 */
#pragma once

#include "records/OperationGroups.h"

#include <array>

namespace records {

// One harvest complement line kept with a harvest record.
struct HarvestComplement {
    // The sum of the seven fields: 10 + 40 + 40 + 4 × 11 = 134. It is also the step between
    // blocks, so it must change with them.
    static constexpr int Length = 134;

    storage::TextField ComplementNo; // its slot in Propos/K7Compl.fic; blank when unused
    storage::TextField Name;
    storage::TextField Origin;
    storage::TextField AmountPerUnit;
    storage::TextField AmountPerHa;
    storage::TextField UnitAmountTotal;
    storage::TextField HaAmountTotal;

    // Places the fields from the block's first byte. For a block at 734 the name starts at 744,
    // the origin at 784 and the last amount at 857, which ends just before the next block at 868.
    static constexpr HarvestComplement at(int offset)
    {
        // Only the two computed totals are given this cut; the amounts from the catalogue keep the
        // field's default.
        constexpr storage::Cut Number = storage::Cut::Decimals;
        return {{offset, 10},      {offset + 10, 40},  {offset + 50, 40},  {offset + 90, 11},
                {offset + 101, 11}, {offset + 112, 11, Number}, {offset + 123, 11, Number}};
    }

    // Callers depend on the order: storedHarvestLine finds the column of each text by counting the
    // visits.
    template <typename Visit>
    constexpr void forEachField(Visit visit) const
    {
        for (const storage::TextField field :
             {ComplementNo, Name, Origin, AmountPerUnit, AmountPerHa, UnitAmountTotal, HaAmountTotal})
            visit(field);
    }
};

// One parcel of one harvest in Enreg/K7Recoltes.fic (1642 bytes in 1644-byte
// slots); the campaign comes first and the journal link at byte 12.
struct HarvestRecord {
    static constexpr int Length = 1642;
    // harvestPair creates its records with this size, two bytes more than Length.
    static constexpr int SlotLength = 1644;
    static constexpr int ComplementCount = 6;

    static constexpr OperationHead Head = OperationHead::harvest();
    static constexpr storage::TextField Crop{64, 40, storage::Cut::Text}; // an older version's wider crop text: its first 40 characters
    static constexpr storage::TextField CropGroup{104, 2, storage::Cut::Text}; // the crop group's first two characters
    static constexpr storage::TextField HarvestType{106, 40};
    static constexpr storage::TextField Equipment{146, 40};
    static constexpr storage::TextField Worker{186, 40};
    // The block has to end by byte 523, where the next field starts.
    static constexpr WorkBlock Work = WorkBlock::withStage(226, 20);
    static constexpr storage::TextField MainUnitPrice{523, 11};
    static constexpr storage::TextField MainQtyPerHa{534, 11, storage::Cut::Decimals}; // the yield
    static constexpr storage::TextField MainQtyTotal{545, 11, storage::Cut::Decimals};
    static constexpr storage::TextField StrawUnitPrice{556, 11};
    static constexpr storage::TextField StrawQtyPerHa{567, 11, storage::Cut::Decimals};
    static constexpr storage::TextField StrawQtyTotal{578, 11, storage::Cut::Decimals};
    // Five figures of 5 characters fill bytes 589 to 613, up to the first note.
    static constexpr storage::TextField DryMatter{589, 5, storage::Cut::Decimals};
    static constexpr storage::TextField Moisture{594, 5, storage::Cut::Decimals};
    static constexpr storage::TextField SpecificWeight{599, 5, storage::Cut::Decimals};
    static constexpr storage::TextField Impurities{604, 5, storage::Cut::Decimals};
    static constexpr storage::TextField ProteinValue{609, 5, storage::Cut::Decimals};
    static constexpr storage::TextField QualityNote1{614, 20, storage::Cut::Text};
    static constexpr storage::TextField QualityNote2{634, 10, storage::Cut::Text};
    // 0 none, 1 "Paille enfouie", 2 "CIPAN enfoui", 3 "CIPAN récolté".
    static constexpr storage::Int16Field ResidueFate{644};
    // Eight amounts of 11 bytes take 646 to 733, in the order of the first eight values of
    // HarvestWork. The ninth has no field, and storedHarvestLine derives it.
    static constexpr storage::TextField MainValuePerHa{646, 11, storage::Cut::Decimals};
    static constexpr storage::TextField MainValueTotal{657, 11, storage::Cut::Decimals};
    static constexpr storage::TextField StrawValuePerHa{668, 11, storage::Cut::Decimals};
    static constexpr storage::TextField StrawValueTotal{679, 11, storage::Cut::Decimals};
    static constexpr storage::TextField HarvestValuePerHa{690, 11, storage::Cut::Decimals};
    static constexpr storage::TextField HarvestValueTotal{701, 11, storage::Cut::Decimals};
    static constexpr storage::TextField UnitComplementsTotal{712, 11, storage::Cut::Decimals};
    static constexpr storage::TextField HaComplementsTotal{723, 11, storage::Cut::Decimals};
    static constexpr std::array<HarvestComplement, ComplementCount> Complements = [] {
        std::array<HarvestComplement, ComplementCount> groups{};
        // The last block, k = 5, starts at 734 + 670 = 1404 and ends at 1537.
        for (int k = 0; k < ComplementCount; ++k)
            groups[k] = HarvestComplement::at(734 + HarvestComplement::Length * k);
        return groups;
    }();
    // Starts right after the sixth block: 734 + 6 × 134 = 1538. A change in the number or length
    // of the blocks has to move it too.
    static constexpr ReservedBlock Reserved = ReservedBlock::at(1538);
};

// The residue fate that means the straw was buried.
inline constexpr qint16 StrawBuried = 1;

} // namespace records
