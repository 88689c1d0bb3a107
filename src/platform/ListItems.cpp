#include "platform/ListItems.h"

#include "platform/Collation.h"

namespace platform {

namespace {

constexpr int ItemDataRole = Qt::UserRole;

} // namespace

int ListItems::add(const QString &text, int index, bool sorted)
{
    int position = index;
    if (position < 0 || position > count()) {
        position = sorted && index < 0
                       ? sortedPosition(count(), [this](int i) { return this->text(i); }, text)
                       : count();
    }
    auto *item = new QStandardItem(text);
    item->setData(0, ItemDataRole);
    item->setEditable(false);
    insertRow(position, item);
    return position;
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
