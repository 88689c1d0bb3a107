/*
 * Keeps one process-wide set of callbacks, replaced whole by each setNotices.
 */
#include "storage/Notices.h"

namespace storage {

namespace {

Notices &installed()
{
    // Made on first use, its callbacks empty.
    static Notices value;
    return value;
}

} // namespace

void setNotices(Notices notices)
{
    installed() = std::move(notices);
}

const Notices &notices()
{
    return installed();
}

} // namespace storage
