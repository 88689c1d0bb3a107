#pragma once

#include "exchange/ReturnedOperations.h"

#include <functional>
#include <optional>
#include <vector>

namespace exchange {

enum class IntegrationOutcome {
    Integrated,
    Refused,     // a number would pass 32767, a value does not fit its field, or the
                 // catalogue no longer fits
    WriteFailed, // nothing of the operation stays written
};

struct IntegrationResult {
    IntegrationOutcome outcome = IntegrationOutcome::Integrated;
    QString reason; // of a refusal
};

// One integration per kind, each writing the operation's records, journal
// entries, counters and product stock as the entry screens do; then the
// operation's fingerprint goes to Enreg/K7MobileRecus.fic. A failure puts
// back everything the operation wrote.
IntegrationResult integrateIntervention(const ReturnedOperation &operation);
IntegrationResult integrateSowing(const ReturnedOperation &operation);
IntegrationResult integrateApplications(const ReturnedOperation &operation);
IntegrationResult integrateTreatments(const ReturnedOperation &operation);

// The integration of the operation's kind.
IntegrationResult integrateOperation(const ReturnedOperation &operation);

// Integrates the operations one after the other as one save, with their
// fingerprints: killed or failed on the way, the run leaves the files as they
// were before it, so that no operation is ever integrated twice nor half. A
// refused operation leaves nothing written and is told to `refused`; the
// others go on. The count integrated, or no value when a write failed.
std::optional<int> integrateOperations(
    const std::vector<ReturnedOperation> &operations,
    const std::function<void(const ReturnedOperation &, const QString &reason)> &refused);

} // namespace exchange
