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

} // namespace exchange
