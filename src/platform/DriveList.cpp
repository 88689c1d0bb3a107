#include "platform/DriveList.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QStorageInfo>

namespace platform {

namespace {

// The roots of the mounted volumes that can be written.
QStringList writableVolumes()
{
    QStringList volumes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly()
            && !volumes.contains(volume.rootPath()))
            volumes.append(volume.rootPath());
    return volumes;
}

const QString OtherFolder = QStringLiteral("Autre dossier...");

QString entryText(const QString &place)
{
    const QString name = QStorageInfo(place).name();
    return name.isEmpty() ? place : place + QStringLiteral(" [") + name + u']';
}

} // namespace

DriveList::DriveList(QWidget *parent) : ComboBox(parent, DropDownList)
{
    setUnbound(); // a place to copy to or from, never stored
    connect(this, &ComboBox::Click, this, &DriveList::chosen);
    const QStringList volumes = writableVolumes();
    QStringList places{QDir::homePath()};
    for (const QString &volume : volumes)
        if (!places.contains(volume))
            places.append(volume);
    setPlaces(places, volumes);
}

void DriveList::setPlaces(const QStringList &places, const QStringList &volumes)
{
    const QSignalBlocker quiet(this);
    Clear();
    m_places = places;
    m_volumes = volumes;
    for (const QString &place : places)
        AddItem(entryText(place));
    AddItem(OtherFolder);
    m_chosenIndex = places.isEmpty() ? -1 : 0;
    setListIndex(m_chosenIndex);
}

void DriveList::chosen()
{
    if (ListIndex() < m_places.size()) {
        m_chosenIndex = ListIndex();
        emit Change();
        return;
    }
    FileRequest request;
    request.title = OtherFolder;
    request.initialFolder = m_chosenIndex >= 0 ? m_places.at(m_chosenIndex) : QString();
    request.folder = true;
    const std::optional<QString> folder = dialogs().openFile(this, request);
    {
        const QSignalBlocker quiet(this);
        if (folder) {
            m_places.append(*folder);
            AddItem(entryText(*folder), int(m_places.size()) - 1);
            m_chosenIndex = int(m_places.size()) - 1;
        }
        setListIndex(m_chosenIndex);
    }
    if (folder)
        emit Change();
}

bool DriveList::placeUnmounted() const
{
    const QString chosen = place();
    return m_volumes.contains(chosen) && QStorageInfo(chosen).rootPath() != chosen;
}

QString DriveList::place() const
{
    const int index = ListIndex();
    return index >= 0 && index < m_places.size() ? m_places.at(index) : QString();
}

} // namespace platform
