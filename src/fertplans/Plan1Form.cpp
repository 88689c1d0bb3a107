/*
 * Holds what the plan 1 form does with its controls: filling them, reading them into a PlanBoxes
 * or a Plan1Entry, and recomputing dependent boxes when the user leaves a box or picks an option.
 * Number boxes are the central state; most calculations parse their text and write text back. The
 * chosen previous crop and manure are kept apart as positions in the loaded lists, so the lists
 * must be loaded before a plan or a prefill is shown. Saving, resetting and opening the recap are
 * only signalled to the owner.
 */
#include "fertplans/Plan1Form.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "fertplans/K7_EnregSolPrairies.h"
#include "fertplans/Plan1Refresh.h"
#include "platform/Dialogs.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"

namespace fertplans {

namespace {

// First of three consecutive boxes for the catch crop's exports: N in 31, P in 32, K in 33.
constexpr int CatchCropLevelBox = 31;

} // namespace

void balanceMessage(QWidget *parent, const QString &text, platform::MsgIcon icon, QStringView title)
{
    platform::msgBox(parent, text, platform::MsgButtons::Ok, icon, title.toString());
}

// Meant to run once, after the controls exist: a second call would connect the signals again and
// run the reactions twice.
void Plan1Form::connectBoxes()
{
    TextNb.connect(&platform::TextBox::GotFocus, this, [this](int i) { app::FocusColours(TextNb[i], true); });
    TextNb.connect(&platform::TextBox::KeyPress, this,
                   [this](int i, int &keyAscii) { app::FilterNumberKey(TextNb[i], keyAscii); });
    TextNb.connect(&platform::TextBox::LostFocus, this, &Plan1Form::TextNb_LostFocus);
    OptionCult.connect(&platform::OptionButton::Click, this, &Plan1Form::OptionCult_Click);
    OptionMo.connect(&platform::OptionButton::Click, this, &Plan1Form::OptionMo_Click);
    // The form only reports the choice. The list of previous crops depends on this option, and
    // reloading it is left to refillPreviousCrops.
    OptionPrec.connect(&platform::OptionButton::Click, this, [this](int i) { emit residuesChosen(i); });
    connect(ComboPrec, &platform::ComboBox::Click, this, &Plan1Form::ComboPrec_Click);
    connect(ComboMo, &platform::ComboBox::Click, this, &Plan1Form::ComboMo_Click);
    ComboCipan.connect(&platform::ComboBox::Click, this, &Plan1Form::ComboCipan_Click);
    CommandDate.connect(&platform::CommandButton::Click, this, &Plan1Form::CommandDate_Click);
    for (int i : MaskEdBoxDate.indices())
        app::bindDateBox(MaskEdBoxDate[i], app::DateBoxEnter::NoAction);
    connect(Frame100, &platform::Frame::DblClick, this, &Plan1Form::Frame100_DblClick);
    connect(FramePrairie, &platform::Frame::MouseUp, this, [this](int button, int, int, int) {
        if (button == 1)
            FramePrairie_Click();
    });
    connect(Frame170, &platform::Frame::DblClick, this, &Plan1Form::Frame170_DblClick);
    connect(ImagePlus[0], &platform::ImageButton::Click, this, [] {
        app::screens().show(u"K7_ProposSem");
        app::state().PickListName = QStringLiteral("ProposSem");
    });
    ImageSuiteOui.connect(&platform::ImageButton::Click, this, [this](int i) { emit saveClicked(i); });
    connect(ImageSuiteNon, &platform::ImageButton::Click, this, &Plan1Form::resetClicked);
    connect(ImageCalc, &platform::ImageButton::Click, this, &Plan1Form::recapClicked);
}

void Plan1Form::setBox(int index, const QString &text)
{
    TextNb[index]->setText(text);
}

double Plan1Form::value(int index) const
{
    return basic::parseNumber(TextNb[index]->Text());
}

// Combo rows are added in the order of `m_previousCrops`, so a row index can be used directly as
// an index into that vector. The remembered position belongs to the old list and is dropped before
// the new one is shown.
void Plan1Form::loadPreviousCrops()
{
    m_previousCrops = previousCropList(OptionPrec[0]->Value());
    m_chosenPreviousCrop.reset();
    QStringList crops;
    for (const PreviousCropItem &item : m_previousCrops)
        crops << item.crop;
    ComboPrec->Clear();
    ComboPrec->AddItems(crops);
}

// Keeps the choice by position, not by name. Position 5 survives in a new list of 12 crops but is
// dropped if the new list has only 5, whose last position is 4.
void Plan1Form::refillPreviousCrops()
{
    const std::optional<int> chosen = m_chosenPreviousCrop;
    loadPreviousCrops();
    if (chosen && *chosen < int(m_previousCrops.size()))
        m_chosenPreviousCrop = chosen;
}

// As with the previous crops, combo rows and `m_manures` share one order, and the choice is
// forgotten because its index refers to the old list.
void Plan1Form::loadManures()
{
    m_manures = manureList();
    m_chosenManure.reset();
    QStringList names;
    for (const ManureItem &item : m_manures)
        names << item.listName;
    ComboMo->Clear();
    ComboMo->AddItems(names);
}

void Plan1Form::loadCatchCrops()
{
    m_catchCrops = catchCropList();
    QStringList texts;
    for (const CatchCropItem &item : m_catchCrops)
        texts << item.text;
    ComboCipan[0]->replaceItems(texts);
}

void Plan1Form::emptyNumberBoxes()
{
    for (int box = 0; box < PlanBoxes::Count; ++box)
        setBox(box, QString());
}

void Plan1Form::emptyPlanBoxes()
{
    emptyNumberBoxes();
    for (platform::ComboBox *combo : {ComboPrec, ComboSol, ComboCipan[0], ComboCipan[1], ComboMo})
        combo->setText(QString());
}

void Plan1Form::resetEntry()
{
    // With the seed number back at 0, picking a vegetation level asks for a catch crop first
    // instead of using the previous one.
    m_catchCropSeed = 0;
    for (int i = 0; i <= 2; ++i)
        TextEnr[i]->setText(QString());
    ComboCipan[0]->setText(QString());
    ComboCipan[1]->setText(QString());
}

void Plan1Form::showSoil(const ParcelSoil &soil)
{
    // The four soil texts go into consecutive boxes starting at the pH.
    for (int i = 0; i < 4; ++i)
        setBox(PhBox + i, soil.boxes[i]);
    // A type outside the list (none is stored as -1) selects nothing.
    ComboSol->setListIndex(soil.soilType >= 0 && soil.soilType < ComboSol->ListCount() ? soil.soilType : -1);
}

// Clears what an earlier parcel may have left, then fills in harvest, removals and applications.
// Missing parts of the prefill leave their boxes empty. Both lists must be loaded beforehand,
// since the names are looked up in them.
void Plan1Form::showPrefill(const Plan1Prefill &prefill)
{
    for (int box = 0; box <= box::TotalK; ++box)
        setBox(box, QString());
    // Any box numbered after TotalK and below 29 is passed over and keeps its text.
    for (int box = 29; box < PlanBoxes::Count; ++box)
        setBox(box, QString());
    for (int i = 0; i <= 2; ++i)
        TextEnr[i]->setText(QString());
    ComboCipan[0]->setText(QString());
    ComboCipan[1]->setText(QString());

    if (prefill.harvest) {
        ComboPrec->setText(prefill.harvest->crop);
        setBox(box::PreviousYield, prefill.harvest->yield);
        if (prefill.harvest->strawBuried)
            OptionPrec[0]->setValue(true);
    }
    // Runs even without a harvest, so that the remembered crop always follows the text now in the
    // combo and not an earlier parcel.
    choosePreviousCrop(ComboPrec->Text(), SeedMatch::Last);
    if (prefill.removals) {
        setBox(1, prefill.removals->n);
        setBox(2, prefill.removals->p);
        setBox(3, prefill.removals->k);
    }
    const PreviousApplications &applications = prefill.applications;
    if (!applications.manure.isEmpty()) {
        ComboMo->setText(applications.manure);
        setBox(7, applications.manureQuantity);
    }
    chooseManure(ComboMo->Text());
    // Each entry names the box for N; P and K go into the two boxes after it.
    const std::array<std::pair<int, const NutrientTexts *>, 2> sums = {
        std::pair{box::OrganicN, &applications.organic}, std::pair{box::MineralN, &applications.mineral}};
    for (const auto &[first, texts] : sums) {
        setBox(first, texts->n);
        setBox(first + 1, texts->p);
        setBox(first + 2, texts->k);
    }
}

// A crop can appear more than once in the list. If it stands at positions 2 and 5,
// SeedMatch::First keeps 2 and SeedMatch::Last runs on to 5. A name that is not in the list leaves
// no crop chosen.
void Plan1Form::choosePreviousCrop(const QString &crop, SeedMatch match)
{
    m_chosenPreviousCrop.reset();
    for (int i = 0; i < int(m_previousCrops.size()); ++i) {
        if (m_previousCrops[i].crop != crop)
            continue;
        m_chosenPreviousCrop = i;
        if (match == SeedMatch::First)
            return;
    }
}

// Puts a recorded plan back into the controls. An entry without a previous-crop type matches none
// of the four options, so all of them are switched off.
void Plan1Form::showEntry(const Plan1Entry &entry)
{
    // Options first: their reactions fill boxes that the plan then overwrites.
    for (int i = 0; i < 4; ++i)
        OptionCult[i]->setValue(entry.boxes.previousCrop == static_cast<PreviousCropType>(i));
    OptionPrec[entry.residuesBuried ? 0 : 1]->setValue(true);
    OptionMo[entry.autumnManure ? 0 : 1]->setValue(true);
    if (entry.destructionMethod >= 0 && entry.destructionMethod < 3)
        OptionCipan[entry.destructionMethod]->setValue(true);

    app::showDate(MaskEdBoxDate[0], entry.planDate);
    ComboSol->setListIndex(entry.boxes.soilType);
    // Has to come after the options: clicking them recomputes the organic contribution, and the
    // recorded figures must replace that result.
    for (int box = 0; box < PlanBoxes::Count; ++box)
        setBox(box, entry.boxes.text[box]);
    ComboPrec->setText(entry.previousCrop);
    // Setting the combo's text does not by itself record a position in the list, so the crop is
    // looked up here; the manure is handled the same way below.
    choosePreviousCrop(entry.previousCrop, SeedMatch::First);
    TextEnr[0]->setText(entry.grasslandType);
    TextEnr[1]->setText(entry.grasslandPloughing);
    ComboMo->setText(entry.manure);
    chooseManure(entry.manure);
    ComboCipan[0]->setText(entry.catchCrop);
    ComboCipan[1]->setText(entry.catchCropLevel);
    app::showDate(MaskEdBoxDate[1], entry.catchCropSowing);
    app::showDate(MaskEdBoxDate[2], entry.catchCropDestruction);
    TextEnr[2]->setText(entry.destructionProduct);
    for (int i = 0; i < ListClim->ListCount(); ++i) {
        if (ListClim->List(i) == entry.climate) {
            ListClim->setListIndex(i);
            break;
        }
    }
    TextEnr[3]->setText(entry.observation);
}

// Looks the name up in the loaded manures, so loadManures has to run first.
void Plan1Form::chooseManure(const QString &manure)
{
    m_chosenManure = manureNamed(m_manures, manure);
}

std::optional<int> Plan1Form::soilType() const
{
    const int index = ComboSol->ListIndex();
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

// The position of the option that is set, 0 to 3, is also the enum value.
std::optional<PreviousCropType> Plan1Form::previousCropType() const
{
    for (int i = 0; i < 4; ++i) {
        if (OptionCult[i]->Value())
            return static_cast<PreviousCropType>(i);
    }
    return std::nullopt;
}

// Takes a snapshot: later edits to the form do not reach it, and changes to it reach the form only
// through showBalance.
PlanBoxes Plan1Form::boxes() const
{
    PlanBoxes boxes;
    for (int box = 0; box < PlanBoxes::Count; ++box)
        boxes.text[box] = TextNb[box]->Text();
    boxes.soilType = soilType().value_or(-1);
    boxes.previousCrop = previousCropType();
    return boxes;
}

// Copies back the five results only, so the boxes the user typed in keep their text whatever else
// the balance holds.
void Plan1Form::showBalance(const PlanBoxes &balance)
{
    for (int box : {box::Residual, box::Humus, box::TotalN, box::TotalP, box::TotalK})
        setBox(box, balance.text[box]);
}

// The chosen list entry takes precedence over the combo's text, which is used only when no entry
// is chosen.
QString Plan1Form::previousCropName() const
{
    return m_chosenPreviousCrop ? m_previousCrops[*m_chosenPreviousCrop].crop : ComboPrec->Text().trimmed();
}

QString Plan1Form::manureName() const
{
    // Returns the manure's label, which is a separate field from the name listed in the combo.
    return m_chosenManure ? m_manures[*m_chosenManure].label : ComboMo->Text().trimmed();
}

Plan1Entry Plan1Form::entry(qint16 campaign, const QString &crop) const
{
    Plan1Entry entry;
    entry.campaign = campaign;
    entry.planDate = MaskEdBoxDate[0]->Text();
    entry.boxes = boxes();
    entry.crop = crop;
    entry.previousCrop = previousCropName();
    entry.residuesBuried = OptionPrec[0]->Value();
    entry.grasslandType = TextEnr[0]->Text();
    entry.grasslandPloughing = TextEnr[1]->Text();
    entry.manure = manureName();
    entry.autumnManure = OptionMo[0]->Value();
    entry.catchCrop = ComboCipan[0]->Text();
    entry.catchCropLevel = ComboCipan[1]->Text();
    entry.catchCropSowing = MaskEdBoxDate[1]->Text();
    entry.catchCropDestruction = MaskEdBoxDate[2]->Text();
    // When no method is set the entry keeps its default of 0, the same value as for the first
    // option.
    for (int i = 0; i < 3; ++i) {
        if (OptionCipan[i]->Value())
            entry.destructionMethod = i;
    }
    entry.destructionProduct = TextEnr[2]->Text();
    entry.climate = ListClim->ListIndex() >= 0 ? ListClim->Text() : QString();
    entry.observation = TextEnr[3]->Text();
    return entry;
}

// Receives the cell picked in the grassland table, which FramePrairie_Click opens with this form
// as host.
void Plan1Form::takeGrasslandChoice(const GrasslandChoice &choice)
{
    setBox(box::GrasslandN, choice.n);
    setBox(box::GrasslandN + 1, choice.p);
    setBox(box::GrasslandN + 2, choice.k);
    TextEnr[0]->setText(choice.grasslandType);
    TextEnr[1]->setText(choice.ploughing);
}

void Plan1Form::TextNb_LostFocus(int index)
{
    platform::TextBox *box = TextNb[index];
    // Reformatting comes first because the cases below read the box again: calculations use the
    // value as shown with two decimals, not as typed.
    box->setText(basic::formatNumber(value(index), u"0.00"));
    app::FocusColours(box, false);
    switch (index) {
    case box::PreviousYield:
        computeConsumption();
        break;
    case 7:
        computeOrganicContribution();
        break;
    case box::MeasuredResidual:
        // A measured residual takes the place of the calculated one at once. A value of 0 leaves
        // the residual box alone.
        if (value(index) > 0)
            setBox(box::Residual, box->Text());
        break;
    case box::Rainfall:
        estimateResidual();
        break;
    // Both boxes feed the same product of water volume and nitrate content, so leaving either one
    // recomputes it; without a result the nitrogen box keeps its text.
    case 18:
    case 19:
        if (const std::optional<QString> nitrogen = irrigationNitrogen(value(18), value(19)))
            setBox(box::IrrigationN, *nitrogen);
        break;
    case PhBox:
    case OrganicMatterBox:
    case StonesBox:
    case DepthBox:
        // A refused soil value is erased, so it cannot enter a later calculation.
        if (!soilValueAccepted(index, value(index))) {
            platform::beep();
            box->setText(QString());
        }
        break;
    default:
        break;
    }
}

// Works out boxes 1 to 3 from the yield and the chosen crop's figures per unit. Without a chosen
// crop, or without a result, the three boxes keep their contents.
void Plan1Form::computeConsumption()
{
    if (!m_chosenPreviousCrop)
        return;
    const std::array<QString, 3> &perUnit = m_previousCrops[*m_chosenPreviousCrop].perUnit;
    const std::optional<NutrientTexts> consumed =
        previousCropConsumption(value(box::PreviousYield), basic::parseNumber(perUnit[0]),
                                basic::parseNumber(perUnit[1]), basic::parseNumber(perUnit[2]));
    if (!consumed)
        return;
    setBox(1, consumed->n);
    setBox(2, consumed->p);
    setBox(3, consumed->k);
}

void Plan1Form::computeOrganicContribution()
{
    const double quantity = value(7);
    // With no manure chosen only a quantity of 0 has a result.
    if (quantity != 0 && !m_chosenManure)
        return;
    // Without a manure the quantity is 0 at this point, so the default figures are enough to get a
    // result.
    const ManureFigures figures = m_chosenManure ? m_manures[*m_chosenManure].figures : ManureFigures{};
    // If no previous-crop type is set, an autumn crop is assumed.
    const NutrientTexts contribution = previousYearsOrganicContribution(
        quantity, figures, OptionMo[0]->Value() ? ManureSeason::Autumn : ManureSeason::Spring,
        previousCropType().value_or(PreviousCropType::AutumnCrop));
    setBox(box::OrganicN, contribution.n);
    setBox(box::OrganicN + 1, contribution.p);
    setBox(box::OrganicN + 2, contribution.k);
}

// Estimates the residual nitrogen when the rainfall box is left. Every missing input is reported
// before the method gives up, so the user sees the full list at once. The residual box is written
// only if an estimate exists.
void Plan1Form::estimateResidual()
{
    const PlanBoxes current = boxes();
    const QStringList missing = missingResidualInputs(current);
    for (const QString &warning : missing)
        balanceMessage(this, warning, platform::MsgIcon::Critical);
    if (!missing.isEmpty())
        return;
    // A notice only; the estimate goes on with a mineral nitrogen of 0.
    if (current.value(box::MineralN) == 0)
        balanceMessage(this, NoMineralNitrogenNotice.toString(), platform::MsgIcon::Question);
    const std::optional<int> estimate = residualNitrogenEstimate(estimateInputs(current));
    if (!estimate) {
        balanceMessage(this, QStringLiteral("ATTENTION, Calcul impossible"), platform::MsgIcon::Critical);
        return;
    }
    setBox(box::Residual, residualBoxText(*estimate, current.text[box::MeasuredResidual], m_estimateText));
}

// The share of manure counted depends on the type of previous crop as well as on the season, so
// either choice refreshes boxes OrganicN onwards.
void Plan1Form::OptionCult_Click(int)
{
    computeOrganicContribution();
}

void Plan1Form::OptionMo_Click(int)
{
    computeOrganicContribution();
}

// Only remembers the row; the consumption is worked out when the yield box loses focus. An index
// of -1 means no row is selected and leaves the earlier choice in place.
void Plan1Form::ComboPrec_Click()
{
    if (ComboPrec->ListIndex() >= 0)
        m_chosenPreviousCrop = ComboPrec->ListIndex();
}

void Plan1Form::ComboMo_Click()
{
    if (ComboMo->ListIndex() >= 0)
        m_chosenManure = ComboMo->ListIndex();
}

// Combo 0 chooses the catch crop and only notes its seed number. Combo 1 chooses the vegetation
// level and, together with that number, gives the exports. The crop therefore has to be chosen
// before the level.
void Plan1Form::ComboCipan_Click(int index)
{
    if (index == 0) {
        const int chosen = ComboCipan[0]->ListIndex();
        if (chosen >= 0 && chosen < int(m_catchCrops.size()))
            m_catchCropSeed = m_catchCrops[chosen].seedNo;
        return;
    }
    if (ComboCipan[1]->ListIndex() < 0)
        return;
    // A seed number of 0 stands for "no catch crop chosen"; the focus then goes to the list that
    // has to be filled first.
    if (m_catchCropSeed == 0) {
        balanceMessage(this, QStringLiteral("ATTENTION, Vous devez choisir une CIPAN"), platform::MsgIcon::Critical,
                       u"CIPAN - Niveau de végétation");
        ComboCipan[0]->setFocus();
        return;
    }
    if (const std::optional<NutrientTexts> exports = catchCropExports(m_catchCropSeed, ComboCipan[1]->ListIndex())) {
        setBox(CatchCropLevelBox, exports->n);
        setBox(CatchCropLevelBox + 1, exports->p);
        setBox(CatchCropLevelBox + 2, exports->k);
    }
}

void Plan1Form::CommandDate_Click(int index)
{
    // Date buttons and date boxes share their index, so the calendar fills the box that belongs to
    // the button.
    FrameCalendrier->showFor(MaskEdBoxDate[index]);
}

void Plan1Form::Frame100_DblClick()
{
    balanceMessage(this,
                   QStringLiteral("Pour modifier la liste des besoins des cultures et de leurs besoins vous devez "
                                  "passer par\rPropositions - Liste des Occupations du sol, assolements, semences "
                                  "et plantations"),
                   platform::MsgIcon::Information, u"Bilan des contributions du sol - Précédent");
}

void Plan1Form::FramePrairie_Click()
{
    // Passes the form as host along with its screen, so the chosen cell comes back to this form's
    // boxes.
    K7_EnregSolPrairies::showFor(m_screen, this);
}

void Plan1Form::Frame170_DblClick()
{
    app::screens().show(u"K7_EnregSolHumus");
}

} // namespace fertplans
