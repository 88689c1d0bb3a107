/*
 * Carries out the save, load and delete sequences of a product catalogue, while the subclass
 * supplies the card and its record. m_productNo ties the two together: above 0, the card came from
 * that record and a save writes over it; at 0, a save takes a new number. Only loadRow() sets it
 * and only forgetStoredCard() resets it, so a subclass's clearCard() has to call the latter.
 */
#include "catalogues/ProductCatalogue.h"

#include "app/SaveRefusal.h"
#include "storage/Save.h"

#include <limits>

namespace catalogues {

QString saveMessage(ProductSave outcome)
{
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // ProductSave grows.
    switch (outcome) {
    case ProductSave::Saved:
    case ProductSave::AskModification:
    case ProductSave::Declined:
    case ProductSave::NoFamily:
    case ProductSave::NumberOutOfRange:
        return {};
    case ProductSave::NoName:
        return product::NoNameText.toString();
    case ProductSave::QuoteInName:
        return product::QuoteInNameText.toString();
    case ProductSave::DuplicateName:
        return product::DuplicateText.toString();
    case ProductSave::CatalogueFull:
        return product::CatalogueFullText.toString();
    case ProductSave::LineFileFull:
        return product::LineFileFullText.toString();
    case ProductSave::WriteFailed:
        return app::failedSaveText(product::WriteFailedText);
    }
    return {};
}

QStringView saveTitle(ProductSave outcome)
{
    return outcome == ProductSave::DuplicateName ? product::DuplicateTitle : product::SaveTitle;
}

ProductCatalogue::ProductCatalogue(const NameListFiles &files, SortsBefore sortsBefore)
    : m_names(files, std::move(sortsBefore))
{
}

void ProductCatalogue::useFiles(const NameListFiles &files)
{
    m_names.useFiles(files);
}

void ProductCatalogue::loadList()
{
    m_names.read();
}

bool ProductCatalogue::loadRow(int row)
{
    const int number = m_names.numberAt(row);
    if (number < 1)
        return false;
    loadCard(number);
    // Set after loadCard(), so the number holds even if the subclass empties the card while
    // loading.
    m_productNo = number;
    return true;
}

bool ProductCatalogue::deleteRow(int row)
{
    // Read before the removal, after which the same row may hold another product.
    const int number = m_names.numberAt(row);
    if (!m_names.removeAt(row))
        return false;
    if (!storage::save([this] { return m_names.write(); })) {
        m_names.read(); // the list as it stands again
        return false;
    }
    // No later save may write into a slot no name points at.
    if (number == m_productNo)
        clearCard();
    return true;
}

ProductSave ProductCatalogue::save(QStringView workingDate)
{
    const QString typed = name();
    if (typed.isEmpty() || typed.startsWith(u' '))
        return ProductSave::NoName;
    if (typed.contains(u'"'))
        return ProductSave::QuoteInName;
    // Nothing is written yet for a loaded card: the caller has to ask the question and come back
    // through answerModification(), which does the writing.
    if (isStoredCard())
        return ProductSave::AskModification;
    return write(workingDate);
}

ProductSave ProductCatalogue::answerModification(bool yes, QStringView workingDate)
{
    if (!yes) {
        clearCard();
        return ProductSave::Declined;
    }
    return write(workingDate);
}

ProductSave ProductCatalogue::write(QStringView workingDate)
{
    const int number = isStoredCard() ? m_productNo : m_names.nextNumber();
    // Passing the card's own number lets a loaded product keep its name without counting as its
    // own duplicate.
    if (m_names.namedByAnother(name(), number) || namedInAnotherList(name()))
        return ProductSave::DuplicateName;
    // Record numbers must fit 16 signed bits: 32767 is still accepted, 32768 is refused. This test
    // and the next come before any write, so a refusal leaves the files alone.
    if (number > std::numeric_limits<qint16>::max())
        return ProductSave::CatalogueFull;
    if (!pendingFit())
        return ProductSave::LineFileFull;
    // The record before the list entry that points at it, and before its
    // lines; a failure puts back what was written, and the list is read
    // again as it stands then.
    const bool written = storage::save([&] {
        if (!writeRecord(number, workingDate))
            return false;
        m_names.put(name(), number);
        return m_names.write() && writeAfterList();
    });
    // put() has already changed the list in memory, so it is read back from the file; the card and
    // its number stay for another try.
    if (!written) {
        m_names.read();
        return ProductSave::WriteFailed;
    }
    clearCard();
    return ProductSave::Saved;
}

} // namespace catalogues
