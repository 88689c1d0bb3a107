#pragma once

#include <QString>

namespace platform {
struct PrintLog;
}

// The floor a print to PDF is timed against, the least the same print can
// cost Qt's PDF engine: the texts the print sent the recording printer, and
// the lines of its table cells, at their places in their fonts, each its
// words alone (the blanks that pad it print nothing), drawn by a bare
// QPdfWriter and QPainter and nothing else, each set glyph after glyph from
// its font's table, the cheapest way Qt draws a text; no rule, fill or
// picture. False when the file could not be written.
bool drawOnBarePdf(const platform::PrintLog &log, const QString &fileName);
