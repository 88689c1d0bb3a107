/*
 * Reads and writes a single line of 63 values and builds the window caption from four of them.
 * Items are held as text throughout; only writing separates texts from numbers, at item 46.
 */
#include "app/FarmIdentityFile.h"

#include "app/ProcessState.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "storage/StoredText.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

#include <algorithm>

namespace app {

FarmIdentity readFarmIdentity()
{
    FarmIdentity identity;
    storage::TextValueReader reader(storage::subpath::FarmIdentityFile);
    int read = 0;
    // Stops at the first value that cannot be read. With 40 values in the file, read ends at 40
    // and complete stays false.
    while (read < FarmIdentity::ItemCount && reader.read(identity.items[read]))
        ++read;
    identity.complete = read == FarmIdentity::ItemCount;
    return identity;
}

bool isWritable(const FarmIdentity &identity)
{
    // Items 47 to 63 are tested as quoted texts too, though they are written as numbers.
    return std::all_of(identity.items.begin(), identity.items.end(), [](const QString &item) {
        return storage::isStorable(item, storage::TextStore::QuotedValue);
    });
}

bool writeFarmIdentity(const FarmIdentity &identity)
{
    constexpr int LastText = 46;
    storage::TextValueLine line;
    for (int n = 1; n <= FarmIdentity::ItemCount; ++n) {
        const QString &item = identity.item(n);
        if (n <= LastText)
            line.append(item);
        else if (basic::trimSpaces(item).isEmpty())
            line.append(storage::TextValue());
        else
            line.append(basic::parseNumber(item));
    }
    return storage::writeTextValueFile(storage::subpath::FarmIdentityFile, {line});
}

QString holdingCaption(const FarmIdentity &identity)
{
    // An empty item leaves its separators in place.
    const auto item = [&](int n) { return basic::trimSpaces(identity.item(n)); };
    return QStringLiteral(" - ") + item(1) + QStringLiteral(" - ") + item(20) + u' ' + item(4)
           + QStringLiteral(" - Siret : ") + item(19);
}

void readHoldingCaption()
{
    state().HoldingCaption = holdingCaption(readFarmIdentity());
}

} // namespace app
