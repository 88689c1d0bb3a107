#pragma once

#include "platform/ComboBox.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "records/ObservationNotes.h"

#include <array>

class QHBoxLayout;

namespace app {
class CalendarFrame;
}
namespace panel {
class ParcelSelectionPanel;
}
namespace platform {
class CheckBox;
class CommandButton;
class FlexGrid;
class Frame;
class MaskEdBox;
class RichTextBox;
class StatusBar;
class TextBox;
} // namespace platform

namespace records {

// The observation notes: a dated note with its family, title, people,
// weather and rich-text body, saved once per parcel retained in the panel,
// and the agenda of the campaign's notes, from which a note is opened for
// modification or deleted.
class K7_EnrObs : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrObs";

    K7_EnrObs();

    // The entry emptied for a new note and the agenda read again.
    void ResetNoteScreen();
    // The note the agenda screen handed over, opened for modification.
    void LoadAgendaNote();
    void LoadEntryLists();

    void OptionFamille_Click(int index);
    void LabelGIS_Click(int index);
    void Combo1_Click();
    void ImagePlus_Click(int index);
    void LabelPrecSuiv_Click(int index);
    void GridAgenda_DblClick();
    void GridAgenda_KeyDown(int keyCode, int shift);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();

    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;
    platform::ControlArray<platform::OptionButton> OptionFamille{QStringLiteral("OptionFamille")};
    platform::TextBox *Titre = nullptr;
    platform::ControlArray<platform::ComboBox> ComboEnr{QStringLiteral("ComboEnr")};
    platform::ComboBox *ComboHeure = nullptr;
    platform::CheckBox *CheckAlert = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    std::array<platform::MaskEdBox *, 2> MaskEdBoxDate{};
    std::array<platform::CommandButton *, 2> CommandDate{};
    platform::ControlArray<platform::Label> LabelGIS{QStringLiteral("LabelGIS")};
    platform::ComboBox *Combo1 = nullptr;
    platform::RichTextBox *Texto = nullptr;
    platform::StatusBar *StatusBar1 = nullptr;
    platform::FlexGrid *GridAgenda = nullptr;
    panel::ParcelSelectionPanel *Panel = nullptr;
    platform::ImageButton *ImageSuiteOui = nullptr;
    platform::ImageButton *ImageSuiteNon = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

    bool ModifyMode() const { return m_modifyMode; }
    int EditedNoteNo() const { return m_editedNoteNo; }
    // The caption of the family option last clicked, "Obs" before any.
    const QString &FamilyWord() const { return m_family; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *familyFrame();
    QWidget *dataFrame();
    QWidget *conditionsFrame();
    QWidget *noteFrame();
    QWidget *agendaFrame();
    QHBoxLayout *actionRow();
    void connectControls();

    void openNote(int recordNo);
    void showEntry(const NoteEntry &entry);
    NoteEntry shownEntry() const;
    void critical(QStringView text);

    bool m_modifyMode = false;
    int m_editedNoteNo = 0;
    QString m_family;
    // A family clicked while a note is open for modification: the note takes it.
    bool m_familyClicked = false;
};

} // namespace records
