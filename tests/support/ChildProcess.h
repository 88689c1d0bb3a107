#pragma once

#include <QString>

#include <functional>
#include <optional>

// What `run` says in a child process that `stage` first readies for a real
// refusal of the system (a folder mounted again read-only, a user without
// rights); none when the child cannot be staged so on this machine. A child
// that says nothing fails the running test.
std::optional<QString> textInChild(const std::function<bool()> &stage, const std::function<QString()> &run);

// For a child process: `folder` mounted again read-only through a bind mount
// in a mount namespace of the process's own, which goes with it; false where
// the system lets no process mount (root only).
bool mountReadOnlyHere(const QString &folder);

// The user and the group a child without privileges runs as (nobody).
inline constexpr unsigned UnprivilegedId = 65534;

// For a child process: from here on, an unprivileged user's rights, where
// the test runs as the administrator; true when the child has no more rights
// than a user's.
bool withoutPrivileges();

// For a child process, while it still has the administrator's rights: the
// folder and all it holds given to the unprivileged user it then becomes;
// false where the test does not run as the administrator.
bool givenToTheUser(const QString &folder);

// Where the folders such a child works in are made: the temporary folder, or
// /tmp where a private temporary folder (TMPDIR) keeps other users out.
QString anyUserTemporaryFolder();
