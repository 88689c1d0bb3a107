#pragma once

#include "platform/Control.h"

#include <QLineEdit>

namespace platform {

// The masked edit box, for date entry. In the mask "#" stands for a digit
// and every other character for itself; each digit position not yet typed
// shows the prompt character, so with the mask "##/##/####" the text reads
// "__/__/____" when empty, "05/0_/____" while typed and "dd/mm/yyyy" when
// full. A typed digit fills the next digit position from the cursor, which
// then moves past it and past the separators; other characters are left out.
// A digit never lands past an empty position, wherever the box was clicked:
// typed after a click in the year of an empty box, a date fills it from its
// first position, and a click past the first empty position puts the cursor
// there. Backspace and Delete put the prompt back in one position. With no
// mask the box is a plain text box.
//
// Text may be set to a text that fits the mask; any other text leaves the
// box as it was (Windows raises an error). Change runs when the text
// changes, typed or set by code.
class MaskEdBox : public Control<MaskEdBox, QLineEdit> {
    Q_OBJECT

public:
    explicit MaskEdBox(QWidget *parent = nullptr);

    QString Mask() const { return m_mask; }
    // The text keeps the digits standing at digit positions of the new mask.
    void setMask(const QString &mask);
    QChar PromptChar() const { return m_prompt; }

    QString Text() const { return text(); }
    void setText(const QString &text);

    // A masked box is never narrower than its mask, typed or not.
    QSize minimumSizeHint() const override;

signals:
    void Change();
    void GotFocus();
    void LostFocus();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

protected:
    void receiveKeyPress(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool isDigitPosition(int position) const;
    // Where typing at `position` goes: there, or the first empty position
    // when that comes before it.
    int entryPosition(int position) const;
    bool fitsMask(const QString &text) const;
    // The text with the mask laid over it.
    QString masked(const QString &text) const;
    void showText(const QString &text, int cursor);
    void typeDigit(QChar digit);
    void erase(int position, int cursor);

    QString m_mask;
    QChar m_prompt = u'_';
};

} // namespace platform
