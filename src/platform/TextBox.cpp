#include "platform/TextBox.h"

namespace platform {

namespace {

// Qt's own ceiling on a line edit's length stands for "no limit".
constexpr int NoLimit = 32767;

} // namespace

TextBox::TextBox(QWidget *parent) : Control(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

int TextBox::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::setSelStart(int start)
{
    setCursorPosition(qBound(0, start, int(text().size())));
}

int TextBox::SelLength() const
{
    return hasSelectedText() ? selectionLength() : 0;
}

void TextBox::setSelLength(int length)
{
    const int start = SelStart();
    setSelection(start, qBound(0, length, int(text().size()) - start));
}

int TextBox::MaxLength() const
{
    return maxLength() == NoLimit ? 0 : maxLength();
}

void TextBox::setMaxLength(int length)
{
    QLineEdit::setMaxLength(length <= 0 ? NoLimit : length);
}

} // namespace platform
