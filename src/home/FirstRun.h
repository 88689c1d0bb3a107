#pragma once

#include <QStringView>

// The data side of the first-run questions and of the two re-initialisations
// of the tools menu; the questions themselves belong to the start-up and the
// home screen. A first-run question answered Yes calls initialiseCatalogues()
// or initialiseRecords(); the records re-initialisation, after its two
// confirmations, calls RecordsReset().
namespace home {

// The start-up's folder tests: true when a subfolder of the program folder
// has a name ending with "Propos" (or "Enreg"), letter case as written, so
// that "AncienPropos" counts and "propos" does not.
bool hasCatalogueFolder();
bool hasRecordFolder();

// Yes to the catalogue question: the factory catalogues, keeping whatever
// register Registre already holds (data copied in beside a missing Propos
// must not lose its parcels); only missing register counters are written.
// A missing Propos is made whole in one step.
bool initialiseCatalogues();

// At the start, before the questions: factory catalogues a stopped start
// left incomplete are made whole, Propos written afresh when its hidden work
// folder is all there is of it, completed when it holds a part of the
// factory files and nothing else. True when it did either.
bool repairFactoryFiles();

// Yes to the records question: the records reset in one save where Enreg is
// there, its files made whole in one step where it is not
// (createRecordFiles).
bool initialiseRecords();

// The same for the record files: Enreg written afresh when its hidden work
// folder is all there is of it. True when it did. A first start stopped
// before, in the register's save, left no Enreg: the question is asked again.
bool repairRecordFiles();

// The total re-initialisation after its two confirmations: the factory
// catalogues with an emptied register, then the records reset.
bool reinitialiseEverything();

// The texts of the questions, exactly as shown.
inline constexpr QStringView FirstRunTitle = u"Verdane - Orvalandrie 3";
inline constexpr QStringView CatalogueQuestion = u"Initialisation des Propositions ?";
inline constexpr QStringView RecordQuestion = u"Initialisation des Fichiers ?";
inline constexpr QStringView FactoryFilesCompleted =
    u"Une initialisation des Propositions a été interrompue avant sa fin : les fichiers d'origine qui "
    u"manquaient (listes, nomenclature des cultures, paramètres) viennent d'être écrits.";
inline constexpr QStringView RecordFilesCompleted =
    u"Une initialisation des Fichiers a été interrompue avant sa fin : les fichiers d'enregistrement qui "
    u"manquaient (compteurs, paramètres) viennent d'être écrits.";

// What a re-initialisation that could not be written shows; nothing of it
// stays.
inline constexpr QStringView ReinitialisationFailedText = u"Les fichiers n'ont pas pu être écrits entièrement";

// A re-initialisation asks twice in a box of one title; each text ends with a
// carriage return and the confirmation line.
struct DoubleConfirmation {
    QStringView title;
    QStringView first;
    QStringView second;
};

inline constexpr DoubleConfirmation TotalReinitialisation{
    u"Réinitialisation des Fichiers",
    u"ATTENTION : TOUTES LES DONNEES VONT ETRE EFFACEES !!!\rCONFIRMATION DE LA SUPPRESSION ?",
    u"Vous êtes certain de vouloir effacer toutes données ?\rCONFIRMATION DE LA SUPPRESSION ?",
};

inline constexpr DoubleConfirmation RecordsReinitialisation{
    u"Réinitialisation des Enregistrements",
    u"ATTENTION : TOUS LES ENREGISTREMENTS DE TOUTES LES CAMPAGNES VONT ETRE EFFACES !!!\r"
    u"CONFIRMATION DE LA SUPPRESSION ?",
    u"Vous êtes certain de vouloir effacer touts els Enregistrements ?\r"
    u"CONFIRMATION DE LA SUPPRESSION ?",
};

} // namespace home
