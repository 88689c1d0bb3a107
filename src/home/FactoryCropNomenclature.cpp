/*
 * Holds the crop nomenclature that a new data folder starts with, as one constant table handed out
 * by a single function. FactoryDefaults.cpp turns each row into one record, in table order, so a
 * row's position decides its slot in the file written: row 1 goes to slot 1 and the 110th row to
 * slot 110. Nothing here changes at run time. Inserting a row in the middle therefore renumbers
 * every crop after it in files written later, while files already on disk keep their numbering.
 */
#include "home/FactoryTables.h"

namespace home {

namespace {

// The families, in file order; each is one run of consecutive records.
constexpr QStringView Cereals = u"Céréales";
// Seven rows, slots 21 to 27. The first and the last carry the letter N, the five between them A,
// so the letter can't be derived from the family.
constexpr QStringView Oilseeds = u"Oléagineux";
constexpr QStringView ProteinCrops = u"Protéagineux";
// Ten rows, slots 34 to 43. Two codes stand twice here, LS and CW: once for the seed alone with
// the letter N, once for seed and fibres with the letter A. A search by code alone stops at the
// first of the pair, so the name is needed to tell them apart.
constexpr QStringView Seeds = u"Semences";
constexpr QStringView Fibres = u"Fibres";
// Ten rows, slots 48 to 57, and the only ones with the letter G. Five codes here have a suffix
// after a plus sign, such as GE+GCE, so code that reads or stores a crop code must not count on
// two characters.
constexpr QStringView SetAside = u"Surfaces gelées";
constexpr QStringView GrainLegumes = u"Légumineuses à grain";
// Three rows, slots 61 to 63. DH carries the letter N, whereas the other two share F with the
// whole of the grassland family.
constexpr QStringView Fodder = u"Fourrages";
constexpr QStringView Grassland = u"Surfaces en herbe";
// The family text itself is stored in each record, so changing it here doesn't change records
// already written. Its twenty rows take slots 69 to 88.
constexpr QStringView Horticulture = u"Légumes, fleurs, fruits, divers...";
// Flag and letter vary independently here: AM has flag 0 with the letter A, while CR has flag 1
// with the letter N. Neither may be computed from the other.
constexpr QStringView Orchards = u"Arboriculture";
// Last family, slots 106 to 110. The names of AT and EN end in a space and a colon, which are part
// of the stored text.
constexpr QStringView Miscellaneous = u"Divers";

// Each row gives the family, the code, the name, the flag and the letter, which cropRecord stores
// as CropFamily, CropCode, CropName, EligibleFlag and AidLetter. The flag is a number and not a
// yes or no: GI has 2, the other rows 0 or 1. Names use the typographic apostrophe, as in Blé dur
// d’hiver, so comparing them with text typed with a straight one finds no match.
constexpr FactoryCrop Crops[] = {
    {Cereals, u"AL", u"Alpiste", 1, u"A"},
    {Cereals, u"AV", u"Avoine", 1, u"A"},
    {Cereals, u"BA", u"Blé dur d’hiver", 1, u"A"},
    {Cereals, u"BB", u"Blé dur de printemps", 1, u"A"},
    {Cereals, u"BH", u"Blé tendre d’hiver", 1, u"A"},
    {Cereals, u"BP", u"Blé tendre de printemps", 1, u"A"},
    {Cereals, u"EP", u"Epeautre (sauf semences)", 1, u"A"},
    {Cereals, u"MA", u"Maïs", 1, u"A"},
    {Cereals, u"MS", u"Maïs semence", 1, u"A"},
    {Cereals, u"MD", u"Maïs doux", 1, u"A"},
    {Cereals, u"ME", u"Maïs ensilage", 1, u"A"},
    {Cereals, u"MI", u"Millet", 1, u"A"},
    {Cereals, u"OH", u"Orge d’hiver", 1, u"A"},
    {Cereals, u"OP", u"Orge de printemps", 1, u"A"},
    {Cereals, u"RZ", u"Riz", 1, u"A"},
    {Cereals, u"SR", u"Sarrasin", 1, u"A"},
    {Cereals, u"SE", u"Seigle", 1, u"A"},
    {Cereals, u"SH", u"Sorgho à grains", 1, u"A"},
    {Cereals, u"TR", u"Triticale", 1, u"A"},
    {Cereals, u"AC", u"Autres céréales", 1, u"A"},
    {Oilseeds, u"CO", u"Chanvre oléagineux", 1, u"N"},
    {Oilseeds, u"CH", u"Colza d’hiver", 1, u"A"},
    {Oilseeds, u"CP", u"Colza de printemps", 1, u"A"},
    {Oilseeds, u"LN", u"Lin non textile (oléagineux)", 1, u"A"},
    {Oilseeds, u"TO", u"Tournesol", 1, u"A"},
    {Oilseeds, u"SO", u"Soja", 1, u"A"},
    {Oilseeds, u"AO", u"Autres oléagineux", 1, u"N"},
    {ProteinCrops, u"FE", u"Fèves ou Féveroles", 1, u"A"},
    {ProteinCrops, u"LP", u"Lupins doux", 1, u"A"},
    {ProteinCrops, u"PS", u"Petits pois (hors industrie)", 0, u"N"},
    {ProteinCrops, u"PH", u"Pois d’hiver", 1, u"A"},
    {ProteinCrops, u"PP", u"Pois de printemps", 1, u"A"},
    {ProteinCrops, u"PR", u"Mélange de protéagineux", 1, u"A"},
    {Seeds, u"R2", u"Semence riz grains courts", 1, u"A"},
    {Seeds, u"R1", u"Semence riz grains longs", 1, u"A"},
    {Seeds, u"LS", u"Semence lin fibres", 1, u"N"},
    {Seeds, u"LS", u"Semence lin fibres + fibres", 1, u"A"},
    {Seeds, u"LX", u"Semence lin oléagineux", 1, u"A"},
    {Seeds, u"CW", u"Semence chanvre", 1, u"N"},
    {Seeds, u"CW", u"Semence chanvre + fibres", 1, u"A"},
    {Seeds, u"EX", u"Semence épeautre", 1, u"A"},
    {Seeds, u"SM", u"Semence fourragère", 1, u"N"},
    {Seeds, u"SG", u"Semence potagère", 1, u"N"},
    {Fibres, u"LT", u"Lin fibres", 1, u"A"},
    {Fibres, u"LU", u"Lin fibres sans contrat", 1, u"N"},
    {Fibres, u"CV", u"Chanvre fibres", 1, u"A"},
    {Fibres, u"CU", u"Chanvre sans contrat", 1, u"N"},
    {SetAside, u"GE", u"Gel sans production", 1, u"G"},
    {SetAside, u"GE+GCE", u"Gel environnemental", 1, u"G"},
    {SetAside, u"GE+GFS", u"Gel faune sauvage", 1, u"G"},
    {SetAside, u"GE+FLE", u"Gel Gel floristique (jachère fleurie)", 1, u"G"},
    {SetAside, u"GE+GPO", u"Gel pollinique", 1, u"G"},
    {SetAside, u"GI", u"Gel industriel (hors betterave)", 2, u"G"},
    {SetAside, u"GB", u"Gel industriel betterave", 1, u"G"},
    {SetAside, u"GV", u"Gel vert", 1, u"G"},
    {SetAside, u"GV+", u"Gel vert + boisement de terres agricoles", 1, u"G"},
    {SetAside, u"GL", u"Gel légumineuses (bio)", 1, u"G"},
    {GrainLegumes, u"LE", u"Lentilles", 1, u"N"},
    {GrainLegumes, u"PC", u"Pois chiches", 1, u"N"},
    {GrainLegumes, u"VS", u"Vesces", 1, u"N"},
    {Fodder, u"FA", u"Fourrages annuels ou plantes sarclées fourragères", 1, u"F"},
    {Fodder, u"DH", u"Déshydratation", 1, u"N"},
    {Fodder, u"FO", u"Protéagineux fourragers", 1, u"F"},
    {Grassland, u"PN", u"Prairie permanente", 1, u"F"},
    {Grassland, u"PX", u"Prairie temporaire de plus de 5 ans", 1, u"F"},
    {Grassland, u"PT", u"Prairie temporaire", 1, u"F"},
    {Grassland, u"ES", u"Estive (ou alpage)", 1, u"F"},
    {Grassland, u"LD", u"Lande et parcours", 1, u"F"},
    {Horticulture, u"BE", u"Betteraves sucrières", 1, u"N"},
    {Horticulture, u"CI", u"Chicorée à inuline", 1, u"N"},
    {Horticulture, u"CF", u"Chou-fleur", 1, u"N"},
    {Horticulture, u"ED", u"Endive", 1, u"N"},
    {Horticulture, u"FN", u"Fleur non permanente de plein champ", 1, u"N"},
    {Horticulture, u"HO", u"Houblon", 1, u"A"},
    {Horticulture, u"LI", u"Légumes industrie", 1, u"N"},
    {Horticulture, u"ML", u"Melon", 1, u"N"},
    {Horticulture, u"MT", u"Moutarde", 1, u"N"},
    {Horticulture, u"OI", u"Oignon", 1, u"N"},
    {Horticulture, u"PM",
     u"Plantes à parfum, médicinales, ornementales et aromatiques non admissibles", 0, u"N"},
    {Horticulture, u"PO",
     u"Plantes à parfum, médicinales, ornementales et aromatiques admissibles", 1, u"N"},
    {Horticulture, u"PL", u"Plants de pommes de terre", 0, u"N"},
    {Horticulture, u"PF", u"Pommes de terre fécule", 1, u"A"},
    {Horticulture, u"PE", u"Pommes de terre de consommation", 0, u"N"},
    {Horticulture, u"TA", u"Tabac", 1, u"A"},
    {Horticulture, u"TM", u"Tomates pour transformation", 1, u"A"},
    {Horticulture, u"FP", u"Autres fruits et légumes", 0, u"N"},
    {Horticulture, u"LC", u"Légumes de plein champ", 0, u"N"},
    {Horticulture, u"AF", u"Autre fleur", 0, u"N"},
    {Orchards, u"AG", u"Agrumes transformés", 0, u"N"},
    {Orchards, u"AM", u"Amandes", 0, u"A"},
    {Orchards, u"BO+", u"Boisement des terres agricoles +", 0, u"N"},
    {Orchards, u"CA", u"Caroubes", 0, u"A"},
    {Orchards, u"CR", u"Cerise bigarreaux industrie", 1, u"N"},
    {Orchards, u"CG", u"Châtaignes", 0, u"N"},
    {Orchards, u"NS", u"Noisettes", 0, u"A"},
    {Orchards, u"NX", u"Noix", 0, u"A"},
    {Orchards, u"OL", u"Oliveraie", 1, u"N"},
    {Orchards, u"PI", u"Pistaches", 0, u"A"},
    {Orchards, u"PU", u"Prunes d’Ente pour transformation", 0, u"A"},
    {Orchards, u"PK", u"Poires pour transformation", 0, u"A"},
    {Orchards, u"PG", u"Pêches pour transformation", 0, u"A"},
    {Orchards, u"RE", u"Restructuration vigne", 0, u"N"},
    {Orchards, u"SY", u"Sylviculture", 0, u"N"},
    {Orchards, u"VE", u"Vergers", 0, u"N"},
    {Orchards, u"VI", u"Vignes", 0, u"N"},
    {Miscellaneous, u"AU", u"Autres utilisations", 0, u"N"},
    {Miscellaneous, u"HC", u"Hors culture", 0, u"N"},
    {Miscellaneous, u"UN", u"Usage non agricole", 0, u"N"},
    {Miscellaneous, u"AT", u"Autres culture (admissible) :", 1, u"N"},
    {Miscellaneous, u"EN", u"Autre culture énergétique (admissible) :", 1, u"N"},
};

} // namespace

// Gives a view of the table without copying it. The table has static storage, so the view stays
// valid for the whole run, and its elements can't be modified through it.
std::span<const FactoryCrop> factoryCropNomenclature()
{
    // The span takes its length from the array type, so a row added above is included without a
    // count to update.
    return Crops;
}

} // namespace home
