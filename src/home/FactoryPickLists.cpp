/*
 * Holds the factory pick lists as constant tables and hands them out as one read-only view. Each
 * small table has the items of one list, and Lists pairs that table with the sub-path of the file
 * it fills. An item's place in its table decides its record, while its number only gives the code,
 * so the two may differ and numbers may repeat: Nitrate de chaux is the seventh composition but
 * has number 8, and Phospal, the twelfth, has 8 too. Items that give no flag take the default X;
 * the active substances and the targets give H, F or I.
 */
#include "home/FactoryTables.h"

#include "storage/SubPaths.h"

namespace home {

namespace {

// Fertiliser makers.
constexpr FactoryPickItem FertiliserMakers[] = {
    {u"AGRAUXINE", 1}, {u"CHARLES", 2}, {u"FERTIL FRANCE", 3}, {u"RENO", 4}, {u"SCPA", 5},
    {u"TIMAC", 6}, {u"YARA", 7},
};

// Mineral fertiliser formulations.
constexpr FactoryPickItem FertiliserFormulations[] = {
    {u"Granulés", 1}, {u"Liquide sol", 2}, {u"Gazeux", 3}, {u"Pulvérulent", 4},
    {u"Liquide foliaire", 5},
};

// Fertiliser compositions.
constexpr FactoryPickItem FertiliserCompositions[] = {
    {u"Nitrate d'ammonium", 1}, {u"Ammoniac anhydre", 2}, {u"Sulfate d'ammonium", 3},
    {u"Cyanamide", 4}, {u"Urée", 5}, {u"Nitrate de soude du Chili", 6}, {u"Nitrate de chaux", 8},
    {u"Phosphate naturel tendre", 9}, {u"Phosphate naturel solubilisé", 10},
    {u"Phosphate bicalcique", 11}, {u"Superphosphate", 12}, {u"Phospal", 8}, {u"Scories", 9},
    {u"Chlorure de potassium", 10}, {u"Sulfate de potassium", 11}, {u"Patentkali", 12},
    {u"Phosphate d'ammonium", 13}, {u"Nitrophosphate", 14}, {u"Nitrate de potassium", 15},
};

// Plant-protection product makers.
constexpr FactoryPickItem PhytoMakers[] = {
    {u"BASF", 1}, {u"BAYER", 2}, {u"DOW", 3}, {u"DUPONT DE NEMOURS", 4}, {u"MONSANTO", 5},
    {u"NUFARM", 6}, {u"SCOTTS", 7}, {u"SYNGENTA", 8},
};

// Plant-protection product formulations.
constexpr FactoryPickItem PhytoFormulations[] = {
    {u"Liquide", 1}, {u"Emulsion aqueuse", 2}, {u"Poudre mouillable", 3},
    {u"Suspension concentrée", 4}, {u"Concentré émulsifiable", 5},
    {u"Granulés dispersibles dans l'eau", 6}, {u"Appat sur grains", 7}, {u"Granulés", 8},
};

// Toxicity classes.
constexpr FactoryPickItem ToxicityClasses[] = {
    {u"T", 1}, {u"T+", 2},
};

// Risk phrases.
constexpr FactoryPickItem RiskPhrases[] = {
    {u"R40", 1}, {u"R48", 2}, {u"R62", 3}, {u"R63", 4}, {u"R64", 5}, {u"R68", 6},
};

// Untreated buffer zone widths.
constexpr FactoryPickItem UntreatedZoneWidths[] = {
    {u"5", 1}, {u"20", 2}, {u"50", 3}, {u"100", 4},
};

// Active substances.
constexpr FactoryPickItem ActiveSubstances[] = {
    {u"2-4 D", 1, u"H"}, {u"Amidosulfuron", 3, u"H"}, {u"Aminotriazole", 4, u"H"},
    {u"Bentazone", 5, u"H"}, {u"Bromoxynil", 6, u"H"}, {u"Chlorprophame", 9, u"H"},
    {u"Chlortoluron", 10, u"H"}, {u"Clomazone", 11, u"H"}, {u"Cyfluthrine", 12, u"I"},
    {u"Cyprodinil", 8, u"F"}, {u"Deltaméthrine", 9, u"I"}, {u"Dinocap", 10, u"F"},
    {u"Fipronil", 11, u"I"}, {u"Glyphosate", 12, u"H"}, {u"Isoproturon", 14, u"H"},
    {u"Linuron", 15, u"H"}, {u"Mancozèbe", 16, u"F"}, {u"Manèbe", 17, u"F"}, {u"MCPA", 18, u"H"},
    {u"Oxamyl", 19, u"I"}, {u"Propinèbe", 20, u"F"}, {u"Spinosad", 21, u"I"},
    {u"Thiabendazole", 22, u"F"}, {u"Triasulfuron", 23, u"H"},
};

// Targets.
constexpr FactoryPickItem PhytoTargets[] = {
    {u"Piétin verse", 1, u"F"}, {u"Oïdium", 2, u"F"}, {u"Fusariose", 3, u"F"},
    {u"Rouille brune", 4, u"F"}, {u"Rouille jaune", 4, u"F"}, {u"Septoriose", 5, u"F"},
    {u"Charbon", 5, u"F"}, {u"Pucerons", 6, u"I"}, {u"Nématodes", 8, u"I"}, {u"Alucites", 9, u"I"},
    {u"Charançon", 10, u"I"}, {u"Noctuelle", 11, u"I"}, {u"Graminées", 12, u"H"},
    {u"Panic", 8, u"H"}, {u"Digitaire", 9, u"H"}, {u"Chiendent", 10, u"H"},
    {u"Dicotylédones", 10, u"H"},
};

// Intervention stages.
constexpr FactoryPickItem InterventionStages[] = {
    {u"Pré-semis", 1}, {u"Post-Semis", 2},
};

// Organic manure compositions.
constexpr FactoryPickItem ManureCompositions[] = {
    {u"Paille céréales", 1}, {u"Sciure", 2}, {u"Copeaux", 3},
};

// Harvest types.
constexpr FactoryPickItem HarvestTypes[] = {
    {u"Moisson", 1}, {u"Fenaison", 2}, {u"Ensilage", 2}, {u"Enrubannage", 2}, {u"Arrachage", 2},
    {u"Ramassage", 2}, {u"Vendange", 2},
};

// Harvest quality mark 1.
constexpr FactoryPickItem HarvestQualityMarks1[] = {
    {u"Qualité 1", 1},
};

// Harvest quality mark 2.
constexpr FactoryPickItem HarvestQualityMarks2[] = {
    {u"Qualité 2", 1},
};

// Air humidity.
constexpr FactoryPickItem AirHumidities[] = {
    {u"40", 1}, {u"45", 1}, {u"50", 1}, {u"55", 1}, {u"60", 1}, {u"65", 1}, {u"70", 1}, {u"75", 1},
    {u"80", 1}, {u"85", 1}, {u"90", 1}, {u"95", 1},
};

// Soil states.
constexpr FactoryPickItem SoilStates[] = {
    {u"Très sec", 1}, {u"Sec", 1}, {u"Bien ressuyé", 1}, {u"Mouillé", 1}, {u"Humide", 1},
    {u"Très humide", 1}, {u"Trempé", 1},
};

// Temperatures.
constexpr FactoryPickItem Temperatures[] = {
    {u"-20", 1}, {u"-15", 1}, {u"-5", 1}, {u"0", 1}, {u"5", 1}, {u"10", 1}, {u"15", 1}, {u"20", 1},
    {u"25", 1}, {u"30", 1}, {u"35", 1}, {u"40", 1},
};

// Weather.
constexpr FactoryPickItem WeatherStates[] = {
    {u"Nuit claire", 1}, {u"Plein soliel", 1}, {u"Ciel voilé", 1}, {u"Nuageux", 1},
    {u"Variable", 1}, {u"Couvert", 1}, {u"Humide", 1}, {u"Pluie légère", 1}, {u"Pluie forte", 1},
    {u"Orage", 1}, {u"Neige", 1},
};

// Wind.
constexpr FactoryPickItem WindStrengths[] = {
    {u"Nul", 1}, {u"Faible", 1}, {u"Fort", 1},
};

// Maximum inputs of the parcel register.
constexpr FactoryPickItem MaximumInputs[] = {
    {u"170", 1}, {u"140", 2},
};

// Declaration groups of the crop plan.
constexpr FactoryPickItem DeclarationGroups[] = {
    {u"A", 1}, {u"F", 1}, {u"G", 1}, {u"N", 1},
};

// Agri-environment measure kinds of the crop plan.
constexpr FactoryPickItem AgriEnvironmentMeasures[] = {
    {u"PHAE", 1}, {u"MAE ro", 1}, {u"CAD", 1}, {u"EAE", 1},
};

// Contract measure codes of the crop plan.
constexpr FactoryPickItem ContractMeasureCodes[] = {
    {u"19.03", 1}, {u"20.01", 1}, {u"20.02", 1},
};

// Organic-farming states of the crop plan.
constexpr FactoryPickItem OrganicFarmingStates[] = {
    {u"C1", 1}, {u"C2", 1}, {u"C3", 1}, {u"AB", 1},
};

// The rows stand in the order in which the files are written, so moving a row changes that order.
// A sub-path and its table are tied together only by standing in the same row: all tables have the
// same item type, so two swapped tables would still compile and put one list's labels in another
// list's file. Within a table, a new item belongs at the end if the present records are to keep
// their places; WindStrengths fills records 1 to 3, and an item put first would push Nul from
// record 1 to record 2.
constexpr FactoryPickList Lists[] = {
    {storage::subpath::FertiliserMakerList, FertiliserMakers},
    {storage::subpath::FertiliserFormulationList, FertiliserFormulations},
    {storage::subpath::FertiliserCompositionList, FertiliserCompositions},
    {storage::subpath::PhytoMakerList, PhytoMakers},
    {storage::subpath::PhytoFormulationList, PhytoFormulations},
    {storage::subpath::ToxicityList, ToxicityClasses},
    {storage::subpath::RiskPhraseList, RiskPhrases},
    {storage::subpath::BufferZoneList, UntreatedZoneWidths},
    {storage::subpath::ActiveSubstanceList, ActiveSubstances},
    {storage::subpath::TargetList, PhytoTargets},
    {storage::subpath::CropStageList, InterventionStages},
    {storage::subpath::ManureCompositionList, ManureCompositions},
    {storage::subpath::HarvestTypeList, HarvestTypes},
    {storage::subpath::QualityMark1List, HarvestQualityMarks1},
    {storage::subpath::QualityMark2List, HarvestQualityMarks2},
    {storage::subpath::HygrometryList, AirHumidities},
    {storage::subpath::SoilStateList, SoilStates},
    {storage::subpath::TemperatureList, Temperatures},
    {storage::subpath::WeatherList, WeatherStates},
    {storage::subpath::WindList, WindStrengths},
    {storage::subpath::MaximumInputList, MaximumInputs},
    {storage::subpath::DeclarationGroupList, DeclarationGroups},
    {storage::subpath::DeclarationPhaeList, AgriEnvironmentMeasures},
    {storage::subpath::DeclarationCadList, ContractMeasureCodes},
    {storage::subpath::DeclarationBioList, OrganicFarmingStates},
};

} // namespace

// The span and everything it leads to are views: the rows point at the item tables, and the items
// point at string literals. All of it has static storage and is built from constant expressions,
// so the result stays valid until the program ends, needs no freeing and can be asked for at any
// moment, even while other static objects are being set up. The elements are const, so a caller
// that wants a changed list has to copy it first.
std::span<const FactoryPickList> factoryPickLists()
{
    // The array turns into a span that takes its length from the array type, here 25 rows, so a
    // row added to Lists is passed on without a count to update in this function. The same happens
    // inside each row, where the span over the items takes the length of its own table:
    // ToxicityClasses gives 2 items and AirHumidities 12.
    return Lists;
}

} // namespace home
