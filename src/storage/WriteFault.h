#pragma once

#include <limits>

namespace storage {

// What a faulty write does: fail as on a full disk or a file that cannot be
// written (a change put back in place still succeeds), end the process at
// once as a kill would, or fail as on a device gone read-only, where putting
// a change back fails too.
enum class WriteFault { Fails, KillsProcess, DeviceLost };

// For tests: while a scope is alive, the writes of storage numbered `first`
// to `last` from its start (1 = the first) are faulty. By default every write
// from `first` on fails. Scopes do not nest.
class WriteFaultScope {
public:
    explicit WriteFaultScope(int first, int last = std::numeric_limits<int>::max(),
                             WriteFault fault = WriteFault::Fails);
    ~WriteFaultScope();
    WriteFaultScope(const WriteFaultScope &) = delete;
    WriteFaultScope &operator=(const WriteFaultScope &) = delete;

    // Writes attempted since the scope began, the failed ones included.
    int writesAttempted() const;
};

// Counts one write and says whether it may go ahead.
bool writeMayProceed();

// Whether putting back a change of a failed save may go ahead: not once a
// lost device has failed a write.
bool putBackMayProceed();

} // namespace storage
