#include "reports/K7_ConsAmend.h"

#include "app/ReportPrinter.h"
#include "app/ScreenHelpers.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "reports/AmendmentMovements.h"
#include "reports/JournalScreenParts.h"
#include "reports/ReportGrids.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace reports {

namespace {

// "Date" and "Campagne" are 1100 and 1000 twips wide, not 1000 and 500, so
// that they show whole in the screen's font.
const std::array<std::pair<QStringView, int>, MovementColumns> Columns{{
    {u"N°", 0},      {u"Fichier", 0}, {u"NoFichier", 0}, {u"Date", 1100}, {u"Campagne", 1000},
    {u"Acte", 1000}, {u"Espèce", 2000}, {u"Produit", 2000}, {u"Qte", 1000}, {u"Solde", 1000},
    {u"N", 1000},    {u"P", 1000},    {u"K", 1000},      {u"Solde N", 1000}, {u"Solde P", 1000},
    {u"Solde K", 1000}}};

} // namespace

K7_ConsAmend::K7_ConsAmend()
{
    QVBoxLayout *layout = journalScreenBody(this, Name.toString(), QString());
    QWidget *content = layout->parentWidget();
    auto *top = new QHBoxLayout;
    ImageImpr = platform::imageButton(content, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"),
                                      platform::PictureRole::Print);
    connect(ImageImpr, &platform::ImageButton::Click, this, &K7_ConsAmend::ImageImpr_Click);
    top->addWidget(ImageImpr);
    top->addStretch();
    layout->addLayout(top);
    GridAmend = new platform::FlexGrid(content);
    GridAmend->setObjectName(QStringLiteral("GridAmend"));
    GridAmend->setMinimumHeight(400);
    layout->addWidget(GridAmend, 1);
}

void K7_ConsAmend::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(app::farmCaption(QStringLiteral(
        "Verdane - Orvalandrie 3 - Suivi des Amendements : Etat du Cheptel, Entrées, Sorties, Epandages")));
    BuildAmendmentMovements();
}

void K7_ConsAmend::BuildAmendmentMovements()
{
    const std::vector<QStringList> rows = reports::BuildAmendmentMovements();
    platform::FlexGrid &grid = *GridAmend;
    setUpReportGrid(grid, int(rows.size()) + 1, MovementColumns, 0);
    grid.setBackColorFixed(QColor(0, 128, 0));
    for (int col = 0; col < MovementColumns; ++col) {
        grid.setTextMatrix(0, col, Columns[col].first.toString());
        grid.setColWidth(col, Columns[col].second);
    }
    for (int r = 0; r < int(rows.size()); ++r)
        for (int col = 0; col < MovementColumns; ++col)
            grid.setTextMatrix(r + 1, col, rows[r][col]);
}

void K7_ConsAmend::ImageImpr_Click()
{
    app::printReportGrid(this, *GridAmend, u"SUIVI DES AMENDEMENTS   "_qs);
}

} // namespace reports
