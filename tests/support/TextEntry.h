#pragma once

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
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

// The texts a box holds once `text` is entered into it, emptied first, by
// each path in turn.
inline QStringList enteredByEachPath(QLineEdit *editor, const QString &text)
{
    QStringList held;
    for (const auto &[path, enter] : textEntryPaths()) {
        editor->setText(QString());
        enter(editor, text);
        held << editor->text();
    }
    return held;
}

// The same text for each path, to compare with enteredByEachPath.
inline QStringList forEachPath(const QString &text)
{
    return QStringList(qsizetype(textEntryPaths().size()), text);
}

// The longest text a box held once `text` was entered by each path.
inline qsizetype longestEntered(QLineEdit *editor, const QString &text)
{
    const QStringList held = enteredByEachPath(editor, text);
    qsizetype longest = 0;
    for (const QString &one : held)
        longest = std::max(longest, one.size());
    return longest;
}
