#pragma once

#include "platform/Control.h"

#include <QLineEdit>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

struct StoredText;

// What leaving a box as it was when it took the focus does: the screen's
// leave rule runs all the same, or nothing changes, so that passing through
// the boxes of a screen that corrects stored figures keeps them as stored.
enum class LeftAsItWas { RunsTheRule, ChangesNothing };

// The single-line text box. Change runs whenever the text changes, typed or
// set by code; setting the text it already holds runs nothing. As on
// Windows, a text set by code ends at its first zero byte; longer than its
// field keeps, it shows what the field keeps, whole in the tool tip
// (TextGuard.h keptInBox); too narrow for its text, it shows it whole in the
// tool tip, unless the screen gave the box a tip of its own. However narrow
// its window, a box keeps room for as many characters as its field takes
// (its stored width, or else its MaxLength), up to ShownText.h
// MostKeptCharacters and within its maximum width, so that a desktop's
// larger font never squeezes a name to a letter;
// a box of no stated field that the screen made as narrow as a figure keeps
// room for one within that width. The window gives them this room only as far as
// its content still fits across its screen, its parts in view where its
// screen has one device pixel per pixel (Form::keptCharacters).
// A box holding a number widens to show it whole (ShownText.h).
class TextBox : public Control<TextBox, QLineEdit> {
    Q_OBJECT

public:
    static constexpr bool ClickOnRelease = true;

    explicit TextBox(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    void setText(const QString &text);

    QString SelText() const { return selectedText(); }

    // A locked box shows its text and can be selected but not typed into.
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    // The longest text that may be typed or pasted (a longer paste is cut),
    // 0 for no limit. As on Windows, a text set by code is not cut to it,
    // only to what its stored field keeps.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);

    // Declares what the text is stored as (TextGuard.h): the box then takes
    // no more than the stored width and nothing the file cannot hold.
    void setStored(const StoredText &stored);
    // Declares that the text reaches no file (TextGuard.h markUnbound).
    void setUnbound();

    // What leaving the box as it was does; the box remembers its text each
    // time it takes the focus.
    void setLeftAsItWas(LeftAsItWas rule);
    // A box whose rule reads other boxes with its own (the minutes of a
    // total, its hours too) counts as changed, left as it was, while
    // `othersChanged` says they no longer hold what that rule last worked
    // from.
    void setChangedWhile(std::function<bool()> othersChanged);
    // True when the box changes nothing left as it was, holds the text it
    // held when it last took the focus, and the boxes its rule reads with it
    // changed nothing either.
    bool leftAsItWas() const;
    // The leave rule refused the text: the box takes the focus back, and its
    // next leave counts as a change whatever the text. A picture's click
    // whose leave this was goes no further (leaveInPlace).
    void refuseLeave();

    // What a click on a picture, which takes no focus, runs first while the
    // box holds the focus of its window (ImageButton.h): the leave rules as
    // leaving the box would run them, its LostFocus, unless it is left as it
    // was under a rule that changes nothing. The box keeps the focus and the
    // look of it; its text then counts as the one it took the focus with, so
    // that leaving it later with the same text is no second change. A rule
    // that moves the focus on leaves the box there and then, its LostFocus
    // not raised again. False when the rule refused a text (refuseLeave).
    bool leaveInPlace();

    // How many characters of its field the box keeps room for where its
    // window lets it (Form::keptCharacters): its field's, or a figure's for
    // a box of no stated field made as narrow as one; 0 for none.
    int fieldCharacters() const;
    QSize minimumSizeHint() const override;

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

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void receiveKeyPress(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // How many characters may still be typed over the selection.
    int room() const;
    void pasteWithinLimit();

    int m_maxLength = 0;
    LeftAsItWas m_leftAsItWas = LeftAsItWas::RunsTheRule;
    std::function<bool()> m_othersChanged;
    std::optional<QString> m_textAtFocus;
    bool m_leavingInPlace = false;
};

} // namespace platform
