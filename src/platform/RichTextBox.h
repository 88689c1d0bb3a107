#pragma once

#include "platform/TextGuard.h"

#include <QByteArray>
#include <QString>
#include <QTextEdit>

#include <optional>

namespace platform {

// The rich-text box of the screens: a rich-text editor whose documents are
// RTF in the Windows control's dialect, with the Windows control's names.
// Change runs on every change of the content, typed or made by code (setting
// Text or TextRTF, loading a file, formatting the selection), once per
// change made by code.
class RichTextBox : public QTextEdit {
    Q_OBJECT

public:
    explicit RichTextBox(QWidget *parent = nullptr);

    QByteArray TextRTF() const;
    // Bytes that are not RTF are shown as plain code page 1252 text, as the
    // Windows control does.
    void setTextRTF(const QByteArray &rtf);

    // The plain text, paragraphs and line breaks ending with CR LF as the
    // Windows control gives them.
    QString Text() const;
    // Replaces the document by plain text in the base font. CR LF, CR or LF
    // each end a paragraph. Hides QTextEdit::setText, which guesses at HTML.
    void setText(const QString &text);

    // Declares what the plain text is stored as (TextGuard.h): characters
    // the file cannot hold are kept out, and typing, pasting or dropping
    // takes no more than the stored width (each line end counts two, as the
    // file holds it). As on Windows, a text set by code is not cut.
    void setStored(const StoredText &stored);
    // Declares that the text reaches no field (a document of its own file).
    void setUnbound();
    // What the screen declared, for checking every screen's boxes.
    BoxBinding binding() const;
    std::optional<StoredText> stored() const { return m_stored; }

    // Loads an RTF file. False, and the document unchanged, when the file
    // cannot be read or is not RTF.
    bool LoadFile(const QString &path);
    // Saves the document as an RTF file, replacing any file of that name,
    // wherever the person chose to put it (storage::replaceChosenFile).
    bool SaveFile(const QString &path) const;

    // The formatting at the typing position; a setter changes the selection,
    // or the typing position when nothing is selected.
    bool SelBold() const;
    void setSelBold(bool bold);
    bool SelItalic() const;
    void setSelItalic(bool italic);
    bool SelUnderline() const;
    void setSelUnderline(bool underline);
    qreal SelFontSize() const;
    void setSelFontSize(qreal points); // sizes not above zero are refused
    QString SelFontName() const;
    void setSelFontName(const QString &name);

    // The base font: text without a font of its own shows in it.
    QString FontName() const;
    void setFontName(const QString &name);

signals:
    void Change();
    void GotFocus();
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QFont selectionFont() const;
    // Runs a replacement of the whole content as one Change.
    template <typename Replace>
    void replaceContent(Replace replace);

    bool m_replacingContent = false;
    std::optional<StoredText> m_stored;
    bool m_unbound = false;
};

} // namespace platform
