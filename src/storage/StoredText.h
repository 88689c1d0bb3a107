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
// the field, so that a number is never cut to a different value.
bool fitsField(QStringView text, TextField field);

// A text a save is about to store, with its field.
struct FieldText {
    QString text;
    TextField field;
};
// The first text that would not go whole into its field: a save refuses such
// a number, naming it, before it writes anything, where a cut would store a
// different value.
std::optional<QString> firstUnfitText(std::span<const FieldText> texts);

} // namespace storage
