#pragma once

#include "exchange/ReturnedOperations.h"

namespace exchange {

enum class IntegrationOutcome {
    Integrated,
    Refused,     // a number would pass 32767, or the catalogue no longer fits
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

} // namespace exchange
