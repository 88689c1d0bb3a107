// The boxes of the product cards hold what their fields hold, however the
// text comes: the plant-protection figures their own lengths, the names of
// the fertilisers and manures no double quote (their name list quotes them).
#include "FixtureFarm.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/TextBox.h"
#include "support/ProgramFolderTest.h"
#include "support/TextEntry.h"

#include <QTest>

namespace {

class CardBoxesTest : public ProgramFolderTest {
protected:
    CardBoxesTest() { EXPECT_TRUE(gallery::writeFixtureFarm()); }
    ~CardBoxesTest() override
    {
        for (QStringView name : {u"K7_ProposPhytos", u"K7_ProposEngraisMineraux", u"K7_ProposAmendOrg"})
            app::screens().unload(name);
    }

    static platform::TextBox *box(QWidget *screen, const QString &name)
    {
        auto *found = screen->findChild<platform::TextBox *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
};

} // namespace

TEST_F(CardBoxesTest, PlantProtectionFiguresTakeTheirOwnLengths)
{
    QWidget *screen = gallery::openScreen(u"K7_ProposPhytos"_qs);
    ASSERT_NE(screen, nullptr);
    const std::pair<int, int> lengths[] = {{1, 8}, {2, 8}, {4, 3}, {5, 3}, {7, 8}, {14, 8}};
    for (const auto &[index, length] : lengths) {
        platform::TextBox *number = box(screen, QStringLiteral("TextPhytoNb(%1)").arg(index));
        ASSERT_NE(number, nullptr);
        SCOPED_TRACE(index);
        EXPECT_EQ(longestEntered(number, u"123456789012345"_qs), length);
        number->setText({});
        QTest::keyClicks(number, u"123456789012345"_qs);
        EXPECT_EQ(number->text().size(), length);
    }
}

TEST_F(CardBoxesTest, FertiliserAndManureNamesKeepOutTheDoubleQuote)
{
    for (const QString name : {u"K7_ProposEngraisMineraux"_qs, u"K7_ProposAmendOrg"_qs}) {
        SCOPED_TRACE(name.toStdString());
        QWidget *screen = gallery::openScreen(name);
        ASSERT_NE(screen, nullptr);
        platform::TextBox *productName = box(screen, u"TextEngr(0)"_qs);
        ASSERT_NE(productName, nullptr);
        EXPECT_EQ(enteredByEachPath(productName, u"Engrais \"13\""_qs), forEachPath(u"Engrais 13"_qs));
        productName->setText({});
        QTest::keyClicks(productName, u"Urée \"U\""_qs);
        EXPECT_EQ(productName->text(), u"Urée U");
    }
}
