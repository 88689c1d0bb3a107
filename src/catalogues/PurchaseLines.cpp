/*
 * Keeps the purchases of one catalogue item in memory and moves them to and from the book's line
 * file. list loads the stored lines, add appends pending rows behind them, and writePending gives
 * those rows slots when the card is saved. Stock is never stored here: each operation takes the
 * stock box's text and returns the new text, leaving the caller to show it. Rows are reached by
 * index, so isStoredLine must accept a row before stockAfterDeletion or eraseLine is called with
 * it.
 */
#include "catalogues/PurchaseLines.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/PurchaseLineRecord.h"
#include "storage/CountFile.h"
#include "storage/RecordFile.h"

#include <algorithm>
#include <limits>

namespace catalogues {

namespace {

using L = PurchaseLineRecord;

// A content of 25 and a count of 4 give "100".
QString productText(const QString &content, const QString &count)
{
    return basic::bareNumberText(basic::parseNumber(content) * basic::parseNumber(count));
}

// Both integers 0, every text blank.
storage::Record emptyLine()
{
    storage::Record line(L::SlotLength);
    // The two 16-bit integers fill bytes 0 to 3, so the blanks start at 4 and cover the remaining
    // 565 bytes.
    line.fill({4, L::Length - 4}, ' ');
    return line;
}

} // namespace

bool PurchaseLines::hasPending() const
{
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const PurchaseRow &row) { return row.isPending(); });
}

double PurchaseLines::pendingQuantity() const
{
    double quantity = 0;
    for (const PurchaseRow &row : m_rows)
        if (row.isPending())
            quantity += row.addedQuantity;
    return quantity;
}

std::optional<QString> PurchaseLines::add(const PurchaseEntry &entry, QStringView stock)
{
    const double quantity = basic::parseNumber(entry.total);
    // Tested before the row is added, so a purchase that would not move the stock leaves no row
    // behind.
    if (quantity == 0)
        return std::nullopt;
    const QString content = basic::trimSpaces(entry.content);
    const QString count = basic::trimSpaces(entry.count);
    m_rows.push_back({0, entry.date, content, count, productText(content, count),
                      basic::trimSpaces(entry.supplier), basic::trimSpaces(entry.invoice),
                      basic::trimSpaces(entry.unitPrice), quantity});
    return movedStock({stock.toString(), quantity, m_book.afterAdd});
}

std::optional<QString> PurchaseLines::cancel(QStringView stock)
{
    if (!hasPending())
        return std::nullopt;
    // The last row is surely pending here: list puts stored lines in first and add only appends.
    // The quantity taken back is the one read at the add, not the row's displayed product.
    const double quantity = m_rows.back().addedQuantity;
    m_rows.pop_back();
    return movedStock({stock.toString(), -quantity, m_book.afterCancel});
}

void PurchaseLines::list(const QString &itemKey)
{
    m_rows.clear();
    const QString key = basic::trimSpaces(itemKey);
    const qint32 count = storage::readCount(m_book.counterFile);
    // The slot is compared before the next read, so with a counter of 3 nothing after slot 3 is
    // read.
    for (storage::RecordReader reader(m_book.lineFile, L::SlotLength);
         reader.slot() < count && reader.next();) {
        const storage::Record &line = reader.record();
        // An erased line also has flag 0; its blank key is what keeps it out of the list of a
        // named item.
        if (line.get(L::LineFlag) != 0 || basic::trimSpaces(line.get(L::ItemKey)) != key)
            continue;
        const QString content = basic::trimSpaces(line.get(L::UnitContent));
        const QString packages = basic::trimSpaces(line.get(L::PackageCount));
        m_rows.push_back({reader.slot(), line.get(L::PurchaseDate), content, packages,
                          productText(content, packages), basic::trimSpaces(line.get(L::Supplier)),
                          basic::trimSpaces(line.get(L::Invoice)),
                          basic::trimSpaces(line.get(L::UnitPrice))});
    }
    // Slots grow with each save, so reversing file order puts the newest line first.
    std::reverse(m_rows.begin(), m_rows.end());
}

qint32 PurchaseLines::lastLine() const
{
    return storage::highestSlotInUse(m_book.counterFile, m_book.lineFile, L::SlotLength);
}

bool PurchaseLines::pendingFit() const
{
    const auto pending = std::count_if(m_rows.begin(), m_rows.end(),
                                       [](const PurchaseRow &row) { return row.isPending(); });
    // With the last line at 32765, two pending rows fit (32767) and three do not. writePending
    // narrows the number to 16 bits without checking, so this has to be asked first.
    return lastLine() + pending <= std::numeric_limits<qint16>::max();
}

bool PurchaseLines::writePending(const QString &itemKey) const
{
    if (!hasPending())
        return true;
    const storage::RecordFile file(m_book.lineFile, L::SlotLength);
    qint32 number = lastLine();
    // The rows stay pending after the write, so a second call without list or clear in between
    // would append them again.
    for (const PurchaseRow &row : m_rows) {
        if (!row.isPending())
            continue;
        ++number;
        storage::Record line = emptyLine();
        line.set(L::RecordNo, static_cast<qint16>(number));
        line.set(L::PurchaseDate, row.date);
        line.set(L::ItemKey, basic::trimSpaces(itemKey));
        line.set(L::UnitPrice, row.unitPrice);
        line.set(L::UnitContent, row.content);
        line.set(L::PackageCount, row.count);
        line.set(L::Supplier, row.supplier);
        line.set(L::Invoice, row.invoice);
        if (!file.write(number, line))
            return false;
    }
    // Written last, so a failed line write leaves the counter unchanged.
    return storage::writeCount(m_book.counterFile, number);
}

bool PurchaseLines::isStoredLine(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size())
           && m_rows[static_cast<std::size_t>(row)].lineNo >= 1;
}

QString PurchaseLines::stockAfterDeletion(QStringView stock, int row) const
{
    // The stored record has no total field, so the quantity taken off is the row's content times
    // count.
    return movedStock(
        {stock.toString(), -basic::parseNumber(m_rows[static_cast<std::size_t>(row)].total), m_book.afterDeletion});
}

bool PurchaseLines::eraseLine(int row) const
{
    // Overwrites the slot in place, so the other lines keep their numbers. The row stays in memory
    // until list or clear is called.
    return storage::RecordFile(m_book.lineFile, L::SlotLength)
        .write(m_rows[static_cast<std::size_t>(row)].lineNo, emptyLine());
}

} // namespace catalogues
