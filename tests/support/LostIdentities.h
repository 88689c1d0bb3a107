#pragma once

#include "storage/FolderIdentity.h"

#include <QString>

#include <functional>
#include <vector>

// Every way the program folder's identity file stops telling whose a
// journal is, and how the program then finds it.
struct LostIdentity {
    const char *name;
    storage::IdentityFile found;
    std::function<void(const QString &file)> lose;
};
const std::vector<LostIdentity> &lostIdentities();

// Removes what losing an identity left (the file, a folder, a link and the
// file it led to), so that the folder is as without one.
void removeLostIdentity(const QString &file);
