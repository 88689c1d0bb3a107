/*
 * Cuts one fuzz input into files on disk and points the program's storage at a temporary folder,
 * so readers that open files can run on fuzzed bytes.
 */
#include "FuzzFiles.h"

#include "storage/ProgramFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

void layDownFiles(const QString &folder, const QStringList &names, const uint8_t *data, std::size_t size)
{
    const QList<QByteArray> parts = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))
                                        .split('\x1E');
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString path = QDir(folder).filePath(names[i]);
        // Without the removal, an earlier input's file would still be read. An empty part differs:
        // "A", 0x1E, 0x1E, "B" leaves the second file empty and removes the fourth.
        if (i >= parts.size()) {
            QFile::remove(path);
            continue;
        }
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(parts[i]);
    }
}

QString temporaryProgramFolder()
{
    static QTemporaryDir folder;
    storage::setProgramFolder(folder.path());
    return folder.path();
}
