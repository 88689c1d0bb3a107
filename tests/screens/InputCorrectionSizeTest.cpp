// The input-correction screens open at the size their controls need, not at
// a fixed size that leaves most of the window empty.
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"

#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace {

// Room for the layouts' margins around the controls.
constexpr int Margin = 40;

// Where the shown controls stand in the window: those that hold no other
// shown control, the scroll bars of a window that scrolls aside.
QRect controlsArea(const QWidget *screen)
{
    QRect area;
    for (const QWidget *control : gallery::shownControls(screen, screen)) {
        const QList<QWidget *> inside = control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        const bool holdsOthers = std::any_of(inside.begin(), inside.end(),
                                             [&](const QWidget *child) { return child->isVisibleTo(screen); });
        if (control != screen && !holdsOthers && !qobject_cast<const QScrollBar *>(control))
            area |= QRect(control->mapTo(screen, QPoint(0, 0)), control->size());
    }
    return area;
}

class InputCorrectionSize : public screens::EveryScreen {};

TEST_P(InputCorrectionSize, OpensAtTheSizeOfItsControls)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr);
    const QRect controls = controlsArea(screen);
    EXPECT_LE(screen->width(), controls.right() + 1 + Margin)
        << "window " << screen->width() << " wide, controls end at " << controls.right();
    EXPECT_LE(screen->height(), controls.bottom() + 1 + Margin)
        << "window " << screen->height() << " high, controls end at " << controls.bottom();
}

INSTANTIATE_TEST_SUITE_P(Screens, InputCorrectionSize,
                         ::testing::Values("K7_ConsSemis", "K7_ConsPhytos", "K7_ConsEngrais"), screens::testName);

} // namespace
