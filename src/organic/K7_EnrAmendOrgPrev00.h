#pragma once

#include "platform/ControlArray.h"
#include "platform/Form.h"

#include <QHash>
#include <QStringList>

#include <array>

namespace platform {
class CommandButton;
class FlexGrid;
class Frame;
class Label;
class ListBox;
class MaskEdBox;
class OptionButton;
class TextBox;
} // namespace platform

namespace organic {

class NitrogenPressureGauge;

// The organic fertilisation balance of the current campaign: the crop
// plan's ceilings and surfaces, the livestock lines, the organic matter
// entries and outputs, what has been spread, and the figures and pressures
// they give. Its consultation mode (K7_ConsBilanOrg) hides both grids, shows
// the pressures of the nitrogen spread and writes nothing.
class K7_EnrAmendOrgPrev00 : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrAmendOrgPrev00";
    enum class Mode { Balance, Consultation };

    explicit K7_EnrAmendOrgPrev00(Mode mode = Mode::Balance);

    // For the dialogs that add a line: the campaign the screen shows, and
    // the row appended with its totals (each total in `picture`).
    qint16 loadedCampaign() const { return m_loadedCampaign; }
    bool loadEnded() const { return m_loadEnded; }
    void addLivestockRow(const QStringList &cells, QStringView picture, QStringView valuePicture);
    void addMovementRow(const QStringList &cells, QStringView picture, QStringView valuePicture);
    // The slot named by the current row of each grid, for the views.
    int selectedLivestockSlot() const;
    int selectedMovementSlot() const;

    platform::TextBox *box(QStringView name) const { return m_boxes.value(name.toString()); }
    NitrogenPressureGauge *gauge(int index) const { return m_gauges[std::size_t(index)]; }

    void Grid1_DblClick();
    void Grid1_KeyDown(int keyCode, int shift);
    void Grid2_DblClick();
    void Grid2_KeyDown(int keyCode, int shift);
    void Text100_KeyPress(int &keyAscii);
    void Text100_LostFocus();
    void Option_Click();
    void Text1004_LostFocus();
    void Text1102_LostFocus();
    void Text1203_LostFocus();

    platform::FlexGrid *Grid1 = nullptr;
    platform::FlexGrid *Grid2 = nullptr;
    platform::ControlArray<platform::FlexGrid> GridMax{QStringLiteral("GridMax")};
    platform::OptionButton *Option1 = nullptr;
    platform::OptionButton *Option2 = nullptr;
    platform::MaskEdBox *MaskEdBox1 = nullptr;
    platform::Frame *Frame1 = nullptr;
    platform::Frame *Frame2 = nullptr;
    platform::ListBox *ListProv = nullptr;
    platform::Label *Label1005 = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *topRow();
    QWidget *livestockFrame();
    QWidget *movementFrame();
    QWidget *ceilingsFrame();
    QWidget *balancesFrame();
    QWidget *recapitulationFrame();
    platform::TextBox *addBox(const QString &name, QWidget *parent, bool enabled = true);
    QWidget *captioned(const QString &caption, const QString &name, QWidget *parent,
                       bool enabled = true);
    void setNumber(QStringView name, double value, QStringView picture);
    double number(QStringView name) const;
    QString text(QStringView name) const;
    // The totals under a grid moved by a line's figures times `sign`: +1 as
    // the line is added, -1 as it is deleted.
    void countLivestock(const QStringList &cells, double sign, QStringView picture, QStringView valuePicture);
    void countMovement(const QStringList &cells, double sign, QStringView picture, QStringView valuePicture);
    bool loadCropPlan();
    void loadLines();
    void loadSpreadings();
    void refreshFigures();
    void showConsultationFigures();
    void closeOpenedScreens();
    void reloadLater();
    bool confirmDeletion(const QString &title);

    Mode m_mode;
    QString m_name;
    QHash<QString, platform::TextBox *> m_boxes;
    std::array<NitrogenPressureGauge *, 2> m_gauges{};
    int m_livestockLines = 0;
    int m_movementLines = 0;
    bool m_refreshing = false;
    // While the load lists the lines, the totals' texts wait here.
    bool m_holdTotals = false;
    QHash<QString, QString> m_heldTexts;
    // Kept by the load for the closing.
    qint16 m_loadedCampaign = 0;
    float m_sau = 0;
    double m_baseArea = 0;
    std::array<double, 4> m_spreadAtLoad{};
    bool m_loadEnded = false;
};

class K7_ConsBilanOrg : public K7_EnrAmendOrgPrev00 {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsBilanOrg";
    K7_ConsBilanOrg() : K7_EnrAmendOrgPrev00(Mode::Consultation) {}
};

} // namespace organic
