#pragma once

#include <QStringView>

// The previous version's files the import reads, as sub-paths of the program
// folder. The import never writes them.
namespace oldpath {

inline constexpr QStringView ParcelCounter = u"Parcelles/ListParc.fic";
inline constexpr QStringView Parcels = u"Parcelles/Parcelles.fic";
inline constexpr QStringView SoilAnalyses = u"Parcelles/Ana.fic";
inline constexpr QStringView CropStateCounter = u"Fichiers/CourEtat.fic";
inline constexpr QStringView CropStates = u"Fichiers/Etat.fic";
inline constexpr QStringView InterventionCounter = u"Fichiers/CourInter.fic";
inline constexpr QStringView Interventions = u"Fichiers/Inter.fic";
inline constexpr QStringView SowingCounter = u"Fichiers/CourSemis.fic";
inline constexpr QStringView Sowings = u"Fichiers/Semis.fic";
inline constexpr QStringView FertilisationCounter = u"Fichiers/CourEngrais.fic";
inline constexpr QStringView Fertilisations = u"Fichiers/Engrais.fic";
inline constexpr QStringView JournalCounter = u"Fichiers/CourJournal.fic";
inline constexpr QStringView Journal = u"Fichiers/Journal.fic";
inline constexpr QStringView HarvestCounter = u"Fichiers/CourRecolte.fic";
inline constexpr QStringView Harvests = u"Fichiers/Recolte.fic";
inline constexpr QStringView ChargeCounter = u"Fichiers/CourStructure.fic";
inline constexpr QStringView Charges = u"Fichiers/Structure.fic";

} // namespace oldpath
