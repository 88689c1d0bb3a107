#pragma once

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

// The ways text reaches a box other than typing it key by key, each as the
// desktop delivers it to the widget that edits (a combo box's line edit).

inline void pasteText(QWidget *editor, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(editor, &press);
}

inline void commitInputMethod(QWidget *editor, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(editor, &event);
}

inline void dropText(QWidget *editor, const QString &text)
{
    QMimeData data;
    data.setText(text);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the widget: the application hands a drop only to the
    // target of a drag in progress.
    static_cast<QObject *>(editor)->event(&drop);
}

// Each way of putting text in, with its name for test messages.
using TextEntryPath = std::pair<const char *, std::function<void(QWidget *, const QString &)>>;
inline std::vector<TextEntryPath> textEntryPaths()
{
    return {{"paste", pasteText}, {"input method", commitInputMethod}, {"drop", dropText}};
}
