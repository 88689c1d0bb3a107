#include "PanelFixture.h"

#include "panel/ParcelSelectionPanel.h"

#include <QWidget>

namespace {

class PanelWidgetTest : public PanelTest {
protected:
    template <typename T>
    T *control(const QString &name) const
    {
        T *found = host.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QWidget host;
    platform::TextBox *surfaceBox = new platform::TextBox(&host);
    panel::ParcelSelectionPanel *widget =
        new panel::ParcelSelectionPanel(panel::PanelDescription{}, panel::PanelHooks{}, &host);
};

} // namespace

TEST_F(PanelWidgetTest, ControlsCarryTheirNamesAndShowTheLoad)
{
    fixture::writeCropPlan({fixture::planned(1, 1, u"2.5"_qs), fixture::planned(1, 2, u"1"_qs)});
    fixture::writeSelection({u"001_002"_qs, u"001_001"_qs});
    widget->setSurfaceBox(surfaceBox);
    widget->LoadSelection();
    auto *grid = control<platform::FlexGrid>(u"GridParcCamp"_qs);
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(1, 1) + grid->TextMatrix(1, 2), u"001001");
    EXPECT_EQ(grid->TextMatrix(0, 12), u"Minéraux");
    EXPECT_EQ(control<platform::TextBox>(u"TextSupTot(0)"_qs)->Text(), u"3.50");
    EXPECT_EQ(control<platform::FlexGrid>(u"GridSup(1)"_qs)->TextMatrix(4, 0), u"HZNT 100");
    EXPECT_EQ(surfaceBox->Text(), u"3.50");
    for (const char *name : {"Frame4", "LabelGridParcCamp", "FrameIlôts", "FrameAssol",
                             "FrameGroupes", "FrameCultures", "FrameBoutonsParc", "CommandParc(0)", "CommandParc(5)", "ImageGroupesOui", "ImageParcNon",
                             "ImageCultNon", "ImageIlotNon", "ImageGroupeNon", "ImagePhoto(0)",
                             "ImagePhoto(1)", "ImagePhoto2", "ListIlôts", "ListCult", "ListGroupes",
                             "ListParcGroupes", "GridAssol"})
        EXPECT_NE(host.findChild<QWidget *>(QString::fromUtf8(name)), nullptr) << name;
}
