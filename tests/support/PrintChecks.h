#pragma once

// What a reader of a print would find wrong with it, one fault a line, so
// that a test lists every one: a cell whose text does not print whole (cut,
// elided, or running past its column or its row), a number, a date or a key
// broken over lines, a table or a text (a blank aside) under 7 points, two
// texts running into each other, a text over a table, two tables over each
// other, anything past the edges of the printable area.
#include "platform/RecordingPrinter.h"

#include <string>
#include <vector>

std::vector<std::string> printFaults(const platform::PrintLog &log);
