#pragma once

#include "platform/ControlArray.h"

#include <QString>
#include <QStringList>

#include <functional>

class QHBoxLayout;
class QWidget;

namespace app {
class CalendarFrame;
}
namespace platform {
class ComboBox;
class CommandButton;
class Form;
class ImageButton;
class MaskEdBox;
class TextBox;
} // namespace platform

// The rows the entry frames of the record screens share: the date box with
// its calendar button, the conditions frame, the work times and costs, the
// people, the observation with the save and cancel images, and the images
// that open the lists' editors.
namespace records::parts {

// The half hours of the day from 06:00 on, then those from midnight.
QStringList halfHours();

// " Date", MaskEdBoxDate and CommandDate into `row`; the button shows the
// screen's calendar frame for the box. A screen with several date boxes
// gives each its label and index ("MaskEdBoxDate(1)", "CommandDate(1)").
void addDateBox(QHBoxLayout *row, QWidget *parent, platform::MaskEdBox *&box,
                platform::CommandButton *&button, app::CalendarFrame *const &calendar,
                const QString &label = QStringLiteral(" Date"), int index = -1);

// The tool tips of the list-editor images ImagePlus(0) to (7): the same on
// every record screen but the intervention screen, whose wind list has a
// tip of its own.
enum class EditorTips { Standard, Intervention };

// FrameMeteo: ComboHeure (the half hours from 06:00) and ComboEnr(2) to
// ComboEnr(7), each with its list-editor image ImagePlus(2) to (7).
QWidget *conditionsFrame(QWidget *parent, platform::ControlArray<platform::ComboBox> &combos,
                         platform::ComboBox *&hour,
                         platform::ControlArray<platform::ImageButton> &images,
                         EditorTips tips = EditorTips::Standard);

// The equipment's work boxes of a FrameMatos row: " Temps/ha" and " Temps
// total" with TextNbEnrTps(0) to (3), then " Coût horaire", " Coût/ha" and
// " Coût Total" with TextNb(0) to (2), the time per hectare and the costs
// shown only. The times are whole numbers, stored as no text.
void addWorkTimeAndCosts(QHBoxLayout *row, QWidget *parent,
                         platform::ControlArray<platform::TextBox> &times,
                         platform::ControlArray<platform::TextBox> &numbers);

// A FrameMatos row: `caption`, the equipment box and its list's picture,
// then the work boxes (addWorkTimeAndCosts), side by side where the window
// has room for both, else one under the other, so that the box keeps room
// for an equipment's name.
void addEquipmentRow(QWidget *frame, const QString &caption, platform::TextBox *equipment, QWidget *picture,
                     platform::ControlArray<platform::TextBox> &times,
                     platform::ControlArray<platform::TextBox> &numbers);

// " Intervenant" and " Prescripteur": ComboEnr(0) and (1), each with its
// list-editor image, in one row.
QHBoxLayout *peopleRow(QWidget *parent, platform::ControlArray<platform::ComboBox> &combos,
                       platform::ControlArray<platform::ImageButton> &images);

// The last row of an entry frame: " Observation", TextObs, then ImageSuiteOui
// "Enregistrement" and ImageSuiteNon "Annulation", whose clicks run
// `saveClick` and `cancelClick`, kept in view by the screen.
QHBoxLayout *observationRow(platform::Form &screen, QWidget *parent, platform::TextBox *&observation,
                            platform::ImageButton *&save, platform::ImageButton *&cancel,
                            const std::function<void()> &saveClick,
                            const std::function<void()> &cancelClick);

// ImagePlus(index) with its tool tip: the image that opens the editor or
// catalogue of the box beside it.
platform::ImageButton *plusImage(platform::ControlArray<platform::ImageButton> &images, int index,
                                 const QString &toolTip, QWidget *parent);
// The ImagePlus indexes that open the equipment and the seed catalogues.
inline constexpr int EquipmentCatalogueOpener = 8;
inline constexpr int SeedCatalogueOpener = 9;
// The work entries' ImagePlus(0) to ImagePlus(7), beside the operator, the
// prescriber and the six condition lists, with their tool tips as they stand.
platform::ImageButton *listEditorImage(platform::ControlArray<platform::ImageButton> &images,
                                       int index, QWidget *parent,
                                       EditorTips tips = EditorTips::Standard);

} // namespace records::parts
