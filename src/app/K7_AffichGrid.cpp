/*
 * Builds a form of check boxes and ties it to a ColumnChooserState. The constructor makes every
 * box the state can need; Form_Load then shows those in use and sets their ticks, the caller
 * captions them through offerColumn, and Image1_Click copies the ticks back and confirms.
 * ColumnChooserCount must be set before the form loads.
 */
#include "app/K7_AffichGrid.h"

#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace app {

namespace {

constexpr int BoxesPerColumn = 10;

} // namespace

K7_AffichGrid::K7_AffichGrid()
{
    setObjectName(Name.toString());
    setCaption(QStringLiteral("Verdane - Orvalandrie 3 - Affichage Grille Parcelles en Campagne"));
    auto *layout = new QVBoxLayout(this);
    auto *boxes = new QGridLayout;
    // Boxes fill downwards, then to the right: 10 lands in row 9 of column 0, 11 in row 0 of
    // column 1.
    for (int index = 1; index <= ColumnChooserState::MaxColumns; ++index)
        boxes->addWidget(Check.add(index, this), (index - 1) % BoxesPerColumn,
                         (index - 1) / BoxesPerColumn);
    layout->addLayout(boxes);
    Image1 = new platform::ImageButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Validation"));
    Image1->setPicture(platform::PictureRole::Validate, 32);
    layout->addWidget(Image1, 0, Qt::AlignRight);
    connect(Image1, &platform::ImageButton::Click, this, &K7_AffichGrid::Image1_Click);
}

void K7_AffichGrid::Form_Load()
{
    KeepOnTop(this);
    for (int index = 1; index <= ColumnChooserState::MaxColumns; ++index) {
        Check[index]->hide();
        Check[index]->setValue(platform::CheckBox::Checked);
    }
    // Each load builds a new state, so ticks left unconfirmed by an earlier showing are dropped.
    m_state.emplace(state().ColumnChooserCount);
    for (int index = 1; index <= m_state->count(); ++index) {
        Check[index]->show();
        Check[index]->setValue(m_state->isTicked(index) ? platform::CheckBox::Checked
                                                        : platform::CheckBox::Unchecked);
    }
}

void K7_AffichGrid::offerColumn(int index, const QString &header)
{
    // An index that has no box is ignored.
    if (platform::CheckBox *box = Check[index]) {
        box->setCaption(header);
        box->show();
    }
}

// A file that cannot be written loses the choice silently; the chooser
// closes all the same.
void K7_AffichGrid::Image1_Click()
{
    for (int index = 1; index <= m_state->count(); ++index)
        m_state->setTicked(index, Check[index]->Value() == platform::CheckBox::Checked);
    m_state->confirm();
    close();
}

} // namespace app
