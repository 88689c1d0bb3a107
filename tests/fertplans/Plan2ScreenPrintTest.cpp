// Both plan 2 screens print the screen, as the plan 1 screens do.
#include "fertplans/K7_ConsPlan2.h"
#include "platform/ImageButton.h"

#include "Plan1ScreenFixture.h"

// Finds the image by its object name on each screen and emits its click signal. The recorded
// requests are cleared on each pass, since the second screen would otherwise count two, and each
// screen is unloaded before the next is shown.
TEST_F(Plan1ScreenTest, BothPlan2ScreensPrintTheScreenFromTheirImage)
{
    for (QStringView name : {fertplans::K7_EnrPlan2::Name, fertplans::K7_ConsPlan2::Name}) {
        SCOPED_TRACE(name.toString().toStdString());
        dialogs->printRequests.clear();
        QWidget *screen = app::screens().show(name.toString());
        ASSERT_NE(screen, nullptr);
        auto *image = screen->findChild<platform::ImageButton *>(u"ImageImprEcran"_qs);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->isVisibleTo(screen));
        emit image->Click();
        ASSERT_EQ(dialogs->printRequests.size(), 1u);
        EXPECT_TRUE(dialogs->printRequests[0].pdfFileName.endsWith(u" 2026-12-17.pdf"))
            << dialogs->printRequests[0].pdfFileName.toStdString();
        app::screens().unload(name.toString());
    }
}
