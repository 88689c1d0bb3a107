#include "records/K7_EnrInter.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "catalogues/AddressBook.h"
#include "catalogues/EquipmentTypes.h"
#include "catalogues/PickListFile.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "records/ImplementList.h"
#include "records/InterventionRecord.h"
#include "records/InterventionSave.h"
#include "register/FarmContactRecord.h"
#include "register/FarmContacts.h"
#include "storage/DataPath.h"
#include "storage/DateText.h"
#include "storage/SubPaths.h"

#include <QFileInfo>

namespace records {

namespace {

constexpr QStringView ImplementListTitle = u"Liste des Interventions";
constexpr QStringView NoFamilyText = u"Vous devez choisir un type d'Intervention";
constexpr QStringView ThirdPartyCategory = u"Prescript";
// The tag of the equipment catalogue opener: every activation while it stands
// resets the entry.
constexpr QStringView CatalogueTag = u"Liste";

// ComboEnr(2) to ComboEnr(7) and their pick lists.
constexpr QStringView ConditionLists[] = {
    subpath::CropStageList,   subpath::SoilStateList,  subpath::WeatherList,
    subpath::TemperatureList, subpath::HygrometryList, subpath::WindList,
};

// What ImagePlus(0) to ImagePlus(7) show, the third-party category they
// hand over first, and the tag each leaves behind.
struct ListEditor {
    QStringView screen;
    QStringView category; // empty: none
    QStringView tag;      // empty: none
};
constexpr ListEditor ListEditors[] = {
    {u"K7_ProposExplAdmin", u"", u""},
    {u"K7_ProposTiers", ThirdPartyCategory, u"PropTiers"},
    {u"K7_PropPhytoStade", u"", u"PropEnrStade"},
    {u"K7_PropEnrSol", u"", u"PropEnrSol"},
    {u"K7_PropEnrTemps", u"", u"PropEnrTemps"},
    {u"K7_PropEnrTemp", u"", u"PropEnrTemp"},
    {u"K7_PropEnrHygro", u"", u"PropEnrHygro"},
    {u"K7_PropEnrVent", u"", u"PropEnrVent"},
};
constexpr int CatalogueOpener = 8;

struct ImplementColumn {
    QStringView header;
    int width;
};
constexpr ImplementColumn ImplementColumns[ImplementColumnCount] = {
    {u"N° Inter", 0},   {u"Intitulé", 4000},  {u"Matériel associé", 4000}, {u"H", 500},
    {u"mn", 500},       {u"Coût/Unit", 1000}, {u"Coût/Ha", 1000},          {u"Observation", 10000},
};
const QColor HeaderGreen(0, 128, 0);
const QColor PaleYellow(255, 255, 225);

// Refills a combo, keeping the text it shows (typed or picked).
void refill(platform::ComboBox *combo, const QStringList &items, const QList<qint32> &data = {})
{
    const QString text = combo->Text();
    combo->Clear();
    for (int i = 0; i < items.size(); ++i) {
        combo->AddItem(items[i]);
        if (i < data.size())
            combo->setItemData(combo->NewIndex(), data[i]);
    }
    combo->setText(text);
}

int wholeContactRecords()
{
    return int(QFileInfo(storage::dataPath(subpath::FarmContacts)).size()
               / parcels::FarmContactRecord::SlotLength);
}

} // namespace

void K7_EnrInter::Form_Load()
{
    app::state().CurrentFamily.clear();
    m_familyWord.clear();
    m_chosenFamily = -1;
    app::KeepOnTop(this);
    setCaption(app::farmCaption(
        QStringLiteral("Verdane - Orvalandrie 3 - Enregistrements - Interventions")));
    app::showCurrentCampaign(LabelCampagne);
    MaskEdBoxDate->setText(app::state().WorkingDate);
    FrameCalendrier->MonthView->setValue(storage::dateFromText(app::state().WorkingDate));
    FrameCalendrier->hide();
    showWorkUnit(false);
    ResetEntry();
    Panel->LoadSelection();
}

// Back from a list editor the lists are read again; back from an equipment
// catalogue the entry starts afresh, once.
void K7_EnrInter::Form_Activate()
{
    QString &tag = app::state().PickListName;
    if (tag == CatalogueTag) {
        tag.clear();
        ResetEntry();
        return;
    }
    LoadEntryLists();
}

void K7_EnrInter::Form_Unload(int &)
{
    Panel->closeWithHost();
}

void K7_EnrInter::LoadEntryLists()
{
    refill(ComboEnr[0], parcels::readContacts(wholeContactRecords()));
    QStringList names;
    QList<qint32> numbers;
    for (const catalogues::AddressBookEntry &entry :
         catalogues::thirdPartiesOfCategory(ThirdPartyCategory)) {
        names << entry.label;
        numbers << entry.recordNo;
    }
    refill(ComboEnr[1], names, numbers);
    for (int index = 2; index <= 7; ++index)
        refill(ComboEnr[index], catalogues::readPickListLabels(ConditionLists[index - 2],
                                                               catalogues::PickListRule::WholeFile));
}

void K7_EnrInter::ResetEntry()
{
    for (int index = 0; index <= 7; ++index)
        ComboEnr[index]->setText(QString());
    ComboHeure->setText(QString());
    TextObs->setText(QString());
    readBoxes(); // the surface box, which the panel writes, stays
    m_work.clearEntry();
    showBoxes();
    LoadEntryLists();
}

void K7_EnrInter::showWorkUnit(bool irrigation)
{
    for (QWidget *control : m_timeControls)
        control->setVisible(!irrigation);
    for (QWidget *control : m_quantityControls)
        control->setVisible(irrigation);
}

void K7_EnrInter::OptionMatos_Click(int index)
{
    const catalogues::EquipmentType &family = catalogues::equipmentType(index);
    const bool irrigation = family.word == IrrigationFamily;
    platform::FlexGrid &grid = *GridInter;
    grid.Clear();
    grid.setCols(ImplementColumnCount);
    grid.setRows(2);
    grid.setRow(0);
    grid.setBackColorFixed(HeaderGreen);
    for (int col = 0; col < ImplementColumnCount; ++col) {
        grid.setColWidth(col, ImplementColumns[col].width);
        grid.setTextMatrix(0, col, ImplementColumns[col].header.toString());
    }
    if (irrigation) {
        grid.setColWidth(3, 0);
        grid.setColWidth(4, 1000);
        grid.setTextMatrix(0, 4, QStringLiteral("Qté/Ha"));
    }
    showWorkUnit(irrigation);

    m_familyWord = family.word.toString();
    m_chosenFamily = index;
    m_work.irrigation = irrigation;
    app::state().CurrentFamily = m_familyWord;
    ResetEntry();
    Panel->FrameAssol->hide();
    FrameInter->setCaption(ImplementListTitle.toString() + QStringLiteral(" - ") + m_familyWord);
    fillImplementGrid();
}

void K7_EnrInter::fillImplementGrid()
{
    const std::vector<ImplementRow> rows = implementRows(catalogues::equipmentType(m_chosenFamily));
    if (rows.empty()) {
        critical(QStringLiteral("Rien dans le fichier ") + m_familyWord, inter::SaveTitle);
        return;
    }
    FrameInter->setEnabled(true);
    platform::FlexGrid &grid = *GridInter;
    grid.setRows(int(rows.size()) + 1);
    for (int row = 1; row <= int(rows.size()); ++row) {
        const ImplementRow &implement = rows[std::size_t(row - 1)];
        for (int col = 0; col < ImplementColumnCount; ++col) {
            grid.setTextMatrix(row, col, implement.cells[col]);
            if (implement.tinted)
                grid.setCellBackColor(row, col, PaleYellow);
        }
    }
    grid.setRow(int(rows.size()));
}

void K7_EnrInter::GridInter_DblClick()
{
    readBoxes();
    if (m_work.surface() == 0) {
        critical(inter::NoParcelText, ImplementListTitle);
        return;
    }
    TextNb[box::Surface]->setEnabled(Panel->model().rows().size() == 1);
    const int row = GridInter->Row();
    if (row < 1 || GridInter->TextMatrix(row, 1).isEmpty())
        return;
    QStringList cells;
    for (int col = 0; col < ImplementColumnCount; ++col)
        cells << GridInter->TextMatrix(row, col);
    m_work.pickImplement(cells);
    showBoxes();
}

void K7_EnrInter::TextNb_LostFocus(int index)
{
    app::FocusColours(TextNb[index], false);
    readBoxes();
    m_work.numberBoxLeft(index, Panel->model().totals()[0]);
    showBoxes();
}

void K7_EnrInter::TextNbEnrTps_LostFocus(int index)
{
    app::FocusColours(TextNbEnrTps[index], false);
    readBoxes();
    const bool accepted = m_work.timeBoxLeft(index);
    showBoxes();
    if (!accepted) {
        platform::beep();
        TextNbEnrTps[index]->setFocus();
    }
}

void K7_EnrInter::ImagePlus_Click(int index)
{
    app::ProcessState &state = app::state();
    if (index == CatalogueOpener) {
        if (m_chosenFamily < 0) {
            critical(NoFamilyText, ImplementListTitle);
            return;
        }
        state.PickListName = CatalogueTag.toString();
        app::screens().show(catalogues::equipmentType(m_chosenFamily).screen);
        ResetEntry();
        return;
    }
    const ListEditor &editor = ListEditors[index];
    if (!editor.category.isEmpty())
        state.PickFieldName = editor.category.toString();
    app::screens().show(editor.screen);
    if (!editor.tag.isEmpty())
        state.PickListName = editor.tag.toString();
}

void K7_EnrInter::LabelPrecSuiv_Click(int index)
{
    app::stepCampaign(index);
    app::showCurrentCampaign(LabelCampagne);
    ResetEntry();
    Panel->LoadSelection();
}

void K7_EnrInter::ImageSuiteOui_Click()
{
    readBoxes();
    InterventionInput input;
    input.campaign = app::state().CurrentCampaign;
    input.date = MaskEdBoxDate->Text();
    input.family = m_familyWord;
    input.operatorName = ComboEnr[0]->Text();
    input.prescriber = ComboEnr[1]->Text();
    input.hour = ComboHeure->Text();
    for (int index = 2; index <= 7; ++index)
        input.conditions[std::size_t(index - 2)] = ComboEnr[index]->Text();
    input.observation = TextObs->Text();

    const panel::PanelModel &model = Panel->model();
    std::vector<RetainedParcel> parcels;
    if (model.hasParcels()) {
        for (std::size_t i = 0; i < model.rows().size(); ++i) {
            const QStringList &cells = model.rows()[i].cells;
            parcels.push_back({cells[1], cells[2], cells[3], cells[4], cells[27],
                               model.parcelSurface(int(i))});
        }
    }
    const InterventionSaveOutcome outcome = saveIntervention(input, m_work, parcels);
    if (outcome == InterventionSaveOutcome::Saved) {
        ResetEntry();
        return;
    }
    critical(saveMessage(outcome), inter::SaveTitle);
    if (outcome == InterventionSaveOutcome::MissingDate)
        MaskEdBoxDate->setFocus();
}

void K7_EnrInter::ImageSuiteNon_Click()
{
    ResetEntry();
}

void K7_EnrInter::readBoxes()
{
    InterventionBoxes &b = m_work.boxes;
    b.title = TextEnr[0]->Text();
    b.equipment = TextEnr[1]->Text();
    for (int index = 0; index < 4; ++index)
        b.times[std::size_t(index)] = TextNbEnrTps[index]->Text();
    for (int index = 0; index < 6; ++index)
        b.numbers[std::size_t(index)] = TextNb[index]->Text();
}

void K7_EnrInter::showBoxes()
{
    const InterventionBoxes &b = m_work.boxes;
    TextEnr[0]->setText(b.title);
    TextEnr[1]->setText(b.equipment);
    for (int index = 0; index < 4; ++index)
        TextNbEnrTps[index]->setText(b.times[std::size_t(index)]);
    for (int index = 0; index < 6; ++index)
        TextNb[index]->setText(b.numbers[std::size_t(index)]);
}

void K7_EnrInter::critical(QStringView text, QStringView title)
{
    platform::beep();
    platform::msgBox(this, text.toString(), platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                     title.toString());
}

} // namespace records
