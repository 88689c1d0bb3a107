#pragma once

#include "storage/Record.h"

namespace exchange {

// A record of `length` bytes whose text is all blanks, to be filled in.
inline storage::Record blankRecord(int length)
{
    storage::Record record(length);
    record.fill(storage::TextField{0, length}, ' ');
    return record;
}

// A new slot of `slotLength` bytes whose text is all blanks over the
// record's `length`; the tail of the slot beyond it stays zero bytes.
inline storage::Record blankRecord(int length, int slotLength)
{
    storage::Record fresh(slotLength);
    fresh.fill(storage::TextField{0, length}, ' ');
    return fresh;
}

} // namespace exchange
