#pragma once

#include <QTest>
#include <QWidget>

// The person's keys for "1_/05/2024" in a date box: the box takes every
// digit at its first empty place, so the whole date is typed and the day's
// second digit deleted.
inline void typeDayOfOneDigit(QWidget *box)
{
    QTest::keyClicks(box, QStringLiteral("11052024"));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Delete);
}
