#pragma once

#include "catalogues/PeriodGridScreen.h"
#include "fertplans/Plan2Lines.h"
#include "fertplans/Plan2Products.h"
#include "fertplans/Plan2Save.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/ImageButton.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"

#include <QColor>
#include <QWidget>

#include <vector>

namespace catalogues {
struct ManureSpecies;
}
namespace panel {
class ParcelSelectionPanel;
}
namespace platform {
class FlexGrid;
class Form;
class Frame;
} // namespace platform

namespace fertplans {

// Where the plan 2 entry and consultation screens differ.
struct Plan2Description {
    QStringView name;
    QString caption;
    QString helpDocument;
    // The header of the chosen lines and their totals.
    QColor headerColour;
    // GridChoix1's columns: the consultation adds "No fichier".
    int lineColumns;
    // GridChoix2 shows its costs in "0.00" (else as plain numbers).
    bool costsInCents;
    // The products in the list box's sorted order (else the name list's).
    bool sortedLists;
    // The remaining needs after K2O as plain numbers (else in "0").
    bool plainRemainingOthers;
    // Emptying the planned application unticks "Enfoui" through its Click,
    // which gives the surface box a category's area (else it stays empty).
    bool untickMovesSurface;
    // A manure's planned quantity counts the lines on screen besides the
    // register's forecasts (the consulted plan's own are in the register).
    bool plannedCountsChosenLines;
    // The mineral list writes a blank before each name (else the name alone).
    bool blankBeforeMineralNames;
};
const Plan2Description &plan2EntryDescription();
const Plan2Description &plan2ConsultationDescription();

// The plan 2 controls both plan 2 screens carry: the needs of the plan's
// crop less plan 1 and the chosen lines, the product lists, the planned
// application with its dose, quantities and spreading budget, and the chosen
// lines with their totals. The chosen lines are kept as a vector in step
// with GridChoix1. The panel's first parcel, its category areas and the
// surface box TextNb(3) it fills come from the screen's panel.
class Plan2Form : public QWidget, public catalogues::HalfMonthReceiver {
    Q_OBJECT

public:
    Plan2Form(const Plan2Description &description, panel::ParcelSelectionPanel *panel, platform::Form *screen);

    // Needs (FrameBesoins).
    void LoadVarietyList();
    void ComboVar_Click();
    void ComputeRemainingNeeds();
    // The crop of the first parcel; the varieties when every parcel has it,
    // else the mixed-crop warning.
    void CheckSameCrop();
    // After the panel's load: its crop, plan 1's contributions, the warning.
    void loadedSelection();
    void LoadPlan1Contributions();
    void takeContributions(const ContributionTexts &totals);

    // Products (FrameChoix).
    void OptionChoix_Click(int index);
    void LoadFertiliserList();
    void LoadManureList();
    void GridEngrais_DblClick();

    // The planned application (FrameEnr).
    void TextNb_LostFocus(int index);
    void CheckEnfoui_Click();
    void OptionN_Click(int index);
    void CommandN_Click();
    void CommandDate_Click();
    void ImagePlus_Click(int index);
    void ClearApplicationEntry();
    void LoadSpreadingSurfaceTotals();
    void receiveHalfMonth(const catalogues::HalfMonthDates &dates) override;

    // The chosen lines (FrameChoisis).
    void SetUpChoiceGrids();
    void ImageSuiteOui_Click(int index);
    void ImageSuiteNon_Click(int index);
    void GridChoix1_KeyDown(int keyCode, int shift);
    const std::vector<ChosenLine> &chosenLines() const { return m_lines; }
    // A recorded plan's lines and head, as loaded.
    void showPlan(const std::vector<ChosenLine> &lines, const PlanHead &head);

    // The stage list, refilled at every activation keeping its text.
    void LoadStages();
    // What the save stores as the plan's head.
    PlanHead head() const;

    platform::Frame *FrameBesoins = nullptr;
    platform::ControlArray<platform::TextBox> TextCulture{QStringLiteral("TextCulture")};
    platform::ComboBox *ComboVar = nullptr;
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::ControlArray<platform::TextBox> TextU{QStringLiteral("TextU")};
    platform::ControlArray<platform::TextBox> TextHa{QStringLiteral("TextHa")};
    platform::ControlArray<platform::TextBox> TextReste{QStringLiteral("TextReste")};
    platform::ControlArray<platform::TextBox> TextContrib{QStringLiteral("TextContrib")};

    platform::Frame *FrameChoix = nullptr;
    platform::ControlArray<platform::OptionButton> OptionChoix{QStringLiteral("OptionChoix")};
    platform::FlexGrid *GridEngrais = nullptr;

    platform::Frame *FrameEnr = nullptr;
    platform::ControlArray<platform::TextBox> TextEnr{QStringLiteral("TextEnr")};
    platform::TextBox *TextNbPxUnit = nullptr;
    platform::ControlArray<platform::TextBox> TextNbTot{QStringLiteral("TextNbTot")};
    platform::ControlArray<platform::TextBox> TextStock{QStringLiteral("TextStock")};
    platform::ControlArray<platform::TextBox> TextCompo{QStringLiteral("TextCompo")};
    platform::ControlArray<platform::TextBox> TextDate{QStringLiteral("TextDate")};
    platform::CommandButton *CommandDate = nullptr;
    platform::ComboBox *ComboStade = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::CheckBox *CheckEnfoui = nullptr;
    platform::TextBox *TextObs = nullptr;
    platform::Frame *Frame3 = nullptr;
    platform::CommandButton *CommandN = nullptr;
    platform::Frame *FrameN = nullptr;
    platform::ControlArray<platform::OptionButton> OptionN{QStringLiteral("OptionN")};
    platform::Frame *FrameSPE = nullptr;
    platform::ControlArray<platform::TextBox> TextSPE{QStringLiteral("TextSPE")};
    platform::ControlArray<platform::TextBox> TextSPEN{QStringLiteral("TextSPEN")};
    platform::ControlArray<platform::TextBox> TextSPEP{QStringLiteral("TextSPEP")};
    platform::ControlArray<platform::TextBox> TextSPEK{QStringLiteral("TextSPEK")};

    platform::Frame *FrameChoisis = nullptr;
    platform::FlexGrid *GridChoix1 = nullptr;
    platform::FlexGrid *GridChoix2 = nullptr;
    platform::ControlArray<platform::ImageButton> ImageSuiteOui{QStringLiteral("ImageSuiteOui")};
    platform::ControlArray<platform::ImageButton> ImageSuiteNon{QStringLiteral("ImageSuiteNon")};

    // "Engrais", or the species word of the manures listed.
    QString ChosenFamily = records::MineralFertiliserFamily.toString();
    QString PlanCrop;
    // What the consulted plan's save added to the forecast totals: the
    // spreading budget counts the plan on screen in its place.
    OrganicShare RecordedShare;
    float NEquivalenceCoefficient = 1;
    double ProductStock = 0;

signals:
    // ImageSuiteOui(1) and ImageSuiteNon(1): the screen saves or starts afresh.
    void saveClicked();
    void resetClicked();

private:
    QWidget *needsFrame();
    QWidget *choiceFrame();
    QWidget *entryFrame();
    QWidget *unitsFrame();
    QWidget *nEquivalenceFrame();
    QWidget *budgetFrame();
    QWidget *chosenFrame();
    void declareStoredTexts();
    void connectControls();
    // True, after the warning, when the retained parcels carry other crops
    // than PlanCrop.
    bool warnedMixedCrops();

    // The species listed; null while the mineral fertilisers are.
    const catalogues::ManureSpecies *listedSpecies() const;
    bool mineralListed() const;
    // B1 to B3 of both loaders: the planned application emptied, the grid
    // laid out for the family.
    void prepareList(bool mineral);
    void showProducts(const std::vector<ListedProduct> &products, bool mineral);
    void showChoosing(bool choosing);
    void showChosenLines();
    void showBudget();
    NutrientValues productContents(int row) const;
    ChosenLine plannedLine() const;
    void emptyBoxes(platform::ControlArray<platform::TextBox> &boxes);

    const Plan2Description &m_description;
    panel::ParcelSelectionPanel *m_panel;
    platform::Form *m_screen;
    std::vector<ChosenLine> m_lines;
};

} // namespace fertplans
