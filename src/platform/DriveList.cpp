#include "platform/DriveList.h"

#include <QDir>
#include <QStorageInfo>

namespace platform {

namespace {

QStringList writablePlaces()
{
    QStringList places{QDir::homePath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly()
            && !places.contains(volume.rootPath()))
            places.append(volume.rootPath());
    return places;
}

QString entryText(const QString &place)
{
    const QString name = QStorageInfo(place).name();
    return name.isEmpty() ? place : place + QStringLiteral(" [") + name + u']';
}

} // namespace

DriveList::DriveList(QWidget *parent) : ComboBox(parent, DropDownList)
{
    connect(this, &ComboBox::Click, this, &DriveList::Change);
    setPlaces(writablePlaces());
}

void DriveList::setPlaces(const QStringList &places)
{
    const QSignalBlocker quiet(this);
    Clear();
    m_places = places;
    for (const QString &place : places)
        AddItem(entryText(place));
    setListIndex(places.isEmpty() ? -1 : 0);
}

QString DriveList::place() const
{
    const int index = ListIndex();
    return index >= 0 && index < m_places.size() ? m_places.at(index) : QString();
}

} // namespace platform
