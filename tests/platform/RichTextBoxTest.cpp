/*
 * Puts text and RTF into a RichTextBox by code, by file and by typing, then checks the text,
 * formatting and signals that come out. Documents are compared through describe(), which lists
 * stretches of like formatting with their text, so the RTF bytes themselves need not be compared.
 * count() sees what is emitted after it is called, so it comes before the steps it measures.
 */
#include "DocumentDescription.h"

#include "platform/RichTextBox.h"
#include "support/ProgramFolderTest.h"

#include <QApplication>
#include <QFocusEvent>

#include <memory>

using platform::RichTextBox;

namespace {

// \'ef is ï in code page 1252, and \fs20 means 10 points, as RTF counts in half points. The line
// ends in the source are no text; \par ends a paragraph, and the last one adds no empty line to
// Text().
const QByteArray Note = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}"
                        "\\viewkind4\\uc1\\pard\\f0\\fs20 Semis \\b ma\\'efs\\b0\\par\r\nfin\\par\r\n}";

class RichTextBoxTest : public ProgramFolderTest {
protected:
    // How many times the box emits a signal from now on.
    template <typename Signal>
    std::shared_ptr<int> count(Signal signal)
    {
        // Shared with the connected lambda, so the counter stays valid as long as either the test
        // or the connection holds it.
        auto emitted = std::make_shared<int>(0);
        QObject::connect(&box, signal, [emitted] { ++*emitted; });
        return emitted;
    }

    RichTextBox box;
};

} // namespace

TEST_F(RichTextBoxTest, SaveFileThenLoadFileKeepsTheDocument)
{
    box.setTextRTF(Note);
    ASSERT_TRUE(box.SaveFile(path(u"TextesRTF.rtf")));
    EXPECT_TRUE(readBytes(u"TextesRTF.rtf").startsWith("{\\rtf1\\ansi\\ansicpg1252"));

    RichTextBox other;
    ASSERT_TRUE(other.LoadFile(path(u"TextesRTF.rtf")));
    EXPECT_EQ(describe(*other.document()), describe(*box.document()));
    EXPECT_EQ(other.Text(), QStringLiteral("Semis maïs\r\nfin"));
}

TEST_F(RichTextBoxTest, SaveFileReplacesAnExistingFileAndFailsWithoutItsFolder)
{
    // Far longer than the RTF of one word, so bytes left over from the old file would show in the
    // comparison.
    writeBytes(u"note.rtf", QByteArray(5000, 'x'));
    box.setText(QStringLiteral("court"));
    EXPECT_TRUE(box.SaveFile(path(u"note.rtf")));
    EXPECT_EQ(readBytes(u"note.rtf"), box.TextRTF());
    EXPECT_FALSE(box.SaveFile(path(u"missing/note.rtf")));
}

TEST_F(RichTextBoxTest, LoadFileRefusesMissingAndNonRtfFilesAndKeepsTheDocument)
{
    box.setText(QStringLiteral("avant"));
    writeBytes(u"plain.rtf", "Texte sans mise en forme");
    const auto changes = count(&RichTextBox::Change);
    EXPECT_FALSE(box.LoadFile(path(u"missing.rtf")));
    EXPECT_FALSE(box.LoadFile(path(u"plain.rtf")));
    EXPECT_EQ(box.Text(), QStringLiteral("avant"));
    EXPECT_EQ(*changes, 0);
}

TEST_F(RichTextBoxTest, TextRtfShowsBytesThatAreNotRtfAsPlainText)
{
    // Read as Windows-1252: 0x92 is the curly apostrophe there, but a control character in
    // Latin-1.
    box.setTextRTF("Bl\xe9\r\nd\x92hiver");
    EXPECT_EQ(box.Text(), QStringLiteral("Blé\r\nd’hiver"));
}

TEST_F(RichTextBoxTest, TextUsesCrLfAndSetTextUsesTheBaseFont)
{
    box.setFontName(QStringLiteral("Courier"));
    box.setSelBold(true);
    // Bold was set at the typing position, not in the base font, so setText drops it and keeps
    // Courier. The three kinds of line end give four blocks and all read back as CR LF.
    box.setText(QStringLiteral("un\r\ndeux\ntrois\rquatre"));
    EXPECT_EQ(box.document()->blockCount(), 4);
    EXPECT_EQ(box.Text(), QStringLiteral("un\r\ndeux\r\ntrois\r\nquatre"));
    EXPECT_FALSE(box.SelBold());
    EXPECT_EQ(box.FontName(), QStringLiteral("Courier"));
    EXPECT_TRUE(box.TextRTF().contains("{\\f0\\fnil\\fcharset0 Courier;}"));

    // Cuts Note before its first paragraph end and adds a \line, a break inside the paragraph,
    // which Text() gives as CR LF too.
    box.setTextRTF(Note.left(Note.indexOf("\\par\r\n")) + "\\line ligne}");
    EXPECT_EQ(box.Text(), QStringLiteral("Semis maïs\r\nligne"));
}

TEST_F(RichTextBoxTest, ChangeRunsOncePerChangeByCodeAndOnEditing)
{
    const auto changes = count(&RichTextBox::Change);
    box.setText(QStringLiteral("a\nb"));
    EXPECT_EQ(*changes, 1);
    box.setTextRTF(Note);
    EXPECT_EQ(*changes, 2);
    box.setText(QString());
    EXPECT_EQ(*changes, 3);
    box.insertPlainText(QStringLiteral("x"));
    EXPECT_GE(*changes, 4);
}

TEST_F(RichTextBoxTest, SelectionAttributesApplyToTheTypingPositionAndTheSelection)
{
    box.setFontName(QStringLiteral("Arial"));
    box.setSelFontSize(14);
    box.setSelBold(true);
    box.insertPlainText(QStringLiteral("gras"));
    box.setSelBold(false);
    box.setSelItalic(true);
    box.setSelFontName(QStringLiteral("Times New Roman"));
    box.insertPlainText(QStringLiteral(" penché"));
    EXPECT_TRUE(box.SelItalic());
    EXPECT_FALSE(box.SelBold());
    EXPECT_EQ(box.SelFontSize(), 14);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Times New Roman"));

    QTextCursor cursor = box.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection of the first two letters takes effect here.
    box.setTextCursor(cursor);
    box.setSelUnderline(true);
    box.setSelFontSize(0); // refused
    EXPECT_TRUE(box.SelUnderline());
    // Underlining two letters splits gras in two, and their size 14 shows that 0 changed nothing.
    // The second blank before penché is the text's own.
    EXPECT_EQ(describe(*box.document()),
              QStringList({QStringLiteral("Arial 14 b u: gr"), QStringLiteral("Arial 14 b: as"),
                           QStringLiteral("Times New Roman 14 i:  penché")}));
}

TEST_F(RichTextBoxTest, FocusEventsComeFromFocusMovesInsideTheProgram)
{
    const auto gotFocus = count(&RichTextBox::GotFocus);
    const auto lostFocus = count(&RichTextBox::LostFocus);
    QFocusEvent tabIn(QEvent::FocusIn, Qt::TabFocusReason);
    QFocusEvent windowOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
    QFocusEvent clickOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(&box, &tabIn);
    // Another window or a popup taking the focus does not count as leaving the box, so LostFocus
    // waits for the click at the end.
    QApplication::sendEvent(&box, &windowOut);
    QApplication::sendEvent(&box, &popupOut);
    EXPECT_EQ(*gotFocus, 1);
    EXPECT_EQ(*lostFocus, 0);
    QApplication::sendEvent(&box, &clickOut);
    EXPECT_EQ(*lostFocus, 1);
}
