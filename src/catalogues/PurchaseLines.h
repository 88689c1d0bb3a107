#pragma once

#include "catalogues/CardStock.h"
#include "storage/SubPaths.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace catalogues {

// What differs between the catalogues that keep purchase lines: the line
// file and its counter, the picture of the stock box after each operation,
// and the title of the line deletion's question. Each catalogue gives the key of the
// item on its card (the seed's crop, the product's name) to the operations.
struct PurchaseBook {
    QStringView lineFile;
    QStringView counterFile;
    StockText afterAdd;
    StockText afterCancel;
    StockText afterDeletion;
    QStringView deletionTitle;
};

inline constexpr PurchaseBook SeedPurchaseBook{
    storage::subpath::SeedPurchases,   storage::subpath::SeedPurchaseCounter, StockText::TwoDecimals,
    StockText::TwoDecimals,   StockText::TwoDecimals,       u"Suppression Achat Semence - Plant"};
inline constexpr PurchaseBook FertiliserPurchaseBook{
    storage::subpath::FertiliserPurchases, storage::subpath::FertiliserPurchaseCounter, StockText::Plain,
    StockText::Plain,             StockText::TwoDecimals,             u"Suppression Achat Engrais"};
inline constexpr PurchaseBook PhytoPurchaseBook{
    storage::subpath::PhytoPurchases, storage::subpath::PhytoPurchaseCounter, StockText::ThreeDecimals,
    StockText::Plain,        StockText::TwoDecimals,        u"Suppression Achat Phyto"};

// Yes/no, exclamation icon, "No" the default button, after a beep; titled
// by the book.
inline constexpr QStringView PurchaseDeletionQuestion =
    u"CONFIRMATION DE LA SUPPRESSION DE LA FACTURE\ret mise à jour du stock ?";

// The purchase boxes of a card as they stand.
struct PurchaseEntry {
    QString date; // as shown, "__/__/____" when empty
    QString unitPrice;
    QString content;
    QString count;
    QString total; // the total quantity box: what an add puts into the stock
    QString supplier;
    QString invoice;
};

// A row of the purchase grid GridStock: a stored line (its slot in column 0)
// or a purchase added on the card and not yet written, which keeps the boxes
// as they were at its add and the quantity it put into the stock.
struct PurchaseRow {
    int lineNo = 0; // 0 while pending
    QString date;
    QString content;
    QString count;
    QString total; // content times count, as a plain number
    QString supplier;
    QString invoice;
    QString unitPrice;
    double addedQuantity = 0;

    bool isPending() const { return lineNo == 0; }
    bool operator==(const PurchaseRow &) const = default;
};

// The purchases shown on a card: its stored lines newest first, then the
// purchases added since, each pending until the card is saved. The grid
// shows one empty row when there are none.
class PurchaseLines {
public:
    explicit PurchaseLines(const PurchaseBook &book) : m_book(book) {}

    const PurchaseBook &book() const { return m_book; }
    const std::vector<PurchaseRow> &rows() const { return m_rows; }
    void clear() { m_rows.clear(); }
    bool hasPending() const;
    // What the pending rows put into the stock.
    double pendingQuantity() const;

    // ImageOKAchat: a new pending row; the stock box's new text, or nothing
    // when the total quantity reads 0.
    std::optional<QString> add(const PurchaseEntry &entry, QStringView stock);
    // ImageAnnulAchat: the last pending row goes and takes back what it put
    // into the stock; nothing when no purchase is pending.
    std::optional<QString> cancel(QStringView stock);

    // The lines of the item (key and stored key trimmed, case significant)
    // with a flag of 0, newest first, in place of every row.
    void list(const QString &itemKey);

    // True when every pending row can still take a 16-bit line number.
    bool pendingFit() const;
    // One line per pending row, in grid order, under the item's key, after
    // the last line of the file, then the counter. False at the first failed write; nothing after it is
    // written.
    bool writePending(const QString &itemKey) const;

    // Only a stored line can be deleted.
    bool isStoredLine(int row) const;
    // The stock box once the line of the row is taken off it.
    QString stockAfterDeletion(QStringView stock, int row) const;
    // Empties the slot of the row's line for good.
    bool eraseLine(int row) const;

private:
    qint32 lastLine() const;

    const PurchaseBook &m_book;
    std::vector<PurchaseRow> m_rows;
};

} // namespace catalogues
