#pragma once

#include "app/SaveRefusal.h"

#include <QString>

namespace organic {

// How a save or a delete of the organic screens ended. A refused or failed
// one has written nothing (or put back what it had written).
enum class SaveOutcome {
    Saved,
    TooMany,     // the file already holds 999 records
    Gone,        // the line shown is no longer the record of its slot
    WriteFailed,
};

inline constexpr const char16_t *TooManyText = u"999 enregistrements au plus";
inline constexpr const char16_t *GoneText = u"Cet enregistrement n'existe plus";
inline constexpr const char16_t *WriteFailedText =
    u"Les fichiers de la matière organique n'ont pas pu être écrits entièrement";

// The message of an outcome that is not Saved.
inline QString outcomeText(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::TooMany:
        return QString::fromUtf16(TooManyText);
    case SaveOutcome::Gone:
        return QString::fromUtf16(GoneText);
    default:
        return app::failedSaveText(WriteFailedText);
    }
}

} // namespace organic
