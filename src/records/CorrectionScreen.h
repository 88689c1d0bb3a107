#pragma once

#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/TextBox.h"
#include "records/InterventionCorrection.h"
#include "records/WorkTime.h"

namespace app {
class CalendarFrame;
}
namespace platform {
class CommandButton;
class Frame;
class MaskEdBox;
} // namespace platform

namespace records {

// What one correction screen of recorded lines differs in.
struct CorrectionDescription {
    QStringView name;
    QString caption;
    QStringView kindWord;
    QString operatorLabel;
    QString equipmentLabel;
    // The time rows, the hourly cost, the prescriber and the equipment show.
    bool showsWork = true;
    // A record of the family "Irrigation" holds quantities.
    bool irrigationVariant = false;
    // The frame caption names the record's family, else CurrentFamily.
    bool captionFromRecord = false;
    EntryDeletion deletion = EntryDeletion::Emptied;
    // "No" to a deletion puts the stored line back in the boxes.
    bool declinedDeletionReloads = false;
};

CorrectionDescription interventionCorrection();
CorrectionDescription chargeCorrection();

// A correction screen opened from the journal index: one recorded line in
// the boxes of its entry screen, modified or deleted in place, after which
// the journal index comes back rebuilt and the screen closes.
class CorrectionScreen : public platform::Form {
    Q_OBJECT

public:
    explicit CorrectionScreen(CorrectionDescription description);

    void LoadInterventionRecord();
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void TextNb_LostFocus(int index);
    void TextNbEnrTps_LostFocus(int index);
    void TextCampagne_LostFocus();

    platform::Frame *FrameEnr = nullptr;
    platform::TextBox *TextCampagne = nullptr;
    platform::MaskEdBox *MaskEdBoxDate = nullptr;
    platform::CommandButton *CommandDate = nullptr;
    platform::ControlArray<platform::TextBox> TextEnr{QStringLiteral("TextEnr")};
    platform::ControlArray<platform::ComboBox> ComboEnr{QStringLiteral("ComboEnr")};
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::ControlArray<platform::TextBox> TextNbEnrTps{QStringLiteral("TextNbEnrTps")};
    platform::ControlArray<platform::Label> Label{QStringLiteral("Label")};
    platform::ControlArray<platform::Label> LabelEnr{QStringLiteral("LabelEnr")};
    platform::ComboBox *ComboHeure = nullptr;
    platform::TextBox *TextObs = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    platform::ImageButton *ImageSuiteOui = nullptr;
    platform::ImageButton *ImageSuiteNon = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

protected:
    void Form_Load() override;

private:
    QWidget *entryFrame();
    QWidget *buttonBar();
    void connectBoxes();
    void clearBoxes();
    void showLine(const OpenedOperation &opened);
    InterventionLine line() const;
    // The boxes' work, and back with the total its costs follow.
    CorrectionWork work() const;
    void showWork(const CorrectionWork &work);
    // A refusal or a failure: the message, and the box to correct.
    void refuse(const CorrectionResult &result);

    CorrectionDescription m_description;
    CorrectedFile m_file;
    bool m_irrigation = false;
    TotalTime m_costedFrom;
};

} // namespace records
