/*
 * Imports the previous version's files on one click and displays what was built.
 * CommandRecuPropos_Click first goes through readyToImport, which checks, asks, closes the other
 * screens and makes a backup, and calls runImport only if all of that succeeded. The ImportOutcome
 * then decides the end: a refusal or a failed write gives an error message and leaves the lists as
 * they were, while a written import is passed to show() and followed by the report of skipped
 * records.
 */
#include "exchange/K7_RecupORVA2.h"

#include "app/ScreenHelpers.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "exchange/Backup.h"
#include "exchange/ImportRun.h"
#include "exchange/OtherScreens.h"
#include "platform/Dialogs.h"

#include <QDateTime>
#include <QGridLayout>

#include <algorithm>

namespace exchange {

namespace {

const QString ImportTitle = QStringLiteral("Récupération des Fichiers de Orvalandrie version 2");

// Disabled because the lists only display results: the user can't select in them.
platform::ListBox *disabledList(QWidget *parent, const QString &name)
{
    auto *list = new platform::ListBox(parent);
    list->setObjectName(name);
    list->setEnabled(false);
    return list;
}

void critical(QWidget *parent, const QString &text)
{
    platform::msgBox(parent, text, platform::MsgButtons::Ok, platform::MsgIcon::Critical, ImportTitle);
}

} // namespace

K7_RecupORVA2::K7_RecupORVA2()
{
    setObjectName(Name.toString());
    setCaption(QStringLiteral("Verdane - Gestion de parcelles - Récupération Propositions & Fichiers ORVA 2"));
    auto *layout = new QGridLayout(this);

    Label1 = new platform::Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont large(QStringLiteral("MS Sans Serif"));
    large.setPointSize(24);
    Label1->setFont(large);
    Label1->setForeColor(QColor(128, 0, 0));
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1, 0, 0, 1, 2);

    CommandRecuPropos = new platform::CommandButton(this);
    CommandRecuPropos->setObjectName(QStringLiteral("CommandRecuPropos"));
    CommandRecuPropos->setCaption(QStringLiteral("Lancer la récupération de Orvalandrie 2"));
    CommandRecuPropos->setBackColor(QColor(255, 192, 128));
    layout->addWidget(CommandRecuPropos, 0, 2);

    ListParc = disabledList(this, QStringLiteral("ListParc"));
    ListAssol = disabledList(this, QStringLiteral("ListAssol"));
    ListCultAssol = disabledList(this, QStringLiteral("ListCultAssol"));
    layout->addWidget(ListParc, 1, 0);
    layout->addWidget(ListAssol, 2, 0);
    layout->addWidget(ListCultAssol, 3, 0);

    GridIlot = new platform::FlexGrid(this);
    GridIlot->setObjectName(QStringLiteral("GridIlot"));
    GridIlot->setMinimumWidth(580);
    layout->addWidget(GridIlot, 1, 1, 3, 2);
    // Header and one empty row until an import has been shown.
    setUpIslets(0);

    connect(CommandRecuPropos, &platform::CommandButton::Click, this, &K7_RecupORVA2::CommandRecuPropos_Click);
}

void K7_RecupORVA2::Form_Load()
{
    app::KeepOnTop(this);
}

// The steps run from harmless to costly: the state of the folder, the user's consent, then the
// closing of screens and the backup. Stopping at either of the first two leaves the other screens
// open.
bool K7_RecupORVA2::readyToImport()
{
    switch (importStart()) {
    case ImportStart::NoOldFiles:
        critical(this, QStringLiteral("Aucun fichier de Orvalandrie 2 dans le dossier du programme"));
        return false;
    case ImportStart::RecordsExist:
        critical(this, QStringLiteral("Des enregistrements existent déjà : faites d'abord la Réinitialisation "
                                      "des Enregistrements"));
        return false;
    case ImportStart::Ready:
        break;
    }
    // Anything but Yes, closing the box included, stops the import.
    if (platform::msgBox(this,
                         QStringLiteral("La récupération remplace le registre, les propositions et les "
                                        "enregistrements. Continuer ?"),
                         platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation, ImportTitle, 1)
        != platform::MsgAnswer::Yes)
        return false;
    closeOtherScreens(Name);
    // The last condition: the import replaces existing data, so it must not start without a
    // complete backup. On failure the other screens stay closed.
    const CopyOutcome backup = writeAutomaticBackup(QDateTime::currentDateTime());
    if (!backup.ok()) {
        critical(this, QStringLiteral("Erreur API SHFileOperation()\n") + backup.cause);
        return false;
    }
    return true;
}

void K7_RecupORVA2::CommandRecuPropos_Click()
{
    if (!readyToImport())
        return;
    setMousePointer(Hourglass);
    // Each path below must replace this caption, or the screen would go on announcing a running
    // import.
    Label1->setCaption(QStringLiteral("Récupération en cours"));
    const ImportOutcome outcome = runImport();
    setMousePointer(Default);
    // A refusal is tested first because written is false in that case too, and the next test would
    // report it as a write failure.
    if (outcome.refused) {
        Label1->setCaption(QString());
        critical(this, refusalText(outcome.refused) + QStringLiteral(" : rien n'a été récupéré"));
        return;
    }
    // Not refused and yet not written means that a write failed; runImport has then put the files
    // back, hence the same "nothing imported" ending.
    if (!outcome.written) {
        Label1->setCaption(QString());
        critical(this, QStringLiteral("L'écriture des fichiers a échoué : rien n'a été récupéré"));
        return;
    }
    show(outcome);
    Label1->setCaption(QStringLiteral("Récupération terminée"));
    // The report is empty when no record was skipped, and then no box opens.
    if (const QString notImported = notImportedText(outcome); !notImported.isEmpty())
        platform::msgBox(this, notImported, platform::MsgButtons::Ok, platform::MsgIcon::Information, ImportTitle);
}

// Used both for the empty screen and before each display: 0 islets give 2 rows, 5 islets give 6.
void K7_RecupORVA2::setUpIslets(int islets)
{
    const QString headers[] = {QString(), QStringLiteral("Ilôt"), QStringLiteral("Réf graph"),
                               QStringLiteral("Inéligible"), QStringLiteral("Utilisé"), QStringLiteral("Dispo"),
                               QStringLiteral("Commune"), QStringLiteral("Insee"), QStringLiteral("No Parc / Ilot")};
    GridIlot->setCols(9);
    GridIlot->setRows(1); // drops the rows of an earlier run
    GridIlot->setRows(std::max(islets, 1) + 1); // one empty row at least, as before a run
    GridIlot->setFixedRows(1);
    GridIlot->setFixedCols(0);
    // The column count is written three times, here, in setCols and as the length of headers, and
    // must stay the same in all of them. Column 0 has width 0 and so stays hidden.
    for (int col = 0; col < 9; ++col) {
        GridIlot->setTextMatrix(0, col, headers[col]);
        // The last header needs more than 1000 twips with Linux fonts.
        GridIlot->setColWidth(col, col == 0 ? 0 : col == 1 ? 500 : col == 8 ? 1400 : 1000);
        GridIlot->setColAlignment(col, platform::flexAlignRightCenter);
    }
}

// This overload hides QWidget::show() for code that holds the class by its own type; opening the
// window has to go through a base class.
void K7_RecupORVA2::show(const ImportOutcome &outcome)
{
    const RegisterImport &imported = outcome.imported;
    ListParc->Clear();
    for (const ImportedParcel &parcel : imported.links) {
        ListParc->AddItem(parcel.identity);
        // NewIndex is the place of the entry just added, so this call must directly follow its
        // AddItem.
        ListParc->setItemData(ListParc->NewIndex(), parcel.recordNo);
    }
    // Must come before the loop: it sizes the grid to one row per islet and removes the texts of
    // an earlier run.
    setUpIslets(int(imported.islets.size()));
    // Row 0 holds the headers, so 3 islets fill rows 1 to 3. Columns 3 and 5 get a header but no
    // value here.
    int row = 1;
    for (const ImportedIslet &islet : imported.islets) {
        GridIlot->setTextMatrix(row, 1, basic::formatNumber(islet.isletNo, u"000"));
        GridIlot->setTextMatrix(row, 2, basic::formatNumber(islet.grossArea, u"0.00"));
        GridIlot->setTextMatrix(row, 4, basic::formatNumber(islet.cultivableArea, u"0.00"));
        GridIlot->setTextMatrix(row, 6, islet.communeName);
        GridIlot->setTextMatrix(row, 7, islet.communeCode);
        GridIlot->setTextMatrix(row, 8, basic::numberText(islet.parcels));
        ++row;
    }
    // The crop states as written, each under its old record number.
    ListAssol->Clear();
    ListCultAssol->Clear();
    // Each state adds one entry to both lists with the same old number as item data, which ties a
    // parcel to its crop.
    for (const ImportedCropState &state : outcome.cropStates.states) {
        ListAssol->AddItem(state.parcelKey);
        ListAssol->setItemData(ListAssol->NewIndex(), state.oldNo);
        ListCultAssol->AddItem(state.crop);
        ListCultAssol->setItemData(ListCultAssol->NewIndex(), state.oldNo);
    }
}

} // namespace exchange
