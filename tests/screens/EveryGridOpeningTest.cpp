// Every grid of every registered screen opens on its first columns, and a
// grid whose columns scroll says so with its thumb at the left of its track,
// darker than the track, as the users of the Windows program read it.
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "platform/FlexGrid.h"

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gmock/gmock.h>

namespace {

// The style's option for the bar as it stands.
QStyleOptionSlider barOption(const QScrollBar &bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return option;
}

// A grid whose view does not stand at its left edge, or whose thumb does
// not show it there.
QStringList openingFaults(QWidget *screen)
{
    QStringList faults;
    for (const auto *grid : screen->findChildren<platform::FlexGrid *>()) {
        if (!grid->isVisibleTo(screen))
            continue;
        QScrollBar &bar = *grid->horizontalScrollBar();
        const QString name = gallery::controlName(grid);
        if (bar.value() != bar.minimum()) {
            faults << QStringLiteral("%1: opens %2 columns to the right").arg(name).arg(bar.value());
            continue;
        }
        if (!bar.isVisibleTo(screen))
            continue;
        const QStyleOptionSlider option = barOption(bar);
        const QRect track = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
        const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
        const QImage drawn = bar.grab().toImage();
        const int middle = drawn.height() / 2;
        const int thumbGrey = qGray(drawn.pixel(thumb.center().x(), middle));
        const int trackGrey = qGray(drawn.pixel((thumb.right() + track.right()) / 2, middle));
        const bool trackShows = track.right() - thumb.right() > 4;
        if (thumb.left() != track.left() || (trackShows && thumbGrey >= trackGrey))
            faults << QStringLiteral("%1: thumb at %2 of a track from %3, grey %4 on a track of %5")
                          .arg(name)
                          .arg(thumb.left())
                          .arg(track.left())
                          .arg(thumbGrey)
                          .arg(trackGrey);
    }
    return faults;
}

class EveryGridOpening : public screens::EveryScreen {};

TEST_P(EveryGridOpening, ShowsItsFirstColumnsAndItsThumbAtTheLeft)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(screens::lines(openingFaults(screen)), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryGridOpening, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

} // namespace
