#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <map>

// Slots built by hand from documented offsets: text bytes padded with blanks
// to the field's width, little-endian 16-bit integers.
inline QByteArray padded(const QByteArray &bytes, int width)
{
    return bytes + QByteArray(width - bytes.size(), ' ');
}

inline QByteArray int16Bytes(int value)
{
    const char bytes[] = {char(value & 0xFF), char((value >> 8) & 0xFF)};
    return QByteArray(bytes, 2);
}

// Every file under a folder, by its path relative to the folder, with its bytes.
inline std::map<QString, QByteArray> folderSnapshot(const QString &folder)
{
    std::map<QString, QByteArray> files;
    const QDir root(folder);
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files[root.relativeFilePath(file.fileName())] = file.readAll();
    }
    return files;
}

// The names of the files directly in a folder, in name order.
inline QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
