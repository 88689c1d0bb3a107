#pragma once

#include "storage/Record.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace storage {

// What a stored text may hold depends on where it goes: every file holds
// Windows-1252 text, and a value of a quoted text file (text value files,
// name lists) ends at its first double quote, shifting every later value.
enum class TextStore { Field, QuotedValue };

bool canHold(TextStore store, QChar character);

// The text as it would be stored, accents composed ("e" and a combining
// accent become "é"), without the characters the store cannot hold.
QString storableText(QStringView text, TextStore store);
// True when storing the text keeps every character of it.
bool isStorable(QStringView text, TextStore store);

// True when the text goes into the field whole: storable and no longer than
// the field, so that a number is never cut to a different value. Measured
// once converted (composing a text can lengthen it: U+FB2C gives three
// characters); blanks past the width are the field's own padding, nothing
// is lost with them.
bool fitsField(QStringView text, TextField field);
// The same for a text already converted to Windows-1252.
bool bytesFitField(QByteArrayView bytes, TextField field);

// The first text that would not go whole into its field: a save refuses such
// a number, naming it, before it writes anything, where a cut would store a
// different value.
std::optional<QString> firstUnfitText(std::span<const FieldText> texts);

// A number text as its field holds it where the file's own rule cuts it:
// only decimals fall off ("1234.00" stands as "1234.0" in six characters,
// "123456.00" as "123456", 4 / 3 as "1.333333333" in eleven), so the value
// keeps its whole part; a whole part too long for the field is left whole,
// for the save to refuse.
QString withDecimalsCut(const QString &number, TextField field);

// The checked record write path: every record writer asks this before it
// writes anything. False for a record holding a text its field could not
// hold whole (Record::unfitText); that text is then kept as the refused one.
bool mayWrite(const Record &record);
// The text that stopped the last refused record write, handed over once: a
// save that failed on it names the value rather than a write failure. None
// when the last record write was not refused.
std::optional<FieldText> takeRefusedText();

} // namespace storage
