#pragma once

#include <QLineEdit>

namespace platform {

// The selection of a single-line box as Windows gives it: where it starts
// (the typing position when nothing is selected) and how many characters it
// holds. Values outside the text are brought within it.
inline int selStart(const QLineEdit &box)
{
    return box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
}

inline void setSelStart(QLineEdit &box, int start)
{
    box.setCursorPosition(qBound(0, start, int(box.text().size())));
}

inline int selLength(const QLineEdit &box)
{
    return box.hasSelectedText() ? box.selectionLength() : 0;
}

inline void setSelLength(QLineEdit &box, int length)
{
    const int start = selStart(box);
    box.setSelection(start, qBound(0, length, int(box.text().size()) - start));
}

} // namespace platform
