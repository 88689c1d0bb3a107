#include "storage/WriteFault.h"

namespace storage {

namespace {

struct FaultState {
    bool armed = false;
    int first = 0;
    int last = 0;
    int attempted = 0;
};

FaultState &state()
{
    static FaultState value;
    return value;
}

} // namespace

WriteFaultScope::WriteFaultScope(int first, int last)
{
    state() = {true, first, last, 0};
}

WriteFaultScope::~WriteFaultScope()
{
    state() = {};
}

int WriteFaultScope::writesAttempted() const
{
    return state().attempted;
}

bool writeMayProceed()
{
    FaultState &s = state();
    if (!s.armed)
        return true;
    ++s.attempted;
    return s.attempted < s.first || s.attempted > s.last;
}

} // namespace storage
