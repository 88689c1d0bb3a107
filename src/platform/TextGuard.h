#pragma once

#include "storage/StoredText.h"

#include <functional>
#include <optional>

class QLineEdit;
class QTextDocument;
class QWidget;

namespace platform {

// What a box's text is stored as, declared once by the screen from the
// record layout or the file the box feeds.
struct StoredText {
    storage::TextStore store = storage::TextStore::Field;
    int width = 0; // the most characters the box takes, 0 where the file sets none
    // What the file keeps of a longer text set by code (a list item, a copy
    // of another record's text): typing stays within the width whatever it is.
    storage::Cut cut = storage::Cut::None;
    // The field's own width, which such a text is cut to where the field
    // cuts: the width, unless the box is kept narrower than its field.
    int fieldWidth = 0;

    // The same store for a box the screen keeps narrower than its field; a
    // limit of 0 narrows nothing.
    constexpr StoredText upTo(int limit) const
    {
        return {store, limit > 0 && (width == 0 || limit < width) ? limit : width, cut, fieldWidth};
    }
};

// A text or a number of a fixed-width record field: as wide as the field.
constexpr StoredText storedIn(storage::TextField field)
{
    return {storage::TextStore::Field, field.width, field.cut, field.width};
}
// A value of a quoted text file or a name list.
constexpr StoredText quotedValue(int width = 0)
{
    return {storage::TextStore::QuotedValue, width, storage::Cut::None, width};
}

// The guards keep out of a box what its file cannot hold, whatever brings
// the text in (typing, pasting, dropping, an input method, code): such
// characters are taken out with a beep, and a change that would make the
// text longer than the width is refused. Text set by code is not cut.
void guardLineEdit(QLineEdit *box, StoredText stored);
// For multi-line and rich-text boxes, whose text the file holds with each
// line end as CR LF: two characters of the width. A change made while
// `byCode` says so is not cut.
void guardDocument(QTextDocument *document, StoredText stored, std::function<bool()> byCode);

// What a box bound to `stored` shows of a text that code sets or its list
// offers: what the file keeps of it (storage::keptText), the whole text then
// in the box's tool tip, which goes again once the box shows a text whole.
QString keptInBox(QWidget *box, const std::optional<StoredText> &stored, const QString &text);

// A box whose text reaches no file (a search, a figure worked out for the
// eye, a value the save reads as a number): it takes no guard, and says so,
// so that a box nobody declared stands out.
void markUnbound(QLineEdit *box);

// What a box was declared to hold, for checking every screen's boxes.
enum class BoxBinding { Undeclared, Stored, Unbound };
BoxBinding bindingOf(const QLineEdit *box);
// The stored text of a box bound to one.
std::optional<StoredText> storedTextOf(const QLineEdit *box);

} // namespace platform
