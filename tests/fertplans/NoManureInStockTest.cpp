#include "fertplans/K7_ConsPlan2.h"
#include "fertplans/Plan2Screen.h"

#include "Plan1ScreenFixture.h"

namespace {

using NoManureInStockTest = Plan1ScreenTest;

} // namespace

// A species the register names no manure of: the message's two lines are
// parted by a carriage return, on the entry and the consultation alike.
TEST_F(NoManureInStockTest, TheMessageBreaksItsLineWithACarriageReturn)
{
    for (QStringView name : {fertplans::K7_EnrPlan2::Name, fertplans::K7_ConsPlan2::Name}) {
        SCOPED_TRACE(name.toString().toStdString());
        dialogs->messages.clear();
        auto *screen = static_cast<fertplans::Plan2Screen *>(app::screens().show(name));
        ASSERT_NE(screen, nullptr);
        dialogs->messages.clear();
        const int beeps = dialogs->beeps;
        screen->Plan->OptionChoix[2]->setValue(true); // the sheep: none in the register
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text,
                  u"Rien en Stock\rVérifiez Propositions et Gestion de la Matière organique");
        EXPECT_EQ(dialogs->messages[0].title, u"Enregistrement Fertilisation");
        EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
        EXPECT_EQ(dialogs->beeps, beeps + 1);
        app::screens().unload(name);
    }
}
