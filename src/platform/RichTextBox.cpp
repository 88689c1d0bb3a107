/*
 * Gives a QTextEdit the content, selection and focus interface the screens use, with RTF or plain
 * text going in and out. Whole replacements pass through replaceContent, whose flag silences the
 * editor's own change signals and is also what the text guard consults. Reading the selection goes
 * through selectionFont, which fills in whatever the text leaves unset.
 */
#include "platform/RichTextBox.h"

#include "platform/Control.h"
#include "storage/Save.h"
#include "storage/Windows1252.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "platform/TextGuard.h"

#include <QFile>
#include <QFocusEvent>
#include <QTextBlock>

namespace platform {

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    // Covers typing and formatting; during a replacement the editor may signal several times, and
    // replaceContent emits the single Change itself.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_replacingContent)
            emit Change();
    });
}

template <typename Replace>
void RichTextBox::replaceContent(Replace replace)
{
    m_replacingContent = true;
    replace();
    // Undo must not bring back the previous document.
    document()->clearUndoRedoStacks();
    moveCursor(QTextCursor::Start);
    m_replacingContent = false;
    // Emitted after the flag is lowered, so listeners see the finished document and their own
    // edits signal normally.
    emit Change();
}

QByteArray RichTextBox::TextRTF() const
{
    return writeRtf(*document());
}

void RichTextBox::setTextRTF(const QByteArray &rtf)
{
    if (!isRtf(rtf)) {
        // setText already emits Change, hence the return before the RTF path.
        setText(storage::fromWindows1252(rtf));
        return;
    }
    replaceContent([&] { readRtf(rtf, *document()); });
}

QString RichTextBox::Text() const
{
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // The separator goes before each paragraph but the first, so "a" and "b" give "a\r\nb"
        // with no line end after the last.
        if (block != document()->begin())
            text += QStringLiteral("\r\n");
        text += block.text();
    }
    return text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
}

void RichTextBox::setText(const QString &text)
{
    QString paragraphs = text;
    // Pairs first, or each CR LF would make two paragraphs.
    paragraphs.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    replaceContent([&] {
        // The formatting at the typing position would otherwise cover the new text.
        setCurrentCharFormat(QTextCharFormat());
        setPlainText(paragraphs);
    });
}

void RichTextBox::setStored(const StoredText &stored)
{
    m_stored = stored;
    // The guard receives a function rather than a value, so that it reads the flag as it stands
    // when it asks.
    guardDocument(document(), stored, [this] { return m_replacingContent; });
}

void RichTextBox::setUnbound()
{
    m_unbound = true;
}

BoxBinding RichTextBox::binding() const
{
    // A stored declaration wins, even if setUnbound was called as well.
    if (m_stored)
        return BoxBinding::Stored;
    return m_unbound ? BoxBinding::Unbound : BoxBinding::Undeclared;
}

bool RichTextBox::LoadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray rtf = file.readAll();
    // Checked here because setTextRTF would show other bytes as plain text. readAll reports no
    // failure itself, so the file's error is looked at too.
    if (file.error() != QFileDevice::NoError || !isRtf(rtf))
        return false;
    setTextRTF(rtf);
    return true;
}

bool RichTextBox::SaveFile(const QString &path) const
{
    return storage::replaceChosenFile(path, TextRTF());
}

QFont RichTextBox::selectionFont() const
{
    // Attributes the text does not set come from the document's base font: a text that is merely
    // bold still reports a family and a size.
    return currentCharFormat().font().resolve(document()->defaultFont());
}

bool RichTextBox::SelBold() const
{
    // Weights from DemiBold (600) up count as bold, so Medium (500) does not.
    return selectionFont().weight() >= QFont::DemiBold;
}

void RichTextBox::setSelBold(bool bold)
{
    setFontWeight(bold ? QFont::Bold : QFont::Normal);
}

bool RichTextBox::SelItalic() const
{
    return selectionFont().italic();
}

void RichTextBox::setSelItalic(bool italic)
{
    setFontItalic(italic);
}

bool RichTextBox::SelUnderline() const
{
    return selectionFont().underline();
}

void RichTextBox::setSelUnderline(bool underline)
{
    setFontUnderline(underline);
}

qreal RichTextBox::SelFontSize() const
{
    // Qt gives -1 for a font sized in pixels.
    return selectionFont().pointSizeF();
}

void RichTextBox::setSelFontSize(qreal points)
{
    if (points > 0)
        setFontPointSize(points);
}

QString RichTextBox::SelFontName() const
{
    return selectionFont().family();
}

void RichTextBox::setSelFontName(const QString &name)
{
    setFontFamily(name);
}

QString RichTextBox::FontName() const
{
    return document()->defaultFont().family();
}

void RichTextBox::setFontName(const QString &name)
{
    // Starting from the widget's font keeps its size and style. The document gets the same font,
    // as selectionFont and FontName read it there.
    QFont base = font();
    base.setFamily(name);
    setFont(base);
    document()->setDefaultFont(base);
}

void RichTextBox::focusInEvent(QFocusEvent *event)
{
    // The editor handles the event first, so a GotFocus listener finds it already focused.
    QTextEdit::focusInEvent(event);
    if (changesFocusInProgram(*this, *event))
        emit GotFocus();
}

void RichTextBox::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    if (changesFocusInProgram(*this, *event))
        emit LostFocus();
}

} // namespace platform
