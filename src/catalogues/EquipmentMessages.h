#pragma once

#include <QStringView>

namespace catalogues {

// What a save of an equipment card came to. Every outcome but Saved and
// AskModification is a refusal or a failure the screen shows after a beep,
// in a message box with the critical icon titled matos::SaveTitle (saveMessage).
enum class EquipmentSave {
    Saved,
    // The card was opened from the list: ask ModificationQuestion, titled
    // ModificationTitle, then answer it.
    AskModification,
    // The modification was answered No: nothing written, the card emptied.
    Declined,
    NoName,
    NameWithQuote,
    // Another card of the list bears the name: the card is emptied.
    DuplicateName,
    // A number would not go whole into its field: unfitValue.
    ValueTooLong,
    // The open card's entry left the list while the card was on screen.
    CardRemoved,
    CatalogueFull,
    PairTimeOutOfRange,
    // The maintenance log or the pairing file has no slot number left.
    LineFileFull,
    // A data folder the save writes into is missing: nothing written.
    FolderMissing,
    // A write failed: what came after it was not written.
    WriteFailed,
};

// The texts of the equipment screens, apart from those of the pick-list editors.
namespace matos {

inline constexpr QStringView SaveTitle = u"Enregistrement d'un Matériel";
inline constexpr QStringView NoNameText = u"Vous ne pouvez pas enregistrer un Matériel sans Nom";
inline constexpr QStringView DuplicateNameText =
    u"Ce matériel existe déjà, enregistrement impossible";
// The name list has no escape for a double quote.
inline constexpr QStringView NameWithQuoteText =
    u"Le Nom d'un Matériel ne peut pas contenir de guillemet (\")";
// %1 is the value.
inline constexpr QStringView ValueTooLongText =
    u"La valeur %1 ne tient pas dans la fiche du Matériel, enregistrement impossible";
inline constexpr QStringView CardRemovedText =
    u"Ce matériel a été retiré de la liste, enregistrement impossible";
inline constexpr QStringView CatalogueFullText =
    u"Le catalogue est complet, enregistrement impossible";
inline constexpr QStringView PairTimeOutOfRangeText =
    u"Le temps par hectare d'un Tracteur ou Matériel associé est hors limites";
inline constexpr QStringView LineFileFullText =
    u"Le fichier des entretiens ou des associations du Matériel est plein, "
    u"enregistrement impossible";
inline constexpr QStringView FolderMissingText =
    u"Le dossier des données est introuvable, enregistrement impossible";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers du Matériel n'ont pas pu être écrits entièrement";

// Yes/no, exclamation icon, "No" the default button, after a beep.
inline constexpr QStringView ModificationQuestion = u"Confirmation de la modification";
inline constexpr QStringView ModificationTitle = u"Enregistrement d'un Matériel - Modification";
inline constexpr QStringView DeletionQuestion =
    u"ATTENTION, ce Matériel va être retiré de la liste\r"
    u"Vous ne pourrez plus consulter les données le concernant\r"
    u"CONFIRMEZ-VOUS LA SUPPRESSION ?";
inline constexpr QStringView DeletionTitle = u"Suppression d'un Matériel";
// Critical icon, titled DeletionTitle, when the list could not be rewritten.
inline constexpr QStringView DeletionFailedText =
    u"La liste du Matériel n'a pas pu être écrite, la suppression n'est pas faite";

} // namespace matos

// The text of a refusal or failure; empty for Saved, AskModification and
// Declined.
QString saveMessage(EquipmentSave outcome);

} // namespace catalogues
