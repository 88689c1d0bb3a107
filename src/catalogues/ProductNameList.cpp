/*
 * Keeps the names of a catalogue in memory with their record numbers, between read() and write().
 * Changes made by put() and removeAt() reach the file only when the caller writes. Only a pointer
 * to the NameListFiles is held, so that object must outlive the list or be replaced through
 * useFiles().
 */
#include "catalogues/ProductNameList.h"

#include "storage/RecordFile.h"

#include <algorithm>

namespace catalogues {

ProductNameList::ProductNameList(const NameListFiles &files, SortsBefore sortsBefore)
    : m_files(&files), m_list(std::move(sortsBefore))
{
}

void ProductNameList::useFiles(const NameListFiles &files)
{
    m_files = &files;
    m_list.clear();
    // The highest number belongs to the former files and would push the new catalogue's numbering
    // up.
    m_highest = 0;
}

void ProductNameList::read()
{
    m_list.clear();
    const storage::NameList read = storage::readNameList(m_files->names, m_files->zeroNumber);
    // Items numbered 0 or less point at no record and are not listed.
    for (const storage::NameListItem &item : read.items)
        if (item.number > 0)
            m_list.add({item.name, item.number});
    m_highest = std::max(0, read.highestNumber);
}

bool ProductNameList::write() const
{
    QList<storage::NameListItem> items;
    for (const ListedItem &item : m_list.items())
        items.append({item.text, item.slot});
    return storage::writeNameList(m_files->names, items, m_files->emptyForm);
}

int ProductNameList::numberAt(int row) const
{
    // Any row outside the list, such as -1 for no selection, gives 0.
    return row >= 0 && row < static_cast<int>(items().size())
               ? items()[static_cast<std::size_t>(row)].slot
               : 0;
}

int ProductNameList::nextNumber() const
{
    int highest = m_highest;
    for (const ListedItem &item : items())
        highest = std::max(highest, item.slot);
    // With 12 as the highest number and 15 slots in the record file, the next product gets 16.
    const int slotCount = storage::RecordFile(m_files->records, m_files->slotLength).slotCount();
    return std::max(highest, slotCount) + 1;
}

bool ProductNameList::namedByAnother(const QString &name, int number) const
{
    return std::any_of(items().begin(), items().end(), [&](const ListedItem &item) {
        return item.slot != number && sameLabel(item.text, name);
    });
}

void ProductNameList::put(const QString &name, int number)
{
    // A rename is a removal followed by an insertion: the entry of this number goes first, so that
    // the product is not listed twice and its new name finds its sorted place.
    m_list.select(m_list.rowOfSlot(number));
    m_list.removeSelected();
    m_list.add({name, number});
    m_highest = std::max(m_highest, number);
}

bool ProductNameList::removeAt(int row)
{
    if (numberAt(row) == 0)
        return false;
    // m_highest is not lowered, so the number of a removed product is not handed out again.
    m_list.select(row);
    m_list.removeSelected();
    return true;
}

} // namespace catalogues
