#include "RecordScreenFixture.h"

#include "platform/Frame.h"
#include "platform/Label.h"
#include "records/K7_EnrRecolte.h"

#include <QSet>

namespace {

using HarvestCaptionsTest = RecordScreenTest;

} // namespace

// The harvest screen's captions are its label arrays: the panel totals'
// captions LabelEnr(13), (14) and (3), the surface's Label(12), and every
// other caption of the entry a LabelEnr of its own.
TEST_F(HarvestCaptionsTest, TheCaptionsCarryTheirLabelArrayNames)
{
    auto *screen = open<records::K7_EnrRecolte>();
    const std::pair<QString, QString> named[] = {{u"LabelEnr(13)"_qs, u" Cultivé"_qs},
                                                 {u"LabelEnr(14)"_qs, u" SPE"_qs},
                                                 {u"LabelEnr(3)"_qs, u" P HSPE"_qs},
                                                 {u"Label(12)"_qs, u" Superficie"_qs}};
    for (const auto &[name, caption] : named) {
        auto *label = control<platform::Label>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption(), caption);
    }
    QSet<QString> names;
    for (const platform::Label *label : screen->FrameEnr->findChildren<platform::Label *>()) {
        EXPECT_TRUE(label->objectName().startsWith(u"LabelEnr(") || label->objectName() == u"Label(12)")
            << label->Caption().toStdString();
        names.insert(label->objectName());
    }
    EXPECT_EQ(names.size(), screen->FrameEnr->findChildren<platform::Label *>().size());
    EXPECT_EQ(screen->findChildren<platform::Label *>(u"LabelEnr(3)"_qs).size(), 1);
}
