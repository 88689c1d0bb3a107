#include "KeyTyping.h"

#include "platform/ComboBox.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/MultiLineTextBox.h"
#include "platform/ShownText.h"
#include "platform/TextBox.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QToolTip>

using platform::Form;
using platform::TextBox;

TEST(TextBoxTest, ChangeRunsWhenCodeOrTypingChangesTheText)
{
    TextBox box;
    int changes = 0;
    QObject::connect(&box, &TextBox::Change, [&] { ++changes; });

    box.setText("12");
    EXPECT_EQ(changes, 1);
    box.setText("12");
    EXPECT_EQ(changes, 1);
    pressKey(&box, Qt::Key_End);
    typeText(&box, "3");
    EXPECT_EQ(box.Text(), "123");
    EXPECT_EQ(changes, 2);
}

// A text set by code shows from its start, as on Windows, in a text box and
// in an editable combo box, however long it is.
TEST(TextBoxTest, ATextSetByCodeShowsFromItsStart)
{
    Form form;
    auto *box = new TextBox(&form);
    auto *combo = new platform::ComboBox(&form);
    box->setFixedWidth(60);
    combo->setFixedWidth(60);
    form.show();
    const QString text = QStringLiteral("Engrais  Ammonitrate 33.5");
    box->setText(text);
    combo->setText(text);
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
}

// A long name typed into a text box or an editable combo box shows from its
// start once the focus leaves for another control, by Tab or by the mouse,
// whatever the screen does; while only its window loses the focus, the box
// keeps the place where the farmer types.
TEST(TextBoxTest, ATextTypedShowsFromItsStartOnceTheFocusLeavesTheBox)
{
    Form form;
    auto *layout = new QHBoxLayout(&form);
    auto *box = new TextBox(&form);
    auto *combo = new platform::ComboBox(&form);
    auto *next = new TextBox(&form);
    for (QWidget *control : {static_cast<QWidget *>(box), static_cast<QWidget *>(combo), static_cast<QWidget *>(next)}) {
        control->setFixedWidth(60);
        layout->addWidget(control);
    }
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Keys of an ASCII keyboard, as the key clicks type them.
    const QString name = QStringLiteral("Pulverisateur Kuhn Oceanis du Val de Loi");
    QLineEdit *const edits[] = {box, combo->lineEdit()};
    for (QLineEdit *edit : edits) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), name);
        EXPECT_EQ(edit->cursorPosition(), name.size());
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(edit->cursorPosition(), name.size());
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
    // The box typed first, left for the combo with the mouse.
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(box->Text(), name);
}

// The pointer resting on a box too narrow for its text shows the text whole
// in a tool tip; a box that shows its text whole, or that the screen gave a
// tip of its own, shows no other.
TEST(TextBoxTest, ATextTheBoxIsTooNarrowForShowsWholeInItsToolTip)
{
    Form form;
    auto *narrow = new TextBox(&form);
    auto *wide = new TextBox(&form);
    auto *tipped = new TextBox(&form);
    const QString text = QStringLiteral("Pulvérisateur Kuhn Oceanis 3000");
    for (TextBox *box : {narrow, wide, tipped}) {
        box->setFixedWidth(box == wide ? box->fontMetrics().horizontalAdvance(text) + 40 : 60);
        box->setText(text);
    }
    tipped->setToolTip(QStringLiteral("Matériel"));
    form.show();
    QApplication::processEvents();
    const auto tipShown = [](TextBox *box) {
        QHelpEvent ask(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &ask);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Asked first: a tip once shown takes a while to go.
    EXPECT_EQ(tipShown(wide), QString());
    EXPECT_EQ(tipShown(narrow), text);
    EXPECT_EQ(tipShown(tipped), u"Matériel");
}

// A box no one types into widens to show its whole text, as any box does
// for a number; a box one types into keeps its width for a text.
TEST(TextBoxTest, ABoxThatOnlyShowsItsTextWidensToShowItWhole)
{
    TextBox shown;
    TextBox typed;
    for (TextBox *box : {&shown, &typed})
        box->setMaximumWidth(60);
    platform::keepShownTextWhole(&shown);
    const QString text = QStringLiteral("Engrais  Ammonitrate 33.5");
    shown.setText(text);
    typed.setText(text);
    EXPECT_GT(shown.minimumWidth(), shown.fontMetrics().horizontalAdvance(text));
    EXPECT_EQ(typed.maximumWidth(), 60);
    typed.setText(QStringLiteral("1234567.50"));
    // The least width a layout gives it: its minimum, or else its own hint.
    EXPECT_GT(std::max(typed.minimumWidth(), typed.minimumSizeHint().width()),
              typed.fontMetrics().horizontalAdvance(QStringLiteral("1234567.50")));
}

// The room a box keeps for its field's characters is measured in the box's
// own font: given a larger one, it keeps what a box made in that font keeps.
TEST(TextBoxTest, TheRoomABoxKeepsFollowsItsFont)
{
    TextBox box;
    box.setMaxLength(40);
    const int plain = box.minimumSizeHint().width();
    QFont larger = box.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    box.setFont(larger);
    TextBox made;
    made.setFont(larger);
    made.setMaxLength(40);
    EXPECT_GT(box.minimumSizeHint().width(), plain);
    EXPECT_EQ(box.minimumSizeHint().width(), made.minimumSizeHint().width());
}

// A box disabled once its window shows, on its own or with its frame, keeps
// its text's colour; an enabled one keeps its window's palette, which the
// style's drawings are found by.
TEST(TextBoxTest, ABoxDisabledAfterItShowsKeepsItsTextsColour)
{
    for (const bool throughItsFrame : {false, true}) {
        Form form;
        auto *frame = new platform::Frame(&form);
        auto *box = new TextBox(frame);
        auto *row = new QHBoxLayout(&form);
        row->addWidget(frame);
        (new QHBoxLayout(frame))->addWidget(box);
        form.show();
        QApplication::processEvents();
        EXPECT_EQ(box->palette().cacheKey(), form.palette().cacheKey());
        (throughItsFrame ? static_cast<QWidget *>(frame) : box)->setEnabled(false);
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
            EXPECT_EQ(box->palette().color(QPalette::Disabled, role), box->palette().color(QPalette::Active, role))
                << "through its frame: " << throughItsFrame;
    }
}

TEST(TextBoxTest, KeyPressMayDiscardOrReplaceTheCharacter)
{
    TextBox box;
    QObject::connect(&box, &TextBox::KeyPress, [](int &keyAscii) {
        if (keyAscii == 44)
            keyAscii = 46;
        else if (keyAscii == '-')
            keyAscii = 0;
    });

    typeText(&box, "1,5-");
    EXPECT_EQ(box.Text(), "1.5");
}

TEST(TextBoxTest, KeyDownComesFirstAndKeysWithoutCharacterSkipKeyPress)
{
    TextBox box;
    QStringList events;
    QObject::connect(&box, &TextBox::KeyDown,
                     [&](int code, int shift) { events << QString("down %1 %2").arg(code).arg(shift); });
    QObject::connect(&box, &TextBox::KeyPress, [&](int &ascii) { events << QString("press %1").arg(ascii); });
    QObject::connect(&box, &TextBox::KeyUp, [&](int code, int) { events << QString("up %1").arg(code); });

    pressKey(&box, Qt::Key_A, "A", Qt::ShiftModifier);
    pressKey(&box, Qt::Key_Delete, "\x7f");
    pressKey(&box, Qt::Key_Backspace, "\b");
    pressKey(&box, Qt::Key_Return, "\r");
    pressKey(&box, Qt::Key_F1);
    pressKey(&box, Qt::Key_V, "\x16", Qt::ControlModifier);
    pressKey(&box, Qt::Key_Eacute, "é");
    pressKey(&box, Qt::Key_Period, ".", Qt::KeypadModifier);

    EXPECT_EQ(events, QStringList({"down 65 1", "press 65", "up 65", "down 46 0", "up 46", "down 8 0",
                                   "press 8", "up 8", "down 13 0", "press 13", "up 13", "down 112 0",
                                   "up 112", "down 86 2", "press 22", "up 86", "down 0 0", "press 233",
                                   "up 0", "down 110 0", "press 46", "up 110"}));
}

// A box told that leaving it as it was changes nothing says so only while it
// holds the text it took the focus with, and not once its rule refused it.
TEST(TextBoxTest, ABoxLeftAsItWasChangesNothingOnlyWhenToldSo)
{
    QWidget form;
    auto *passed = new TextBox(&form);
    auto *ruled = new TextBox(&form);
    auto *other = new TextBox(&form);
    passed->setLeftAsItWas(platform::LeftAsItWas::ChangesNothing);
    passed->setText("5.50");
    ruled->setText("5.50");
    EXPECT_FALSE(passed->leftAsItWas()); // never focused
    form.show();
    QApplication::setActiveWindow(&form);
    const auto passThrough = [&](TextBox *box, const QString &typed) {
        box->setFocus();
        if (!typed.isNull())
            box->setText(typed);
        other->setFocus();
        return box->leftAsItWas();
    };

    EXPECT_TRUE(passThrough(passed, QString()));
    EXPECT_FALSE(passThrough(passed, "5.5"));
    EXPECT_TRUE(passThrough(passed, QString()));
    EXPECT_FALSE(passThrough(ruled, QString()));
    passed->setFocus();
    passed->refuseLeave();
    other->setFocus();
    EXPECT_FALSE(passed->leftAsItWas());
}

TEST(FormTest, KeyPreviewSeesKeysBeforeTheControlAndMayDiscardThem)
{
    Form form;
    auto *box = new TextBox(&form);
    QStringList events;
    QObject::connect(&form, &Form::KeyDown, [&](int code, int) { events << QString("form down %1").arg(code); });
    QObject::connect(&form, &Form::KeyPress, [&](int &ascii) {
        events << QString("form press %1").arg(ascii);
        if (ascii == 'x')
            ascii = 0;
    });
    QObject::connect(box, &TextBox::KeyDown, [&](int code, int) { events << QString("box down %1").arg(code); });
    QObject::connect(box, &TextBox::KeyPress, [&](int &ascii) { events << QString("box press %1").arg(ascii); });

    typeText(box, "x");
    EXPECT_EQ(box->Text(), "x");
    form.setKeyPreview(true);
    typeText(box, "xy");

    EXPECT_EQ(box->Text(), "xy");
    EXPECT_EQ(events, QStringList({"box down 88", "box press 120", "form down 88", "box down 88",
                                   "form press 120", "form down 89", "box down 89", "form press 121",
                                   "box press 121"}));
}

TEST(FormTest, AKeyLeftByAControlInAFrameReachesTheFormOnce)
{
    Form form;
    form.setKeyPreview(true);
    auto *frame = new platform::Frame(&form);
    auto *box = new TextBox(frame);
    int keyDowns = 0;
    QObject::connect(&form, &Form::KeyDown, [&](int, int) { ++keyDowns; });

    QTest::keyClick(box, Qt::Key_F1);

    EXPECT_EQ(keyDowns, 1);
}

TEST(MultiLineTextBoxTest, TextEndsLinesWithCrLfAndPositionsCountThemTwice)
{
    platform::MultiLineTextBox box;
    int changes = 0;
    QObject::connect(&box, &platform::MultiLineTextBox::Change, [&] { ++changes; });

    box.setText("Semis\nlevée\rfin");
    EXPECT_EQ(box.Text(), "Semis\r\nlevée\r\nfin");
    box.setText("Semis\r\nlevée\r\nfin");
    EXPECT_EQ(changes, 1);

    box.setSelStart(7);
    box.setSelLength(5);
    EXPECT_EQ(box.textCursor().selectedText(), "levée");
    EXPECT_EQ(box.SelStart(), 7);
    EXPECT_EQ(box.SelLength(), 5);

    box.setSelStart(int(box.Text().size()));
    pressKey(&box, Qt::Key_Return, "\r");
    typeText(&box, "x");
    EXPECT_EQ(box.Text(), "Semis\r\nlevée\r\nfin\r\nx");
    EXPECT_EQ(changes, 3);
}

TEST(TextBoxTest, MaxLengthLimitsTypingButNotTextSetByCode)
{
    TextBox box;
    box.setMaxLength(3);
    typeText(&box, "1234");
    EXPECT_EQ(box.Text(), "123");
    box.setText("123456");
    EXPECT_EQ(box.Text(), "123456");
    pressKey(&box, Qt::Key_End);
    pressKey(&box, Qt::Key_Backspace, "\b");
    typeText(&box, "7");
    EXPECT_EQ(box.Text(), "12345");

    box.setText("1");
    pressKey(&box, Qt::Key_End);
    QGuiApplication::clipboard()->setText("abcd\r\nef");
    pressKey(&box, Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "1ab");
}
