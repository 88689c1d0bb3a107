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

int TextBox::MaxLength() const
{
    return maxLength() == NoLimit ? 0 : maxLength();
}

void TextBox::setMaxLength(int length)
{
    QLineEdit::setMaxLength(length <= 0 ? NoLimit : length);
}

} // namespace platform
