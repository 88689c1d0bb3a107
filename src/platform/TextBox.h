#pragma once

#include "platform/Control.h"

#include <QLineEdit>

namespace platform {

// The single-line text box. Change runs whenever the text changes, typed or
// set by code; setting the text it already holds runs nothing.
class TextBox : public Control<TextBox, QLineEdit> {
    Q_OBJECT

public:
    static constexpr bool ClickOnRelease = true;

    explicit TextBox(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    void setText(const QString &text) { QLineEdit::setText(text); }

    QString SelText() const { return selectedText(); }

    // A locked box shows its text and can be selected but not typed into.
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    // 0 means no limit.
    int MaxLength() const;
    void setMaxLength(int length);

signals:
    void Change();
    void Click();
    void DblClick();
    void GotFocus();
    void LostFocus();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
};

} // namespace platform
