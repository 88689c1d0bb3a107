#pragma once

#include <QByteArray>

class QTextDocument;

namespace platform {

// The document as RTF in the dialect the Windows rich-text control writes and
// reads: code page 1252 header, font table, colour table when colours are
// used, runs with \b \i \ul \f \fs \cf, one \par after each paragraph, CRLF
// line ends. Characters outside code page 1252 are written as \uN with "?"
// for older readers.
QByteArray writeRtf(const QTextDocument &document);

} // namespace platform
