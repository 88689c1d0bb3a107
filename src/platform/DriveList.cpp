#include "platform/DriveList.h"

#include "basic/FormatPicture.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <iterator>

namespace platform {

namespace {

// The roots of the mounted volumes that can be written, in the order this
// program first listed each, those first listed together in the order of
// their roots: a medium keeps its line as others come and go, as it kept its
// drive letter, whatever order the system mounted them in. A volume mounted
// later comes below those listed before it, even where its root sorts first;
// a stick pulled out and put back, which the system mounts last again at the
// folder named after its label, takes its line again. One taken out takes
// its own line away, as a drive list shows the drives that are there. The
// root is the key: it is where a backup goes, and all the system says of
// every medium.
QStringList writableVolumes()
{
    static QStringList listedBefore;
    QStringList mounted;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly() && !mounted.contains(volume.rootPath()))
            mounted.append(volume.rootPath());
    mounted.sort();
    for (const QString &root : std::as_const(mounted))
        if (!listedBefore.contains(root))
            listedBefore.append(root);
    QStringList volumes;
    for (const QString &root : std::as_const(listedBefore))
        if (mounted.contains(root))
            volumes.append(root);
    return volumes;
}

const QString OtherFolder = QStringLiteral("Autre dossier...");

// The maker's model of a disk device ("/dev/sdb1": that of its disk sdb), as
// the system tells it; empty where it tells none.
QString modelOf(const QByteArray &device)
{
    if (!device.startsWith("/dev/"))
        return {};
    QString block = QStringLiteral("/sys/class/block/") + QFile::decodeName(device.sliced(5));
    if (QFileInfo::exists(block + QStringLiteral("/partition")))
        block += QStringLiteral("/..");
    QFile model(block + QStringLiteral("/device/model"));
    return model.open(QIODevice::ReadOnly) ? QString::fromUtf8(model.readAll()).simplified() : QString();
}

// "64.0 Mo", "7.45 Go", "466 Go": three figures, in the program's numbers.
QString sizeText(qint64 bytes)
{
    static const QStringView units[] = {u"octets", u"Ko", u"Mo", u"Go", u"To"};
    double size = double(bytes);
    std::size_t unit = 0;
    for (; size >= 1000 && unit + 1 < std::size(units); ++unit)
        size /= 1024;
    const QStringView picture = unit == 0 || size >= 100 ? u"0" : size >= 10 ? u"0.0" : u"0.00";
    return basic::formatNumber(size, picture) + u' ' + units[unit].toString();
}

QString entryText(const QString &place)
{
    const QString medium = mediumOf(place);
    return medium.isEmpty() ? place : place + QStringLiteral(" [") + medium + u']';
}

} // namespace

QString mediumOf(const QString &place)
{
    const QStorageInfo volume(place);
    if (!volume.isValid())
        return {};
    QString name = volume.name();
    if (name.isEmpty()) {
        const QString model = modelOf(volume.device());
        name = (model.isEmpty() ? QString() : model + u' ') + QFile::decodeName(volume.device());
    }
    return name + QStringLiteral(", ") + sizeText(volume.bytesTotal());
}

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
