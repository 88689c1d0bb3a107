#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace platform {

// Whether the bytes hold an RTF document: "{\rtf" after any leading blanks.
bool isRtf(QByteArrayView bytes);

// Replaces the document's content by the RTF document: its text, paragraphs,
// bold, italic, underline, font sizes, fonts and colours, in the dialect the
// Windows rich-text control writes (code page 1252). Whatever else the RTF
// holds is passed over; damaged input is read as far as it can be.
void readRtf(QByteArrayView rtf, QTextDocument &document);

} // namespace platform
