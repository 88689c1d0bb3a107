#pragma once

#include <QString>
#include <QStringView>

namespace cropplan {

// A refusal or failure to show after a beep in a message box with the
// critical icon; an empty text means there is nothing to show.
struct CropPlanMessage {
    QString text;
    QString title;

    bool isEmpty() const { return text.isEmpty(); }
};

inline constexpr QStringView EntryTitle = u"Enregistrement en Assolement";
inline constexpr QStringView MissingAfgnText =
    u"Pour les besoins de la Déclaration de Surfaces, le code A F G N doit être indiqué";
inline constexpr QStringView IncompleteText = u"Vous devez compléter les données";
inline constexpr QStringView OutOfRangeText =
    u"Le nombre d'arbres ou la couleur de la culture est hors limites";
// The crop-plan file holds at most 32767 records.
inline constexpr QStringView PlanFullText =
    u"Le fichier de l'assolement est complet : aucune parcelle ne peut plus y être enregistrée";
inline constexpr QStringView WriteFailedText =
    u"Les fichiers de l'assolement n'ont pas pu être écrits, l'opération est interrompue";

inline constexpr QStringView GroupsTitle = u"Groupes culturaux";
inline constexpr QStringView ChooseCropFirstText = u"Vous devez d'abord choisir une culture";

inline constexpr QStringView RemovalTitle = u"Retrait de l'assolement";

inline constexpr QStringView CarryOverTitlePrefix = u"Report d'assolement sur la Campagne ";

} // namespace cropplan
