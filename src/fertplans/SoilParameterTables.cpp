/*
 * Loads and saves three tables of soil parameters, each as one line of values in a file of its
 * own, and supplies built-in values for them. Reading and writing go through two templates, whose
 * arguments give the value type and the number of values. Two tables hold texts, while the
 * grassland one holds numbers addressed through grasslandSlot. The readers give nothing rather
 * than part of a table, which leaves the choice of a fallback to the caller.
 */
#include "fertplans/SoilParameterTables.h"

#include "basic/NumberText.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

namespace fertplans {

namespace {

// Stops at the first value that cannot be read, so eleven values out of twelve count as no table.
// Values after the Nth are not looked at.
template <typename Value, std::size_t N>
std::optional<std::array<Value, N>> readLine(QStringView subPath)
{
    storage::TextValueReader reader(subPath);
    if (!reader.isOpen())
        return std::nullopt;
    std::array<Value, N> values{};
    for (Value &value : values) {
        if (!reader.read(value))
            return std::nullopt;
    }
    return values;
}

// A table is saved alone.
template <typename Value, std::size_t N>
bool writeLine(QStringView subPath, const std::array<Value, N> &values)
{
    storage::TextValueLine line;
    for (const Value &value : values)
        line.append(storage::TextValue(value));
    // The result of save is handed up to the caller, the one sign that the table was not stored.
    return storage::save([&] { return storage::writeTextValueFile(subPath, {line}); });
}

// Four crop types for each of three classes: index 4 * 1 + 1 = 5, the second class and second crop
// type, holds 60.
constexpr int FactoryHumusTable[] = {50, 80, 120, 120, 40, 60, 90, 100, 30, 40, 60, 80};

} // namespace

std::span<const int> factoryHumusTable()
{
    return FactoryHumusTable;
}

HumusTableTexts factoryHumusTableTexts()
{
    HumusTableTexts texts;
    const auto factory = factoryHumusTable();
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = QString::number(factory[i]);
    return texts;
}

std::optional<HumusTableTexts> readHumusTable()
{
    return readLine<QString, 12>(storage::subpath::HumusMineralisationTable);
}

bool writeHumusTable(const HumusTableTexts &texts)
{
    return writeLine(storage::subpath::HumusMineralisationTable, texts);
}

HumusTableTexts humusTableForCalculation()
{
    // The fallback replaces the whole table; file values and factory values are not mixed.
    return readHumusTable().value_or(factoryHumusTableTexts());
}

NitrogenCoefficientTexts designNitrogenCoefficients()
{
    return {QStringLiteral("0.9"), QStringLiteral("0.8"), QStringLiteral("0.8"),
            QStringLiteral("0.7"), QStringLiteral("0.7"), QStringLiteral("0.6")};
}

std::optional<NitrogenCoefficientTexts> readNitrogenCoefficients()
{
    return readLine<QString, 6>(storage::subpath::SoilNitrogenCoefficients);
}

bool writeNitrogenCoefficients(const NitrogenCoefficientTexts &texts)
{
    return writeLine(storage::subpath::SoilNitrogenCoefficients, texts);
}

bool nitrogenCoefficientAccepted(const QString &text)
{
    // Both bounds pass: "0.1" and "1" are accepted, "0.05" and "1.2" are not.
    const double value = basic::parseNumber(text);
    return value >= 0.1 && value <= 1;
}

int grasslandSlot(int half, int type, int nutrient, int timeClass)
{
    // Counts from 1, so an array index is the slot less 1. Half 1, type 2, nutrient 0, time class
    // 1 give 45 + 30 + 0 + 1 = 76; the largest slot is 45 + 30 + 10 + 5 = 90.
    return 45 * half + 15 * type + 5 * nutrient + timeClass;
}

GrasslandTable factoryGrasslandTable()
{
    // Nitrogen left by a ploughed grassland, by half (autumn, spring crops),
    // type (< 3, 3 to 6, > 6 years) and time class; phosphorus and potash 0.
    static constexpr int nitrogen[2][3][5] = {
        {{60, 20, 0, 0, 0}, {80, 60, 40, 20, 0}, {100, 100, 60, 40, 20}},
        {{80, 30, 0, 0, 0}, {100, 80, 50, 30, 0}, {140, 140, 80, 50, 30}},
    };
    // The empty braces set the 90 values to 0; the loops then fill nutrient 0 alone, which leaves
    // the other two nutrients at 0.
    GrasslandTable table{};
    for (int half = 0; half < 2; ++half)
        for (int type = 0; type < 3; ++type)
            for (int timeClass = 1; timeClass <= 5; ++timeClass)
                table[grasslandSlot(half, type, 0, timeClass) - 1] = nitrogen[half][type][timeClass - 1];
    return table;
}

std::optional<GrasslandTable> readGrasslandTable()
{
    return readLine<double, GrasslandSlots>(storage::subpath::GrasslandPloughingTable);
}

bool writeGrasslandTable(const GrasslandTable &table)
{
    return writeLine(storage::subpath::GrasslandPloughingTable, table);
}

} // namespace fertplans
