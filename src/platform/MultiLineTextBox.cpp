/*
 * Translates between the document, where a line end is one character, and the Windows text, where
 * it is two. Text and setText convert the line ends, and the selection methods convert each
 * position through windowsPosition and documentPosition. m_settingText holds back the document's
 * own change signal during setText, which raises Change itself.
 */
#include "platform/MultiLineTextBox.h"

#include <QTextBlock>
#include <QTextCursor>

namespace platform {

namespace {

const QString WindowsLineEnd = QStringLiteral("\r\n");

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : Control(parent)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            emit Change();
    });
}

QString MultiLineTextBox::Text() const
{
    return toPlainText().replace(u'\n', WindowsLineEnd);
}

void MultiLineTextBox::setText(const QString &text)
{
    QString lines = text;
    // CR LF goes first; replacing a lone CR first would make two line ends of each pair.
    lines.replace(WindowsLineEnd, QStringLiteral("\n")).replace(u'\r', u'\n');
    if (lines == toPlainText())
        return;
    m_settingText = true;
    setPlainText(lines);
    // Lowered before Change, so a handler that edits the text again still raises it.
    m_settingText = false;
    emit Change();
}

int MultiLineTextBox::windowsPosition(int documentPosition) const
{
    const QString text = toPlainText();
    const int position = qBound(0, documentPosition, int(text.size()));
    // In "ab\ncd" document position 3, before the c, becomes 4.
    return position + int(QStringView(text).left(position).count(u'\n'));
}

int MultiLineTextBox::documentPosition(int windowsPosition) const
{
    const QString text = toPlainText();
    int windows = 0;
    int position = 0;
    // A position between CR and LF falls back before the line end: in "ab\ncd" 3 gives 2, and 4
    // gives 3.
    while (position < text.size() && windows + (text[position] == u'\n' ? 2 : 1) <= windowsPosition) {
        windows += text[position] == u'\n' ? 2 : 1;
        ++position;
    }
    return position;
}

int MultiLineTextBox::SelStart() const
{
    return windowsPosition(textCursor().selectionStart());
}

void MultiLineTextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(documentPosition(start));
    setTextCursor(cursor);
}

int MultiLineTextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return windowsPosition(cursor.selectionEnd()) - windowsPosition(cursor.selectionStart());
}

void MultiLineTextBox::setSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    // Drops the old selection and anchors at its start, so the next move selects forward from
    // there.
    cursor.setPosition(start);
    cursor.setPosition(documentPosition(windowsPosition(start) + qMax(0, length)),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

} // namespace platform
