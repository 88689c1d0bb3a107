/*
 * Holds, as compile-time constants, the texts and titles of the register's message boxes, so that
 * the rules can return a message without opening a window. leaveAreaBox and
 * SurfaceCalculator::press hand back one of these constants, and showMessage or askYesNo turns one
 * into a box. Nothing in a constant marks it as a question: the caller picks the function, and
 * only askYesNo gives back an answer.
 */
#pragma once

#include <QString>
#include <QStringView>

namespace parcels {

// A message the register shows after a beep, with the critical icon unless
// it is a question (yes/no, exclamation icon, "No" the default button). The
// text of a write that failed goes through app::failedSaveText.
struct RegisterMessage {
    // A view, not a copy: the constants below view string literals, which last as long as the
    // program. A message built over a temporary QString would be left viewing freed text.
    QStringView text;
    QStringView title;
    // When true, showMessage passes the text through app::failedSaveText and ignores a value given
    // for %1.
    bool failedWrite = false;
};

inline constexpr QStringView ParcelSaveTitle = u"Enregistrement d'une parcelle";
inline constexpr QStringView FarmSheetTitle = u"Fiche d'Exploitation";

inline constexpr RegisterMessage IncompleteCard{u"Vous devez compléter les données", ParcelSaveTitle};
// %1 is the value.
inline constexpr RegisterMessage ValueTooLong{
    u"La valeur %1 est trop longue pour le registre : la parcelle n'est pas enregistrée",
    u"Enregistrement d'une parcelle"};
inline constexpr RegisterMessage RegisterWriteFailed{
    u"Le registre n'a pas pu être écrit : l'enregistrement est interrompu",
    u"Enregistrement d'une parcelle", true};
// Meant for askYesNo: showMessage offers only an OK button and returns nothing to decide the
// deletion on.
inline constexpr RegisterMessage ParcelDeletionQuestion{
    u"CONFIRMATION DE LA SUPPRESSION DE LA PARCELLE ?", u"Suppression d'une Parcelle du Registre"};
inline constexpr RegisterMessage ParcelDeletionFailed{
    u"Le registre n'a pas pu être écrit : la parcelle n'est pas supprimée",
    u"Suppression d'une Parcelle du Registre", true};

inline constexpr RegisterMessage MissingIsletNumber{u"Veuillez rentrer un numéro d'Ilôt",
                                                    u"Création d'un Ilôt"};
inline constexpr RegisterMessage MissingIsletSurface{u"Veuillez rentrer une Surface pour l'Ilôt",
                                                     u"Création d'un Ilôt"};
inline constexpr RegisterMessage IsletHasParcels{
    u"Pour supprimer un Ilôt, vous devez d'abord supprimer toutes les parcelles de l'Ilôt",
    u"Suppression d'un Ilôt"};
inline constexpr RegisterMessage IsletDeletionQuestion{
    u"CONFIRMATION DE LA SUPPRESSION DE L'ILOT ?", u"Suppression d'un Ilôt du Registre"};
inline constexpr RegisterMessage IsletDeletionFailed{
    u"Le registre n'a pas pu être écrit : l'Ilôt n'est pas supprimé", u"Suppression d'un Ilôt du Registre",
    true};

// Returned by leaveAreaBox when the gross area exceeds what the islet has available, for example 5
// against 4.5.
inline constexpr RegisterMessage IsletCapacityWarning{
    u"Attention ! La superficie de la parcelle est supérieure à la superficie disponible de l'ilôt",
    u"Enregistrement d'une parcelle"};
inline constexpr RegisterMessage PastureWarning{
    u"Attention ! Vérifiez les surfaces cultivable et Non cultivables",
    u"Enregistrement d'une parcelle"};
// The last rule leaveAreaBox checks, so it is returned only when neither of the two warnings above
// was.
inline constexpr RegisterMessage CultivableWarning{
    u"Attention ! Superficie supérieure à la superficie cultivable", u"Enregistrement d'une parcelle"};

inline constexpr RegisterMessage ParcelNotSavedForDrawing{
    u"Vous devez enregistrer la parcelle avant d'accéder aux Tracés", u"Tracé d'une parcelle"};
inline constexpr RegisterMessage DrawingNeedsIsletAndName{
    u"Vous devez déterminer un Ilôt et un Nom de Parcelle", u"Images parcellaires"};
inline constexpr RegisterMessage DrawingHandOffFailed{
    u"Les fichiers du tracé n'ont pas pu être écrits", u"Tracé d'une parcelle", true};

// Returned by SurfaceCalculator::press, which then leaves the display, the total and the pending
// operation untouched, so the first calculation can still be finished with "=".
inline constexpr RegisterMessage CalculatorChainRefused{
    u"Vous devez cliquer sur le signe égal entre deux opérations", u"Calculatrice"};

inline constexpr RegisterMessage ContactNameMissing{u"Veuillez renseigner le Nom", u"Enregistrement"};
inline constexpr RegisterMessage ContactNameExists{u"Ce Libellé existe déjà, enregistrement impossible",
                                                   u"Enregistrement"};
inline constexpr RegisterMessage ContactModificationQuestion{u"Confirmation de la modification",
                                                             u"Enregistrement - Modification"};
inline constexpr RegisterMessage ContactDeletionQuestion{u"CONFIRMATION DE LA SUPPRESSION ?",
                                                         u"Suppression d'un élément de la liste"};
inline constexpr RegisterMessage FarmSheetWriteFailed{u"La fiche d'exploitation n'a pas pu être écrite",
                                                      FarmSheetTitle, true};

} // namespace parcels
