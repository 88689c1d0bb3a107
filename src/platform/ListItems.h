#pragma once

#include <QStandardItemModel>

namespace platform {

// The items of a list or combo box: texts in list order, each with its
// 32-bit ItemData. An index outside the list reads "" or 0 and is not
// written, where Windows would raise an error.
class ListItems : public QStandardItemModel {
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;

    // Puts a text at `index`, even in a sorted list, as Windows does; with
    // no index (-1) at its sorted place, or at the end of an unsorted list.
    // An index past the end appends. Returns where the item went.
    int add(const QString &text, int index, bool sorted);
    // Adds the texts, each with its ItemData where `data` holds one, where
    // as many add() calls without an index would put them, in one insertion.
    // Returns where the last text went, -1 for none.
    int addAll(const QStringList &texts, const QList<qint32> &data, bool sorted);
    void remove(int index);

    int count() const { return rowCount(); }
    QString text(int index) const;
    void setText(int index, const QString &text);
    qint32 itemData(int index) const;
    void setItemData(int index, qint32 value);
};

} // namespace platform
