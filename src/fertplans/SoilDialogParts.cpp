/*
 * Builds the widgets that the soil dialogs have in common and wires the behaviour of their entry
 * boxes. A heading is a centred label recoloured, and a table cell is made in two steps: cellFrame
 * gives a frame with a layout, then tableBox puts its box into that layout. Focus colours and key
 * filtering are connected here, so a dialog adds just its own checks.
 */
#include "fertplans/SoilDialogParts.h"

#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/Palette.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"

#include <QHBoxLayout>

namespace fertplans {

void showAsSoilDialog(platform::Form *dialog, const QString &caption)
{
    dialog->setCaption(caption);
    app::KeepOnTop(dialog);
}

platform::Label *centredLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *label = new platform::Label(parent);
    label->setObjectName(name);
    label->setCaption(caption);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

platform::Label *headingLabel(QWidget *parent, const QString &name, const QString &caption)
{
    platform::Label *label = centredLabel(parent, name, caption);
    label->setBackColor(platform::palette::HeaderGreen);
    // The palette is changed on a copy and set back, which leaves the label's other colours as
    // they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

platform::Frame *cellFrame(QWidget *parent, const QString &name, const QColor &colour)
{
    auto *frame = new platform::Frame(parent);
    frame->setObjectName(name);
    // An invalid QColor leaves the frame with its default background.
    if (colour.isValid())
        frame->setBackColor(colour);
    // tableBox looks for this layout on its parent; a box whose parent has none is not placed by
    // it.
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    return frame;
}

platform::TextBox *tableBox(QWidget *parent, const QString &name, int maxLength, TableKeys keys)
{
    auto *box = new platform::TextBox(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    // A value of the table's quoted text file.
    box->setStored(platform::quotedValue(maxLength));
    // Room for one digit more than the longest value, plus 12 pixels: a maxLength of 3 is measured
    // as "0000".
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString(maxLength + 1, u'0')) + 12);
    if (auto *layout = parent->layout())
        layout->addWidget(box);
    // Black on white from the start, not the cell's colour.
    app::FocusColours(box, false);
    QObject::connect(box, &platform::TextBox::GotFocus, box, [box] { app::FocusColours(box, true); });
    QObject::connect(box, &platform::TextBox::LostFocus, box, [box] { app::FocusColours(box, false); });
    // The key code comes by reference, so the filter can change it in place; a 0 afterwards means
    // that the key was refused, and brings the beep.
    QObject::connect(box, &platform::TextBox::KeyPress, box, [box, keys](int &keyAscii) {
        if (keys == TableKeys::Digits)
            app::FilterDigitKey(box, keyAscii);
        else
            app::FilterNumberKey(box, keyAscii);
        if (keyAscii == 0)
            platform::beep();
    });
    return box;
}

} // namespace fertplans
