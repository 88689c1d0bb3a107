/*
 * Lays out a zip archive in memory. For each entry the local header, name and raw data go into one
 * buffer while the matching directory record goes into another, which is appended after the last
 * entry and followed by the end record. One lambda writes the fields that both headers share, so
 * they agree even when the entry declares a false CRC or size.
 */
#include "ZipFixture.h"

#include <QtEndian>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // The bracket is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray zipFixture(const std::vector<ZipFixtureEntry> &entries)
{
    QByteArray out;
    QByteArray directory;
    for (const ZipFixtureEntry &entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        const quint32 crc = entry.crc.value_or(crc32(entry.data));
        const quint32 size = entry.declaredSize.value_or(quint32(entry.data.size()));
        // Taken before the local header is appended, because the directory must point at that
        // header's first byte.
        const quint32 offset = quint32(out.size());
        auto common = [&](QByteArray &to) {
            put16(to, 20);      // version needed
            put16(to, 0x0800);  // names in UTF-8
            put16(to, 0);       // stored
            put16(to, 0);       // time
            put16(to, 0x5A21);  // date
            put32(to, crc);
            put32(to, size);
            put32(to, size);
            put16(to, quint16(name.size()));
            put16(to, 0);
        };
        put32(out, 0x04034b50);
        common(out);
        out += name;
        out += entry.data;

        put32(directory, 0x02014b50);
        put16(directory, 0x0314); // made on Unix, so the mode below counts
        common(directory);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        // The Unix mode belongs in the upper 16 bits of the external attributes.
        put32(directory, entry.mode << 16);
        put32(directory, offset);
        directory += name;
    }
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}
