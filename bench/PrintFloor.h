#pragma once

#include <QString>

namespace platform {
struct PrintLog;
}

// The floor a print to PDF is timed against, the limit of Qt's PDF engine:
// what the print drew on its pages as the recording printer kept it, its
// texts and the lines of its table cells at their places in their fonts and
// its pictures, drawn by a bare QPdfWriter and QPainter with nothing else.
// False when the file could not be written.
bool drawOnBarePdf(const platform::PrintLog &log, const QString &fileName);
