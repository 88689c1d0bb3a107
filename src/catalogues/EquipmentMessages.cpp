/*
 * Gives the text to show for each outcome of saving an equipment card, from the constants of the
 * matos namespace.
 */
#include "catalogues/EquipmentMessages.h"

#include "app/SaveRefusal.h"

namespace catalogues {

// The switch has no default branch, so a compiler that warns about unhandled enumerators can point
// out an outcome added without a text.
QString saveMessage(EquipmentSave outcome)
{
    switch (outcome) {
    case EquipmentSave::Saved:
    case EquipmentSave::AskModification:
    case EquipmentSave::Declined:
        return {};
    case EquipmentSave::NoName:
        return matos::NoNameText.toString();
    case EquipmentSave::NameWithQuote:
        return matos::NameWithQuoteText.toString();
    case EquipmentSave::DuplicateName:
        return matos::DuplicateNameText.toString();
    case EquipmentSave::ValueTooLong:
        // The text still holds its %1; the caller must put the refused value in.
        return matos::ValueTooLongText.toString();
    case EquipmentSave::CardRemoved:
        return matos::CardRemovedText.toString();
    case EquipmentSave::CatalogueFull:
        return matos::CatalogueFullText.toString();
    case EquipmentSave::PairTimeOutOfRange:
        return matos::PairTimeOutOfRangeText.toString();
    case EquipmentSave::LineFileFull:
        return matos::LineFileFullText.toString();
    case EquipmentSave::FolderMissing:
        return matos::FolderMissingText.toString();
    case EquipmentSave::WriteFailed:
        // The one text not returned as it stands: it goes through app::failedSaveText first.
        return app::failedSaveText(matos::WriteFailedText);
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace catalogues
