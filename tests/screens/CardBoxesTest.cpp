// The names of the fertilisers and manures take no double quote, however the
// text comes: their name lists quote them.
#include "FixtureFarm.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "support/ProgramFolderTest.h"
#include "support/TextEntry.h"

#include <QTest>

namespace {

// Each test starts with a newly written farm and ends with the three card screens unloaded. The
// destructor's body runs before the base class is destroyed, so the screens go first.
class CardBoxesTest : public ProgramFolderTest {
protected:
    // EXPECT is used because ASSERT returns from the function, which a constructor doesn't allow.
    CardBoxesTest() { EXPECT_TRUE(gallery::writeFixtureFarm()); }
    ~CardBoxesTest() override
    {
        for (QStringView name : {u"K7_ProposEngraisMineraux", u"K7_ProposAmendOrg", u"K7_ProposPhytos"})
            app::screens().unload(name);
    }

    // Records a failure and returns null when the box isn't there, so callers assert on the result
    // before using it.
    static platform::TextBox *box(QWidget *screen, const QString &name)
    {
        auto *found = screen->findChild<platform::TextBox *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
};

} // namespace

TEST_F(CardBoxesTest, FertiliserNamesKeepOutTheDoubleQuote)
{
    for (const QString &name : {u"K7_ProposEngraisMineraux"_qs, u"K7_ProposAmendOrg"_qs}) {
        SCOPED_TRACE(name.toStdString());
        QWidget *screen = gallery::openScreen(name);
        ASSERT_NE(screen, nullptr);
        // The manure card's name box opens once a species is chosen.
        if (auto *species = screen->findChild<platform::OptionButton *>(u"OptionAmend(0)"_qs))
            species->setValue(true);
        platform::TextBox *productName = box(screen, u"TextEngr(0)"_qs);
        ASSERT_NE(productName, nullptr);
        ASSERT_TRUE(productName->isEnabled());
        EXPECT_EQ(enteredByEachPath(productName, u"Engrais \"13\""_qs), forEachPath(u"Engrais 13"_qs));
        // The box still holds the text of the last path, and typed keys would be added to it.
        productName->setText({});
        QTest::keyClicks(productName, u"Uree \"U\""_qs);
        EXPECT_EQ(productName->text(), u"Uree U");
    }
}

TEST_F(CardBoxesTest, PlantProtectionNumberBoxesTakeWhatTheirFieldsKeep)
{
    QWidget *screen = gallery::openScreen(u"K7_ProposPhytos"_qs);
    ASSERT_NE(screen, nullptr);
    // Substance quantity, use dose, the two delays (DAR, DRB), dose, spray volume.
    const std::pair<int, int> widths[] = {{1, 8}, {2, 8}, {4, 3}, {5, 3}, {7, 8}, {14, 8}};
    // Each width is checked twice, as the box's limit and by typing ten digits: a width of 3
    // leaves "123", one of 8 leaves "12345678".
    for (const auto &[index, width] : widths) {
        const QString name = QStringLiteral("TextPhytoNb(%1)").arg(index);
        SCOPED_TRACE(name.toStdString());
        platform::TextBox *number = box(screen, name);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->MaxLength(), width);
        // Emptied first, since text already in the box would use up part of the width.
        number->setText({});
        QTest::keyClicks(number, u"1234567890"_qs);
        EXPECT_EQ(number->text(), u"1234567890"_qs.left(width));
    }
}
