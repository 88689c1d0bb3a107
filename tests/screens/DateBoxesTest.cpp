// Every registered screen, opened on the small farm: each masked box carries
// its mask from the start; each date box, showing what the screen opened it
// with, takes Home and eight digits as a whole date, and emptied, a click in
// its year then eight digits; and a date refused on leaving takes none of the
// keys then typed into the box the person went to.
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "TypedBoxes.h"
#include "app/DateBox.h"
#include "platform/MaskEdBox.h"
#include "support/BoxMouse.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using screens::EveryScreen;
using screens::lines;

bool isDateBox(const platform::MaskEdBox *box)
{
    return box->Mask() == u"##/##/####";
}

QStringList typedDateFaults(QWidget *screen)
{
    QStringList faults;
    for (platform::MaskEdBox *box : screen->findChildren<platform::MaskEdBox *>()) {
        const QString name = gallery::controlName(box);
        if (box->Mask().isEmpty())
            faults << name + QStringLiteral(" has no mask: digits typed go in front of what it shows");
        if (!isDateBox(box) || !box->isEnabled())
            continue;
        const QString shown = box->Text();
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, QStringLiteral("20072026"));
        if (box->Text() != u"20/07/2026")
            faults << QStringLiteral("%1 showing \"%2\" reads \"%3\" once Home and 20072026 are typed")
                          .arg(name, shown, box->Text());
    }
    return faults;
}

// The box emptied, then the person's mouse and keys: a click where the
// year's third digit goes, then the digits of a whole date.
QStringList clickedYearFaults(QWidget *screen)
{
    QApplication::setActiveWindow(screen->window());
    QStringList faults;
    for (platform::MaskEdBox *box : screen->findChildren<platform::MaskEdBox *>()) {
        if (!isDateBox(box) || !box->isVisible() || !box->isEnabled())
            continue;
        box->setFocus();
        app::emptyDateBox(box);
        clickBeforeCharacter(box, 8);
        QTest::keyClicks(box, QStringLiteral("01092025"));
        if (box->Text() != u"01/09/2025")
            faults << QStringLiteral("%1, emptied and clicked in its year, reads \"%2\" once 01092025 is typed")
                          .arg(gallery::controlName(box), box->Text());
    }
    return faults;
}

// A box on show, other than `date`, that a person can type into.
QLineEdit *otherShownBox(QWidget *screen, const QWidget *date)
{
    for (const gallery::TypedBox &box : gallery::typedBoxes(screen))
        if (box.editor != date && box.editor->isVisible() && box.editor->isEnabled() && !box.editor->isReadOnly())
            return box.editor;
    return nullptr;
}

QStringList refusedDateFaults(QWidget *screen)
{
    QApplication::setActiveWindow(screen->window());
    QStringList faults;
    for (platform::MaskEdBox *date : screen->findChildren<platform::MaskEdBox *>()) {
        if (!isDateBox(date) || !date->isVisible() || !date->isEnabled())
            continue;
        QLineEdit *other = otherShownBox(screen, date);
        if (!other)
            continue;
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Home);
        QTest::keyClicks(date, QStringLiteral("3104"));
        other->setFocus();
        const QString left = date->Text();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("85"));
        if (date->hasFocus() || date->Text() != left)
            faults << QStringLiteral("%1, left for %2 with 31/04, reads \"%3\" once 85 is typed")
                          .arg(gallery::controlName(date), gallery::controlName(other), date->Text());
    }
    return faults;
}

class EveryScreenDateBoxes : public EveryScreen {};

TEST_P(EveryScreenDateBoxes, TakeADateTypedOverWhatTheyShow)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(lines(typedDateFaults(screen)), ::testing::IsEmpty());
}

TEST_P(EveryScreenDateBoxes, TakeADateTypedAfterAClickInTheYearOfTheEmptyBox)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(lines(clickedYearFaults(screen)), ::testing::IsEmpty());
}

TEST_P(EveryScreenDateBoxes, KeepNoKeysMeantForTheNextBoxAfterARefusedDate)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(lines(refusedDateFaults(screen)), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenDateBoxes, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

} // namespace
