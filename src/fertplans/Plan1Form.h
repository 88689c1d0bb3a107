#pragma once

#include "fertplans/ContributionBalance.h"
#include "fertplans/GrasslandHost.h"
#include "fertplans/Plan1Balance.h"
#include "fertplans/PlanLists.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Dialogs.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"

#include <QWidget>

#include <optional>
#include <vector>

class QMenuBar;

namespace app {
class CalendarFrame;
}
namespace platform {
class Form;
class Frame;
class ListBox;
} // namespace platform

namespace fertplans {

struct Plan1Prefill;
struct ParcelSoil;

// A message of the balance, OK only, under "Bilan des contributions du sol"
// unless told.
void balanceMessage(QWidget *parent, const QString &text, platform::MsgIcon icon,
                    QStringView title = BalanceMessageTitle);

// The plan 1 controls both plan 1 screens carry: the soil, the previous crop,
// the grassland, the manures and fertilisers of earlier years, the catch
// crop, the climate, the residual nitrogen, irrigation, humus and totals,
// with the recomputations each box runs when it is left. The hidden grids
// behind the previous-crop and manure lists are kept as item vectors in step
// with their combos.
class Plan1Form : public QWidget, public GrasslandHost {
    Q_OBJECT

public:
    explicit Plan1Form(platform::Form *screen);

    // The "Paramètres de calcul" menu, for the screen's layout.
    QMenuBar *parameterMenu();

    // Lists. Each fill forgets the chosen item and empties the box's text; a
    // refill of the previous crops for the other residue choice keeps the
    // chosen item, which the computations and the save still take.
    void loadPreviousCrops();
    void refillPreviousCrops();
    void loadManures();
    // Keeps the catch crop shown.
    void loadCatchCrops();

    // Empties the 34 boxes, then also the texts of the plan's combos.
    void emptyNumberBoxes();
    void emptyPlanBoxes();
    void showSoil(const ParcelSoil &soil);
    void showPrefill(const Plan1Prefill &prefill);
    // A recorded plan, as stored.
    void showEntry(const Plan1Entry &entry);
    // The chosen previous crop and manure become the items showing `name`,
    // none when no item does. A crop may stand on several seeds: the prefill
    // takes the last, as its removals do, a recorded plan the first.
    enum class SeedMatch { First, Last };
    void choosePreviousCrop(const QString &crop, SeedMatch match);
    void chooseManure(const QString &manure);
    // Forgets the catch crop and empties the grassland, product and catch-crop
    // texts.
    void resetEntry();

    PlanBoxes boxes() const;
    // The residual, humus and totals boxes as computed.
    void showBalance(const PlanBoxes &balance);
    // Everything a save stores; `crop` is the type parcel's crop.
    Plan1Entry entry(qint16 campaign, const QString &crop) const;
    // The previous crop and the manure as the save names them.
    QString previousCropName() const;
    QString manureName() const;
    // The consultation saves without going on to plan 2.
    void hidePlan2Command();
    // The consultation's captions "pH" and "% Mo" say what figures they want.
    void showPercentageTips();
    // The consultation writes the residual estimate as bare digits.
    void writeBareEstimate() { m_estimateText = EstimateText::Bare; }
    // The caption beside a box, to name it in a message.
    static QString boxCaption(int box);
    std::optional<int> soilType() const;
    std::optional<PreviousCropType> previousCropType() const;

    void takeGrasslandChoice(const GrasslandChoice &choice) override;

    void TextNb_LostFocus(int index);
    void OptionCult_Click(int index);
    void OptionMo_Click(int index);
    void ComboPrec_Click();
    void ComboMo_Click();
    void ComboCipan_Click(int index);
    void CommandDate_Click(int index);
    void Frame100_DblClick();
    void FramePrairie_Click();
    void Frame170_DblClick();

    platform::Label *LabelType = nullptr;
    // The screen's campaign label, read by the recap.
    platform::Label *LabelCampagne = nullptr;
    platform::Frame *FrameSol = nullptr;
    platform::ComboBox *ComboSol = nullptr;
    platform::Frame *Frame7 = nullptr;
    platform::ControlArray<platform::OptionButton> OptionCult{QStringLiteral("OptionCult")};
    platform::Frame *Frame100 = nullptr;
    platform::ComboBox *ComboPrec = nullptr;
    platform::ControlArray<platform::OptionButton> OptionPrec{QStringLiteral("OptionPrec")};
    platform::Frame *FramePrairie = nullptr;
    platform::ControlArray<platform::TextBox> TextEnr{QStringLiteral("TextEnr")};
    platform::Frame *Frame120 = nullptr;
    platform::ControlArray<platform::OptionButton> OptionMo{QStringLiteral("OptionMo")};
    platform::ComboBox *ComboMo = nullptr;
    platform::Frame *Frame140 = nullptr;
    platform::Frame *Frame130 = nullptr;
    platform::ControlArray<platform::ComboBox> ComboCipan{QStringLiteral("ComboCipan")};
    platform::ControlArray<platform::OptionButton> OptionCipan{QStringLiteral("OptionCipan")};
    platform::Frame *Frame150 = nullptr;
    platform::ListBox *ListClim = nullptr;
    platform::Frame *Frame150B = nullptr;
    platform::Frame *Frame160 = nullptr;
    platform::Frame *Frame170 = nullptr;
    platform::Frame *FrameResultats = nullptr;
    platform::Frame *Frame2 = nullptr;
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::ControlArray<platform::MaskEdBox> MaskEdBoxDate{QStringLiteral("MaskEdBoxDate")};
    platform::ControlArray<platform::CommandButton> CommandDate{QStringLiteral("CommandDate")};
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ControlArray<platform::ImageButton> ImageSuiteOui{QStringLiteral("ImageSuiteOui")};
    platform::ImageButton *ImageSuiteNon = nullptr;
    platform::ImageButton *ImageCalc = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

    // The lists' items, in list order (the hidden grids' rows).
    const std::vector<PreviousCropItem> &previousCrops() const { return m_previousCrops; }
    const std::vector<ManureItem> &manures() const { return m_manures; }
    std::optional<int> chosenPreviousCrop() const { return m_chosenPreviousCrop; }
    std::optional<int> chosenManure() const { return m_chosenManure; }

signals:
    // A click on "Résidus Enfouis" or "Non Enfouis"; each screen reacts its own way.
    void residuesChosen(int index);
    void saveClicked(int index);
    void resetClicked();
    void recapClicked();

private:
    QWidget *soilFrame();
    QWidget *previousCropTypeFrame();
    QWidget *previousCropFrame();
    QWidget *grasslandFrame();
    QWidget *manureFrame();
    QWidget *mineralFrame();
    QWidget *catchCropFrame();
    QWidget *climateFrames();
    QWidget *resultFrames();
    QWidget *planFrame();
    platform::TextBox *addBox(int index, QWidget *parent);
    void declareStoredTexts();
    void connectBoxes();

    void setBox(int index, const QString &text);
    double value(int index) const;
    void computeConsumption();
    void computeOrganicContribution();
    void estimateResidual();

    std::vector<PreviousCropItem> m_previousCrops;
    std::vector<ManureItem> m_manures;
    std::vector<CatchCropItem> m_catchCrops;
    std::optional<int> m_chosenPreviousCrop;
    std::optional<int> m_chosenManure;
    int m_catchCropSeed = 0;
    platform::Form *m_screen = nullptr;
    platform::Label *m_plan2Caption = nullptr;
    std::vector<platform::Label *> m_percentageCaptions; // "pH" and "% Mo"
    EstimateText m_estimateText = EstimateText::SignBlank;
};

} // namespace fertplans
