#pragma once

#include <QString>
#include <QStringView>

namespace catalogues {

// What confirming an editor's entry came to. Every outcome but Done and
// AskModification is a refusal the screen shows after a beep, in a message
// box with the critical icon (entryMessage).
enum class EntryOutcome {
    Done,
    // A modification is pending: ask ModificationQuestion, then answer it.
    AskModification,
    EmptyLabel,
    // A label that would end the list at the next opening.
    LabelBelowZero,
    DuplicateLabel,
    MissingFamily,
    WriteFailed,
};

inline constexpr QStringView RecordingTitle = u"Enregistrement";
inline constexpr QStringView EmptyLabelText = u"Veuillez renseigner l'Intitulé";
inline constexpr QStringView DuplicateLabelText =
    u"Ce Libellé existe déjà, enregistrement impossible";
inline constexpr QStringView MissingFamilyText =
    u"Veuillez choisir le type de produit dans la liste\n"
    u"H = Herbicide\nI = Insecticide\nF = Fongicide\nD = Divers";
// Titled with the editor's caption.
inline constexpr QStringView LabelBelowZeroText =
    u"L'Intitulé ne peut pas commencer par un espace ni par l'un des signes "
    u"! \" # $ % & ' ( ) * + , - . /";
inline constexpr QStringView WriteFailedText =
    u"Le fichier de la liste n'a pas pu être écrit, la modification n'est pas enregistrée";

// Questions: yes/no, exclamation icon, "No" the default button, after a beep.
inline constexpr QStringView ModificationQuestion = u"Confirmation de la modification";
inline constexpr QStringView ModificationTitle = u"Enregistrement - Modification";
inline constexpr QStringView DeletionQuestion = u"CONFIRMATION DE LA SUPPRESSION ?";
inline constexpr QStringView ItemDeletionTitle = u"Suppression d'un élément de la liste";
inline constexpr QStringView SubstanceDeletionTitle = u"Suppression d'une matière active";

struct EditorMessage {
    QString text;
    QString title;
};

// The message of a refusal; a write failure of a deletion or of a whole-list
// save is shown as WriteFailedText titled by that operation.
inline EditorMessage entryMessage(EntryOutcome outcome, QStringView editorCaption)
{
    switch (outcome) {
    case EntryOutcome::EmptyLabel:
        return {EmptyLabelText.toString(), RecordingTitle.toString()};
    case EntryOutcome::LabelBelowZero:
        return {LabelBelowZeroText.toString(), editorCaption.toString()};
    case EntryOutcome::DuplicateLabel:
        return {DuplicateLabelText.toString(), RecordingTitle.toString()};
    case EntryOutcome::MissingFamily:
        return {MissingFamilyText.toString(), RecordingTitle.toString()};
    case EntryOutcome::WriteFailed:
        return {WriteFailedText.toString(), RecordingTitle.toString()};
    case EntryOutcome::Done:
    case EntryOutcome::AskModification:
        break;
    }
    return {};
}

} // namespace catalogues
