#include "storage/TextFile.h"

#include "storage/DataPath.h"
#include "storage/Windows1252.h"

#include <QFile>
#include <QSaveFile>

namespace storage {

std::optional<QString> readTextFile(QStringView subPath)
{
    QFile file(dataPath(subPath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromWindows1252(file.readAll());
}

bool writeTextFile(QStringView subPath, QStringView text)
{
    QSaveFile file(dataPath(subPath));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toWindows1252(text);
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace storage
