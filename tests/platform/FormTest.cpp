#include "KeyTyping.h"
#include "platform/Form.h"
#include "platform/FlexGrid.h"
#include "platform/ListBox.h"
#include "platform/ShownText.h"
#include "platform/SideBySide.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>

using platform::Form;

namespace {

QStringList happenings;

class Screen : public Form {
public:
    explicit Screen(QString name) : m_name(std::move(name)) { show(); }

    int cancelUnload = 0;

protected:
    void Form_Load() override { happenings << m_name + " Load"; }
    void Form_Activate() override { happenings << m_name + " Activate"; }
    void Form_Unload(int &cancel) override
    {
        happenings << m_name + " Unload";
        cancel = cancelUnload;
    }

private:
    QString m_name;
};

} // namespace

TEST(FormTest, ActivateRunsOnlyComingFromAnotherWindowOfTheProgram)
{
    happenings.clear();
    Screen home("home");
    Screen notes("notes");
    QWidget messageBox;
    messageBox.show();

    QApplication::setActiveWindow(&home);
    QApplication::setActiveWindow(&notes);
    QApplication::setActiveWindow(nullptr); // another program
    QApplication::setActiveWindow(&notes);
    QApplication::setActiveWindow(&messageBox);
    QApplication::setActiveWindow(&notes);
    QApplication::setActiveWindow(&home);

    EXPECT_EQ(happenings, QStringList({"home Load", "notes Load", "home Activate", "notes Activate",
                                       "home Activate"}));
}

TEST(FormTest, UnloadMayKeepTheWindowOpen)
{
    Screen screen("card");
    happenings.clear();
    screen.cancelUnload = 1;
    EXPECT_FALSE(screen.close());
    screen.cancelUnload = 0;
    EXPECT_TRUE(screen.close());
    screen.show();
    EXPECT_EQ(happenings, QStringList({"card Unload", "card Unload"}));
}

namespace {

// A form of three boxes over a block of the given minimum size, the block
// hidden until `showBlock`.
class SizedForm : public Form {
public:
    SizedForm(QSize block, bool blockShown)
    {
        auto *layout = new QVBoxLayout(this);
        for (QLineEdit *&box : boxes) {
            box = new QLineEdit(this);
            layout->addWidget(box);
        }
        m_block = new QWidget(this);
        m_block->setMinimumSize(block);
        m_block->setVisible(blockShown);
        layout->addWidget(m_block);
    }
    void showBlock() { m_block->show(); }

    std::array<QLineEdit *, 3> boxes{};

private:
    QWidget *m_block = nullptr;
};

QSize screenArea(const QWidget &form)
{
    return form.screen()->availableGeometry().size();
}

bool within(QSize size, QSize area)
{
    return size.width() <= area.width() && size.height() <= area.height();
}

} // namespace

TEST(FormTest, AFormThatFitsItsScreenOpensAsLaidOut)
{
    SizedForm form(QSize(200, 100), true);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.findChild<QScrollArea *>(), nullptr);
}

TEST(FormTest, AFormLargerThanItsScreenScrollsWithinIt)
{
    SizedForm form(QSize(3000, 2000), true);
    form.show();
    QApplication::processEvents();
    ASSERT_NE(form.findChild<QScrollArea *>(), nullptr);
    EXPECT_TRUE(within(form.size(), screenArea(form)));
    for (QLineEdit *box : form.boxes)
        EXPECT_TRUE(box->isVisibleTo(&form));
    // The boxes keep their order in the focus chain.
    EXPECT_EQ(form.boxes[0]->nextInFocusChain(), form.boxes[1]);
    EXPECT_EQ(form.boxes[1]->nextInFocusChain(), form.boxes[2]);
}

TEST(FormTest, APartShownLaterThatOverflowsTheScreenScrolls)
{
    SizedForm form(QSize(3000, 2000), false);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.findChild<QScrollArea *>(), nullptr);
    form.boxes[1]->setFocus();
    form.showBlock();
    QApplication::processEvents();
    EXPECT_NE(form.findChild<QScrollArea *>(), nullptr);
    EXPECT_TRUE(within(form.size(), screenArea(form)));
    EXPECT_EQ(form.focusWidget(), form.boxes[1]) << "the box keeps the focus as its window comes to scroll";
}

namespace {

// A form over a block of the given minimum size with a strip of pictures
// under it that it keeps in view.
class StripForm : public Form {
public:
    explicit StripForm(QSize block)
    {
        auto *layout = new QVBoxLayout(this);
        auto *content = new QWidget(this);
        content->setMinimumSize(block);
        layout->addWidget(content);
        strip = new QWidget(this);
        strip->setFixedSize(60, 24);
        layout->addWidget(strip);
        keepInView(strip);
    }

    QWidget *strip = nullptr;
};

} // namespace

TEST(FormTest, APartKeptInViewStaysOutOfTheScrollingContent)
{
    StripForm fits(QSize(200, 100));
    fits.show();
    QApplication::processEvents();
    EXPECT_EQ(fits.findChild<QScrollArea *>(), nullptr);

    StripForm large(QSize(3000, 2000));
    large.show();
    QApplication::processEvents();
    const auto *scroller = large.findChild<QScrollArea *>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_FALSE(scroller->isAncestorOf(large.strip));
    EXPECT_TRUE(large.strip->isVisible());
    EXPECT_TRUE(large.rect().contains(QRect(large.strip->mapTo(&large, QPoint(0, 0)), large.strip->size())));
    EXPECT_TRUE(within(large.size(), screenArea(large)));
}

namespace {

// Counts the events of one kind a widget receives, and the widest a resize
// made it.
struct Events : QObject {
    Events(QWidget *widget, QEvent::Type type) : type(type) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type) {
            ++count;
            if (type == QEvent::Resize)
                widest = std::max(widest, static_cast<QResizeEvent *>(event)->size().width());
        }
        return false;
    }
    QEvent::Type type;
    int count = 0;
    int widest = 0;
};

} // namespace

// A window whose content stays wider than its screen, its parts one under
// the other and its boxes keeping room for no character, scrolls across and
// then settles: it is never resized past its screen, nor laid out again at
// every turn of its events, each of which would measure and paint it again.
TEST(FormTest, AWindowTooWideForItsScreenSettlesOnceOpen)
{
    SizedForm form(QSize(3000, 100), true);
    auto *box = new platform::TextBox;
    box->setMaxLength(40);
    auto *row = new platform::SideBySide;
    row->addWidget(box);
    row->addWidget(new QLineEdit);
    static_cast<QVBoxLayout *>(form.layout())->addLayout(row);
    const Events resizes(&form, QEvent::Resize);
    form.show();
    QApplication::processEvents();
    const auto *scroller = form.findChild<QScrollArea *>();
    ASSERT_NE(scroller, nullptr);
    const Events layouts(scroller->widget(), QEvent::LayoutRequest);
    const int settled = resizes.count;
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
    EXPECT_EQ(resizes.count, settled);
    EXPECT_EQ(layouts.count, 0);
    EXPECT_LE(resizes.widest, screenArea(form).width());
}

// A window whose content scrolls from the start opens as wide as the
// content needs while the screen has room, and widens with its content.
TEST(FormTest, AScrollingFormIsAsWideAsItsContent)
{
    Form form;
    auto *content = new QWidget;
    content->setMinimumHeight(3000);
    auto *layout = new QVBoxLayout(content);
    auto *box = new QLineEdit(content);
    box->setMinimumWidth(700);
    layout->addWidget(box);
    form.setScrollingContent(content);
    form.resize(400, 300);
    form.show();
    QApplication::processEvents();
    const auto *scroller = form.findChild<QScrollArea *>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);

    // A part of it widens once shown, as a grid does for its widest number.
    box->setMinimumWidth(760);
    QApplication::processEvents();
    EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(within(form.size(), screenArea(form)));
}

namespace {

// A part that would like more room than it needs.
class Roomy : public QWidget {
public:
    explicit Roomy(QSize wanted) : m_wanted(wanted) { setMinimumSize(50, 50); }
    QSize sizeHint() const override { return m_wanted; }

private:
    QSize m_wanted;
};

} // namespace

// A window opens large enough for what it shows, even over a smaller size
// it was given, and no larger than its screen allows, without scrolling
// while its parts can shrink.
TEST(FormTest, AWindowOpensLargeEnoughForWhatItShows)
{
    Form form;
    auto *layout = new QVBoxLayout(&form);
    auto *part = new Roomy(QSize(500, 300));
    layout->addWidget(part);
    form.resize(200, 100);
    form.show();
    QApplication::processEvents();
    EXPECT_GE(part->width(), 500);
    EXPECT_GE(part->height(), 300);

    Form large;
    (new QVBoxLayout(&large))->addWidget(new Roomy(QSize(5000, 4000)));
    large.show();
    QApplication::processEvents();
    EXPECT_EQ(large.findChild<QScrollArea *>(), nullptr);
    EXPECT_TRUE(within(large.frameGeometry().size(), screenArea(large)));
    // Beyond the two thirds of the screen Qt gives a window by itself.
    EXPECT_GT(large.width(), screenArea(large).width() * 9 / 10);
    EXPECT_GT(large.height(), screenArea(large).height() * 9 / 10);
}

namespace {

// A scrolling window over 80 rows of boxes, shown.
struct BoxRows {
    BoxRows()
    {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        for (int row = 0; row < 80; ++row) {
            boxes.push_back(new QLineEdit(QStringLiteral("%1").arg(row), content));
            boxes.back()->setFixedHeight(23);
            layout->addWidget(boxes.back());
        }
        form.setScrollingContent(content);
        form.show();
        QApplication::processEvents();
    }

    Form form;
    std::vector<QLineEdit *> boxes;
};

} // namespace

// A window whose content scrolls down ends its view between two rows of
// boxes as it opens, never through one.
TEST(FormTest, AScrollingWindowEndsItsViewBetweenItsControls)
{
    BoxRows rows;
    const auto *scroller = rows.form.findChild<QScrollArea *>();
    ASSERT_NE(scroller, nullptr);
    const int view = scroller->viewport()->height();
    EXPECT_GT(view, screenArea(rows.form).height() * 3 / 4);
    for (const QLineEdit *box : rows.boxes) {
        const QRect shown(box->mapTo(scroller->viewport(), QPoint(0, 0)), box->size());
        EXPECT_TRUE(shown.bottom() < view || shown.top() >= view) << box->text().toStdString();
    }
}

// Whatever sized the window otherwise since it opened (the window manager's
// late answer, a message), its content laid out anew gives it back the
// height its content and its screen give it.
TEST(FormTest, AScrollingWindowTakesBackItsHeightAsItsContentIsLaidOutAgain)
{
    BoxRows rows;
    const int opened = rows.form.height();
    for (int round = 0; round < 3; ++round) {
        rows.form.resize(rows.form.width(), opened - 40);
        rows.boxes[0]->setFixedHeight(round % 2 ? 23 : 30);
        QApplication::processEvents();
    }
    rows.boxes[0]->setFixedHeight(23);
    QApplication::processEvents();
    EXPECT_EQ(rows.form.height(), opened);
}

// The view ends between the rows of a grid as it does between boxes, its
// headings never cut by the window's edge, wherever the grid stands.
TEST(FormTest, AScrollingWindowEndsItsViewBetweenTheRowsOfItsGrids)
{
    for (int shift = 0; shift < 20; shift += 5) {
        Form form;
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        auto *above = new QWidget(content);
        above->setFixedHeight(screenArea(form).height() - 90 + shift);
        layout->addWidget(above);
        auto *grid = new platform::FlexGrid(content);
        grid->setCols(2);
        grid->setRows(40);
        grid->setFixedRows(3);
        for (int row = 0; row < grid->Rows(); ++row)
            grid->setTextMatrix(row, 1, QStringLiteral("%1").arg(row));
        grid->keepContentSize();
        layout->addWidget(grid);
        form.setScrollingContent(content);
        form.show();
        QApplication::processEvents();
        const auto *scroller = form.findChild<QScrollArea *>();
        ASSERT_NE(scroller, nullptr);
        const int view = scroller->viewport()->height();
        for (int row = 0; row < grid->Rows(); ++row) {
            const int top = grid->mapTo(scroller->viewport(), grid->cellGeometry(row, 1).topLeft()).y();
            const int bottom = top + grid->rowPixels(row) - 1;
            EXPECT_TRUE(bottom < view || top >= view) << "row " << row << " shifted by " << shift;
        }
    }
}

// A part kept in view that is laid out itself stands in the strip within
// the strip's margins alone.
TEST(FormTest, APartKeptInViewTakesTheStripsMarginsForItsOwn)
{
    Form form;
    auto *content = new QWidget;
    content->setMinimumHeight(3000);
    auto *part = new QWidget(&form);
    auto *line = new QHBoxLayout(part);
    auto *picture = new QWidget(part);
    picture->setFixedSize(24, 24);
    line->addWidget(picture);
    form.setScrollingContent(content);
    form.keepInView(part);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(part->height(), 24);
}

// A window too narrow for the parts it lays side by side lays one under the
// other those rows, and only those, that keep its content from fitting
// across, two rows as wide as each other alike; it then scrolls down, never
// across.
TEST(FormTest, AWindowTooNarrowForItsPartsSideBySideLaysThemOneUnderTheOther)
{
    Form form;
    auto *layout = new QVBoxLayout(&form);
    const int across = screenArea(form).width();
    const auto row = [&](int partWidth) {
        auto *parts = new platform::SideBySide;
        for (int part = 0; part < 2; ++part) {
            auto *roomy = new Roomy(QSize(partWidth, 300));
            roomy->setMinimumSize(partWidth, 300);
            parts->addWidget(roomy);
        }
        layout->addLayout(parts);
        return parts;
    };
    platform::SideBySide *wide[] = {row(across * 2 / 3), row(across * 2 / 3)};
    platform::SideBySide *narrow = row(across / 4);
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(wide[0]->stacked());
    EXPECT_TRUE(wide[1]->stacked());
    EXPECT_FALSE(narrow->stacked());
    const auto *scroller = form.findChild<QScrollArea *>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
}

// A grid shorter than the screen but taller than the room the window leaves
// it scrolls down: the window opens wide enough for its scroll bar too, so
// that the bar covers no column.
TEST(FormTest, AGridThatScrollsInItsWindowKeepsEveryColumnInView)
{
    Form form;
    auto *layout = new QVBoxLayout(&form);
    layout->addWidget(new Roomy(QSize(100, 300)));
    auto *grid = new platform::FlexGrid;
    grid->setCols(3);
    grid->setRows(1);
    const int rowHeight = grid->rowTop(1);
    const int screenHeight = screenArea(form).height();
    grid->setRows((screenHeight - 150) / rowHeight);
    layout->addWidget(grid);
    form.show();
    QApplication::processEvents();
    ASSERT_LT(grid->height(), grid->contentSize().height());
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
    EXPECT_GE(grid->viewport()->width(), grid->colLeft(grid->Cols()));
}

// A row laid one under the other while a row it holds is too wide for the
// window stands side by side again once that row is laid one under the
// other, where the two then fit across.
TEST(FormTest, ARowStandsSideBySideAgainOnceTheRowItHoldsIsLaidOneUnderTheOther)
{
    Form form;
    auto *layout = new QVBoxLayout(&form);
    const int across = screenArea(form).width();
    const auto part = [](int width) {
        auto *roomy = new Roomy(QSize(width, 100));
        roomy->setMinimumSize(width, 100);
        return roomy;
    };
    auto *outer = new platform::SideBySide;
    outer->addWidget(part(across * 3 / 10));
    auto *holder = new QWidget;
    auto *inner = new platform::SideBySide(holder);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(part(across * 6 / 10));
    inner->addWidget(part(across * 6 / 10));
    outer->addWidget(holder);
    layout->addLayout(outer);
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(inner->stacked());
    EXPECT_FALSE(outer->stacked());
    EXPECT_LE(form.frameGeometry().width(), across);
}

namespace {

// A form whose block fills its screen but for `under` pixels, over a row of
// two parts side by side: a name box of 40 characters in a part `tall`
// pixels high, beside a part as wide as the screen less 150 pixels and 100
// high. The row fits across only where the box keeps fewer characters.
struct RowUnderABlock {
    RowUnderABlock(int under, int tall)
    {
        auto *layout = new QVBoxLayout(&form);
        const QSize area = screenArea(form);
        auto *block = new QWidget;
        block->setFixedHeight(area.height() - under);
        layout->addWidget(block);
        row = new platform::SideBySide;
        auto *named = new QWidget;
        named->setFixedHeight(tall);
        name = new platform::TextBox(named);
        name->setStored(platform::quotedValue(40));
        auto *own = new QVBoxLayout(named);
        own->addWidget(name);
        row->addWidget(named);
        auto *beside = new QWidget;
        beside->setFixedHeight(100);
        beside->setMinimumWidth(area.width() - 150);
        row->addWidget(beside);
        layout->addLayout(row);
        form.show();
        QApplication::processEvents();
    }

    Form form;
    platform::SideBySide *row = nullptr;
    platform::TextBox *name = nullptr;
};

} // namespace

// On a screen of one device pixel per pixel, a row whose part, laid under
// the others, would stand wholly under the view stays side by side, its name
// box keeping fewer characters, whole in its tool tip; one whose parts laid
// one under the other stay in view is laid so, its box keeping its 40.
TEST(FormTest, ARowStaysSideBySideWhereLaidUnderItWouldPushAPartOutOfView)
{
    if (qApp->devicePixelRatio() > 1)
        GTEST_SKIP() << "a screen of more device pixels per pixel keeps the boxes' room, laying the parts one under "
                        "the other";
    RowUnderABlock pushed(200, 200);
    EXPECT_FALSE(pushed.row->stacked());
    EXPECT_LT(Form::keptCharacters(*pushed.name), platform::MostKeptCharacters);
    const QWidget *content = pushed.form.findChild<QScrollArea *>()->widget();
    EXPECT_LE(content->minimumSizeHint().width(), screenArea(pushed.form).width());

    RowUnderABlock inView(200, 100);
    EXPECT_TRUE(inView.row->stacked());
    EXPECT_EQ(Form::keptCharacters(*inView.name), platform::MostKeptCharacters);
}

// A window opened again tries first the count of characters its boxes kept
// the last time: whatever room its content now leaves them, wider or
// narrower, they keep as many as a window never opened before finds.
TEST(FormTest, AWindowOpenedAgainKeepsWhatAFirstOpeningFinds)
{
    const auto keptBeside = [](const QString &name, int besideWidth) {
        Form form;
        form.setObjectName(name);
        auto *row = new QHBoxLayout(&form);
        auto *box = new platform::TextBox;
        box->setStored(platform::quotedValue(40));
        row->addWidget(box);
        auto *beside = new QWidget;
        beside->setMinimumWidth(besideWidth);
        row->addWidget(beside);
        form.show();
        QApplication::processEvents();
        return Form::keptCharacters(*box);
    };
    const int screen = screenArea(Form()).width();
    int opening = 0;
    for (const int left : {200, 100, 260, 260}) {
        const int kept = keptBeside(QStringLiteral("Opened again"), screen - left);
        EXPECT_EQ(kept, keptBeside(QStringLiteral("First opening %1").arg(++opening), screen - left))
            << left << " pixels left beside, kept " << kept;
        EXPECT_LT(kept, platform::MostKeptCharacters);
    }
}


namespace {

// A window of one row: a name box of 40 characters, a figure box of 11, a
// caption, a list, a part as wide as the screen less 440 pixels and a part
// of 20 pixels, hidden: its name box keeps fewer than 11 characters.
struct FigureRow {
    FigureRow()
    {
        auto *row = new QHBoxLayout(&form);
        name = new platform::TextBox;
        name->setStored(platform::quotedValue(40));
        row->addWidget(name);
        figure = new platform::TextBox;
        figure->setStored(platform::quotedValue(11));
        row->addWidget(figure);
        caption = new QLabel(QStringLiteral("Une légende que l'on raccourcit"));
        row->addWidget(caption);
        list = new platform::ListBox;
        list->setFixedWidth(60);
        row->addWidget(list);
        auto *beside = new QWidget;
        beside->setMinimumWidth(screenArea(form).width() - 440);
        row->addWidget(beside);
        hidden = new QWidget;
        hidden->setMinimumWidth(20);
        hidden->hide();
        row->addWidget(hidden);
        form.show();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        kept = Form::keptCharacters(*name);
        EXPECT_LT(kept, 11);
    }

    // Whether the content fits across the window, which does not scroll.
    bool fitsAcross() const
    {
        return form.layout()->totalMinimumSize().width() <= form.width() && !form.findChild<QScrollArea *>();
    }

    Form form;
    platform::TextBox *name = nullptr;
    platform::TextBox *figure = nullptr;
    QLabel *caption = nullptr;
    platform::ListBox *list = nullptr;
    QWidget *hidden = nullptr;
    int kept = 0;
};

} // namespace

// An open window keeps its arrangement whatever is typed into it or its
// captions come to show: a number typed wider than its box keeps room for
// widens the box only into the room the window leaves, the window keeping
// its size and its content fitting across; a caption that shortens leaves
// the boxes the characters they kept.
TEST(FormTest, AnOpenWindowKeepsItsArrangementWhateverIsTypedIntoIt)
{
    FigureRow window;
    const QSize opened = window.form.size();
    window.figure->setFocus();
    typeText(window.figure, QStringLiteral("13012500.00"));
    QApplication::processEvents();
    EXPECT_EQ(window.figure->text(), u"13012500.00"_qs);
    EXPECT_EQ(Form::keptCharacters(*window.name), window.kept);
    EXPECT_EQ(window.form.size(), opened);
    EXPECT_TRUE(window.fitsAcross());

    window.caption->setText(QStringLiteral("Court"));
    QApplication::processEvents();
    EXPECT_EQ(Form::keptCharacters(*window.name), window.kept);
}

// An open window is arranged again, to fit across, for a part it shows and
// for a number the program gives a box past the room the window leaves it
// while the farmer works elsewhere than in its boxes (in a list).
TEST(FormTest, AnOpenWindowIsArrangedAgainForAPartShownOrANumberGivenPastItsRoom)
{
    const std::function<void(FigureRow &)> changes[] = {
        [](FigureRow &window) { window.hidden->show(); },
        [](FigureRow &window) {
            window.list->setFocus();
            window.figure->setText(QStringLiteral("13012500.00"));
        },
    };
    for (const auto &change : changes) {
        SCOPED_TRACE(&change == &changes[0] ? "a part shown" : "a number given");
        FigureRow window;
        change(window);
        QApplication::processEvents();
        EXPECT_LT(Form::keptCharacters(*window.name), window.kept);
        EXPECT_TRUE(window.fitsAcross());
    }
}
