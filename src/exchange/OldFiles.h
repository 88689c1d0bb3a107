#pragma once

#include <QString>
#include <QStringView>

// The previous version's files the import reads, as sub-paths of the program
// folder. The import never writes them.
namespace exchange::oldpath {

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

// Read by the previous-version handheld export alone.
inline constexpr QStringView CampaignPeriod = u"Fichiers/Periode.fic";
inline constexpr QStringView ForecastPlanCounter = u"Fichiers/CourFertil.fic";
inline constexpr QStringView ForecastPlans = u"Fichiers/PlanFertil.fic";
inline constexpr QStringView IrrigationCounter = u"Fichiers/CourIrrigation.fic";
inline constexpr QStringView Irrigations = u"Fichiers/Irrigation.fic";

// A file named after a catalogue's or a kind's word, as the previous version
// names them: "Apports/" or "Fichiers/", a prefix ("Liste", "Cour", "AmendOrg"
// or none), the word, ".fic".
inline QString wordFile(QStringView folder, QStringView prefix, QStringView word)
{
    return folder.toString() + u'/' + prefix.toString() + word.toString() + QStringLiteral(".fic");
}

} // namespace exchange::oldpath
