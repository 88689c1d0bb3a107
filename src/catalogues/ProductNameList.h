#pragma once

#include "catalogues/EditorList.h"
#include "storage/CatalogueNameList.h"

#include <QString>
#include <QStringView>

namespace catalogues {

// How a product catalogue keeps its name list: its file, how it reads a
// number 0 and how it writes an empty list, and the record file whose slots
// the numbers name.
struct NameListFiles {
    QStringView names;
    storage::ZeroNumber zeroNumber;
    storage::EmptyListForm emptyForm;
    QStringView records;
    int slotLength;
};

// The product list of a fertiliser or manure catalogue: the names listed in
// the sorted order of the screen's list, each with its record number, as its
// name list file holds them.
class ProductNameList {
public:
    ProductNameList(const NameListFiles &files, SortsBefore sortsBefore);

    // Another catalogue's files: the list is empty until read.
    void useFiles(const NameListFiles &files);
    void read();
    bool write() const;
    const std::vector<ListedItem> &items() const { return m_list.items(); }
    // The record number of the item on that row; 0 for no item.
    int numberAt(int row) const;

    // A new product takes one above the highest number listed and every slot
    // of the record file, a short last one included: records keep the
    // number of their product, so a number is never given twice.
    int nextNumber() const;
    // True when another product than `number` has that name, both trimmed.
    bool namedByAnother(const QString &name, int number) const;
    // Adds the product, or renames it, at its sorted place.
    void put(const QString &name, int number);
    // False when the row holds no item.
    bool removeAt(int row);

private:
    const NameListFiles *m_files;
    EditorList m_list;
    int m_highest = 0;
};

} // namespace catalogues
