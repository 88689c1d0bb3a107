#include "storage/TextFile.h"

#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/Windows1252.h"

#include <QFile>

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
    const std::optional<QByteArray> bytes = exactWindows1252(text);
    return bytes && replaceFile(dataPath(subPath), *bytes);
}

} // namespace storage
