#include "exchange/K7_MobileTransfert.h"

#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "exchange/HandheldExport.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace exchange {

K7_MobileTransfert::K7_MobileTransfert()
{
    setObjectName(Name.toString());
    setCaption(QStringLiteral("Verdane - ORVA3 - Transfert Mobile"));
    auto *layout = new QGridLayout(this);

    Command1 = new platform::CommandButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setCaption(QStringLiteral("Lancer la transcription des fichiers vers le Pocket PC (Windows XP)"));
    layout->addWidget(Command1, 0, 0);
    DriveList = new platform::DriveList(this);
    DriveList->setObjectName(QStringLiteral("DriveList"));
    layout->addWidget(DriveList, 0, 1);

    Label1 = new platform::Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setCaption(QStringLiteral("La transcription des Fichiers vers le Pocket PC peut prendre plusieurs "
                                      "minutes.   Attendez l'affichage du détail des opérations ci-dessous et  "
                                      "l'apparition du bouton OK"));
    layout->addWidget(Label1, 1, 0, 1, 2);

    List2 = new platform::ListBox(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setMinimumSize(500, 280);
    layout->addWidget(List2, 2, 0, 1, 2);

    Command2 = new platform::CommandButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("OK"));
    Command2->setVisible(false);
    layout->addWidget(Command2, 3, 0, 1, 2, Qt::AlignHCenter);

    connect(Command1, &platform::CommandButton::Click, this, &K7_MobileTransfert::Command1_Click);
    connect(Command2, &platform::CommandButton::Click, this, &K7_MobileTransfert::Command2_Click);
}

void K7_MobileTransfert::Form_Load()
{
    app::KeepOnTop(this);
}

void K7_MobileTransfert::Command1_Click()
{
    setMousePointer(Hourglass);
    const HandheldExportView view{
        [this](const QString &line) { List2->AddItem(line); },
        [] { QCoreApplication::processEvents(); },
        [this] {
            return platform::msgBox(this,
                                    QStringLiteral("Des opérations du Mobile n'ont pas été récupérées. "
                                                   "Les effacer ?"),
                                    platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                                    QStringLiteral("Transfert PC vers Mobile"), 1)
                   == platform::MsgAnswer::Yes;
        }};
    const HandheldExportOutcome outcome = runHandheldExport(DriveList->place(), app::state().CurrentCampaign, view);
    setMousePointer(Default);
    if (outcome == HandheldExportOutcome::FolderNotFound || outcome == HandheldExportOutcome::Kept)
        return;
    Command2->setVisible(true);
    platform::beep();
}

void K7_MobileTransfert::Command2_Click()
{
    close();
}

} // namespace exchange
