/*
 * Runs the handheld import on one click and keeps what it read until a second click confirms the
 * deletion. Command1_Click passes the chosen drive to runHandheldImport, whose progress lines go
 * to List2, then fills the five review grids and sets m_readFiles and m_refusals. Command2_Click
 * hands that list to clearReadFiles and empties it. The OK button appears only at the end of a run
 * that got through; stopped() hides it again and forgets the list. Grid descriptions, controls and
 * returned rows are matched by position alone.
 */
#include "exchange/K7_MobileLecture.h"

#include "app/SaveRefusal.h"
#include "app/SystemCause.h"
#include "platform/Dialogs.h"
#include "platform/Palette.h"
#include "platform/SideBySide.h"

#include <QCoreApplication>
#include <QGridLayout>

#include <array>

namespace exchange {

namespace {

const QString TransferTitle = QStringLiteral("Transfert Mobile vers PC");

// A review grid: its name, headers (an empty one: a column without) and
// widths in twips (0 hides the column); wide enough for every header.
struct GridDescription {
    QString name;
    QStringList headers;
    QList<int> widths;
};

// The constructor and showGrids rely on this order: journal, interventions, sowings,
// fertilisations, treatments. An entry moved here must move in their arrays too, or rows land
// under another grid's headers.
const std::array<GridDescription, 5> &gridDescriptions()
{
    // Headers and widths need the same length, as fillGrid counts the columns from the headers and
    // indexes the widths with that count; GridSemis has 15 of each. In the last four grids columns
    // 1 and 3 are hidden, but a returned row still needs a text at both places to keep the later
    // ones aligned.
    static const std::array<GridDescription, 5> grids{{
        {QStringLiteral("GridJournal"),
         {u"Date"_qs, u"Parcelle"_qs, u"Famille"_qs, u"Culture"_qs, u"N° Inter"_qs, u"Campagne"_qs},
         {1000, 3000, 3000, 3000, 1200, 1200}},
        {QStringLiteral("GridInter"),
         {u"Interventions"_qs, {}, u"Date"_qs, {}, u"Parcelle"_qs, u"Intitulé"_qs, u"Temps/ha"_qs, u"Temps Tot"_qs,
          u"Sup"_qs, u"Observation"_qs},
         {1500, 0, 1000, 0, 3000, 3000, 1000, 1000, 1000, 3000}},
        {QStringLiteral("GridSemis"),
         {u"Semis"_qs, {}, u"Date"_qs, {}, u"Parcelle"_qs, u"Famille"_qs, u"Culture"_qs, u"Variété"_qs, u"Sup"_qs,
          u"Qté/ha"_qs, u"Qté Tot"_qs, u"DensHa"_qs, u"DensM2"_qs, u"DensMl"_qs, u"Observation"_qs},
         {1500, 0, 1000, 0, 3000, 3000, 3000, 3000, 1000, 1000, 1000, 1000, 1000, 1000, 3000}},
        {QStringLiteral("GridEngrais"),
         {u"Fertilisation"_qs, {}, u"Date"_qs, {}, u"Parcelle"_qs, u"Engrais"_qs, u"Qté/Ha"_qs, u"Qté Tot"_qs, u"N"_qs,
          u"P"_qs, u"K"_qs, u"Observation"_qs},
         {1500, 0, 1000, 0, 3000, 3000, 1000, 1000, 500, 500, 500, 3000}},
        {QStringLiteral("GridPhytos"),
         {u"Phytos"_qs, {}, u"Date"_qs, {}, u"Parcelle"_qs, u"Produit"_qs, u"Qté/ha"_qs, u"Qté Tot"_qs,
          u"Observation"_qs},
         {1500, 0, 1000, 0, 3000, 3000, 1000, 1000, 3000}},
    }};
    return grids;
}

// Clears the grid to its headers and one empty row, then shows the rows.
void fillGrid(platform::FlexGrid &grid, const GridDescription &description, const std::vector<QStringList> &rows)
{
    const int cols = int(description.headers.size());
    grid.Clear();
    grid.setCols(cols);
    grid.setFixedCols(0);
    // No data gives 2 rows, the second left empty; 3 data rows give 4.
    grid.setRows(std::max(2, int(rows.size()) + 1));
    grid.setFixedRows(1);
    grid.setBackColorFixed(platform::palette::HeaderGreen);
    for (int col = 0; col < cols; ++col) {
        grid.setFixedAlignment(col, 3);
        grid.setColWidth(col, description.widths[col]);
        grid.setTextMatrix(0, col, description.headers[col]);
    }
    // Data row r goes to grid row r + 1, below the header. A row shorter than the headers leaves
    // its last cells empty, and texts beyond the last column are dropped.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int col = 0; col < cols && col < rows[r].size(); ++col)
            grid.setTextMatrix(int(r) + 1, col, rows[r][col]);
    grid.setLeftCol(0);
    grid.setTopRow(1);
}

} // namespace

K7_MobileLecture::K7_MobileLecture()
{
    setObjectName(Name.toString());
    setCaption(QStringLiteral("Verdane - Orvalandrie"));
    auto *layout = new QGridLayout(this);

    Label2 = new platform::Label(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("Disque principal"));
    layout->addWidget(Label2, 0, 0);
    DriveList = new platform::DriveList(this);
    DriveList->setObjectName(QStringLiteral("DriveList"));
    layout->addWidget(DriveList, 0, 1);
    Command1 = new platform::CommandButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setCaption(QStringLiteral("Lancer la récupération des fichiers depuis le Mobile"));
    layout->addWidget(Command1, 0, 2, 1, 4, Qt::AlignLeft);

    Label1 = new platform::Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setCaption(QStringLiteral("La récupération des Fichiers depuis le Pocket PC peut prendre plusieurs "
                                      "minutes.   Attendez l'affichage du détail des opérations ci-dessous et  "
                                      "l'apparition du bouton OK"));
    layout->addWidget(Label1, 1, 0, 1, 6);

    List2 = new platform::ListBox(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setMinimumHeight(80);
    layout->addWidget(List2, 2, 0, 1, 6);

    // Addresses of the members, so that the loop can create each grid and store it in its own
    // member.
    platform::FlexGrid **grids[] = {&GridJournal, &GridInter, &GridSemis, &GridEngrais, &GridPhytos};
    platform::SideBySide *pairs[] = {new platform::SideBySide, new platform::SideBySide};
    for (std::size_t i = 0; i < std::size(grids); ++i) {
        auto *grid = new platform::FlexGrid(this);
        grid->setObjectName(gridDescriptions()[i].name);
        grid->setMinimumSize(620, 100);
        fillGrid(*grid, gridDescriptions()[i], {});
        *grids[i] = grid;
        // The journal across the window, the four kinds two by two below it.
        if (i == 0)
            layout->addWidget(grid, 3, 0, 1, 6);
        else
            pairs[(i - 1) / 2]->addWidget(grid);
    }
    // Grids 1 and 2 went into the first pair, as (2 - 1) / 2 is 0, and grids 3 and 4 into the
    // second.
    layout->addLayout(pairs[0], 4, 0, 1, 6);
    layout->addLayout(pairs[1], 5, 0, 1, 6);

    Command2 = new platform::CommandButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("                  OK                   "
                                        "Lancement de la mise à jour vers le Pocket PC"));
    // Before a complete run there is nothing to delete.
    Command2->setVisible(false);
    layout->addWidget(Command2, 6, 0, 1, 6, Qt::AlignHCenter);

    resize(1300, 720);

    connect(Command1, &platform::CommandButton::Click, this, &K7_MobileLecture::Command1_Click);
    connect(Command2, &platform::CommandButton::Click, this, &K7_MobileLecture::Command2_Click);
}

void K7_MobileLecture::showGrids(const ReturnedGrids &grids)
{
    // Both arrays follow the order of gridDescriptions().
    const std::vector<QStringList> *rows[] = {&grids.journal, &grids.interventions, &grids.sowings,
                                              &grids.fertilisations, &grids.treatments};
    platform::FlexGrid *controls[] = {GridJournal, GridInter, GridSemis, GridEngrais, GridPhytos};
    for (std::size_t i = 0; i < std::size(controls); ++i)
        fillGrid(*controls[i], gridDescriptions()[i], *rows[i]);
}

void K7_MobileLecture::Command1_Click()
{
    // No second run, and no clearing, while a run is under way.
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    setMousePointer(Hourglass);
    // The second callback lets Qt handle pending events during the run, so List2 can repaint as
    // lines arrive. It would let clicks through as well, which is why both buttons are disabled
    // first.
    const HandheldImport run = runHandheldImport(
        DriveList->place(),
        {[this](const QString &line) { List2->AddItem(line); }, [] { QCoreApplication::processEvents(); }});
    setMousePointer(Default);
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    // Neither this outcome nor NoJournal touches m_readFiles or the OK button, so a confirmation
    // still pending from an earlier run stays available.
    if (run.outcome == HandheldImportOutcome::FolderNotFound)
        return;
    if (run.outcome == HandheldImportOutcome::NoJournal) {
        platform::beep();
        return;
    }
    // Tested before showGrids, so the grids keep their former content after a failed read. This
    // outcome must come with unread set, as it is dereferenced here.
    if (run.outcome == HandheldImportOutcome::ReadFailed)
        return stopped(app::unreadMediumText(*run.files.unread)
                       + QStringLiteral(" : aucune opération n'a été récupérée. Rebranchez-le, puis relancez la "
                                        "récupération."));
    // Done ahead of the WriteFailed test: the rows read are shown even when writing them failed.
    showGrids(run.files.grids);
    if (run.outcome == HandheldImportOutcome::WriteFailed)
        return stopped(app::failedSaveText(u"Les fichiers n'ont pas pu être écrits entièrement : "
                                           u"la récupération est arrêtée et aucune opération n'a été récupérée."));
    // Replaces the list of an earlier run, so OK deletes only what this run read.
    m_readFiles = run.files.files;
    // A single refused operation is enough to make OK ask before deleting.
    m_refusals = run.refused > 0;
    platform::beep();
    Command2->setVisible(true);
}

// Hiding the button is not enough: an earlier complete run may have left its files in the list.
// Both are reset before the message box opens.
void K7_MobileLecture::stopped(const QString &why)
{
    m_readFiles.clear();
    Command2->setVisible(false);
    platform::msgBox(this, why, platform::MsgButtons::Ok, platform::MsgIcon::Critical, TransferTitle);
}

// With refusals, any answer but Yes returns with the list and the flag intact, so OK can be
// pressed again later. Without refusals the files are deleted with no question.
void K7_MobileLecture::Command2_Click()
{
    if (m_refusals
        && platform::msgBox(this,
                            QStringLiteral("Des opérations n'ont pas été récupérées. "
                                           "Effacer quand même les fichiers du Mobile ?"),
                            platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation, TransferTitle, 1)
               != platform::MsgAnswer::Yes)
        return;
    clearReadFiles(m_readFiles);
    // Another click on OK then passes an empty list and asks nothing.
    m_readFiles.clear();
    m_refusals = false;
}

} // namespace exchange
