/*
 * Checks the table of pick-list editors and the reading of the lists a first run writes. The
 * factory lists are held here as data, turned into slot files by the fixture and read back through
 * the editor state class that suits each member's kind, with no window involved. Tests that
 * compare labels call writeFactoryLists first, because the editors read their files on opening.
 * Other checks concern the table alone: names and files are distinct, and the controls fit inside
 * their windows.
 */
#include "catalogues/PickListEditorMembers.h"

#include "PickListFixture.h"
#include "catalogues/PickListEditorState.h"
#include "catalogues/SubstanceEditorState.h"
#include "catalogues/TaggedEditorState.h"
#include "storage/SubPaths.h"

#include <QSet>

using namespace catalogues;
using namespace picklistfixture;

namespace {

// The 25 lists of the first-run initialisation, in record order; "|F" gives
// an item's family letter in place of "X".
struct FactoryList {
    // A view and not a copy: the text must outlive the table, as the storage::subpath constants
    // do. It is also the key that matches a member with its list.
    QStringView file;
    QStringList items;
};

// Built on the first call and kept until the program ends, so the pointers that factoryList gives
// out stay valid.
const std::vector<FactoryList> &factoryLists()
{
    // The order inside a list matters. It becomes the order of the slots in the file, and it is
    // the expected result for editors that keep the file's order, such as the temperatures.
    static const std::vector<FactoryList> lists{
        {storage::subpath::FertiliserMakerList,
         {u"AGRAUXINE"_qs, u"CHARLES"_qs, u"FERTIL FRANCE"_qs, u"RENO"_qs, u"SCPA"_qs,
          u"TIMAC"_qs, u"YARA"_qs}},
        {storage::subpath::FertiliserFormulationList,
         {u"Granulés"_qs, u"Liquide sol"_qs, u"Gazeux"_qs, u"Pulvérulent"_qs,
          u"Liquide foliaire"_qs}},
        {storage::subpath::FertiliserCompositionList,
         {u"Nitrate d'ammonium"_qs, u"Ammoniac anhydre"_qs, u"Sulfate d'ammonium"_qs,
          u"Cyanamide"_qs, u"Urée"_qs, u"Nitrate de soude du Chili"_qs, u"Nitrate de chaux"_qs,
          u"Phosphate naturel tendre"_qs, u"Phosphate naturel solubilisé"_qs,
          u"Phosphate bicalcique"_qs, u"Superphosphate"_qs, u"Phospal"_qs, u"Scories"_qs,
          u"Chlorure de potassium"_qs, u"Sulfate de potassium"_qs, u"Patentkali"_qs,
          u"Phosphate d'ammonium"_qs, u"Nitrophosphate"_qs, u"Nitrate de potassium"_qs}},
        {storage::subpath::PhytoMakerList,
         {u"BASF"_qs, u"BAYER"_qs, u"DOW"_qs, u"DUPONT DE NEMOURS"_qs, u"MONSANTO"_qs,
          u"NUFARM"_qs, u"SCOTTS"_qs, u"SYNGENTA"_qs}},
        {storage::subpath::PhytoFormulationList,
         {u"Liquide"_qs, u"Emulsion aqueuse"_qs, u"Poudre mouillable"_qs,
          u"Suspension concentrée"_qs, u"Concentré émulsifiable"_qs,
          u"Granulés dispersibles dans l'eau"_qs, u"Appat sur grains"_qs, u"Granulés"_qs}},
        {storage::subpath::ToxicityList, {u"T"_qs, u"T+"_qs}},
        {storage::subpath::RiskPhraseList,
         {u"R40"_qs, u"R48"_qs, u"R62"_qs, u"R63"_qs, u"R64"_qs, u"R68"_qs}},
        {storage::subpath::BufferZoneList, {u"5"_qs, u"20"_qs, u"50"_qs, u"100"_qs}},
        {storage::subpath::ActiveSubstanceList,
         {u"2-4 D|H"_qs, u"Amidosulfuron|H"_qs, u"Aminotriazole|H"_qs, u"Bentazone|H"_qs,
          u"Bromoxynil|H"_qs, u"Chlorprophame|H"_qs, u"Chlortoluron|H"_qs, u"Clomazone|H"_qs,
          u"Cyfluthrine|I"_qs, u"Cyprodinil|F"_qs, u"Deltaméthrine|I"_qs, u"Dinocap|F"_qs,
          u"Fipronil|I"_qs, u"Glyphosate|H"_qs, u"Isoproturon|H"_qs, u"Linuron|H"_qs,
          u"Mancozèbe|F"_qs, u"Manèbe|F"_qs, u"MCPA|H"_qs, u"Oxamyl|I"_qs, u"Propinèbe|F"_qs,
          u"Spinosad|I"_qs, u"Thiabendazole|F"_qs, u"Triasulfuron|H"_qs}},
        {storage::subpath::TargetList,
         {u"Piétin verse|F"_qs, u"Oïdium|F"_qs, u"Fusariose|F"_qs, u"Rouille brune|F"_qs,
          u"Rouille jaune|F"_qs, u"Septoriose|F"_qs, u"Charbon|F"_qs, u"Pucerons|I"_qs,
          u"Nématodes|I"_qs, u"Alucites|I"_qs, u"Charançon|I"_qs, u"Noctuelle|I"_qs,
          u"Graminées|H"_qs, u"Panic|H"_qs, u"Digitaire|H"_qs, u"Chiendent|H"_qs,
          u"Dicotylédones|H"_qs}},
        {storage::subpath::CropStageList, {u"Pré-semis"_qs, u"Post-Semis"_qs}},
        {storage::subpath::ManureCompositionList, {u"Paille céréales"_qs, u"Sciure"_qs, u"Copeaux"_qs}},
        {storage::subpath::HarvestTypeList,
         {u"Moisson"_qs, u"Fenaison"_qs, u"Ensilage"_qs, u"Enrubannage"_qs, u"Arrachage"_qs,
          u"Ramassage"_qs, u"Vendange"_qs}},
        {storage::subpath::QualityMark1List, {u"Qualité 1"_qs}},
        {storage::subpath::QualityMark2List, {u"Qualité 2"_qs}},
        {storage::subpath::HygrometryList,
         {u"40"_qs, u"45"_qs, u"50"_qs, u"55"_qs, u"60"_qs, u"65"_qs, u"70"_qs, u"75"_qs,
          u"80"_qs, u"85"_qs, u"90"_qs, u"95"_qs}},
        {storage::subpath::SoilStateList,
         {u"Très sec"_qs, u"Sec"_qs, u"Bien ressuyé"_qs, u"Mouillé"_qs, u"Humide"_qs,
          u"Très humide"_qs, u"Trempé"_qs}},
        {storage::subpath::TemperatureList,
         {u"-20"_qs, u"-15"_qs, u"-5"_qs, u"0"_qs, u"5"_qs, u"10"_qs, u"15"_qs, u"20"_qs,
          u"25"_qs, u"30"_qs, u"35"_qs, u"40"_qs}},
        {storage::subpath::WeatherList,
         {u"Nuit claire"_qs, u"Plein soliel"_qs, u"Ciel voilé"_qs, u"Nuageux"_qs,
          u"Variable"_qs, u"Couvert"_qs, u"Humide"_qs, u"Pluie légère"_qs, u"Pluie forte"_qs,
          u"Orage"_qs, u"Neige"_qs}},
        {storage::subpath::WindList, {u"Nul"_qs, u"Faible"_qs, u"Fort"_qs}},
        {storage::subpath::MaximumInputList, {u"170"_qs, u"140"_qs}},
        {storage::subpath::DeclarationGroupList, {u"A"_qs, u"F"_qs, u"G"_qs, u"N"_qs}},
        {storage::subpath::DeclarationPhaeList, {u"PHAE"_qs, u"MAE ro"_qs, u"CAD"_qs, u"EAE"_qs}},
        {storage::subpath::DeclarationCadList, {u"19.03"_qs, u"20.01"_qs, u"20.02"_qs}},
        {storage::subpath::DeclarationBioList, {u"C1"_qs, u"C2"_qs, u"C3"_qs, u"AB"_qs}},
    };
    return lists;
}

// Finds a list by its file. Null means that a member has no factory list; a caller that
// dereferences the result at once must name a file from the table.
const FactoryList *factoryList(QStringView file)
{
    for (const FactoryList &list : factoryLists())
        if (list.file == file)
            return &list;
    return nullptr;
}

// What the member's editor shows on opening, blanks trimmed.
QStringList shownLabels(const PickListEditorMember &member, QStringView familyWord = u"")
{
    // Each kind has its own state class, so the editor is built inside its case. The family word
    // goes to the tagged and substance editors; the whole-list editor opens without one.
    switch (member.kind) {
    case EditorKind::WholeList: {
        PickListEditorState editor(member, caseInsensitive);
        editor.open();
        return trimmedTexts(editor.items());
    }
    case EditorKind::Tagged: {
        TaggedEditorState editor(member, caseInsensitive);
        editor.open(familyWord);
        return trimmedTexts(editor.items());
    }
    case EditorKind::ActiveSubstances: {
        SubstanceEditorState editor(member, caseInsensitive);
        editor.open(familyWord);
        QStringList labels;
        for (const SubstanceRow &row : editor.rows())
            labels.append(row.label);
        // One row with an empty label counts as nothing shown, so that an editor without
        // substances gives 0 labels and not 1.
        return labels.size() == 1 && labels.front().isEmpty() ? QStringList() : labels;
    }
    }
    // Reached only when the kind is none of the three above.
    return {};
}

} // namespace

class PickListEditorMembersTest : public ProgramFolderTest {
protected:
    // Lays the slots of a list end to end and writes them as one file, for each list in turn.
    // factorySlot is given no slot number, unlike savedSlot, which is how a saved file can be told
    // from a factory one.
    void writeFactoryLists()
    {
        for (const FactoryList &list : factoryLists()) {
            QByteArray bytes;
            for (const QString &item : list.items) {
                // The tag is two characters, a letter and a blank. "Mancozèbe|F" splits into the
                // label Mancozèbe and the tag "F ", while "Liquide" has a single part and gets "X
                // ". A label must not contain the bar itself.
                const QStringList parts = item.split(u'|');
                bytes += factorySlot(parts[0], parts.size() > 1 ? (parts[1] + u' ').toLatin1()
                                                                 : QByteArray("X "));
            }
            writeBytes(list.file, bytes);
        }
    }
};

TEST_F(PickListEditorMembersTest, EveryMemberHasItsOwnNameAndFile)
{
    // A set drops duplicates, so 28 names and 28 files at the end mean that no two of them
    // coincide. Two members with one file would overwrite each other's list.
    QSet<QString> names;
    QSet<QString> files;
    for (const PickListEditorMember &member : pickListEditorMembers()) {
        names.insert(member.screenName.toString());
        files.insert(member.file.toString());
        // Compares addresses: the lookup must lead to the table's own entry, not to an equal copy.
        EXPECT_EQ(findPickListEditor(member.screenName), &member);
        EXPECT_TRUE(member.screenName.startsWith(u"K7_Prop"));
        EXPECT_TRUE(member.file.startsWith(u"Propos/K7"));
    }
    EXPECT_EQ(names.size(), 28);
    EXPECT_EQ(files.size(), 28);
    // This name also begins with K7_Prop but belongs to the catalogue window, so the prefix alone
    // does not make a pick-list editor. An unknown name gives null.
    EXPECT_EQ(findPickListEditor(u"K7_ProposPhytos"), nullptr);
}

TEST_F(PickListEditorMembersTest, EveryControlLiesInsideItsWindow)
{
    for (const PickListEditorMember &member : pickListEditorMembers()) {
        const EditorPlaces &places = member.places;
        const int width = places.window.width;
        // Printed with a failed check, since the loop would not otherwise show which member it was
        // at.
        const std::string name = member.screenName.toString().toStdString();
        // The list may touch the OK button but not run under it.
        EXPECT_LE(ListLeft + places.listWidth, places.okLeft) << name;
        EXPECT_LE(places.okLeft + OkSize, width) << name;
        EXPECT_LE(places.okTop + OkSize, places.window.height) << name;
        EXPECT_LE(EntryLeft + places.entryWidth, width) << name;
        // Zero stands for no separate entry button. A member whose OK confirms the entry must have
        // none, and a member with another role must have one.
        EXPECT_EQ(places.entryOkLeft == 0, member.ok == OkRole::ConfirmEntry) << name;
        // With a second button the row is checked from left to right: the entry box ends before
        // the button, and the button ends inside the window.
        if (places.entryOkLeft != 0) {
            EXPECT_LE(EntryLeft + places.entryWidth, places.entryOkLeft) << name;
            EXPECT_LE(places.entryOkLeft + EntryOkSize, width) << name;
        }
    }
}

TEST_F(PickListEditorMembersTest, FactoryListsReadBackWholeThroughTheirEditors)
{
    writeFactoryLists();
    int items = 0;
    for (const FactoryList &list : factoryLists())
        items += list.items.size();
    // These totals pin the table itself. The checks below take their expected sizes from it, so an
    // item lost from the table would otherwise pass unnoticed.
    ASSERT_EQ(factoryLists().size(), 25u);
    ASSERT_EQ(items, 176);

    for (const PickListEditorMember &member : pickListEditorMembers()) {
        // These members show just the part of their file that belongs to the family, so the full
        // size would be the wrong expectation. The targets are checked apart below.
        if (member.readingRule == PickListRule::FamilyItems)
            continue;
        const FactoryList *factory = factoryList(member.file);
        // There are 28 members with distinct files and 25 lists, so at least three members find no
        // list here. Their editors must open empty.
        const qsizetype expected = factory ? factory->items.size() : 0;
        EXPECT_EQ(shownLabels(member, u"Herbicides").size(), expected)
            << member.screenName.toString().toStdString();
    }
    const PickListEditorMember &targets = *findPickListEditor(u"K7_PropPhytoCibles");
    EXPECT_EQ(shownLabels(targets, u"Fongicides"),
              QStringList({u"Piétin verse"_qs, u"Oïdium"_qs, u"Fusariose"_qs, u"Rouille brune"_qs,
                           u"Rouille jaune"_qs, u"Septoriose"_qs, u"Charbon"_qs}));
    EXPECT_EQ(shownLabels(targets, u"Insecticides").size(), 5);
    EXPECT_EQ(shownLabels(targets, u"Herbicides").size(), 5);
    EXPECT_TRUE(shownLabels(targets, u"Divers").isEmpty());
}

TEST_F(PickListEditorMembersTest, FactoryListsShowInTheirEditorsOrder)
{
    writeFactoryLists();
    // The lookup result is dereferenced unchecked, so the names below must be in the table. The
    // family word is left empty.
    const auto shown = [](QStringView name) { return shownLabels(*findPickListEditor(name)); };
    // The file holds C1, C2, C3, AB, so AB in front shows that this editor sorts.
    EXPECT_EQ(shown(u"K7_PropDeclarBIO"), QStringList({u"AB"_qs, u"C1"_qs, u"C2"_qs, u"C3"_qs}));
    EXPECT_EQ(shown(u"K7_PropDeclarPHAE"),
              QStringList({u"CAD"_qs, u"EAE"_qs, u"MAE ro"_qs, u"PHAE"_qs}));
    EXPECT_EQ(shown(u"K7_PropEnrSol"),
              QStringList({u"Bien ressuyé"_qs, u"Humide"_qs, u"Mouillé"_qs, u"Sec"_qs,
                           u"Trempé"_qs, u"Très humide"_qs, u"Très sec"_qs}));
    // These two keep the order of the file. Sorted as text, -15 would come before -20, and the
    // zones would read 100, 20, 5, 50.
    EXPECT_EQ(shown(u"K7_PropEnrTemp"), factoryList(storage::subpath::TemperatureList)->items);
    EXPECT_EQ(shown(u"K7_PropPhytoZNT"), factoryList(storage::subpath::BufferZoneList)->items);
    // Case is ignored: by character codes MCPA would come before Mancozèbe, as a capital C
    // precedes a small a. Position 16, counted from 0, is reached because the empty family word
    // does not shorten this list.
    EXPECT_EQ(shown(u"K7_PropPhytoMA").mid(16, 3),
              QStringList({u"Mancozèbe"_qs, u"Manèbe"_qs, u"MCPA"_qs}));
}

TEST_F(PickListEditorMembersTest, SavingAnUnchangedFactoryListRenumbersIt)
{
    writeFactoryLists();
    // The makers are already in alphabetical order in the table. The shown order is therefore the
    // file's order, and the expected bytes can be built from the table with slot numbers 1 to 7.
    PickListEditorState makers(*findPickListEditor(u"K7_PropEngrLabos"), caseInsensitive);
    makers.open();
    ASSERT_TRUE(makers.save());
    QByteArray expected;
    qint16 slot = 0;
    for (const QString &maker : factoryList(storage::subpath::FertiliserMakerList)->items)
        expected += savedSlot(maker, ++slot);
    EXPECT_EQ(readBytes(storage::subpath::FertiliserMakerList), expected);

    PickListEditorState temperatures(*findPickListEditor(u"K7_PropEnrTemp"), caseInsensitive);
    // The second round reads what the first one saved, so a label or an order altered by saving
    // would show at the last opening.
    for (int round = 0; round < 2; ++round) {
        temperatures.open();
        ASSERT_TRUE(temperatures.save());
    }
    temperatures.open();
    EXPECT_EQ(trimmedTexts(temperatures.items()), factoryList(storage::subpath::TemperatureList)->items);
    // 12 temperatures at 90 bytes make 1080: saving replaces the slots and does not append to
    // them.
    EXPECT_EQ(readBytes(storage::subpath::TemperatureList).size(), 12 * 90);
}
