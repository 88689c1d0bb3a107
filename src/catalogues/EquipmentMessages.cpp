#include "catalogues/EquipmentMessages.h"

namespace catalogues {

QStringView saveMessage(EquipmentSave outcome)
{
    switch (outcome) {
    case EquipmentSave::Saved:
    case EquipmentSave::AskModification:
    case EquipmentSave::Declined:
        return {};
    case EquipmentSave::NoName:
        return matos::NoNameText;
    case EquipmentSave::NameWithQuote:
        return matos::NameWithQuoteText;
    case EquipmentSave::DuplicateName:
        return matos::DuplicateNameText;
    case EquipmentSave::ValueTooLong:
        return matos::ValueTooLongText;
    case EquipmentSave::CardRemoved:
        return matos::CardRemovedText;
    case EquipmentSave::CatalogueFull:
        return matos::CatalogueFullText;
    case EquipmentSave::PairTimeOutOfRange:
        return matos::PairTimeOutOfRangeText;
    case EquipmentSave::LineFileFull:
        return matos::LineFileFullText;
    case EquipmentSave::FolderMissing:
        return matos::FolderMissingText;
    case EquipmentSave::WriteFailed:
        return matos::WriteFailedText;
    }
    return {};
}

} // namespace catalogues
