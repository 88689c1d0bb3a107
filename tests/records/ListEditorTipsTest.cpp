#include "RecordScreenFixture.h"

#include "platform/ImageButton.h"

namespace {

using ListEditorTipsTest = RecordScreenTest;

} // namespace

// The wind list's editor image: the intervention screen has a tip of its
// own, the other record screens share the one of the table.
TEST_F(ListEditorTipsTest, TheWindListTipIsTheInterventionScreensOwn)
{
    records::registerScreens();
    const struct {
        QStringView screen;
        QStringView tip;
    } cases[] = {
        {u"K7_EnrInter", u"Modification de la liiste des Ventes"},
        {u"K7_EnrSemis", u"Modification de la liiste des Vents"},
        {u"K7_EnrPhytos", u"Modification de la liiste des Vents"},
        {u"K7_EnrEngrais", u"Modification de la liiste des Vents"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen.toString().toStdString());
        QWidget *screen = app::screens().show(c.screen);
        ASSERT_NE(screen, nullptr);
        const auto *wind = screen->findChild<platform::ImageButton *>(u"ImagePlus(7)"_qs);
        ASSERT_NE(wind, nullptr);
        EXPECT_EQ(wind->toolTip(), c.tip);
        EXPECT_EQ(screen->findChild<platform::ImageButton *>(u"ImagePlus(6)"_qs)->toolTip(),
                  u"Modification de la liiste Hygrométrie");
        app::screens().unload(c.screen);
    }
}
