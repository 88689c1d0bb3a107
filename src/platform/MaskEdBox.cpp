/*
 * Keeps a line edit's text in the shape of a mask by handling the keys itself. While a mask is
 * set, receiveKeyPress passes only cursor keys to the line edit; digits go to typeDigit and
 * deletions to erase, and both replace one character and write the whole text back through
 * showText. The text therefore stays as long as the mask, and positions in one serve for the
 * other. An empty mask turns all this off.
 */
#include "platform/MaskEdBox.h"

#include "platform/ShownText.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

namespace {

constexpr QChar DigitPlace = u'#';

bool movesCursor(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

MaskEdBox::MaskEdBox(QWidget *parent) : Control(parent)
{
    connect(this, &QLineEdit::textChanged, this, &MaskEdBox::Change);
    keepNumbersWhole(this);
}

bool MaskEdBox::isDigitPosition(int position) const
{
    return position >= 0 && position < m_mask.size() && m_mask[position] == DigitPlace;
}

int MaskEdBox::entryPosition(int position) const
{
    // Reading text() at i relies on the text being as long as the mask. With "05/0_/____" and
    // position 8 the first prompt is at 4, so 4 is returned.
    for (int i = 0; i < position && i < m_mask.size(); ++i)
        if (isDigitPosition(i) && text().at(i) == m_prompt)
            return i;
    return position;
}

bool MaskEdBox::fitsMask(const QString &text) const
{
    if (text.size() != m_mask.size())
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const bool fits = isDigitPosition(i) ? text[i].isDigit() || text[i] == m_prompt
                                             : text[i] == m_mask[i];
        if (!fits)
            return false;
    }
    return true;
}

QString MaskEdBox::masked(const QString &text) const
{
    QString result = m_mask;
    for (int i = 0; i < m_mask.size(); ++i) {
        // Digits are kept by position, not shifted along: "12345" under the mask "##/##" becomes
        // "12/45", losing the 3 that stood at the separator.
        if (isDigitPosition(i))
            result[i] = i < text.size() && text[i].isDigit() ? text[i] : m_prompt;
    }
    return result;
}

QSize MaskEdBox::minimumSizeHint() const
{
    const QSize least = QLineEdit::minimumSizeHint();
    if (m_mask.isEmpty())
        return least;
    QString full = m_mask;
    full.replace(DigitPlace, u'0');
    // Room is made for the wider of the prompts and the digits, so the box does not change its
    // least width as it fills.
    const QMargins margins = textMargins();
    // The line edit keeps two pixels each side of its text.
    const int textWidth =
        std::max(fontMetrics().horizontalAdvance(masked(QString())), fontMetrics().horizontalAdvance(full))
        + margins.left() + margins.right() + 4;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize framed =
        style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, least.height()), this);
    return {std::max(least.width(), framed.width()), least.height()};
}

void MaskEdBox::setMask(const QString &mask)
{
    m_mask = mask;
    // The context menu and dropped text would change the text without passing through the mask, so
    // they are off while there is one.
    setContextMenuPolicy(mask.isEmpty() ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    setDragEnabled(mask.isEmpty());
    setAcceptDrops(mask.isEmpty());
    if (!mask.isEmpty())
        showText(masked(text()), 0);
}

void MaskEdBox::setText(const QString &text)
{
    if (m_mask.isEmpty())
        QLineEdit::setText(text);
    else if (fitsMask(text))
        showText(text, 0);
}

void MaskEdBox::showText(const QString &text, int cursor)
{
    QLineEdit::setText(text);
    // Setting the text moves the cursor to the end, so it is placed afterwards.
    setCursorPosition(cursor);
}

void MaskEdBox::typeDigit(QChar digit)
{
    // In an empty "##/##/####" a digit typed at 6 goes to 0 and leaves the cursor at 1; the next
    // goes to 1 and the cursor skips the separator to 3.
    int position = entryPosition(hasSelectedText() ? selectionStart() : cursorPosition());
    while (position < m_mask.size() && !isDigitPosition(position))
        ++position;
    if (position >= m_mask.size())
        return;
    QString typed = text();
    typed[position] = digit;
    int cursor = position + 1;
    while (cursor < m_mask.size() && !isDigitPosition(cursor))
        ++cursor;
    showText(typed, cursor);
}

void MaskEdBox::erase(int position, int cursor)
{
    // Also catches the -1 or the mask's length that the key handling passes when its search finds
    // no digit position.
    if (!isDigitPosition(position))
        return;
    QString erased = text();
    erased[position] = m_prompt;
    showText(erased, cursor);
}

void MaskEdBox::mouseReleaseEvent(QMouseEvent *event)
{
    Control::mouseReleaseEvent(event);
    // Runs after the base class has handled the release, and leaves a selection made by dragging
    // as it is.
    if (!m_mask.isEmpty() && !hasSelectedText())
        setCursorPosition(entryPosition(cursorPosition()));
}

void MaskEdBox::receiveKeyPress(QKeyEvent *event)
{
    if (m_mask.isEmpty() || movesCursor(event->key())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        // Steps back over separators: in "05/__/____" with the cursor at 3, the 5 at position 1 is
        // erased and the cursor lands on 1.
        int position = cursorPosition() - 1;
        while (position >= 0 && !isDigitPosition(position))
            --position;
        erase(position, qMax(position, 0));
    } else if (event->key() == Qt::Key_Delete) {
        int position = cursorPosition();
        while (position < m_mask.size() && !isDigitPosition(position))
            ++position;
        erase(position, cursorPosition());
    } else if (event->text().size() == 1 && event->text().front().isDigit()
               && event->text().front().unicode() < 128) {
        typeDigit(event->text().front());
    }
}

} // namespace platform
