#include "catalogues/PurchaseGrid.h"

#include "catalogues/GridColumns.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/Twips.h"

#include <QColor>
#include <QStringList>

namespace catalogues {

namespace {

constexpr int Left = platform::flexAlignLeftCenter;
constexpr int Right = platform::flexAlignRightCenter;

constexpr GridColumn Columns[] = {
    {u"", 0, Left}, // the stored line's slot
    {u"Date", 1000, Left},
    {u"Cont.", 500, Right},
    {u"Nb", 500, Right},
    {u"Total", 500, Right},
    {u"Fournisseur", 4000, Left},
    {u"Facture", 2000, Left},
    {u"Px unit", 700, Right},
};

QStringList cellsOf(const PurchaseRow &row)
{
    return {row.lineNo > 0 ? QString::number(row.lineNo) : QString(),
            row.date,
            row.content,
            row.count,
            row.total,
            row.supplier,
            row.invoice,
            row.unitPrice};
}

} // namespace

PurchaseGrid::PurchaseGrid(QWidget *parent)
{
    GridStock = new platform::FlexGrid(parent);
    GridStock->setObjectName(QStringLiteral("GridStock"));
    GridStock->setBackColorFixed(QColor(0, 128, 0));
    GridStock->setForeColorFixed(Qt::white);
    GridStock->setMinimumSize(platform::pixelsFromTwips(gridWidthTwips(Columns)) + 24, 90);

    ImageOKAchat = platform::imageButton(parent, QStringLiteral("ImageOKAchat"),
                                         QStringLiteral("Validation d'un achat"),
                                         platform::PictureRole::Validate);
    ImageAnnulAchat = platform::imageButton(parent, QStringLiteral("ImageAnnulAchat"),
                                            QStringLiteral("Annulation de l'achat"),
                                            platform::PictureRole::Cancel);
    ImageEuro = platform::imageButton(parent, QStringLiteral("ImageEuro"), QString(),
                                      platform::PictureRole::Prices);
    ImageStock = platform::imageButton(parent, QStringLiteral("ImageStock"), QString(),
                                       platform::PictureRole::Stock);
    show({});
}

void PurchaseGrid::show(const std::vector<PurchaseRow> &rows)
{
    setUpGrid(*GridStock, Columns);
    GridStock->setRows(std::max<int>(2, static_cast<int>(rows.size()) + 1));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const QStringList cells = cellsOf(rows[row]);
        for (int col = 0; col < cells.size(); ++col)
            GridStock->setTextMatrix(static_cast<int>(row) + 1, col, cells[col]);
    }
}

int PurchaseGrid::selectedRow(std::size_t rowCount) const
{
    const int row = GridStock->RowSel() - 1;
    return row >= 0 && row < static_cast<int>(rowCount) ? row : -1;
}

} // namespace catalogues
