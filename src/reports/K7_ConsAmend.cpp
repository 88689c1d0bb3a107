/*
 * Shows the amendment movements in one grid with a print button above it. The constructor only
 * creates and connects the controls; Form_Load sets the caption and has the grid filled. Printing
 * works from that same grid, so it reads nothing again.
 */
#include "reports/K7_ConsAmend.h"

#include "app/ReportPrinter.h"
#include "app/ScreenHelpers.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "reports/AmendmentMovements.h"
#include "reports/JournalScreenParts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace reports {

K7_ConsAmend::K7_ConsAmend()
{
    // The empty help document leaves this screen without an F1 handler.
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
    // The qualification is required: the member of the same name hides the free function, and an
    // unqualified call would not find it.
    reports::BuildAmendmentMovements(*GridAmend);
}

void K7_ConsAmend::ImageImpr_Click()
{
    app::printReportGrid(this, *GridAmend, u"SUIVI DES AMENDEMENTS   "_qs);
}

} // namespace reports
