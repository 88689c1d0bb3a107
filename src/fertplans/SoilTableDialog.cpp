/*
 * Turns a table description into a dialog with one entry box per cell. The constructor builds the
 * grid and the buttons, Form_Load fills the boxes, and saving gathers their texts and passes them
 * to the description's write function. The boxes are kept in file order, whatever their place on
 * the screen, so that loading and saving are plain walks through one list. Sizes, names, limits
 * and storage come from the description.
 */
#include "fertplans/SoilTableDialog.h"

#include "app/SaveRefusal.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/TextBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fertplans {

namespace {

// Starts as a white on green heading; a background of its own replaces the green and turns the
// text black.
platform::Label *tableLabel(QWidget *parent, const SoilTableDescription::Heading &heading)
{
    platform::Label *label = headingLabel(parent, heading.name, heading.caption);
    if (heading.background) {
        label->setBackColor(*heading.background);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

} // namespace

// The description is held by reference, not copied, and its functions are called for as long as
// the dialog lives, so it must outlive the dialog.
SoilTableDialog::SoilTableDialog(const SoilTableDescription &description) : m_description(description)
{
    setObjectName(description.screenName.toString());
    setCaption(description.caption);
    auto *layout = new QHBoxLayout(this);
    // The buttons come first in the tab order, "Annuler" shown above "Enregistrer".
    Command1 = new platform::CommandButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setCaption(QStringLiteral("Enregistrer"));
    Command2 = new platform::CommandButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("Annuler"));
    connect(Command1, &platform::CommandButton::Click, this, &SoilTableDialog::Command1_Click);
    connect(Command2, &platform::CommandButton::Click, this, &SoilTableDialog::Command2_Click);

    auto *left = new QVBoxLayout;
    left->addWidget(grid());
    if (!description.noteCaption.isEmpty()) {
        auto *note = new platform::Label(this);
        note->setObjectName(QStringLiteral("Label8"));
        note->setCaption(description.noteCaption);
        left->addWidget(note);
    }
    layout->addLayout(left);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addStretch();
    layout->addLayout(buttons);
}

// Row 0 and column 0 of the layout belong to the headings and the corner, hence the + 1 on the
// cells' places.
QWidget *SoilTableDialog::grid()
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setCaption(m_description.frameCaption);
    auto *grid = new QGridLayout(frame);
    if (m_description.corner)
        grid->addWidget(tableLabel(frame, *m_description.corner), 0, 0);
    for (int column = 0; column < m_description.columns.size(); ++column)
        grid->addWidget(tableLabel(frame, m_description.columns[column]), 0, column + 1);
    for (int row = 0; row < m_description.rows.size(); ++row)
        grid->addWidget(tableLabel(frame, m_description.rows[row]), row + 1, 0);

    const int count = int(m_description.rows.size() * m_description.columns.size());
    // The new entries are null until the loops fill them. The description's position function must
    // therefore give each number from 0 to count - 1 exactly once, or a null box would be left for
    // Form_Load to use.
    m_boxes.resize(count);
    // Created column by column: the tab order runs down each column.
    for (int column = 0; column < m_description.columns.size(); ++column) {
        for (int row = 0; row < m_description.rows.size(); ++row) {
            const SoilTableDescription::Cell cell = m_description.cell(row, column);
            platform::Frame *cellBox = cellFrame(frame, cell.frameName, cell.colour);
            platform::TextBox *box = tableBox(cellBox, cell.boxName, m_description.maxLength, m_description.keys);
            // Connected just when there is a check, since Box_LostFocus calls it without testing
            // and an empty std::function throws.
            if (m_description.accepted)
                connect(box, &platform::TextBox::LostFocus, this, [this, box] { Box_LostFocus(box); });
            m_boxes[m_description.position(row, column)] = box;
            grid->addWidget(cellBox, row + 1, column + 1);
        }
    }
    return frame;
}

void SoilTableDialog::Form_Load()
{
    showAsSoilDialog(this, m_description.caption);
    const std::optional<QStringList> read = m_description.read();
    // Either the file's list or the design list is taken whole. The reference points into `read`,
    // which must stay in scope until the boxes are filled.
    const QStringList &values = read ? *read : m_description.designValues;
    // value(i) gives an empty text beyond the end of the list, so a short list leaves the last
    // boxes blank.
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setText(values.value(i));
}

QStringList SoilTableDialog::values() const
{
    QStringList texts;
    for (const platform::TextBox *box : m_boxes)
        texts << box->Text();
    return texts;
}

// The box is emptied before the focus is held, so the user starts again from a blank entry instead
// of correcting the refused one.
void SoilTableDialog::Box_LostFocus(platform::TextBox *box)
{
    if (m_description.accepted(box->Text()))
        return;
    box->setText(QString());
    box->refuseLeave();
}

void SoilTableDialog::Command1_Click()
{
    // A failed write returns before close(), as closing would lose what was entered.
    if (!m_description.write(values())) {
        // The edits stay on screen for another try.
        platform::msgBox(this, app::failedSaveText(u"Le tableau n'a pas pu être enregistré."), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, m_description.frameCaption);
        return;
    }
    close();
}

// Closes without calling write, so the file keeps its earlier values.
void SoilTableDialog::Command2_Click()
{
    close();
}

} // namespace fertplans
