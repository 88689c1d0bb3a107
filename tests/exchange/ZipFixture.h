#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Builds zip files byte by byte, stored members only, so that tests can make
// archives our writer never would: links, hostile paths, wrong CRCs and
// sizes.
struct ZipFixtureEntry {
    ZipFixtureEntry(const char *name, QByteArray data = {}, unsigned mode = 0100644,
                    std::optional<quint32> crc = {}, std::optional<quint32> declaredSize = {})
        : name(QString::fromUtf8(name)), data(std::move(data)), mode(mode), crc(crc), declaredSize(declaredSize)
    {
    }

    QString name;
    QByteArray data;
    unsigned mode = 0100644; // a regular file; 040755 a folder, 0120777 a link
    std::optional<quint32> crc;           // the stored CRC when not the true one
    std::optional<quint32> declaredSize;  // the stored size when not the true one
};

QByteArray zipFixture(const std::vector<ZipFixtureEntry> &entries);
