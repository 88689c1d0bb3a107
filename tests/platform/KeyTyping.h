#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Delivers one key press and release to a control, as the keyboard would.
inline void pressKey(QWidget *control, int key, const QString &text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(control, &release);
}

// Types each character of a text.
inline void typeText(QWidget *control, const QString &text)
{
    for (const QChar character : text) {
        const int key = character.isLetter() ? Qt::Key_A + (character.toUpper().unicode() - 'A')
                                             : character.unicode();
        pressKey(control, key, QString(character));
    }
}
