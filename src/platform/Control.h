#pragma once

#include "platform/KeyCodes.h"
#include "platform/LineSelection.h"
#include "platform/ShownText.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

// The focus moving to another program or another window, or to a pop-up
// menu, is no focus change for the screens: GotFocus and LostFocus run
// between the controls of a window, and for the control that takes the focus
// when its window is first shown.
bool changesFocusInProgram(const QWidget &control, const QFocusEvent &event);

// A key press goes, in the Windows order, to the form's KeyDown when the form
// previews keys, the control's KeyDown, then for a key that makes a character
// the form's KeyPress and the control's KeyPress, any of which may change the
// character or discard it (0). `receive` gets the key press the control then
// takes, or nothing when the character was discarded.
struct KeyHandlers {
    std::function<void(int keyCode, int shift)> keyDown;
    std::function<void(int &keyAscii)> keyPress;
    std::function<void(int keyCode, int shift)> keyUp;
};
void routeKeyPress(QWidget *control, QKeyEvent *event, const KeyHandlers &own,
                   const std::function<void(QKeyEvent *)> &receive);
void routeKeyRelease(QWidget *control, QKeyEvent *event, const KeyHandlers &own);
// True for a widget whose keys went through the routing above, so that its
// form has seen them already.
bool routesKeys(const QWidget &widget);

// A disabled box shows the figures the screen filled it with: its text keeps
// the colour it has enabled, rather than the style's pale grey, so that it
// reads as well on the grey a disabled box stands on.
void keepTextReadableWhenDisabled(QWidget &box);

// The events every control shares, raised as the Windows control raises
// them. `Derived` declares, as signals, only the events it has among
// KeyDown(int keyCode, int shift), KeyPress(int &keyAscii), KeyUp(int keyCode,
// int shift), GotFocus(), LostFocus(), MouseDown(int button, int shift, int
// x, int y), MouseUp(...) with positions in twips, and DblClick(). A control
// whose Qt base has no click of its own (labels, pictures) declares Click()
// and `static constexpr bool ClickOnRelease = true`: Click then runs on the
// release of the left button over it, unless the control's
// `bool readyToClick()`, where it has one, runs first and says no. Whichever
// the control, a double click is one Click then one DblClick, never two
// Clicks.
template <typename Derived, typename Base>
class Control : public Base {
public:
    using Base::Base;

    // The caption of labels, buttons, check boxes, options and frames.
    QString Caption() const
    {
        if constexpr (requires(const Base &b) { b.title(); })
            return this->title();
        else
            return this->text();
    }
    void setCaption(const QString &caption)
    {
        if constexpr (requires(Base &b) { b.setTitle(caption); })
            this->setTitle(caption);
        else
            this->setText(caption);
    }

    // The selection of a single-line box (LineSelection.h).
    int SelStart() const { return selStart(*this); }
    void setSelStart(int start) { platform::setSelStart(*this, start); }
    int SelLength() const { return selLength(*this); }
    void setSelLength(int length) { platform::setSelLength(*this, length); }

    // The text colour and the background, kept in the palette.
    QColor ForeColor() const { return this->palette().color(QPalette::Text); }
    void setForeColor(const QColor &color)
    {
        setPaletteColors(color, {QPalette::Text, QPalette::WindowText, QPalette::ButtonText});
    }
    QColor BackColor() const { return this->palette().color(QPalette::Base); }
    void setBackColor(const QColor &color)
    {
        setPaletteColors(color, {QPalette::Base, QPalette::Window, QPalette::Button});
        this->setAutoFillBackground(true);
    }

protected:
    // The boxes: what a person types into or picks from.
    static constexpr bool IsBox = std::is_base_of_v<QLineEdit, Base> || std::is_base_of_v<QComboBox, Base>
                                  || std::is_base_of_v<QAbstractItemView, Base>
                                  || std::is_base_of_v<QPlainTextEdit, Base> || std::is_base_of_v<QTextEdit, Base>;

    bool event(QEvent *event) override
    {
        if constexpr (IsBox) {
            // Only a box once disabled takes a palette of its own: an enabled
            // one keeps its window's, by whose key the style finds what it
            // drew for another box or for the same window opened before.
            const QEvent::Type type = event->type();
            if ((type == QEvent::Polish || type == QEvent::PaletteChange || type == QEvent::EnabledChange)
                && !this->isEnabled())
                keepTextReadableWhenDisabled(*this);
        }
        return Base::event(event);
    }

    // Where a key press ends once the handlers let it through.
    virtual void receiveKeyPress(QKeyEvent *event) { Base::keyPressEvent(event); }

    void keyPressEvent(QKeyEvent *event) override
    {
        routeKeyPress(this, event, handlers(),
                      [this](QKeyEvent *typed) { receiveKeyPress(typed); });
    }

    void keyReleaseEvent(QKeyEvent *event) override
    {
        routeKeyRelease(this, event, handlers());
        Base::keyReleaseEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        Base::focusInEvent(event);
        if constexpr (requires(Derived &d) { d.GotFocus(); }) {
            if (changesFocusInProgram(*this, *event))
                derived().GotFocus();
        }
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        Base::focusOutEvent(event);
        // Before the screen's leave rules, which see the box as the farmer will.
        if constexpr (std::is_base_of_v<QLineEdit, Base>)
            showFromStartOnceLeft(*this, *event);
        else if constexpr (std::is_base_of_v<QComboBox, Base>)
            if (QLineEdit *edit = this->lineEdit())
                showFromStartOnceLeft(*edit, *event);
        if constexpr (requires(Derived &d) { d.LostFocus(); }) {
            if (changesFocusInProgram(*this, *event))
                derived().LostFocus();
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if constexpr (requires(Derived &d) { d.MouseDown(0, 0, 0, 0); })
            raiseMouse(event, [this](int b, int s, int x, int y) { derived().MouseDown(b, s, x, y); });
        // The press that makes a double click presses no button again, so
        // that its release clicks nothing more.
        if constexpr (std::is_base_of_v<QAbstractButton, Base>) {
            if (event->type() == QEvent::MouseButtonDblClick)
                return;
        }
        Base::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if constexpr (requires(Derived &d) { d.MouseUp(0, 0, 0, 0); })
            raiseMouse(event, [this](int b, int s, int x, int y) { derived().MouseUp(b, s, x, y); });
        Base::mouseReleaseEvent(event);
        if constexpr (requires { Derived::ClickOnRelease; }) {
            // The release that ends a double click raises no second Click.
            const bool endsDoubleClick = std::exchange(m_doubleClicked, false);
            if (event->button() == Qt::LeftButton && !endsDoubleClick
                && this->rect().contains(event->position().toPoint()) && clickGoesOn())
                derived().Click();
        }
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        Base::mouseDoubleClickEvent(event);
        if (event->button() != Qt::LeftButton)
            return;
        m_doubleClicked = true;
        if constexpr (requires(Derived &d) { d.DblClick(); })
            derived().DblClick();
    }

private:
    void setPaletteColors(const QColor &color, std::initializer_list<QPalette::ColorRole> roles)
    {
        QPalette palette = this->palette();
        for (QPalette::ColorRole role : roles)
            palette.setColor(role, color);
        this->setPalette(palette);
    }

    Derived &derived() { return static_cast<Derived &>(*this); }

    bool clickGoesOn()
    {
        if constexpr (requires(Derived &d) { { d.readyToClick() } -> std::same_as<bool>; })
            return derived().readyToClick();
        else
            return true;
    }

    template <typename Raise>
    void raiseMouse(const QMouseEvent *event, Raise raise)
    {
        const QPoint at = twipsFromPixels(event->position().toPoint(), this->font());
        raise(mouseButton(event->button()), shiftState(event->modifiers()), at.x(), at.y());
    }

    bool m_doubleClicked = false;

    KeyHandlers handlers()
    {
        KeyHandlers own;
        if constexpr (requires(Derived &d, int &a) { d.KeyDown(0, 0); })
            own.keyDown = [this](int code, int shift) { derived().KeyDown(code, shift); };
        if constexpr (requires(Derived &d, int &a) { d.KeyPress(a); })
            own.keyPress = [this](int &keyAscii) { derived().KeyPress(keyAscii); };
        if constexpr (requires(Derived &d) { d.KeyUp(0, 0); })
            own.keyUp = [this](int code, int shift) { derived().KeyUp(code, shift); };
        return own;
    }
};

} // namespace platform
