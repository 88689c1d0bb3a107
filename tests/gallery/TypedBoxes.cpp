/*
 * Finds the boxes of a screen that take typing, at any depth, including those in hidden frames.
 * The screen still owns them, so the pointers last no longer than it does.
 */
#include "TypedBoxes.h"

#include "platform/ComboBox.h"
#include "platform/RichTextBox.h"
#include "platform/TextBox.h"

#include <QLineEdit>

namespace gallery {

bool disabledOnItsOwn(const QWidget *box)
{
    // Qt sets this flag on the widget that was itself disabled, not on the children disabled along
    // with it.
    return box->testAttribute(Qt::WA_ForceDisabled);
}

std::vector<TypedBox> typedBoxes(QWidget *screen)
{
    std::vector<TypedBox> boxes;
    for (platform::TextBox *box : screen->findChildren<platform::TextBox *>())
        if (!box->Locked() && !disabledOnItsOwn(box))
            boxes.push_back({box->objectName(), box});
    // isEditable is tested before lineEdit(), which is null for a combo that is not editable.
    for (platform::ComboBox *combo : screen->findChildren<platform::ComboBox *>())
        if (combo->isEditable() && !disabledOnItsOwn(combo) && !combo->lineEdit()->isReadOnly())
            boxes.push_back({combo->objectName(), combo->lineEdit()});
    return boxes;
}

std::vector<platform::RichTextBox *> typedRichTextBoxes(QWidget *screen)
{
    std::vector<platform::RichTextBox *> boxes;
    for (platform::RichTextBox *box : screen->findChildren<platform::RichTextBox *>())
        if (!box->isReadOnly() && !disabledOnItsOwn(box))
            boxes.push_back(box);
    return boxes;
}

} // namespace gallery
