#pragma once

#include <QString>

#include <vector>

class QLineEdit;
class QWidget;

namespace platform {
class RichTextBox;
}

namespace gallery {

// A box of a screen a person can type into: a text box or an editable combo
// box, neither locked nor disabled by its own code (a box inside a frame that
// is disabled or hidden for now counts: the screen may open it later).
struct TypedBox {
    QString name;       // the control's name, "TextNb(4)"
    QLineEdit *editor;  // what edits its text: the box, or the combo's line edit
};
std::vector<TypedBox> typedBoxes(QWidget *screen);
// The rich-text boxes of a screen a person can type into, on the same terms.
std::vector<platform::RichTextBox *> typedRichTextBoxes(QWidget *screen);

// Disabled by its own code rather than through a frame around it.
bool disabledOnItsOwn(const QWidget *box);

} // namespace gallery
