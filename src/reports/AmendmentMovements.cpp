#include "reports/AmendmentMovements.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "platform/GridModel.h"
#include "records/FertilisationRecord.h"
#include "records/SpreadingRegisterLine.h"
#include "reports/ReportGrids.h"
#include "storage/CountFile.h"
#include "storage/RecordScan.h"
#include "storage/SubPaths.h"

#include <QColor>

#include <array>
#include <memory>
#include <string_view>
#include <unordered_set>

namespace reports {

namespace {

using L = records::SpreadingRegisterLine;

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
    {u"Fichier", 0, Shows::Text, L::SourceFile},
    {u"NoFichier", 0, Shows::Number, numberField(L::SourceNo)},
    {u"Date", 1100, Shows::Text, L::Date},
    {u"Campagne", 1000, Shows::Number, numberField(L::Campaign)},
    {u"Acte", 1000, Shows::Trimmed, L::Act},
    {u"Espèce", 2000, Shows::Trimmed, L::Species},
    {u"Produit", 2000, Shows::Trimmed, L::ProductName},
    {u"Qte", 1000, Shows::Trimmed, L::Quantity},
    {u"Solde", 1000, Shows::Trimmed, L::Balance},
    {u"N", 1000, Shows::Trimmed, L::Units[0]},
    {u"P", 1000, Shows::Trimmed, L::Units[1]},
    {u"K", 1000, Shows::Trimmed, L::Units[2]},
    {u"Solde N", 1000, Shows::Trimmed, L::Balances[0]},
    {u"Solde P", 1000, Shows::Trimmed, L::Balances[1]},
    {u"Solde K", 1000, Shows::Trimmed, L::Balances[2]},
}};

QString cellText(const Column &column, int slot, QByteArrayView line)
{
    switch (column.shows) {
    case Shows::Slot:
        return basic::bareNumberText(slot);
    case Shows::Text:
        return storage::fieldText(line, column.field);
    case Shows::Trimmed:
        return basic::trimSpaces(storage::fieldText(line, column.field));
    case Shows::Number:
        break;
    }
    return basic::bareNumberText(storage::fieldNumber(line, storage::Int16Field{column.field.offset}));
}

// An organic movement: a line of a campaign, dated, of a species other than
// "Engrais".
bool isMovement(QByteArrayView line)
{
    return storage::fieldNumber(line, L::Campaign) > 0 && basic::parseNumber(storage::fieldText(line, L::Date)) > 0
           && basic::trimSpaces(storage::fieldText(line, L::Species)) != records::MineralFertiliserFamily;
}

// The bytes of a line the columns show, from its start.
constexpr int ShownBytes = L::Balances[2].offset + L::Balances[2].width;

// Calls `take` with the slot and bytes of every movement among slots 1 to
// the counter. The counter is not bound to 16 bits here; the scan stops at
// the file's end.
template <typename Take>
void forEachMovement(Take take)
{
    const int count = storage::readCount(subpath::SpreadingRegisterCounter);
    for (storage::RecordScan scan(subpath::SpreadingRegister, L::SlotLength); scan.slot() < count && scan.next();)
        if (isMovement(scan.bytes()))
            take(scan.slot(), scan.bytes());
}

// The movements as the register holds them, the last appended first, the
// bytes they show kept: a row's texts are made when the grid needs them.
// Counted first, so that their bytes go into memory taken once.
class MovementRows : public platform::GridRowSource {
public:
    MovementRows()
    {
        std::size_t count = 0;
        forEachMovement([&](int, QByteArrayView) { ++count; });
        m_lines.reserve(count * ShownBytes);
        m_slots.reserve(count);
        forEachMovement([&](int slot, QByteArrayView line) {
            m_lines.insert(m_lines.end(), line.begin(), line.begin() + ShownBytes);
            m_slots.push_back(slot);
        });
    }

    int rowCount() const override { return int(m_slots.size()); }

    QString text(int row, int col) const override
    {
        const int index = rowCount() - 1 - row;
        return cellText(Columns[std::size_t(col)], m_slots[std::size_t(index)], line(index));
    }

    // A long register repeats most of its fields from one line to the next
    // and holds few distinct values in each: a field is made into a text only
    // the first time its bytes are met.
    void forEachText(int col, const std::function<void(const QString &)> &visit) const override
    {
        const Column &column = Columns[std::size_t(col)];
        if (column.shows == Shows::Slot) {
            for (const int slot : m_slots)
                visit(basic::bareNumberText(slot));
            return;
        }
        std::unordered_set<std::string_view> met;
        QByteArrayView before;
        for (int index = 0; index < rowCount(); ++index) {
            const QByteArrayView field = line(index).sliced(column.field.offset, column.field.width);
            if (field != before && met.insert(std::string_view(field.constData(), std::size_t(field.size()))).second)
                visit(cellText(column, m_slots[std::size_t(index)], line(index)));
            before = field;
        }
    }

private:
    QByteArrayView line(int index) const
    {
        return QByteArrayView(m_lines.data() + qsizetype(index) * ShownBytes, ShownBytes);
    }

    std::vector<char> m_lines; // the movements' bytes, slot after slot
    std::vector<int> m_slots;
};

} // namespace

void BuildAmendmentMovements(platform::GridModel &grid)
{
    setUpReportGrid(grid, 1, MovementColumns, 0);
    grid.setBackColorFixed(QColor(0, 128, 0));
    for (int col = 0; col < MovementColumns; ++col) {
        grid.setTextMatrix(0, col, Columns[std::size_t(col)].header.toString());
        grid.setColWidth(col, Columns[std::size_t(col)].width);
    }
    grid.setRowSource(1, std::make_shared<MovementRows>());
}

} // namespace reports
