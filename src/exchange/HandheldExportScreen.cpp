/*
 * Builds the window of a handheld export and drives one run from it. Command1_Click passes the
 * derived screen's run() a view of four callbacks, through which the run lists its steps, keeps
 * the window painted, asks a question and announces its end. The outcome run() returns then
 * decides whether the window also announces the end itself. Command2 starts hidden and closes the
 * window once it is shown.
 */
#include "exchange/HandheldExportScreen.h"

#include "app/ScreenHelpers.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace exchange {

HandheldExportScreen::HandheldExportScreen(QStringView name, const QString &caption, const QString &runCaption)
{
    setObjectName(name.toString());
    setCaption(caption);
    m_layout = new QGridLayout(this);

    Command1 = new platform::CommandButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setCaption(runCaption);
    m_layout->addWidget(Command1, 0, 0);

    Label1 = new platform::Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setCaption(QStringLiteral("La transcription des Fichiers vers le Pocket PC peut prendre plusieurs "
                                      "minutes.   Attendez l'affichage du détail des opérations ci-dessous et  "
                                      "l'apparition du bouton OK"));
    // Spanning two columns, like the list and the OK button, keeps the second column of row 0 free
    // for a widget beside Command1.
    m_layout->addWidget(Label1, 1, 0, 1, 2);

    List2 = new platform::ListBox(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setMinimumSize(500, 280);
    m_layout->addWidget(List2, 2, 0, 1, 2);

    Command2 = new platform::CommandButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("OK"));
    Command2->setVisible(false);
    m_layout->addWidget(Command2, 3, 0, 1, 2, Qt::AlignHCenter);

    connect(Command1, &platform::CommandButton::Click, this, &HandheldExportScreen::Command1_Click);
    connect(Command2, &platform::CommandButton::Click, this, &HandheldExportScreen::Command2_Click);
}

void HandheldExportScreen::Form_Load()
{
    app::KeepOnTop(this);
}

void HandheldExportScreen::Command1_Click()
{
    // The search lets the window live: a second click must not start a
    // second run inside the first.
    Command1->setEnabled(false);
    setMousePointer(Hourglass);
    // Passed to the run as the view's last callback and also called after it, so it must stay
    // harmless when executed twice: a repeat merely beeps again.
    const auto done = [this] {
        setMousePointer(Default);
        Command2->setVisible(true);
        platform::beep();
    };
    const HandheldExportView view{
        [this](const QString &line) { List2->AddItem(line); },
        [] { QCoreApplication::processEvents(); },
        [this] {
            // Yes alone returns true; whatever other answer the box gives counts as a refusal to
            // erase.
            return platform::msgBox(this,
                                    QStringLiteral("Des opérations du Mobile n'ont pas été récupérées. "
                                                   "Les effacer ?"),
                                    platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                                    QStringLiteral("Transfert PC vers Mobile"), 1)
                   == platform::MsgAnswer::Yes;
        },
        done};
    const HandheldExportOutcome outcome = run(view);
    // Needed here as well as in done, which the early return below skips: the hourglass would
    // otherwise stay after a folder that was not found.
    setMousePointer(Default);
    Command1->setEnabled(true);
    // These outcomes end without the beep, and this method does not show OK for them; Command1 is
    // already enabled again for another try.
    if (outcome == HandheldExportOutcome::FolderNotFound || outcome == HandheldExportOutcome::Kept
        || outcome == HandheldExportOutcome::CampaignNotFound)
        return;
    done();
}

void HandheldExportScreen::Command2_Click()
{
    close();
}

} // namespace exchange
