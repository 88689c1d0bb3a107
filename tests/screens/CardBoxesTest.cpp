// The names of the fertilisers take no double quote, however the text
// comes: their name list quotes them.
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
        for (QStringView name : {u"K7_ProposEngraisMineraux"})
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

TEST_F(CardBoxesTest, FertiliserNamesKeepOutTheDoubleQuote)
{
    // The manure card's name box opens once a species is chosen: the test
    // over every screen covers it by paste and input method.
    for (const QString name : {u"K7_ProposEngraisMineraux"_qs}) {
        SCOPED_TRACE(name.toStdString());
        QWidget *screen = gallery::openScreen(name);
        ASSERT_NE(screen, nullptr);
        platform::TextBox *productName = box(screen, u"TextEngr(0)"_qs);
        ASSERT_NE(productName, nullptr);
        EXPECT_EQ(enteredByEachPath(productName, u"Engrais \"13\""_qs), forEachPath(u"Engrais 13"_qs));
        productName->setText({});
        QTest::keyClicks(productName, u"Uree \"U\""_qs);
        EXPECT_EQ(productName->text(), u"Uree U");
    }
}
