#pragma once

#include "platform/Control.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include <optional>
#include <vector>

namespace platform {

// An image used as a button: a picture with a tool tip. It never takes the
// focus, so clicking it leaves the focus where it was; Click runs on the
// release of the left button. A click acts as leaving the box that holds
// the focus would, first: the text box of its window holding the focus runs
// its leave rules in place (TextBox::leaveInPlace), and the Click runs only
// where they let the box be left. The date box (MaskEdBox) is left alone:
// every click that reads a date checks it itself (app::acceptedDate), and
// says what is missing, where leaving the box would only empty a date it
// refuses, with a beep.
//
// Its picture says what it does (a role's picture), or, for a colour to pick,
// is a plain swatch of that colour.
class ImageButton : public Control<ImageButton, QLabel> {
    Q_OBJECT

public:
    static constexpr bool ClickOnRelease = true;

    explicit ImageButton(QWidget *parent = nullptr);

    QPixmap Picture() const { return pixmap(); }
    void setPicture(PictureRole role, int pixels = 24);
    void setSwatch(const QPixmap &swatch);
    // The role of the picture, none for a swatch.
    std::optional<PictureRole> Role() const { return m_role; }
    bool isSwatch() const { return m_swatch; }

    // What a click runs before its Click (Control.h): the leave in place of
    // the text box holding the focus; false where its rule refused the text.
    bool readyToClick();

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

private:
    std::optional<PictureRole> m_role;
    bool m_swatch = false;
};

ImageButton *withPicture(ImageButton *image, const QString &toolTip, PictureRole role, int pixels = 24);
ImageButton *imageButton(QWidget *parent, const QString &name, const QString &toolTip, PictureRole role,
                         int pixels = 24);

// The image buttons given a picture while one lives take it when it ends:
// from `decode` on, the pictures asked for so far are decoded on another
// core (decodeAhead) while the screen builds its other controls. Until it
// ends, the screen asks Qt for no icon (no message box).
class PicturesAhead {
public:
    PicturesAhead();
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead &) = delete;
    PicturesAhead &operator=(const PicturesAhead &) = delete;

    void decode();

private:
    friend class ImageButton;
    static PicturesAhead *&current();

    struct Asked {
        QPointer<ImageButton> button;
        PictureSize picture;
    };
    std::vector<Asked> m_asked;
};

} // namespace platform
