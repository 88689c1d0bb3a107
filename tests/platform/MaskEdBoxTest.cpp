#include "KeyTyping.h"

#include "platform/MaskEdBox.h"

#include <gtest/gtest.h>

using platform::MaskEdBox;

namespace {

class MaskEdBoxTest : public ::testing::Test {
protected:
    MaskEdBoxTest()
    {
        box.setMask("##/##/####");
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
    EXPECT_EQ(box.SelStart(), 6);
    typeText(&box, "2024x9");
    EXPECT_EQ(box.Text(), "05/03/2024");
    EXPECT_EQ(changes, 8);
}

TEST_F(MaskEdBoxTest, PartialEntryKeepsItsPrompts)
{
    typeText(&box, "1");
    box.setSelStart(3);
    typeText(&box, "05/2");
    EXPECT_EQ(box.Text(), "1_/05/2___");

    pressKey(&box, Qt::Key_Backspace, "\b");
    EXPECT_EQ(box.Text(), "1_/05/____");
    box.setSelStart(0);
    pressKey(&box, Qt::Key_Delete);
    EXPECT_EQ(box.Text(), "__/05/____");
}

TEST_F(MaskEdBoxTest, TextSetByCodeMustFitTheMask)
{
    box.setText("05/03/2024");
    EXPECT_EQ(box.Text(), "05/03/2024");
    for (const char *unfit : {"", "5/3/2024", "05-03-2024", "05/03/202a"}) {
        box.setText(unfit);
        EXPECT_EQ(box.Text(), "05/03/2024") << unfit;
    }
    box.setText("1_/05/2___");
    EXPECT_EQ(box.Text(), "1_/05/2___");
}

TEST_F(MaskEdBoxTest, EmptyingByDroppingTheMaskLeavesOnlyPrompts)
{
    typeText(&box, "31042024");
    changes = 0;

    box.setMask("");
    box.setText("");
    box.setMask("##/##/####");
    box.setText("__/__/____");

    EXPECT_EQ(box.Text(), "__/__/____");
    EXPECT_EQ(changes, 2);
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
