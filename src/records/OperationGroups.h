#pragma once

#include "catalogues/CardStock.h"
#include "storage/Record.h"

#include <array>

namespace records {

// The fields every operation record begins with: the link to its journal
// entry, the campaign, the date, the parcel key and the parcel name.
struct OperationHead {
    static constexpr int Length = 64;

    storage::Int16Field Link;
    storage::Int16Field Campaign; // 0 marks a deleted record
    storage::TextField Date;
    storage::TextField ParcelKey; // 7 characters followed by 3 blanks
    storage::TextField ParcelName; // a returned parcel name keeps its first 40 characters

    static constexpr OperationHead standard() { return {{0}, {2}, {4, 10}, {14, 10}, {24, 40, storage::Cut::Text}}; }
    // The harvest record holds the same fields with the campaign first.
    static constexpr OperationHead harvest() { return {{12}, {0}, {2, 10}, {14, 10}, {24, 40, storage::Cut::Text}}; }

    // In byte order, for either arrangement.
    template <typename Visit>
    constexpr void forEachField(Visit visit) const
    {
        if (Link.offset < Campaign.offset) {
            visit(Link);
            visit(Campaign);
            visit(Date);
        } else {
            visit(Campaign);
            visit(Date);
            visit(Link);
        }
        visit(ParcelKey);
        visit(ParcelName);
    }
};

// The work done on one parcel: surface, times, costs and conditions. The
// sowing record carries it without the crop stage.
struct WorkBlock {
    storage::TextField Surface; // as typed, as the parcel's area cell shows it, or worked out
    // Irrigation: the quantity per hectare, 0, the quantity on the parcel, 0.
    storage::Int16Field HoursPerHa;
    storage::Int16Field MinutesPerHa;
    storage::Int16Field TotalHours;
    storage::Int16Field TotalMinutes;
    storage::TextField HourlyCost; // irrigation: the cost per unit of quantity
    storage::TextField CostPerHa;
    storage::TextField Cost; // "0.00"
    storage::TextField Hour;
    storage::TextField CropStage; // width 0 when the record has none
    storage::TextField SoilState;
    storage::TextField Weather;
    storage::TextField Temperature;
    storage::TextField Hygrometry;
    storage::TextField Wind;
    storage::TextField Observation;

    static constexpr WorkBlock withStage(int offset, int stageWidth = 40) { return at(offset, stageWidth); }
    static constexpr WorkBlock withoutStage(int offset) { return at(offset, 0); }

    constexpr int length() const { return Observation.offset + Observation.width - Surface.offset; }
    constexpr bool hasCropStage() const { return CropStage.width > 0; }

    template <typename Visit>
    constexpr void forEachField(Visit visit) const
    {
        visit(Surface);
        visit(HoursPerHa);
        visit(MinutesPerHa);
        visit(TotalHours);
        visit(TotalMinutes);
        visit(HourlyCost);
        visit(CostPerHa);
        visit(Cost);
        visit(Hour);
        if (hasCropStage())
            visit(CropStage);
        visit(SoilState);
        visit(Weather);
        visit(Temperature);
        visit(Hygrometry);
        visit(Wind);
        visit(Observation);
    }

private:
    static constexpr WorkBlock at(int offset, int stageWidth)
    {
        const int stage = offset + 57;
        const int soil = stage + stageWidth;
        // Numbers lose only decimals; the conditions are list items up to 40
        // characters and the observation may come from a longer field.
        constexpr storage::Cut Number = storage::Cut::Decimals, Text = storage::Cut::Text;
        return {{offset, 11, Number},      {offset + 11},           {offset + 13},
                {offset + 15},             {offset + 17},           {offset + 19, 11, Number},
                {offset + 30, 11, Number}, {offset + 41, 11, Number}, {offset + 52, 5},
                {stage, stageWidth, Text}, {soil, 20, Text},        {soil + 20, 20, Text},
                {soil + 40, 10, Text},     {soil + 50, 10, Text},   {soil + 60, 10, Text},
                {soil + 70, 150, Text}};
    }
};

// The block every operation record and journal entry ends with. Our writers
// leave it 0, 0 and four blank texts; no reader interprets it, since other
// writers keep their own values there.
struct ReservedBlock {
    static constexpr int Length = 104;

    storage::Int16Field Number1;
    storage::Int16Field Number2;
    storage::TextField Text1;
    storage::TextField Text2;
    storage::TextField Text3;
    storage::TextField Text4;

    static constexpr ReservedBlock at(int offset)
    {
        return {{offset}, {offset + 2}, {offset + 4, 10}, {offset + 14, 10}, {offset + 24, 40},
                {offset + 64, 40}};
    }

    template <typename Visit>
    constexpr void forEachField(Visit visit) const
    {
        visit(Number1);
        visit(Number2);
        visit(Text1);
        visit(Text2);
        visit(Text3);
        visit(Text4);
    }

    // 0, 0 and four blank texts.
    void clear(storage::Record &record) const
    {
        record.set(Number1, 0);
        record.set(Number2, 0);
        for (const storage::TextField text : {Text1, Text2, Text3, Text4})
            record.set(text, u"");
    }
};

// Where a record keeps its equipment and people.
struct PeopleFields {
    storage::TextField equipment;
    storage::TextField operatorName;
    storage::TextField prescriber;
};

// Where a record keeps its product line: unit price, quantity per hectare
// and in all, product and global costs per hectare and in all, the stock left.
struct ProductFields {
    storage::TextField unitPrice;
    storage::TextField quantityPerHa;
    storage::TextField quantity;
    std::array<storage::TextField, 2> productCosts;
    std::array<storage::TextField, 2> globals;
    storage::TextField stock;
};

// The pictures a kind's entry screen stores its quantity per hectare and
// total quantity in, and its product's stock: a correction keeps them, so
// that no quantity loses a decimal the entry screen kept.
struct QuantityPictures {
    QStringView quantity;
    catalogues::StockText stock;
};

// How the entry save writes the totals of a parcel (work cost, quantity,
// product and global costs), where a correction stores its boxes as they
// stand.
enum class EntryTotals {
    // As the boxes show them, worked out for each parcel by the entry's
    // own rules.
    AsTheBoxes,
    // Each per-hectare box times the parcel's surface, in "0.00".
    OnTheSurface,
};

// Where a kind of input record keeps what every input screen shows alike,
// on entry and in correction: the people, the product line, the work block
// and the reserved block; the pictures of its quantities; and where the
// entry save and a correction give a field other bytes: the parcel's totals,
// and a reserved block a correction keeps where the entry writes it blank.
struct InputFields {
    PeopleFields people;
    ProductFields product;
    WorkBlock work;
    ReservedBlock reserved;
    QuantityPictures pictures;
    EntryTotals entryTotals;
    bool correctionKeepsReserved;
};

} // namespace records
