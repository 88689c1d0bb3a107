#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace platform {
class Form;
class Frame;
class Label;
class TextBox;
} // namespace platform

// What the soil parameter dialogs share: their window, their green headings,
// their coloured one-value cells and the behaviour of their entry boxes.
namespace fertplans {

// Puts the dialog above the other windows under its own caption (the farm
// caption is not appended).
void showAsSoilDialog(platform::Form *dialog, const QString &caption);

// A caption centred and wrapped.
platform::Label *centredLabel(QWidget *parent, const QString &name, const QString &caption);
// The same, white text on green.
platform::Label *headingLabel(QWidget *parent, const QString &name, const QString &caption);

// A small frame holding entry boxes, of one background colour when valid.
platform::Frame *cellFrame(QWidget *parent, const QString &name, const QColor &colour);

// How an entry box filters what is typed: whole numbers, or decimal numbers
// with the comma turned into a point. A refused key beeps and empties the
// box.
enum class TableKeys { Digits, Decimal };

// A right-aligned entry box with the focus colours and the key filter, for a
// value of a table's quoted text file of at most `maxLength` characters.
platform::TextBox *tableBox(QWidget *parent, const QString &name, int maxLength, TableKeys keys);

} // namespace fertplans
