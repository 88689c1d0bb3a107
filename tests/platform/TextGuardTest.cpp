#include "platform/ComboBox.h"
#include "platform/KeyTyping.h"
#include "platform/RichTextBox.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"
#include "support/TextEntry.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace platform;
using storage::TextStore;

namespace {

struct GuardCase {
    StoredText stored;
    QString entered;
    QString kept;
};

const std::vector<GuardCase> GuardCases = {
    {quotedValue(), u"a\"b"_qs, u"ab"_qs},
    {quotedValue(), u"é’œ€"_qs, u"é’œ€"_qs},
    {quotedValue(), u"x😀y中"_qs, u"xy"_qs},
    {quotedValue(), u"e\u0301t\u00e9"_qs, u"été"_qs}, // a decomposed accent is composed
    {StoredText{}, u"a\"b"_qs, u"a\"b"_qs},           // a record field holds the quote
    {StoredText{}, u"中a"_qs, u"a"_qs},
};

bool beeped(ScopedScriptedDialogs &dialogs, int before)
{
    return dialogs->beeps > before;
}

} // namespace

TEST(TextGuardTest, BoxesKeepOutWhatTheirFileCannotHoldWhateverTheInputPath)
{
    ScopedScriptedDialogs dialogs;
    for (const GuardCase &c : GuardCases) {
        std::vector<TextEntryPath> paths = textEntryPaths();
        paths.emplace_back("typing", [](QWidget *w, const QString &text) {
            for (const QChar ch : text)
                pressKey(w, 0, QString(ch));
        });
        for (const auto &[path, enter] : paths) {
            SCOPED_TRACE(testing::Message() << path << " " << c.entered.toStdString());
            TextBox box;
            box.setStored(c.stored);
            ComboBox combo;
            combo.setStored(c.stored);
            for (QLineEdit *editor : {static_cast<QLineEdit *>(&box), combo.lineEdit()}) {
                const int before = dialogs->beeps;
                enter(editor, c.entered);
                EXPECT_EQ(editor->text(), c.kept);
                EXPECT_EQ(beeped(dialogs, before), !storage::isStorable(c.entered, c.stored.store));
            }
        }
    }
}

TEST(TextGuardTest, NothingMakesTheTextLongerThanTheField)
{
    ScopedScriptedDialogs dialogs;
    const storage::TextField area{0, 11};
    for (const auto &[path, enter] : textEntryPaths()) {
        SCOPED_TRACE(path);
        TextBox box;
        box.setStored(storedIn(area));
        enter(&box, u"123456789012"_qs);
        EXPECT_LE(box.Text().size(), 11);
        ComboBox combo;
        combo.setStored(storedIn(area));
        enter(combo.lineEdit(), u"123456789012"_qs);
        EXPECT_LE(combo.Text().size(), 11);
    }
    TextBox quoted;
    quoted.setStored(quotedValue(3));
    pasteText(&quoted, u"\"\"\"abcd"_qs);
    EXPECT_EQ(quoted.Text(), u"abc"_qs); // the refused quotes take no room

    TextBox box;
    box.setStored(storedIn(area));
    typeText(&box, u"123456789012"_qs);
    EXPECT_EQ(box.Text(), "12345678901");
    // A text set by code is cut only where its field cuts (below): the save
    // decides on it.
    box.setText(u"123456789012"_qs);
    EXPECT_EQ(box.Text(), "123456789012");
}

// A box filled by code or from its list with a text longer than its field
// keeps shows what the field keeps, the whole text in its tool tip until it
// shows a whole text again; a field that cuts nothing shows it whole, for
// its save to name it.
TEST(TextGuardTest, ABoxFilledFromALongerTextShowsWhatItsFieldKeeps)
{
    const QString place = u"Hangar des engrais du corps de ferme"_qs;
    const struct {
        const char *binding;
        StoredText stored;
        QString text;
        QString shown;
    } cases[] = {
        {"a field that cuts", storedIn({0, 20, storage::Cut::Text}), place, place.left(20)},
        {"a box narrower than a field that cuts", storedIn({0, 30, storage::Cut::Text}).upTo(10), place,
         place.left(30)},
        {"a field that cuts nothing", storedIn({0, 20}), place, place},
        {"a quoted value", quotedValue(20), place, place},
        {"a decomposed accent counts once", storedIn({0, 4, storage::Cut::Text}), u"E\u0301te\u0301 sec"_qs,
         u"Été "_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.binding);
        const QString &text = c.text;
        const QString tip = c.shown == text ? QString() : text;
        TextBox box;
        box.setStored(c.stored);
        box.setText(text);
        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_EQ(box.toolTip(), tip);
        ComboBox combo;
        combo.setStored(c.stored);
        combo.setText(text);
        EXPECT_EQ(combo.Text(), c.shown);
        EXPECT_EQ(combo.toolTip(), tip);
        combo.setText(QString());
        combo.AddItem(text);
        combo.setListIndex(0);
        EXPECT_EQ(combo.Text(), c.shown);
        EXPECT_EQ(combo.toolTip(), tip);
        combo.setListIndex(0); // chosen again, which Qt writes whole
        EXPECT_EQ(combo.Text(), c.shown);
    }
    TextBox box;
    box.setStored(storedIn({0, 20, storage::Cut::Text}));
    box.setText(place);
    box.setText(u"Silo"_qs);
    EXPECT_EQ(box.toolTip(), QString());
    box.setText(place);
    box.selectAll();
    typeText(&box, u"Cave"_qs);
    EXPECT_EQ(box.Text(), u"Cave");
    EXPECT_EQ(box.toolTip(), QString());
    // A tool tip of the screen's own stays.
    box.setToolTip(u"Lieu"_qs);
    box.setText(u"Silo"_qs);
    EXPECT_EQ(box.toolTip(), u"Lieu");
}

TEST(TextGuardTest, RichTextBoxKeepsQuotesAndForeignCharactersOutOfAQuotedValue)
{
    ScopedScriptedDialogs dialogs;
    RichTextBox box;
    box.setStored(quotedValue());
    box.setText(u"ligne \"1\"\r\nligne 2"_qs);
    EXPECT_EQ(box.Text(), u"ligne 1\r\nligne 2"_qs);
    const int beeps = dialogs->beeps;
    box.insertPlainText(u"é😀\"z"_qs);
    EXPECT_EQ(box.Text(), u"ézligne 1\r\nligne 2"_qs);
    EXPECT_GT(dialogs->beeps, beeps);
}

// The card keeps its observation in 12 characters: the box takes no more,
// each line end counting the two characters the file holds of it.
TEST(TextGuardTest, RichTextBoxTakesNoMoreThanItsFieldWhateverTheInputPath)
{
    ScopedScriptedDialogs dialogs;
    RichTextBox box;
    box.setStored(storedIn(storage::TextField{0, 12, storage::Cut::Text}));
    for (const auto &[path, enter] : {TextEntryPath{"paste", pasteText}, TextEntryPath{"input method", commitInputMethod},
                                      TextEntryPath{"typing", typeText}}) {
        SCOPED_TRACE(path);
        box.setText(u"ab"_qs);
        box.moveCursor(QTextCursor::End);
        const int beeps = dialogs->beeps;
        enter(&box, u"cdefghijklmnop"_qs);
        EXPECT_EQ(box.Text(), u"abcdefghijkl"_qs);
        EXPECT_GT(dialogs->beeps, beeps);
    }
    // A new paragraph and a line break within one (Shift+Enter) alike.
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        box.setText(u"ligne 1"_qs);
        box.moveCursor(QTextCursor::End);
        pressKey(&box, Qt::Key_Return, u"\r"_qs, modifiers);
        typeText(&box, u"abcdef"_qs);
        EXPECT_EQ(box.Text(), u"ligne 1\r\nabc"_qs) << int(modifiers);
    }

    // Neither a text set by code nor a change of format is cut.
    box.setText(u"un texte bien plus long que douze"_qs);
    box.selectAll();
    box.setSelBold(true);
    EXPECT_EQ(box.Text(), u"un texte bien plus long que douze"_qs);
    EXPECT_EQ(box.binding(), BoxBinding::Stored);
    EXPECT_EQ(RichTextBox().binding(), BoxBinding::Undeclared);
}
