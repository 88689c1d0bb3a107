/*
 * Keeps each text and its number together in one model item, the number under a user role, so they
 * move as one when rows shift. Sorted order is not a state of the model: the caller passes it with
 * each insertion, and it only decides where new texts go. The readers and writers look the item up
 * first and do nothing, or give an empty value, when there is none.
 */
#include "platform/ListItems.h"

#include "platform/Collation.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace platform {

namespace {

constexpr int ItemDataRole = Qt::UserRole;

QStandardItem *newItem(const QString &text, qint32 data)
{
    auto *item = new QStandardItem(text);
    item->setData(data, ItemDataRole);
    item->setEditable(false);
    return item;
}

} // namespace

int ListItems::add(const QString &text, int index, bool sorted)
{
    int position = index;
    // Only a negative index asks for the sorted place. In a sorted list of 3 items, index 1 is
    // taken as given and index 7 becomes 3, the end.
    if (position < 0 || position > count()) {
        position = sorted && index < 0
                       ? sortedPosition(count(), [this](int i) { return this->text(i); }, text)
                       : count();
    }
    insertRow(position, newItem(text, 0));
    return position;
}

int ListItems::addAll(const QStringList &texts, const QList<qint32> &data, bool sorted)
{
    if (texts.isEmpty())
        return -1;
    // A sorted list with items already takes each text at its own place.
    if (sorted && count() > 0) {
        int last = -1;
        for (int i = 0; i < texts.size(); ++i) {
            last = add(texts[i], -1, true);
            setItemData(last, data.value(i));
        }
        return last;
    }
    // Each text goes after the texts that collate before it or equal to it:
    // a stable sort gives the order of one insertion after another.
    std::vector<int> order(texts.size());
    // Sorts indexes rather than texts, so each text can still find its number in data.
    std::iota(order.begin(), order.end(), 0);
    if (sorted) {
        // Keys are made once per text, not again for each comparison.
        std::vector<CollationKey> keys;
        keys.reserve(texts.size());
        for (const QString &text : texts)
            keys.push_back(collationKey(text));
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int a, int b) { return windowsCollate(keys[a], keys[b]) < 0; });
    }
    QList<QStandardItem *> items;
    items.reserve(texts.size());
    for (int i : order)
        items << newItem(texts[i], data.value(i));
    const int first = count();
    invisibleRootItem()->appendRows(items);
    // Finds where the last text given landed. "c", "a", "b" sorted into an empty list give the
    // order 1, 2, 0; index 2 stands second, so the result is 1.
    return first + int(std::find(order.begin(), order.end(), int(texts.size()) - 1) - order.begin());
}

void ListItems::remove(int index)
{
    if (index >= 0 && index < count())
        removeRow(index);
}

QString ListItems::text(int index) const
{
    const QStandardItem *found = item(index);
    return found ? found->text() : QString();
}

void ListItems::setText(int index, const QString &text)
{
    if (QStandardItem *found = item(index))
        found->setText(text);
}

qint32 ListItems::itemData(int index) const
{
    const QStandardItem *found = item(index);
    return found ? found->data(ItemDataRole).toInt() : 0;
}

void ListItems::setItemData(int index, qint32 value)
{
    if (QStandardItem *found = item(index))
        found->setData(value, ItemDataRole);
}

} // namespace platform
