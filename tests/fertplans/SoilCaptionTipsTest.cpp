#include "platform/Frame.h"
#include "platform/Label.h"

#include "Plan1ScreenFixture.h"

namespace {

using SoilCaptionTipsTest = Plan1ScreenTest;

// The tool tip of the caption `text` of the soil strip.
QString captionTip(QWidget *screen, QStringView text)
{
    const auto *soil = screen->findChild<platform::Frame *>(u"FrameSol"_qs);
    if (!soil)
        return u"<no FrameSol>"_qs;
    for (const platform::Label *label : soil->findChildren<platform::Label *>())
        if (label->Caption() == text)
            return label->toolTip();
    return u"<no caption>"_qs;
}

} // namespace

// The consultation's "pH" and "% Mo" say which figures they want; the entry
// screen's captions have no tip.
TEST_F(SoilCaptionTipsTest, ThePercentageCaptionsOfTheConsultationCarryTheirTip)
{
    const QString tip = u"Les données doivent être en pourcentage (généralement de 1.5 à 2.5)"_qs;
    const struct {
        QStringView screen;
        QStringView caption;
        QString tip;
    } cases[] = {
        {fertplans::K7_ConsPlan1::Name, u"pH", tip},
        {fertplans::K7_ConsPlan1::Name, u"% Mo", tip},
        {fertplans::K7_ConsPlan1::Name, u"% Cailloux", {}},
        {fertplans::K7_EnrPlan1::Name, u"pH", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen.toString().toStdString() + " " + c.caption.toString().toStdString());
        QWidget *screen = app::screens().show(c.screen);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(captionTip(screen, c.caption), c.tip);
        app::screens().unload(c.screen);
    }
}
