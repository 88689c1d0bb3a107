#pragma once

#include <QLineEdit>
#include <QPoint>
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
