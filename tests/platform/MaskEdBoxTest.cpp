/*
 * Checks a masked date box by typing, clicking and setting its text, then comparing the whole
 * shown text, prompts included. Each test gets a new box with the mask already set and a count of
 * its Change signals. The rule behind most cases is that a digit goes to the first empty position,
 * and to the cursor only when nothing before it is empty.
 */
#include "KeyTyping.h"

#include "platform/MaskEdBox.h"
#include "support/BoxMouse.h"

#include <QTest>

#include <gtest/gtest.h>

using platform::MaskEdBox;

namespace {

class MaskEdBoxTest : public ::testing::Test {
protected:
    MaskEdBoxTest()
    {
        box.setMask("##/##/####");
        // Connected after the mask is set, so that a test's count starts at 0.
        QObject::connect(&box, &MaskEdBox::Change, [this] { ++changes; });
    }

    MaskEdBox box;
    int changes = 0;
};

} // namespace

TEST_F(MaskEdBoxTest, DigitsFillThePromptPositionsInTurn)
{
    EXPECT_EQ(box.Text(), "__/__/____");
    typeText(&box, "0503");
    EXPECT_EQ(box.Text(), "05/03/____");
    // Four digits end at position 5, and the cursor steps over the slash to 6.
    EXPECT_EQ(box.SelStart(), 6);
    typeText(&box, "2024x9");
    EXPECT_EQ(box.Text(), "05/03/2024");
    // Eight digits make eight changes: the "x" and the "9" typed into a full box are refused
    // without a signal.
    EXPECT_EQ(changes, 8);
}

TEST_F(MaskEdBoxTest, DigitsNeverLandPastAnEmptyPosition)
{
    typeText(&box, "1");
    box.setSelStart(7);
    typeText(&box, "05/2");
    EXPECT_EQ(box.Text(), "10/52/____");

    // Erasing puts the prompt back in place and pulls no later digit forward, so the slashes stay
    // where they are.
    pressKey(&box, Qt::Key_Backspace, "\b");
    EXPECT_EQ(box.Text(), "10/5_/____");
    box.setSelStart(0);
    pressKey(&box, Qt::Key_Delete);
    EXPECT_EQ(box.Text(), "_0/5_/____");
    box.setSelStart(4);
    typeText(&box, "2");
    EXPECT_EQ(box.Text(), "20/5_/____") << "the hole is filled first";
    typeText(&box, "3");
    EXPECT_EQ(box.Text(), "23/5_/____") << "with nothing empty before it, a digit goes where the cursor stands";
}

// The person's own mouse and keys: a click at the place of the year's third
// digit, then the digits.
TEST_F(MaskEdBoxTest, ADateTypedAfterAClickInTheYearFillsTheBoxFromItsFirstEmptyPosition)
{
    box.resize(box.minimumSizeHint().width() + 40, box.sizeHint().height());
    box.show();
    const struct {
        const char *shown, *typed, *reads;
        int cursorAfterClick;
    } cases[] = {
        {"__/__/____", "01092025", "01/09/2025", 0},
        {"01/__/____", "092025", "01/09/2025", 3},
        {"20/07/2026", "25", "20/07/2025", 8}, // a whole date: the digits go where it was clicked
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        // The box is shared by the cases, so each sets its whole text first.
        box.setText(c.shown);
        clickBeforeCharacter(&box, 8);
        EXPECT_EQ(box.cursorPosition(), c.cursorAfterClick);
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.Text(), c.reads);
    }
}

TEST_F(MaskEdBoxTest, TextSetByCodeMustFitTheMask)
{
    box.setText("05/03/2024");
    EXPECT_EQ(box.Text(), "05/03/2024");
    // A text that does not fit is ignored and the former one stays, the empty text included.
    for (const char *unfit : {"", "5/3/2024", "05-03-2024", "05/03/202a"}) {
        box.setText(unfit);
        EXPECT_EQ(box.Text(), "05/03/2024") << unfit;
    }
    // Prompts may stand at any digit position, even before a filled one.
    box.setText("1_/05/2___");
    EXPECT_EQ(box.Text(), "1_/05/2___");
}

TEST_F(MaskEdBoxTest, EmptyingByDroppingTheMaskLeavesOnlyPrompts)
{
    typeText(&box, "31042024");
    changes = 0;

    // The mask has to go first, because an empty text is refused while it is set.
    box.setMask("");
    box.setText("");
    box.setMask("##/##/####");
    box.setText("__/__/____");

    EXPECT_EQ(box.Text(), "__/__/____");
    EXPECT_EQ(changes, 2);
    // The digit lands in the first position, so nothing of the old date or its cursor remains.
    typeText(&box, "3");
    EXPECT_EQ(box.Text(), "3_/__/____");
}

TEST_F(MaskEdBoxTest, NeverNarrowerThanItsMask)
{
    const int maskWidth = box.fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000"));
    EXPECT_GT(box.minimumSizeHint().width(), maskWidth);
    MaskEdBox plain;
    EXPECT_LT(plain.minimumSizeHint().width(), maskWidth) << "a box without mask keeps the line edit's own minimum";
}
