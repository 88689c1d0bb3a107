#pragma once

#include "platform/Control.h"

#include <QPlainTextEdit>

namespace platform {

// The multi-line text box. Its text ends lines with CR LF, as the Windows
// box gives them, and SelStart and SelLength count each line end as two
// characters. Change runs whenever the text changes, typed or set by code;
// Tab moves to the next control.
class MultiLineTextBox : public Control<MultiLineTextBox, QPlainTextEdit> {
    Q_OBJECT

public:
    static constexpr bool ClickOnRelease = true;

    explicit MultiLineTextBox(QWidget *parent = nullptr);

    QString Text() const;
    // CR LF, CR or LF each end a line.
    void setText(const QString &text);

    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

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

private:
    // Positions in the Windows text (CR LF) and in the document (one
    // character per line end).
    int windowsPosition(int documentPosition) const;
    int documentPosition(int windowsPosition) const;

    bool m_settingText = false;
};

} // namespace platform
