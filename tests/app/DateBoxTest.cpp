/*
 * Types keys into a masked date box and checks its text, beeps, messages, colours and focus.
 * DateWindow binds the box to the shared behaviours and places a second box after it, so that
 * moving the focus there sets off the check made on leaving. Saves go through acceptedDate, which
 * is called while the box still has the focus or after it was left. Beeps and messages gather in
 * dialogs across the windows of one test, so the table tests count from a mark or clear the list
 * for each row.
 */
#include "app/DateBox.h"
#include "app/ProcessState.h"
#include "platform/CommandButton.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/TextBox.h"
#include "support/DateTyping.h"
#include "support/ProgramFolderTest.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with a date box bound to the shared behaviours, the quantity box
// a person goes to next, and a calendar frame.
struct DateWindow {
    QWidget window;
    // Made without a parent: adding them to the layout gives them to the window, which deletes
    // them with itself.
    platform::MaskEdBox *box = new platform::MaskEdBox;
    platform::TextBox *next = new platform::TextBox;
    app::CalendarFrame *calendar = nullptr;

    explicit DateWindow(app::DateBoxEnter enter)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(next);
        calendar = new app::CalendarFrame(&window);
        layout->addWidget(calendar);
        // Bound before the box takes the focus, since a test expects the focus colours as soon as
        // the window is built.
        app::bindDateBox(box, enter);
        window.show();
        // A widget has the keyboard focus only in the active window, and the tests ask hasFocus().
        QApplication::setActiveWindow(&window);
        // Going through the next box makes the date box's focus a real entry, even if showing the
        // window had already put it there.
        next->setFocus();
        box->setFocus();
    }

    // Types the keys into the box and leaves it for the next box.
    void typeAndLeave(const QString &keys)
    {
        box->setFocus();
        QTest::keyClicks(box, keys);
        next->setFocus();
    }
};

} // namespace

class DateBoxTest : public ProgramFolderTest {
protected:
    // Set before a test builds its window, as the calendar opens on this date.
    DateBoxTest() { app::state().WorkingDate = QStringLiteral("17/12/2026"); }
};

TEST_F(DateBoxTest, LeavingTheBoxEmptiesADateTheRuleRefusesWithABeepAndKeepsOneItTakesAsTyped)
{
    // The rows sit on the edges of the rule: 31/04 and 30/02 are refused, and 31/12/1899 is
    // refused where the following day, 01/01/1900, is taken.
    const struct {
        const char *keys;
        const char *text;
        int beeps;
    } cases[] = {
        {"30042024", "30/04/2024", 0},
        {"31042024", "__/__/____", 1},
        {"29022023", "29/02/2023", 0}, // every February takes a 29th
        {"30022024", "__/__/____", 1},
        {"01011900", "01/01/1900", 0},
        {"31121899", "__/__/____", 1},
        {"32012024", "__/__/____", 1},
        {"1", "__/__/____", 1},        // no month
        {"1505", "__/__/____", 1},     // no year
        {"", "__/__/____", 0},         // untouched: accepted, no beep
    };
    // The count in before is taken once the window is built, so the difference holds just the
    // beeps of typing and leaving.
    const auto expectLeft = [this](DateWindow &w, const QString &text, int beeps, int before) {
        EXPECT_EQ(w.box->Text(), text);
        EXPECT_EQ(dialogs->beeps - before, beeps);
        // Left, whatever it held: black on white, the focus where the person put it.
        EXPECT_TRUE(w.next->hasFocus());
        EXPECT_EQ(w.box->palette().color(QPalette::Base), QColor(255, 255, 255));
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        // A new window for each row, so that the keys go into an empty box and not over the
        // previous row's date.
        DateWindow w(app::DateBoxEnter::NoAction);
        const int before = dialogs->beeps;
        w.typeAndLeave(QString::fromLatin1(c.keys));
        expectLeft(w, QString::fromLatin1(c.text), c.beeps, before);
    }
    SCOPED_TRACE("a day of one digit");
    DateWindow w(app::DateBoxEnter::NoAction);
    const int before = dialogs->beeps;
    // Plain digits would fill the second place of the day, so a helper types this one; the gap
    // stays in the text and the date is still taken.
    typeDayOfOneDigit(w.box);
    w.next->setFocus();
    expectLeft(w, QStringLiteral("1_/05/2024"), 0, before);
}

// What a save takes: the box as the person left it or not, the save picture
// taking no focus. The rule is the one of leaving the box.
TEST_F(DateBoxTest, ASaveRefusesADateTheRuleRefusesWithTheDateMessageAndTakesOneItTakesAsTyped)
{
    // The two "0109" rows show what leaving changes. With the focus still in the box, a date
    // without a year is refused by the save; left first, the box has already been emptied, and the
    // save takes an empty date.
    const struct {
        const char *keys;
        bool leftFirst;
        bool accepted;
        const char *text;
    } cases[] = {
        {"", false, true, "__/__/____"},
        {"20072026", false, true, "20/07/2026"},
        {"0109", false, false, "__/__/____"},
        {"0109", true, true, "__/__/____"}, // emptied on leaving: the screen's rule on an empty date
        {"31042026", false, false, "__/__/____"},
        {"day", false, true, "1_/05/2024"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.leftFirst ? " left" : ""));
        DateWindow w(app::DateBoxEnter::NoAction);
        // Cleared for each row, as a refusal must add exactly one message.
        dialogs->messages.clear();
        const int beeps = dialogs->beeps;
        const QString keys = QString::fromLatin1(c.keys);
        // Not keys to type: the word stands for the day of one digit.
        if (keys == u"day")
            typeDayOfOneDigit(w.box);
        else if (c.leftFirst)
            w.typeAndLeave(keys);
        else
            QTest::keyClicks(w.box, keys);
        // Beeps made before the save are set apart, so that the last beep check counts the one
        // acceptedDate makes.
        const int typedBeeps = dialogs->beeps - beeps;
        EXPECT_EQ(app::acceptedDate(w.box, u"Enregistrement d'une Récolte"), c.accepted);
        EXPECT_EQ(w.box->Text(), QString::fromLatin1(c.text));
        if (c.accepted) {
            EXPECT_TRUE(dialogs->messages.empty());
            continue;
        }
        // An assertion that stops the test, because the lines below read the first message.
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, u"La date doit être renseignée");
        EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement d'une Récolte");
        EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
        EXPECT_EQ(dialogs->beeps - beeps - typedBeeps, 1);
        EXPECT_TRUE(w.box->hasFocus());
    }
}

TEST_F(DateBoxTest, DigitsTypedOverAShownDateReplaceIt)
{
    DateWindow w(app::DateBoxEnter::NoAction);
    EXPECT_EQ(w.box->Text(), QStringLiteral("__/__/____"));
    w.box->setText(QStringLiteral("17/12/2026"));
    // Typing starts from the first place, and the digits step over the slashes: 20072026 becomes
    // 20/07/2026.
    QTest::keyClick(w.box, Qt::Key_Home);
    QTest::keyClicks(w.box, QStringLiteral("20072026"));
    EXPECT_EQ(w.box->Text(), QStringLiteral("20/07/2026"));
}

TEST_F(DateBoxTest, WhatIsTypedAfterARefusedDateGoesToTheBoxThePersonWentTo)
{
    DateWindow w(app::DateBoxEnter::NoAction);
    w.typeAndLeave(QStringLiteral("31042024"));
    // The keys go to whichever widget has the focus, not to a named box: had the refusal pulled
    // the focus back, they would land in the date box and both checks would fail.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8.5"));
    EXPECT_EQ(w.box->Text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(w.next->Text(), QStringLiteral("8.5"));
}

TEST_F(DateBoxTest, AStoredDateThatDoesNotFitShowsAnEmptyBoxNotThePreviousDate)
{
    DateWindow w(app::DateBoxEnter::NoAction);
    app::showDate(w.box, QStringLiteral("05/03/2024"));
    EXPECT_EQ(w.box->Text(), QStringLiteral("05/03/2024"));
    // A null string, blanks, and a date without its leading zeros: none fills the mask.
    for (const QString &unfit : {QString(), QStringLiteral("          "), QStringLiteral("5/3/2024")}) {
        // A good date is shown again each time, so an empty box can only come from the unfit one
        // that follows.
        app::showDate(w.box, QStringLiteral("05/03/2024"));
        app::showDate(w.box, unfit);
        EXPECT_EQ(w.box->Text(), QStringLiteral("__/__/____")) << unfit.toStdString();
    }
}

TEST_F(DateBoxTest, BackspaceEmptiesTheWholeBoxWithABeepAndFocusShowsTheFocusColours)
{
    DateWindow w(app::DateBoxEnter::NoAction);
    // The window's constructor left the focus in the box, hence dark blue here, where a box that
    // was left is white.
    EXPECT_EQ(w.box->palette().color(QPalette::Base), QColor(0, 0, 128));
    QTest::keyClicks(w.box, QStringLiteral("0503"));
    // One key takes away all four digits, not just the last.
    QTest::keyClick(w.box, Qt::Key_Backspace);
    EXPECT_EQ(w.box->Text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_TRUE(w.box->hasFocus());
}

TEST_F(DateBoxTest, EnterMovesOnOnlyWhereTheScreenWantsIt)
{
    DateWindow stays(app::DateBoxEnter::NoAction);
    QTest::keyClick(stays.box, Qt::Key_Return);
    EXPECT_TRUE(stays.box->hasFocus());

    // Building this window makes it the active one, so the first window's focus is checked before.
    DateWindow moves(app::DateBoxEnter::MovesOn);
    QTest::keyClick(moves.box, Qt::Key_Return);
    EXPECT_TRUE(moves.next->hasFocus());
}

TEST_F(DateBoxTest, TheCalendarWritesThePickedDayOrTheWorkingDateAndXWritesNothing)
{
    DateWindow w(app::DateBoxEnter::NoAction);
    EXPECT_TRUE(w.calendar->isHidden());
    EXPECT_EQ(w.calendar->MonthView->Value(), QDate(2026, 12, 17));

    w.calendar->showFor(w.box);
    EXPECT_FALSE(w.calendar->isHidden());
    // Calls the handler directly with the picked day; the box gets it with leading zeros,
    // 05/03/2024, and the calendar hides itself.
    w.calendar->MonthView_DateClick(QDate(2024, 3, 5));
    EXPECT_EQ(w.box->Text(), QStringLiteral("05/03/2024"));
    EXPECT_TRUE(w.calendar->isHidden());

    w.calendar->showFor(w.box);
    w.calendar->CommandCalend->click();
    // Closing leaves the day picked before, which shows that nothing was written.
    EXPECT_EQ(w.box->Text(), QStringLiteral("05/03/2024"));
    EXPECT_TRUE(w.calendar->isHidden());

    w.calendar->showFor(w.box);
    w.calendar->MonthViewCommand->click();
    // The working date set by the fixture replaces 05/03/2024.
    EXPECT_EQ(w.box->Text(), QStringLiteral("17/12/2026"));
}
