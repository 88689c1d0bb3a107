// Every grid click a screen handles acts on the cell clicked, through the
// mouse on each kind of cell its grid shows; no screen handles a grid click
// the table leaves out; and the check finds a click that reads the row
// current before.
#include "GridClicks.h"
#include "RegisteredScreens.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/FlexGrid.h"
#include "platform/TextBox.h"

#include <QVBoxLayout>

#include <gmock/gmock.h>

namespace {

using screens::ClickActs;
using screens::GridClick;
using screens::GridMouse;

using screens::GalleryFarm;

class EveryGridClick : public GalleryFarm, public ::testing::WithParamInterface<GridClick> {};

TEST_P(EveryGridClick, ActsOnTheCellClicked)
{
    EXPECT_THAT(screens::lines(screens::gridClickFaults(GetParam())), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Listed, EveryGridClick, ::testing::ValuesIn(screens::gridClicks()),
                         [](const ::testing::TestParamInfo<GridClick> &info) {
                             return screens::gridClickName(info.param);
                         });

class EveryScreenGridClick : public screens::EveryScreen {};

TEST_P(EveryScreenGridClick, IsListed)
{
    const QString name = QString::fromStdString(GetParam());
    QWidget *screen = gallery::openScreen(name);
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(screens::lines(screens::unlistedGridClicks(name, screen, screens::gridClicks())),
                ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenGridClick, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

// A screen of four rows under a header, each named by its label in a fixed
// column, whose double click puts the clicked row's name in a box, and whose
// right button copies the selected row's name into another.
class GridClickProbe : public QWidget {
public:
    static constexpr QStringView Name = u"GridClickProbe";

    explicit GridClickProbe(bool readsCurrentRow)
    {
        setObjectName(Name.toString());
        auto *layout = new QVBoxLayout(this);
        Grid = new platform::FlexGrid(this);
        Grid->setObjectName(u"Grid"_qs);
        Grid->setRows(5);
        Grid->setCols(3);
        for (int row = 1; row < Grid->Rows(); ++row) {
            Grid->setTextMatrix(row, 0, QStringLiteral("Rang %1").arg(row));
            Grid->setTextMatrix(row, 1, QStringLiteral("%1.00").arg(row));
        }
        Grid->setFixedSize(300, 200);
        Picked = new platform::TextBox(this);
        Picked->setObjectName(u"Picked"_qs);
        Picked->setUnbound();
        layout->addWidget(Grid);
        layout->addWidget(Picked);
        connect(Grid, &platform::FlexGrid::DblClick, this, [this, readsCurrentRow] {
            const int row = readsCurrentRow ? Grid->Row() : Grid->clickedRow();
            if (row >= 1)
                Picked->setText(Grid->TextMatrix(row, 0));
        });
        connect(Grid, &platform::FlexGrid::MouseDown, this, [this, readsCurrentRow](int button) {
            const int row = readsCurrentRow ? Grid->Row() : Grid->clickedRow();
            if (button == 2 && row >= 1)
                Picked->setText(Grid->TextMatrix(row, 0));
        });
    }

    platform::FlexGrid *Grid;
    platform::TextBox *Picked;
};

class GridClickCheck : public GalleryFarm {
protected:
    static QStringList faults(bool readsCurrentRow, GridMouse mouse, ClickActs acts)
    {
        app::screens().add(GridClickProbe::Name, [readsCurrentRow] { return new GridClickProbe(readsCurrentRow); });
        return screens::gridClickFaults({GridClickProbe::Name.toString(), u"Grid"_qs, mouse, acts, u"picks"_qs});
    }
};

TEST_F(GridClickCheck, FindsAClickThatReadsTheRowCurrentBefore)
{
    EXPECT_THAT(faults(false, GridMouse::DblClick, ClickActs::ClickedRow), ::testing::IsEmpty());
    const QStringList found = faults(true, GridMouse::DblClick, ClickActs::ClickedRow);
    const auto names = [&found](const char *where) {
        return std::any_of(found.begin(), found.end(), [where](const QString &fault) {
            return fault.contains(QString::fromLatin1(where));
        });
    };
    EXPECT_TRUE(names("a click on a row's label does not act on its row")) << found.join(u'\n').toStdString();
    EXPECT_TRUE(names("a click on the header acts on the row current before"));
    EXPECT_TRUE(names("a click on the corner acts on the row current before"));
    EXPECT_TRUE(names("a click on below the last row acts on the row current before"));
    // A handler that picks the clicked row where a screen does nothing, or
    // where the button acts on the selection.
    EXPECT_THAT(faults(false, GridMouse::DblClick, ClickActs::Nothing), ::testing::Not(::testing::IsEmpty()));
    EXPECT_THAT(faults(true, GridMouse::RightButtonDown, ClickActs::Selection), ::testing::IsEmpty());
    EXPECT_THAT(faults(false, GridMouse::RightButtonDown, ClickActs::Selection),
                ::testing::Not(::testing::IsEmpty()));
}

TEST_F(GridClickCheck, FindsAGridClickTheTableLeavesOut)
{
    GridClickProbe probe(false);
    EXPECT_EQ(screens::unlistedGridClicks(u"GridClickProbe"_qs, &probe, {}),
              QStringList({u"GridClickProbe Grid DblClick"_qs, u"GridClickProbe Grid MouseDown"_qs}));
    const std::vector<GridClick> listed{
        {u"GridClickProbe"_qs, u"Grid"_qs, GridMouse::DblClick, ClickActs::ClickedRow, u"picks"_qs},
        {u"GridClickProbe"_qs, u"Grid"_qs, GridMouse::RightButtonDown, ClickActs::Selection, u"picks"_qs},
    };
    EXPECT_THAT(screens::unlistedGridClicks(u"GridClickProbe"_qs, &probe, listed), ::testing::IsEmpty());
}

} // namespace
