/*
 * Holds one constant table that gives each editor window its file, reading rule, texts and layout.
 * The constexpr helpers work out places in twips for the window shapes that several rows share,
 * while a row with a shape of its own spells its places out. One function hands out the whole
 * table and the other looks up a single row by window name. Both refer to the table itself, which
 * is constant and lasts as long as the program, so a caller may keep a reference to a row, as
 * PickListEditorState does.
 */
#include "catalogues/PickListEditorMembers.h"

#include "storage/SubPaths.h"

#include <algorithm>
#include <array>

namespace catalogues {

namespace {

// The list, the frame and both images of the reference window follow the
// window's width; the entry box stays 4400 wide.
constexpr EditorPlaces referencePlaces(TwipsRect window, int okTop = 315)
{
    // The base numbers below hold for a width of 5790, and the list and both images take up the
    // difference. For a width of 6060 the widening is 270: the list becomes 4770 wide, ImageOK
    // stands at 5100 and ImageOKListe at 4995.
    const int widening = window.width - 5790;
    // Moving ImageOK with the width keeps its right margin at 360, as in 5790 - (4830 + 600). The
    // entry box does not shrink: its right edge stays at 120 + 4400 = 4520, so in a window
    // narrower than 5585 ImageOKListe would overlap it.
    return {window, 4500 + widening, 4400, 4830 + widening, okTop, 4725 + widening};
}

// Windows built here share the corner 1050, 2430. A row that opens elsewhere, such as
// K7_PropEnrVent, has to give its whole rectangle.
constexpr TwipsRect window(int width, int height = 3915)
{
    return {1050, 2430, width, height};
}

// The narrow windows of short codes: list and entry box side by side with
// their images.
constexpr EditorPlaces narrowPlaces(int listWidth, int entryWidth)
{
    // Each image stands to the right of its box, 150 after the list and 285 after the entry box. A
    // list width of 1080 gives 120 + 1080 + 150 = 1350, and an entry width of 960 gives 120 + 960
    // + 285 = 1365.
    const int okLeft = ListLeft + listWidth + 150;
    const int entryOkLeft = EntryLeft + entryWidth + 285;
    // The window must hold whichever image reaches further right, plus a margin of 330. Widths of
    // 1080 and 960 give max(1950, 1770) + 330 = 2280. ImageOKListe decides the width once the
    // entry box is more than 60 wider than the list.
    const int width = std::max(okLeft + OkSize, entryOkLeft + EntryOkSize) + 330;
    return {window(width), listWidth, entryWidth, okLeft, 315, entryOkLeft};
}

// The list width is fixed here, so nothing follows the window's width as it does in
// referencePlaces: a row that changes its width must also pass image places that fit. An
// entryOkLeft of 0 goes with a row whose ImageOK confirms the entry itself.
constexpr EditorPlaces taggedPlaces(TwipsRect window, int okLeft, int entryOkLeft)
{
    return {window, 4680, 4400, okLeft, 315, entryOkLeft};
}

using enum ListOrder;
using enum WrittenTag;

// A field left out takes its default from PickListEditorMember: K7_PropEnrVent is thus a sorted
// whole-list editor read by StopBelowZero and written with Tag X. The fields of a row must come in
// the order in which the struct declares them. The array size has to follow the number of rows:
// too small does not compile, but too large does, and leaves spare rows with an empty screenName.
// Writing {} for a hint replaces the default text with an empty one.
const std::array<PickListEditorMember, 28> Members{{
    // Whole-list editors: the reference and its seven first copies.
    {.screenName = u"K7_PropEnrVent", .caption = u"Vent", .file = storage::subpath::WindList,
     .entryLimit = 40, .places = referencePlaces({3045, 4440, 5790, 3795})},
    {.screenName = u"K7_PropRecoltes", .caption = u"Types de Récoltes",
     .file = storage::subpath::HarvestTypeList, .entryOkHint = SubstanceEntryHint, .okHint = {},
     .places = referencePlaces(window(6060), 1995)},
    {.screenName = u"K7_PropPhytoZNT", .caption = u"ZNT", .file = storage::subpath::BufferZoneList,
     .order = FileOrder, .entryCaption = u" Distance", .entryFocusColours = false,
     .entryOkHint = SubstanceEntryHint, .okHint = {},
     .places = {{9045, 2430, 2400, 3690}, 1200, 960, 1470, 315, 1365}},
    {.screenName = u"K7_PropEngrFormulation",
     .caption = u"Engrais et Amendements minéraux - Formulations",
     .file = storage::subpath::FertiliserFormulationList, .order = FileOrder, .tag = Unassigned,
     .okHint = {}, .places = referencePlaces(window(5820))},
    {.screenName = u"K7_PropSemObt", .caption = u"Obtenteurs de Semences",
     .file = storage::subpath::SeedBreederList, .tag = Unassigned, .entryOkHint = SubstanceEntryHint,
     .okHint = {}, .places = referencePlaces(window(5925))},
    {.screenName = u"K7_PropParcLabos", .caption = u"Laboratoires d'analyses",
     .file = storage::subpath::SoilLaboratoryList, .tag = Unassigned,
     .entryOkHint = SubstanceEntryHint, .okHint = {}, .places = referencePlaces(window(6030))},
    {.screenName = u"K7_PropPhytoFormulation",
     .caption = u"Produits phytosanitaires - Formulations",
     .file = storage::subpath::PhytoFormulationList, .order = FileOrder, .tag = Unassigned,
     .entryOkHint = SubstanceEntryHint, .okHint = {}, .places = referencePlaces(window(5895))},
    {.screenName = u"K7_PropPhytoLabos", .caption = u"Laboratoires pharmaceutiques Phytosanitaires",
     .file = storage::subpath::PhytoMakerList, .tag = Unassigned, .entryOkHint = SubstanceEntryHint,
     .okHint = {}, .places = referencePlaces(window(5790))},

    // Whole-list editors of the field operations.
    {.screenName = u"K7_PropPhytoStade", .caption = u"Stade Intervention",
     .file = storage::subpath::CropStageList, .entryLimit = 40, .places = referencePlaces(window(5790))},
    {.screenName = u"K7_PropEnrSol", .caption = u"Etat du sol", .file = storage::subpath::SoilStateList,
     .entryLimit = 40, .places = referencePlaces(window(5790))},
    {.screenName = u"K7_PropEnrTemps", .caption = u"Temps", .file = storage::subpath::WeatherList,
     .entryLimit = 40, .places = referencePlaces(window(5790))},
    // The temperatures begin with "-": their list is read to the end.
    {.screenName = u"K7_PropEnrTemp", .caption = u"Températures", .file = storage::subpath::TemperatureList,
     .readingRule = PickListRule::WholeFile, .order = FileOrder, .entryLimit = 40,
     .places = referencePlaces(window(5790))},
    {.screenName = u"K7_PropEnrHygro", .caption = u"Hygrométrie", .file = storage::subpath::HygrometryList,
     .entryLimit = 40, .places = referencePlaces(window(5790))},
    {.screenName = u"K7_PropRecoltesNote1", .caption = u"Récoltes - Qualité Note 1",
     .file = storage::subpath::QualityMark1List, .places = referencePlaces(window(5940))},
    {.screenName = u"K7_PropRecoltesNote2", .caption = u"Récoltes - Qualité Note 2",
     .file = storage::subpath::QualityMark2List, .places = referencePlaces(window(5940))},

    // Whole-list editors of the product catalogues.
    {.screenName = u"K7_PropEngrLabos", .caption = u"Laboratoires pharmaceutiques Fertilisants",
     .file = storage::subpath::FertiliserMakerList, .places = referencePlaces(window(5970))},
    {.screenName = u"K7_PropPhytoTox", .caption = u"Toxicité des Phytos",
     .file = storage::subpath::ToxicityList, .places = narrowPlaces(1080, 960)},
    {.screenName = u"K7_PropPhytoRisk", .caption = u"Risques Phytos",
     .file = storage::subpath::RiskPhraseList, .places = narrowPlaces(1080, 960)},

    // Whole-list editors of the declaration codes and the maximum inputs.
    {.screenName = u"K7_PropDeclarAFGN", .caption = u"Déclaration - AFNG...",
     .file = storage::subpath::DeclarationGroupList, .entryLimit = 40, .places = narrowPlaces(1245, 1245)},
    {.screenName = u"K7_PropDeclarPHAE", .caption = u"Declaration - PHAE...",
     .file = storage::subpath::DeclarationPhaeList, .entryLimit = 40, .places = narrowPlaces(1245, 1245)},
    {.screenName = u"K7_PropDeclarCAD", .caption = u"Declaration - CAD",
     .file = storage::subpath::DeclarationCadList, .entryLimit = 40, .places = narrowPlaces(1245, 1245)},
    {.screenName = u"K7_PropDeclarBIO", .caption = u"Declaration - BIO",
     .file = storage::subpath::DeclarationBioList, .entryLimit = 40, .places = narrowPlaces(1245, 1245)},
    {.screenName = u"K7_PropParcUN", .caption = u"Apports maxis",
     .file = storage::subpath::MaximumInputList, .places = narrowPlaces(1080, 960)},

    // Tagged editors: each change goes to the file at once.
    {.screenName = u"K7_PropPhytoCibles", .caption = u"Cibles", .file = storage::subpath::TargetList,
     .kind = EditorKind::Tagged, .readingRule = PickListRule::FamilyItems, .order = FileOrder,
     .tag = FamilyLetter, .entryOkHint = SubstanceEntryHint, .okHint = {}, .ok = OkRole::Close,
     .captionAddsFamily = true, .places = taggedPlaces(window(5895), 4935, 5145)},
    {.screenName = u"K7_PropAmendCompo", .caption = u"Composition des amendements organiques",
     .file = storage::subpath::ManureCompositionList, .kind = EditorKind::Tagged,
     .readingRule = PickListRule::LiveItems, .tag = FamilyLetter, .okHint = {},
     .ok = OkRole::RewriteList, .places = taggedPlaces(window(6045, 3810), 5040, 5145)},
    {.screenName = u"K7_PropEngrMA", .caption = u"Composition des Engrais",
     .file = storage::subpath::FertiliserCompositionList, .kind = EditorKind::Tagged,
     .readingRule = PickListRule::LiveItems, .tag = FamilyLetter, .okHint = {},
     .ok = OkRole::RewriteList, .places = taggedPlaces(window(5820, 3810), 4935, 4725)},
    {.screenName = u"K7_PropMatosEntretien", .caption = u"Entretien et Contrôles du Matériel",
     .file = storage::subpath::MaintenanceOperationList, .kind = EditorKind::Tagged,
     .readingRule = PickListRule::LiveItems, .tag = FamilyLetter, .entryOkHint = {},
     .ok = OkRole::ConfirmEntry, .reloadsAfterAdd = true,
     .places = taggedPlaces(window(5940), 4935, 0)},

    // The active substances, a grid of labels and family letters.
    {.screenName = u"K7_PropPhytoMA", .caption = u"Produits phytosanitaires - Matières actives",
     .file = storage::subpath::ActiveSubstanceList, .kind = EditorKind::ActiveSubstances,
     .readingRule = PickListRule::LiveItems, .tag = FamilyLetter,
     .entryOkHint = SubstanceEntryHint, .okHint = {},
     .places = {window(6210, 3780), 5010, 4400, 5250, 420, 5460}},
}};

} // namespace

// The span shows the rows in table order and copies nothing.
std::span<const PickListEditorMember> pickListEditorMembers()
{
    return Members;
}

const PickListEditorMember *findPickListEditor(QStringView screenName)
{
    // The comparison is exact, upper and lower case included, and stops at the first match, so a
    // second row with the same screenName would never be found.
    const auto found = std::find_if(Members.begin(), Members.end(), [&](const auto &member) {
        return member.screenName == screenName;
    });
    // An unknown name gives null, which the caller must test for before using the result.
    return found == Members.end() ? nullptr : &*found;
}

} // namespace catalogues
