#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The farm identity file: one line of 63 values, read for every window
// caption and every printed heading.
struct FarmIdentity {
    static constexpr int ItemCount = 63;

    QStringList items = QStringList(ItemCount); // item n at index n - 1, as read
    bool complete = false;                       // all 63 values were read

    const QString &item(int n) const { return items[n - 1]; }
};

// A missing file, or values missing at its end, read as empty values.
FarmIdentity readFarmIdentity();

// True when every value can go into the file as it is: no double quote,
// which would end its value early, and Windows-1252 characters only.
bool isWritable(const FarmIdentity &identity);

// Writes the 63 values on one line: items 1 to 46 as quoted texts, exactly as
// held; items 47 to 63 (options, ticks, counts) as bare numbers, an empty one
// as an absent value. True on success.
bool writeFarmIdentity(const FarmIdentity &identity);

// " - " name " - " postcode " " town " - Siret : " SIRET, each item trimmed:
// appended to every window's title.
QString holdingCaption(const FarmIdentity &identity);

// HoldingCaption from the farm identity file.
void readHoldingCaption();

} // namespace app
