#include "reports/AmendmentMovements.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "platform/GridModel.h"
#include "platform/Palette.h"
#include "records/FertilisationRecord.h"
#include "records/SpreadingRegisterLine.h"
#include "reports/ReportGrids.h"
#include "storage/CountFile.h"
#include "storage/RecordScan.h"
#include "storage/SubPaths.h"

#include <QColor>
#include <QHash>

#include <array>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reports {

namespace {

using Line = records::SpreadingRegisterLine;

// A column of the report: its header and width, and the field of a register
// line it shows (the slot number has none).
struct Column {
    QStringView header;
    int width;
    enum class Shows { Slot, Text, Trimmed, Number } shows;
    storage::TextField field{0, 0}; // a number's is its two bytes
};
using Shows = Column::Shows;

constexpr storage::TextField numberField(storage::Int16Field number)
{
    return {number.offset, 2};
}

// "Date" and "Campagne" are 1100 and 1000 twips wide, not 1000 and 500, so
// that they show whole in the screen's font.
constexpr std::array<Column, MovementColumns> Columns{{
    {u"N°", 0, Shows::Slot},
    {u"Fichier", 0, Shows::Text, Line::SourceFile},
    {u"NoFichier", 0, Shows::Number, numberField(Line::SourceNo)},
    {u"Date", 1100, Shows::Text, Line::Date},
    {u"Campagne", 1000, Shows::Number, numberField(Line::Campaign)},
    {u"Acte", 1000, Shows::Trimmed, Line::Act},
    {u"Espèce", 2000, Shows::Trimmed, Line::Species},
    {u"Produit", 2000, Shows::Trimmed, Line::ProductName},
    {u"Qte", 1000, Shows::Trimmed, Line::Quantity},
    {u"Solde", 1000, Shows::Trimmed, Line::Balance},
    {u"N", 1000, Shows::Trimmed, Line::Units[0]},
    {u"P", 1000, Shows::Trimmed, Line::Units[1]},
    {u"K", 1000, Shows::Trimmed, Line::Units[2]},
    {u"Solde N", 1000, Shows::Trimmed, Line::Balances[0]},
    {u"Solde P", 1000, Shows::Trimmed, Line::Balances[1]},
    {u"Solde K", 1000, Shows::Trimmed, Line::Balances[2]},
}};

// The cell text of a column's field from the field's own bytes.
QString movementCellText(const Column &column, QByteArrayView field)
{
    const storage::TextField whole{0, column.field.width};
    switch (column.shows) {
    case Shows::Text:
        return storage::fieldText(field, whole);
    case Shows::Trimmed:
        return basic::trimSpaces(storage::fieldText(field, whole));
    case Shows::Number:
        return basic::bareNumberText(storage::fieldNumber(field, storage::Int16Field{0}));
    case Shows::Slot:
        break;
    }
    return {};
}

// The distinct values of one column's field among the lines read, numbered
// in the order first met, each made into its cell text once, when first
// needed. A line whose field repeats the line before's is not looked up. A
// number column's value is the number itself.
class ColumnValues {
public:
    explicit ColumnValues(const Column &column) : m_column(column) {}

    int numberOf(QByteArrayView line)
    {
        if (m_column.shows == Shows::Number)
            return storage::fieldNumber(line, storage::Int16Field{m_column.field.offset});
        const QByteArrayView bytes = line.sliced(m_column.field.offset, m_column.field.width);
        if (m_last >= 0 && m_values[std::size_t(m_last)] == bytes)
            return m_last;
        auto found = m_numbers.constFind(bytes);
        if (found == m_numbers.cend()) {
            const std::string &kept = m_bytes.emplace_back(bytes.constData(), std::size_t(bytes.size()));
            m_values.emplace_back(kept.data(), qsizetype(kept.size()));
            m_kept.push_back(false);
            found = m_numbers.insert(m_values.back(), int(m_values.size() - 1));
        }
        m_last = *found;
        return m_last;
    }

    // The value shows in a row of the list.
    void keep(int value)
    {
        if (m_column.shows == Shows::Number)
            m_keptNumbers[std::size_t(value - std::numeric_limits<qint16>::min())] = true;
        else
            m_kept[std::size_t(value)] = true;
    }

    QString text(int value) const
    {
        if (m_column.shows == Shows::Number)
            return basic::bareNumberText(value);
        m_texts.resize(m_values.size());
        std::optional<QString> &text = m_texts[std::size_t(value)];
        if (!text)
            text = movementCellText(m_column, m_values[std::size_t(value)]);
        return *text;
    }

    // The text of every value a row shows, each once.
    void forEachText(const std::function<void(const QString &)> &visit) const
    {
        for (std::size_t number = 0; number < m_keptNumbers.size(); ++number)
            if (m_keptNumbers[number])
                visit(text(int(number) + std::numeric_limits<qint16>::min()));
        for (std::size_t value = 0; value < m_values.size(); ++value)
            if (m_kept[value])
                visit(text(int(value)));
    }

private:
    const Column &m_column;
    std::deque<std::string> m_bytes;      // the values' bytes, where they stay
    std::vector<QByteArrayView> m_values; // by number, over m_bytes
    QHash<QByteArrayView, int> m_numbers;
    std::vector<bool> m_kept;
    std::vector<bool> m_keptNumbers = std::vector<bool>(std::size_t(1) << 16); // by number, from -32768
    mutable std::vector<std::optional<QString>> m_texts;
    int m_last = -1;
};

// The columns a field's value fills: all but the slot's.
constexpr int FieldColumns = MovementColumns - 1;

// The movements as the register holds them, the last appended first, read in
// one pass: a row keeps the number of each of its fields' values, and a row's
// texts are made when the grid needs them, each distinct value once. A long
// register repeats most of its fields from one line to the next and holds
// few distinct values in each.
class MovementRows : public platform::GridRowSource {
public:
    MovementRows()
    {
        m_columns.reserve(FieldColumns);
        for (std::size_t col = 1; col < Columns.size(); ++col)
            m_columns.emplace_back(Columns[col]);
        // Memory for every line the register may hold, taken once: the pages
        // of the lines that are no movements are never touched.
        const auto lines = std::size_t(
            storage::countedSlots(storage::subpath::SpreadingRegisterCounter, storage::subpath::SpreadingRegister, Line::SlotLength));
        m_slots.reserve(lines);
        m_values.reserve(lines * FieldColumns);
        // The counter is not bound to 16 bits here; the scan stops at the
        // file's end.
        for (storage::RecordScan scan(storage::subpath::SpreadingRegister, Line::SlotLength);
             scan.slot() < int(lines) && scan.next();)
            if (isMovement(scan.bytes()))
                keep(scan.slot(), scan.bytes());
    }

    int rowCount() const override { return int(m_slots.size()); }

    QString text(int row, int col) const override
    {
        const std::size_t index = m_slots.size() - 1 - std::size_t(row);
        if (col == 0)
            return basic::bareNumberText(m_slots[index]);
        return column(col).text(m_values[index * FieldColumns + std::size_t(col - 1)]);
    }

    void forEachText(int col, const std::function<void(const QString &)> &visit) const override
    {
        if (col > 0) {
            column(col).forEachText(visit);
            return;
        }
        for (const int slot : m_slots)
            visit(basic::bareNumberText(slot));
    }

private:
    ColumnValues &column(int col) { return m_columns[std::size_t(col - 1)]; }
    const ColumnValues &column(int col) const { return m_columns[std::size_t(col - 1)]; }

    // An organic movement: a line of a campaign, dated, of a species other
    // than "Engrais"; the date and the species are looked at once per value.
    bool isMovement(QByteArrayView line)
    {
        if (storage::fieldNumber(line, Line::Campaign) <= 0)
            return false;
        const auto decided = [](std::vector<signed char> &decisions, int value, auto decide) {
            if (decisions.size() <= std::size_t(value))
                decisions.resize(std::size_t(value) + 1, -1);
            signed char &decision = decisions[std::size_t(value)];
            if (decision < 0)
                decision = decide() ? 1 : 0;
            return decision == 1;
        };
        ColumnValues &dates = column(DateColumn);
        const int date = dates.numberOf(line);
        if (!decided(m_dated, date, [&] { return basic::parseNumber(dates.text(date)) > 0; }))
            return false;
        ColumnValues &species = column(SpeciesColumn);
        const int family = species.numberOf(line);
        return decided(m_organic, family,
                       [&] { return species.text(family) != records::MineralFertiliserFamily; });
    }

    void keep(int slot, QByteArrayView line)
    {
        m_slots.push_back(slot);
        for (int col = 1; col < MovementColumns; ++col) {
            ColumnValues &values = column(col);
            const int value = values.numberOf(line);
            values.keep(value);
            m_values.push_back(value);
        }
    }

    static constexpr int DateColumn = 3;
    static constexpr int SpeciesColumn = 6;
    static_assert(Columns[DateColumn].field.offset == Line::Date.offset
                  && Columns[SpeciesColumn].field.offset == Line::Species.offset);

    std::vector<ColumnValues> m_columns; // columns 1 on
    std::vector<int> m_slots;            // per row
    std::vector<int> m_values;           // per row, its columns' value numbers
    std::vector<signed char> m_dated;    // per date value: 1 when its day is above 0
    std::vector<signed char> m_organic;  // per species value: 1 when not mineral
};

} // namespace

void BuildAmendmentMovements(platform::GridModel &grid)
{
    setUpReportGrid(grid, 1, MovementColumns, 0);
    grid.setBackColorFixed(platform::palette::HeaderGreen);
    for (int col = 0; col < MovementColumns; ++col) {
        grid.setTextMatrix(0, col, Columns[std::size_t(col)].header.toString());
        grid.setColWidth(col, Columns[std::size_t(col)].width);
    }
    grid.setRowSource(1, std::make_shared<MovementRows>());
}

} // namespace reports
