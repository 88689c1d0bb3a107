/*
 * Keeps the first failure noted in one slot shared by the whole process, behind a mutex, until it
 * is taken or forgotten.
 */
#include "storage/FailedCall.h"

#include <mutex>
#include <utility>

namespace storage {

namespace {

struct Noted {
    std::mutex lock;
    std::optional<FailedCall> call;
};

Noted &noted()
{
    static Noted value;
    return value;
}

} // namespace

bool failedCall(const QString &path, int error)
{
    Noted &n = noted();
    const std::lock_guard held(n.lock);
    if (!n.call)
        n.call = FailedCall{path, error};
    return false;
}

void forgetFailedCall()
{
    Noted &n = noted();
    const std::lock_guard held(n.lock);
    n.call.reset();
}

std::optional<FailedCall> takeFailedCall()
{
    Noted &n = noted();
    const std::lock_guard held(n.lock);
    // Read and emptied under one lock, so two threads cannot take the same failure.
    return std::exchange(n.call, std::nullopt);
}

} // namespace storage
