#pragma once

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

} // namespace organic
