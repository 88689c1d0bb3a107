#pragma once

#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/TextBox.h"
#include "records/InputCorrection.h"

#include <array>

class QGridLayout;

namespace app {
class CalendarFrame;
}
namespace platform {
class CommandButton;
class Label;
class ListBox;
class Frame;
class MaskEdBox;
} // namespace platform

namespace records {

// The rows one input correction screen adds to the shared frame.
enum class InputRows { Sowing, Treatment, Fertilisation };

// What one correction screen of a recorded input differs in: its captions,
// its rows, its messages and its data work.
struct InputCorrectionKind {
    QStringView name;
    QString caption;
    InputRows rows;
    const InputFields *fields; // where the record keeps what every kind shows
    QString surfaceCaption;                    // TextNb(3)
    std::array<QString, 3> nameCaptions;       // TextEnr(0) to (2); empty: no box
    int editableName = -1;                     // the TextEnr box that takes the focus
    std::array<QString, 2> productCostCaptions; // TextNbTot(0), (1)
    QStringView saveTitle;
    QStringView writeFailed;
    QStringView equipmentCatalogue; // ImagePlus(8)
    QStringView equipmentTag;       // the PickListName it is opened with, empty: none
    bool asksModify = false;              // "Confirmation de la modification"
    bool declinedDeletionReloads = false; // "No" to a deletion puts the stored operation back
    const CorrectedFile &(*file)();
    std::optional<LoadedOperation> (*load)(int journalNo);
    void (*numberLeft)(InputForm &, int index, const LoadedValues &, TotalTime &last);
    CorrectionResult (*modify)(int journalNo, const InputForm &, const LoadedValues &);
    CorrectionOutcome (*remove)(int journalNo, const LoadedValues &);
};

InputCorrectionKind sowingCorrection();
InputCorrectionKind treatmentCorrection();
InputCorrectionKind fertilisationCorrection();

// A correction screen of a recorded sowing, treatment or application, opened
// from the journal index: the operation in the boxes of its entry screen,
// modified or deleted in place with its product's stock, after which the
// journal index comes back rebuilt and the screen closes.
class InputCorrectionScreen : public platform::Form {
    Q_OBJECT

public:
    explicit InputCorrectionScreen(InputCorrectionKind kind);

    void LoadOperation();
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void TextNb_LostFocus(int index);
    void TextNbEnrTps_LostFocus(int index);
    void TextNbPxUnit_LostFocus();
    void TextCampagne_LostFocus();
    void TextMatos_KeyPress(int &keyAscii);
    void CheckMelange_Click();

    const LoadedValues &values() const { return m_values; }

    platform::Frame *FrameEnr = nullptr;
    platform::MaskEdBox *MaskEdBoxDate = nullptr;
    platform::CommandButton *CommandDate = nullptr;
    platform::TextBox *TextCampagne = nullptr;
    platform::ControlArray<platform::TextBox> TextEnr{QStringLiteral("TextEnr")};
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::ControlArray<platform::TextBox> TextNbEnrTps{QStringLiteral("TextNbEnrTps")};
    platform::ControlArray<platform::TextBox> TextNbTot{QStringLiteral("TextNbTot")};
    platform::ControlArray<platform::TextBox> TextNbGlob{QStringLiteral("TextNbGlob")};
    platform::ControlArray<platform::TextBox> TextCompo{QStringLiteral("TextCompo")};
    platform::TextBox *TextNbPxUnit = nullptr;
    platform::TextBox *TextStock = nullptr;
    platform::TextBox *TextGnis = nullptr;
    platform::TextBox *TextMatos = nullptr;
    platform::TextBox *TextObs = nullptr;
    platform::CheckBox *CheckCipan = nullptr;
    platform::CheckBox *CheckIrrig = nullptr;
    platform::CheckBox *CheckEnfoui = nullptr;
    platform::CheckBox *CheckMelange = nullptr;
    platform::TextBox *TextU = nullptr;
    platform::Label *ImageAbeille = nullptr;
    platform::ListBox *ListRisk = nullptr;
    platform::ControlArray<platform::ComboBox> ComboEnr{QStringLiteral("ComboEnr")};
    platform::ComboBox *ComboHeure = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ImageButton *ImageSuiteOui = nullptr;
    platform::ImageButton *ImageSuiteNon = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

protected:
    void Form_Load() override;

private:
    QWidget *entryFrame();
    QWidget *equipmentFrame(QWidget *parent);
    // The stock and the totals stand in `totals`, beside the rows.
    void productRows(QGridLayout *grid, const std::array<QGridLayout *, 2> &pairs, QGridLayout *totals);
    void sowingRows(QGridLayout *grid);
    void treatmentRows(QGridLayout *grid, QGridLayout *totals);
    void fertilisationRows(QGridLayout *grid);
    void showMix(int mixSequence);
    platform::TextBox *numberBox(platform::TextBox *box);
    void shownOnly(platform::TextBox *box);
    void declareStoredTexts();
    void connectBoxes();
    void ImagePlus_Click(int index);

    InputForm form() const;
    void show(const InputForm &form);
    void refuse(const CorrectionResult &result);

    InputCorrectionKind m_kind;
    LoadedValues m_values;
    // The total the time per hectare and the costs were last worked out
    // from: the stored one, then each one the leave rules derive them from.
    TotalTime m_lastTotal;
    int m_mixSequence = 0;
};

} // namespace records
