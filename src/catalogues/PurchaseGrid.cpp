/*
 * Shows a card's purchases in a grid and hands the add and cancel actions to PurchaseLines, which
 * holds the rows. Both follow one path: PurchaseLines changes its rows and returns the new stock
 * text, which goes into the stock box before the grid is filled again from the rows. When it
 * returns nothing, the box and the grid stay as they are. For a deletion, this code only picks the
 * row and asks for confirmation; it erases nothing and leaves the stock alone.
 */
#include "catalogues/PurchaseGrid.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/GridColumns.h"
#include "platform/ComboBox.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/MaskEdBox.h"
#include "platform/Palette.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStringList>

namespace catalogues {

namespace {

// The order must match cellsOf, whose texts are placed by position. Column 0 has width 0, so the
// slot number sits in the grid without taking room.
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
    // A pending purchase has lineNo 0 and leaves this cell blank; a line stored in slot 12 gets
    // "12".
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
    GridStock->setBackColorFixed(platform::palette::HeaderGreen);
    GridStock->setForeColorFixed(Qt::white);
    GridStock->setMinimumSize(platform::pixelsFromTwips(gridWidthTwips(Columns), GridStock->font()) + 24, 70);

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
    // Needs GridStock created above. With no rows, it leaves the columns set up and one empty row
    // under the header.
    show({});
}

QWidget *PurchaseGrid::stockFrame(QWidget *parent, platform::TextBox *stockBox)
{
    auto *frame = new platform::Frame(parent);
    frame->setObjectName(QStringLiteral("FrameStock"));
    frame->setCaption(QStringLiteral("Stock et Emballages"));
    auto *grid = new QGridLayout(frame);
    // The grid was built under the constructor's parent and moves into the frame here, where it
    // spans both rows beside the stock label and box.
    GridStock->setParent(frame);
    grid->addWidget(GridStock, 0, 0, 2, 1);
    grid->addWidget(label(QStringLiteral(" Stock"), frame), 0, 1);
    grid->addWidget(withImage(stockBox, ImageStock, frame), 1, 1);
    return frame;
}

QWidget *PurchaseGrid::cardImages(QWidget *parent, platform::Form &screen)
{
    auto *images = new QWidget(parent);
    screen.keepInView(images);
    auto *line = new QHBoxLayout(images);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(ImageOKAchat);
    line->addWidget(ImageAnnulAchat);
    line->addStretch();
    // No member keeps these two images, so code that needs them later has to find them by name.
    for (const auto &[name, tip, picture] :
         {std::tuple{"ImageSuiteOui", "Enregistrement", platform::PictureRole::Save},
          std::tuple{"ImageSuiteNon", "Annulation", platform::PictureRole::Cancel}})
        line->addWidget(platform::imageButton(images, QString::fromUtf8(name),
                                              QString::fromUtf8(tip), picture));
    return images;
}

void PurchaseGrid::show(const std::vector<PurchaseRow> &rows)
{
    setUpGrid(*GridStock, Columns);
    // One row for the header plus one per purchase, but at least two: three purchases give 4 rows,
    // none gives 2.
    GridStock->setRows(std::max<int>(2, static_cast<int>(rows.size()) + 1));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const QStringList cells = cellsOf(rows[row]);
        for (int col = 0; col < cells.size(); ++col)
            GridStock->setTextMatrix(static_cast<int>(row) + 1, col, cells[col]);
    }
}

int PurchaseGrid::selectedRow(std::size_t rowCount) const
{
    // Grid row 1 is purchase 0, since row 0 is the header. With no purchases the empty row gives
    // 0, which is not below a rowCount of 0, so the result is -1.
    const int row = GridStock->RowSel() - 1;
    return row >= 0 && row < static_cast<int>(rowCount) ? row : -1;
}

void PurchaseGrid::addPurchase(PurchaseLines &lines, const PurchaseBoxes &boxes, QStringView title)
{
    // Checked before anything changes, so a refused date leaves the rows, the stock box and the
    // grid untouched.
    if (!app::acceptedDate(boxes.date, title))
        return;
    const std::optional<QString> stock =
        lines.add({boxes.date->Text(), boxes.unitPrice->Text(), boxes.content->Text(),
                   boxes.count->Text(), boxes.total->Text(), boxes.supplier->Text(),
                   boxes.invoice->Text()},
                  boxes.stock->Text());
    if (!stock)
        return;
    boxes.stock->setText(*stock);
    show(lines.rows());
}

void PurchaseGrid::cancelPurchase(PurchaseLines &lines, const PurchaseBoxes &boxes)
{
    const std::optional<QString> stock = lines.cancel(boxes.stock->Text());
    if (!stock)
        return;
    boxes.stock->setText(*stock);
    show(lines.rows());
}

// Only a stored line is deleted; a purchase still pending has its cancel.
int PurchaseGrid::confirmedLineDeletion(const PurchaseLines &lines, int keyCode,
                                        QWidget *screen) const
{
    const int row = selectedRow(lines.rows().size());
    // The order matters: the question comes last, so it appears only for a deletion key pressed on
    // a stored line. A selection on the header arrives as -1, which isStoredLine turns down.
    if (!app::isDeletionKey(keyCode) || !lines.isStoredLine(row)
        || !confirmed(screen, PurchaseDeletionQuestion, lines.book().deletionTitle))
        return -1;
    return row;
}

} // namespace catalogues
