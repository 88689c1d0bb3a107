#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPoint>
#include <QStyleOptionComboBox>
#include <QTest>

// A left click of the person's mouse in a box, where its cursor stands
// before character `position` of its text.
inline void clickBeforeCharacter(QLineEdit *box, int position)
{
    const int cursor = box->cursorPosition();
    box->setCursorPosition(position);
    const QPoint place = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    box->setCursorPosition(cursor);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, place);
}

// The item of that text picked from a combo box's list as the person picks
// it: the list dropped by a click on the box's arrow, scrolled to the item,
// then the item pointed at and clicked in it. False when the list has no
// such item.
inline bool pickItemWithTheMouse(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, arrow.center());
    QAbstractItemView *list = combo->view();
    if (!list->isVisible())
        return false;
    const QModelIndex picked = combo->model()->index(index, combo->modelColumn());
    list->scrollTo(picked);
    // Near the place it pressed the arrow, the list takes no click for a
    // double click's time: the pointer moves off first, to the list's corner
    // farthest from there, as a hand does.
    const QRect room = list->viewport()->rect();
    const QPoint pressed = list->viewport()->mapFromGlobal(combo->mapToGlobal(arrow.center()));
    QPoint farthest = room.topLeft();
    for (const QPoint corner : {room.topRight(), room.bottomLeft(), room.bottomRight()})
        if ((corner - pressed).manhattanLength() > (farthest - pressed).manhattanLength())
            farthest = corner;
    QTest::mouseMove(list->viewport(), farthest);
    // The pointer over the item makes it the list's current one.
    const QRect item = list->visualRect(picked);
    QTest::mouseMove(list->viewport(), item.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    return combo->currentIndex() == index;
}

// The person's typing over a box: a left click in it, its whole text
// selected and replaced by `text`, then Tab to leave it.
inline void typeOver(QWidget *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}
