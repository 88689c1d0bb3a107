/*
 * Shows the handheld's history in a seven-column grid with eight text boxes below it. The
 * constructor creates the controls, and Form_Load then fills the grid from the history file; the
 * boxes take no part in that.
 */
#include "exchange/ConsMobile.h"

#include "exchange/HandheldExchangeFile.h"
#include "exchange/HandheldHistoryView.h"

#include <QGridLayout>

namespace exchange {

ConsMobile::ConsMobile()
{
    setObjectName(Name.toString());
    setCaption(QStringLiteral("ConsMobile"));
    auto *layout = new QGridLayout(this);

    GridHisto = new platform::FlexGrid(this);
    GridHisto->setObjectName(QStringLiteral("GridHisto"));
    GridHisto->setCols(7);
    GridHisto->setFixedCols(0);
    GridHisto->setRows(2);
    constexpr int Widths[] = {700, 1200, 3600, 1300, 3600, 700, 700}; // twips
    for (int col = 0; col < 7; ++col)
        GridHisto->setColWidth(col, Widths[col]);
    GridHisto->setMinimumSize(900, 420);
    layout->addWidget(GridHisto, 0, 0, 1, 4);

    // The detail of a row, never filled nor stored: each box shows its name.
    struct Box {
        platform::TextBox **box;
        const char *name;
        const char *text;
    };
    // Each entry holds the address of a member pointer, so the loop below can create a box and
    // store it in its member in one step.
    const std::array<Box, 8> boxes{{
        {&TextConsDate, "TextConsDate", "Date"},
        {&TextConsParc, "TextConsParc", "Parc"},
        {&TextConsIntit, "TextConsIntit", "Intit"},
        {&TextConsCulture, "TextConsCulture", "Culture"},
        {&TextConsSemTot, "TextConsSemTot", "ConsSemTot"},
        {&TextConsQteHa, "TextConsQteHa", "QteHa"},
        {&TextConsQteTot, "TextConsQteTot", "QteTot"},
        {&TextConsSup, "TextConsSup", "Sup"},
    }};
    int index = 0;
    for (const auto &[box, name, text] : boxes) {
        *box = new platform::TextBox(this);
        (*box)->setObjectName(QString::fromLatin1(name));
        (*box)->setText(QString::fromLatin1(text));
        (*box)->setUnbound();
        // Four boxes to a row under the grid: index 5 goes to row 2, column 1.
        layout->addWidget(*box, 1 + index / 4, index % 4);
        ++index;
    }
}

void ConsMobile::Form_Load()
{
    // Without a path for the history there are no rows to show, and the grid is left with two.
    const std::optional<QString> history = handheldFilePath(historyViewerFolder(), handheld::Histo, u"Histo.txt");
    const std::vector<QStringList> rows = history ? readHandheldHistory(*history) : std::vector<QStringList>{};
    // A header row, the history's rows, an empty row to end.
    GridHisto->setRows(int(rows.size()) + 2);
    // The offset of 1 skips the header row. Each row read must hold at least seven texts.
    for (int row = 0; row < int(rows.size()); ++row)
        for (int col = 0; col < 7; ++col)
            GridHisto->setTextMatrix(row + 1, col, rows[row][col]);
    // With 3 history rows the grid has 5, and row 4, the empty one, becomes the current row.
    GridHisto->setRow(GridHisto->Rows() - 1);
}

} // namespace exchange
