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

// The bytes a field holds for a text under its own rule (Cut): converted
// once composed (composing can lengthen a text: U+FB2C gives three
// characters) and cut only where the field cuts, so that a number is never
// cut to a different value ("1234.00" stands as "1234.0" in six characters,
// 4 / 3 as "1.333333333" in eleven). None when the field cannot take it: a
// character Windows-1252 lacks, a text longer than a field that cuts
// nothing, a number whose whole part is longer than the field. Blanks past
// the width are the field's own padding: nothing is lost with them.
std::optional<QByteArray> fieldBytes(QStringView text, TextField field);
// True when the field takes the text (fieldBytes).
bool fitsField(QStringView text, TextField field);
// What a field keeps of a text longer than itself, as a box filled with it
// shows it before a save: a field that cuts its text (Cut::Text) its first
// `width` characters once composed; any other text whole, which the save
// takes or refuses naming it.
QString keptText(QStringView text, TextField field);

// The first text that its field would not take: a save refuses such a
// value, naming it, before it writes anything.
std::optional<QString> firstUnfitText(std::span<const FieldText> texts);

// The checked record write path: every record writer asks this before it
// writes anything. False for a record holding a text its field could not
// hold whole (Record::unfitText); that text is then kept as the refused one.
bool mayWrite(const Record &record);
// The text that stopped the last refused record write, handed over once: a
// save that failed on it names the value rather than a write failure. None
// when the last record write was not refused.
std::optional<FieldText> takeRefusedText();

} // namespace storage
