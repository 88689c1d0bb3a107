#pragma once

#include <QString>

namespace storage {

// Why this account may not change an entry, for the words that say so.

// The user the entry at `path` belongs to, when it is another than the
// program's; empty otherwise, or when it cannot be looked at.
QString otherOwnerOf(const QString &path);

// The name of the account the program runs as.
QString accountName();

// Whether the regular file at `path` refuses this account to be written.
bool refusesThisAccount(const QString &path);

// Whether the entry is made immutable, so that nobody may change it, not
// even its owner, while that lasts.
bool isImmutable(const QString &path);

} // namespace storage
