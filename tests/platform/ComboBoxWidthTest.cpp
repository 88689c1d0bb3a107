// A combo box takes the width its layout gives it: as wide as its longest
// item where there is room, down to a short text where there is not, never
// narrower than a number it offers; a text wider than the box shows its
// start, a drop-down list's ending in "…", and whole in the tool tip, an
// item picked with the mouse too; its drop-down shows every item whole.
// Boxes of the same colours are drawn from one palette.
#include "platform/ComboBox.h"
#include "platform/Form.h"
#include "support/BoxMouse.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QImage>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionComplex>
#include <QToolTip>

#include <memory>

using platform::ComboBox;

namespace {

const QString LongItem = QStringLiteral("Stade Intervention du Val de Loire, lieu");

int textWidth(const QWidget &box, const QString &text)
{
    return box.fontMetrics().horizontalAdvance(text);
}

// A window of combo boxes side by side in a part of it, each offering
// `item`, filled as a screen fills its lists: at its load, after its layouts
// first measured them.
class ListsForm : public platform::Form {
public:
    ListsForm(int count, QString item) : m_item(std::move(item))
    {
        auto *part = new QWidget(this);
        auto *line = new QHBoxLayout(part);
        for (int i = 0; i < count; ++i) {
            auto *combo = new ComboBox(part, ComboBox::DropDownList);
            line->addWidget(combo);
            combos.push_back(combo);
        }
        (new QHBoxLayout(this))->addWidget(part);
        layout()->activate();
    }

    std::vector<ComboBox *> combos;

protected:
    void Form_Load() override
    {
        for (ComboBox *combo : combos) {
            combo->AddItem(QStringLiteral("Sec"));
            combo->AddItem(m_item);
        }
    }

private:
    QString m_item;
};

} // namespace

TEST(ComboBoxWidthTest, LongItemsGiveWayWhereTheWindowIsShortOfRoomAndShowWholeWhereItIsNot)
{
    // Eight boxes of a 40-character item need more than the screen.
    ListsForm crowded(8, LongItem);
    crowded.show();
    QApplication::processEvents();
    EXPECT_EQ(crowded.findChild<QScrollArea *>(), nullptr) << "the window scrolls rather than its boxes give way";
    EXPECT_LE(crowded.frameGeometry().width(), crowded.screen()->availableGeometry().width());
    for (const ComboBox *combo : crowded.combos) {
        EXPECT_LT(combo->width(), textWidth(*combo, LongItem));
        EXPECT_GE(combo->width(), textWidth(*combo, QStringLiteral("xxxxxxx")));
    }

    // One box has room for its item, filled after the layout measured it.
    ListsForm roomy(1, LongItem);
    roomy.show();
    QApplication::processEvents();
    const ComboBox &combo = *roomy.combos.front();
    EXPECT_GT(combo.width(), textWidth(combo, LongItem));
}

TEST(ComboBoxWidthTest, ANumberItOffersKeepsItsRoom)
{
    const QString number = QStringLiteral("12345678901234567890");
    ListsForm crowded(8, number);
    crowded.show();
    QApplication::processEvents();
    for (const ComboBox *combo : crowded.combos)
        EXPECT_GT(combo->minimumSizeHint().width(), textWidth(*combo, number));
}

// However narrow the box, its drop-down shows its longest item whole.
TEST(ComboBoxWidthTest, TheDropDownOfANarrowBoxShowsItsLongestItemWhole)
{
    QWidget window;
    auto *combo = new ComboBox(&window);
    combo->AddItems({QStringLiteral("Sec"), LongItem});
    combo->setFixedWidth(120);
    window.show();
    QApplication::processEvents();
    combo->showPopup();
    const QAbstractItemView *list = combo->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_GE(list->viewport()->width(), list->visualRect(combo->model()->index(1, 0)).width());
    EXPECT_GT(list->viewport()->width(), textWidth(*list, LongItem));
    combo->hidePopup();
}

TEST(ComboBoxWidthTest, ATextWiderThanTheBoxEndsInAnEllipsisAndShowsWholeInItsToolTip)
{
    QWidget window;
    auto *list = new ComboBox(&window, ComboBox::DropDownList);
    auto *combo = new ComboBox(&window);
    auto *shortList = new ComboBox(&window, ComboBox::DropDownList);
    for (ComboBox *box : {list, combo, shortList}) {
        box->AddItem(box == shortList ? QStringLiteral("Sec") : LongItem);
        box->setListIndex(0);
        box->setFixedWidth(120);
    }
    window.show();
    QApplication::processEvents();

    const auto askTip = [](ComboBox *box) {
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &tip);
    };
    askTip(shortList);
    EXPECT_FALSE(QToolTip::isVisible()) << "a text the box shows whole needs no tip";
    for (ComboBox *box : {list, combo}) {
        askTip(box);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), LongItem);
    }

    // The drop-down list paints what a list of its text ended in "…" paints.
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const QString elided = list->fontMetrics().elidedText(LongItem, Qt::ElideRight, field.width() - 2);
    ASSERT_NE(elided, LongItem);
    const auto picture = [](const QString &text) {
        ComboBox shown(nullptr, ComboBox::DropDownList);
        shown.AddItem(text);
        shown.setListIndex(0);
        shown.setFixedWidth(120);
        return shown.grab().toImage();
    };
    EXPECT_EQ(picture(LongItem), picture(elided));
}

// An item picked with the mouse in a box too narrow for it shows from its
// start, though the box has the focus and Qt selects the item whole as its
// list closes; what the person types next goes after it.
TEST(ComboBoxWidthTest, AnItemPickedWithTheMouseShowsFromItsStartAndTypingGoesAfterIt)
{
    QWidget window;
    auto *combo = new ComboBox(&window);
    combo->setUnbound();
    combo->AddItems({QStringLiteral("Sec"), LongItem});
    combo->setFixedWidth(120);
    window.show();
    QApplication::processEvents();
    ASSERT_TRUE(pickItemWithTheMouse(combo, LongItem));
    QApplication::processEvents();
    EXPECT_TRUE(combo->lineEdit()->hasFocus());
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("s"));
    EXPECT_EQ(combo->Text(), LongItem + u's');
}

namespace {

// The style of the boxes, which tells the key of the palette each combo box
// is drawn from: the style keeps what it drew by that key.
class PaletteKeys : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (control == CC_ComboBox)
            last = option->palette.cacheKey();
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    mutable qint64 last = 0;
};

// The key a box of that colour is drawn from, in a window of its own opened
// and closed for it.
qint64 drawnKey(PaletteKeys &keys, const QColor &colour)
{
    auto window = std::make_unique<platform::Form>();
    auto *box = new platform::ComboBox(window.get());
    (new QHBoxLayout(window.get()))->addWidget(box);
    box->setStyle(&keys);
    // A colour of its own gives the box a palette of its own.
    box->setBackColor(colour);
    window->show();
    QApplication::processEvents();
    keys.last = 0;
    box->grab();
    return keys.last;
}

} // namespace

// Combo boxes of the same colours, each with a palette of its own and in a
// window of its own, are drawn from one palette, so that the style finds what
// it drew for the first; a box of other colours from another.
TEST(ComboBoxDrawingTest, BoxesOfTheSameColoursAreDrawnFromOnePalette)
{
    PaletteKeys keys;
    const qint64 first = drawnKey(keys, QColor(192, 192, 192));
    ASSERT_NE(first, 0);
    EXPECT_EQ(drawnKey(keys, QColor(192, 192, 192)), first);
    EXPECT_NE(drawnKey(keys, QColor(255, 255, 192)), first);
}
