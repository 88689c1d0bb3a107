#pragma once

#include <QString>

#include <cerrno>
#include <optional>

namespace storage {

// The call of storage that made a save, or a put-back, fail: the path it was
// about and the system's error it met, so that the message of the failure
// says its cause (a read-only disk, a full one, a write error, a missing
// folder...). The first one noted since the work began is the cause: what
// fails after it (putting the save back among them) follows from it.
struct FailedCall {
    QString path;
    int error = 0;
};

// Notes the call on `path` that failed with `error`, errno as the call left
// it unless given; false, for the caller to return. Safe from any thread.
bool failedCall(const QString &path, int error = errno);
// A save or a start's put-back begins: what failed before is forgotten.
void forgetFailedCall();
// The call noted, given once.
std::optional<FailedCall> takeFailedCall();

} // namespace storage
