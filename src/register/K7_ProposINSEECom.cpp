/*
 * Builds a small finder window that lists communes with their INSEE codes and passes the chosen
 * one to the parcel card. A department picked in the list or a name typed in the box each runs a
 * search, and both send their matches through showMatches, the one place that fills the grid. A
 * double click on a row reads the name and code back from the grid's cells, so the column order
 * set there must hold in both places.
 */
#include "register/K7_ProposINSEECom.h"

#include "app/FinderParts.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/Trim.h"
#include "register/CommuneFinder.h"
#include "register/K7_ProposExplParc.h"
#include "register/ScreenParts.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace parcels {

K7_ProposINSEECom::K7_ProposINSEECom()
{
    setObjectName(Name.toString());
    setCaption(QStringLiteral("Codes INSEE Communes"));
    auto *outer = new QVBoxLayout(this);
    auto *frame = new platform::Frame(this);
    outer->addWidget(frame);
    auto *layout = new QGridLayout(frame);
    layout->addWidget(caption(frame, QStringLiteral("Ville")), 0, 0);
    TextCP = new platform::TextBox(frame);
    TextCP->setObjectName(QStringLiteral("TextCP"));
    TextCP->setUnbound(); // what the finder looks for
    layout->addWidget(TextCP, 0, 1);
    layout->addWidget(caption(frame, QStringLiteral("ou Département")), 0, 2);
    ComboCP = new platform::ComboBox(frame, platform::ComboBox::DropDownList);
    ComboCP->setObjectName(QStringLiteral("ComboCP"));
    ComboCP->setUnbound(); // the department the finder lists
    layout->addWidget(ComboCP, 0, 3);
    GridCP = new platform::FlexGrid(frame);
    GridCP->setObjectName(QStringLiteral("GridCP"));
    GridCP->setMinimumSize(360, 300);
    layout->addWidget(GridCP, 1, 0, 1, 4);

    connect(ComboCP, &platform::ComboBox::Click, this, &K7_ProposINSEECom::ComboCP_Click);
    connect(TextCP, &platform::TextBox::KeyPress, this, &K7_ProposINSEECom::TextCP_KeyPress);
    connect(GridCP, &platform::FlexGrid::DblClick, this, &K7_ProposINSEECom::GridCP_DblClick);
}

void K7_ProposINSEECom::Form_Load()
{
    app::KeepOnTop(this);
    // Showing no matches first gives the grid its header and columns before any search has run.
    showMatches({});
    for (const QString &item : app::departmentItems())
        ComboCP->AddItem(item);
}

// The grid keeps its header and one data row, empty when nothing matched.
void K7_ProposINSEECom::showMatches(const std::vector<CommuneMatch> &matches)
{
    std::vector<QStringList> rows;
    for (const CommuneMatch &match : matches)
        rows.push_back({match.code, match.name});
    constexpr int widths[] = {800, 4000};
    app::showFinderRows(*GridCP, {QStringLiteral("INSEE"), QStringLiteral("Ville")}, widths, rows);
    GridCP->setColAlignment(0, platform::flexAlignCenterCenter);
    GridCP->setColAlignment(1, platform::flexAlignLeftCenter);
}

void K7_ProposINSEECom::ComboCP_Click()
{
    // An index below zero means no department is selected, so the grid keeps its rows.
    if (ComboCP->ListIndex() < 0)
        return;
    // The typed name is cleared so that the box does not show a search the rows no longer answer.
    TextCP->setText(QString());
    showMatches(communesOfDepartment(ComboCP->Text()));
}

void K7_ProposINSEECom::TextCP_KeyPress(int &keyAscii)
{
    if (keyAscii == EnterKey) {
        // The key is passed by reference: Enter goes back to the caller as 0 once it has started
        // the search.
        keyAscii = 0;
        showMatches(communesNamed(TextCP->Text()));
        return;
    }
    keyAscii = app::searchBoxKey(QChar(keyAscii)).unicode();
}

// The header, or below the last row, names no commune: the finder stays.
void K7_ProposINSEECom::GridCP_DblClick()
{
    const int row = GridCP->clickedRow();
    if (row < 1)
        return;
    // setCommune takes the name before the code, the reverse of the grid's columns. Without an
    // open card nothing is handed over, yet the finder still closes.
    if (auto *card = app::screens().find<K7_ProposExplParc>())
        card->setCommune(basic::trimSpaces(GridCP->TextMatrix(row, 1)),
                         basic::trimSpaces(GridCP->TextMatrix(row, 0)));
    close();
}

} // namespace parcels
