#include "app/FarmIdentityFile.h"

#include "basic/Trim.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

namespace app {

FarmIdentity readFarmIdentity()
{
    FarmIdentity identity;
    storage::TextValueReader reader(subpath::FarmIdentityFile);
    int read = 0;
    while (read < FarmIdentity::ItemCount && reader.read(identity.items[read]))
        ++read;
    identity.complete = read == FarmIdentity::ItemCount;
    return identity;
}

QString holdingCaption(const FarmIdentity &identity)
{
    const auto item = [&](int n) { return basic::trimSpaces(identity.item(n)); };
    return QStringLiteral(" - ") + item(1) + QStringLiteral(" - ") + item(20) + u' ' + item(4)
           + QStringLiteral(" - Siret : ") + item(19);
}

} // namespace app
