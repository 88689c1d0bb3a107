#pragma once

#include "platform/ControlArray.h"
#include "records/ImplementList.h"
#include "records/InterventionSave.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <span>
#include <vector>

class QHBoxLayout;
class QObject;
class QWidget;

namespace app {
class CalendarFrame;
}
namespace panel {
class PanelModel;
}
namespace platform {
class ComboBox;
class Form;
class TextBox;
class CommandButton;
class FlexGrid;
class Frame;
class ImageButton;
class Label;
class MaskEdBox;
} // namespace platform

// The parts the record-entry screens share: frames and captions, the button
// strip, the date box with its calendar button, the conditions frame, the
// save and cancel images, the list refill and the refusal box.
namespace records::parts {

// The screen's frame: `content` scrolls inside it, its calendar frame (made
// here, hidden) stands above, and F1 shows its help document.
app::CalendarFrame *frameScreen(platform::Form *screen, QWidget *content,
                                const QString &helpDocument);
// What every record screen's opening does first: kept on top, its caption
// and the holding's, the campaign, the working date in the date box and the
// calendar.
void openRecordScreen(platform::Form *screen, const QString &designCaption,
                      platform::Label *campaignLabel, platform::MaskEdBox *date,
                      app::CalendarFrame *calendar);
// The tag of the screens that reset a record entry at their return.
inline constexpr QStringView CatalogueTag = u"Liste";
// The tag the seed catalogue leaves when a record screen opened it.
inline constexpr QStringView SeedCatalogueTag = u"ProposSem";
// True, once, when the tag of the screens that reset a record entry at
// their return ("Liste") stands: it is cleared.
bool takeCatalogueTag();
// True, once, when `tag` stands in PickListName: it is cleared.
bool takeTag(QStringView tag);
// What leaving a number or time box as it was when it took the focus does.
// An entry screen runs its rule all the same; a correction changes nothing,
// so that passing through a recorded operation's boxes keeps every figure
// the farmer did not change as it was recorded.
enum class UnchangedBox { Derives, ChangesNothing };
// FocusColours and FilterNumberKey on every number box, the screen's
// LostFocus handler for each.
void bindNumberBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen,
                     const std::function<void(int)> &lostFocus,
                     UnchangedBox unchanged = UnchangedBox::Derives);
// The same for one number box.
void bindNumberBox(platform::TextBox *box, QObject *screen, const std::function<void()> &lostFocus,
                   UnchangedBox unchanged = UnchangedBox::Derives);
// FocusColours and FilterDigitKey on every time box, the screen's LostFocus
// handler for each.
void bindTimeBoxes(platform::ControlArray<platform::TextBox> &boxes, QObject *screen,
                   const std::function<void(int)> &lostFocus,
                   UnchangedBox unchanged = UnchangedBox::Derives);
// True when a box bound to change nothing unchanged holds the text it held
// when it last took the focus.
bool leftUnchanged(const platform::TextBox *box);
// A time box whose total its rule refused: a beep, and the box takes the
// focus back, counted as changed when next left, so that its rule runs on
// the emptied text.
void refuseTimeBox(platform::TextBox *box);
// What a click on a save image runs first: the number box, time box or
// date box holding the focus runs its leave rules, as leaving it would.
void leaveFocusedBox(QWidget *focused, platform::ControlArray<platform::TextBox> &numbers,
                     const std::function<void(int)> &numberLeft,
                     platform::ControlArray<platform::TextBox> &times,
                     const std::function<void(int)> &timeLeft, platform::MaskEdBox *date);
// The stored widths of the work entries' lists: ComboEnr(0) and (1) in
// `first` and `second`, ComboEnr(2) to (7), the hour and the observation in
// the record's work block.
void limitWorkEntryLists(platform::ControlArray<platform::ComboBox> &combos,
                         platform::ComboBox *hour, platform::TextBox *observation,
                         const WorkBlock &work, storage::TextField first,
                         storage::TextField second);
// A box's text set only when it differs, so that the box being typed in
// keeps its cursor.
void showText(platform::TextBox *box, const QString &text);
// FocusColours on a text box.
void bindFocusColours(platform::TextBox *box);
// FrameInter holding GridInter (or the grid named `gridName`), whose
// double-click runs `dblClick`.
platform::Frame *gridFrame(QWidget *parent, const QString &title, platform::FlexGrid *&grid,
                           const std::function<void()> &dblClick,
                           const QString &gridName = QStringLiteral("GridInter"));
// The texts of a grid row, every column.
QStringList rowCells(const platform::FlexGrid &grid, int row);
// The panel's retained parcels as the saves take them, with the surface
// the panel gives each; none when the panel shows only its empty row.
std::vector<RetainedParcel> retainedParcels(const panel::PanelModel &model);

platform::Label *caption(const QString &text, QWidget *parent);
platform::Frame *frame(const QString &name, const QString &title, QWidget *parent);

// The half hours of the day from 06:00 on, then those from midnight.
QStringList halfHours();

// The documents strip FrameConsult: web page, notepad, PDF documents and the
// screen's help document.
QWidget *documentStrip(QWidget *screen, QWidget *parent, const QString &helpDocument);

// FrameBoutons: the campaign selector, the panel's map images and the
// document images of `screen`, whose help document is `helpDocument`.
QWidget *buttonFrame(QWidget *screen, platform::ControlArray<platform::Label> &arrows,
                     platform::Label *&campaignLabel, QWidget *mapImages,
                     const QString &helpDocument);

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

// A list editor an image opens: the screen shown, the third-party category
// handed over first and the tag left behind (empty: none).
struct ListEditor {
    QStringView screen;
    QStringView category;
    QStringView tag;
};
void showListEditor(const ListEditor &editor);
// The editors of ComboEnr(2) to ComboEnr(7).
extern const ListEditor ConditionEditors[6];
// The labels of the pick lists of ComboEnr(2) to ComboEnr(7), each read whole.
QStringList conditionLabels(int index);

// ImagePlus(index) with its tool tip: the image that opens the editor or
// catalogue of the box beside it.
platform::ImageButton *plusImage(platform::ControlArray<platform::ImageButton> &images, int index,
                                 const QString &toolTip, QWidget *parent);
// The work entries' ImagePlus(0) to ImagePlus(7), beside the operator, the
// prescriber and the six condition lists, with their tool tips as they stand.
platform::ImageButton *listEditorImage(platform::ControlArray<platform::ImageButton> &images,
                                       int index, QWidget *parent,
                                       EditorTips tips = EditorTips::Standard);
// Their Click: the editor of that list, with the hand-over values it needs.
void openListEditor(int index);
// Which third parties ComboEnr(1) offers: the live prescribers, or on the
// correction screens every slot of the third-party file as it stands.
enum class Prescribers { Live, EverySlot };
// Fills ComboEnr(0) to ComboEnr(7) again, each keeping its text: the farm's
// operators, the prescribers and the six condition lists.
void loadEntryLists(const platform::ControlArray<platform::ComboBox> &combos,
                    Prescribers prescribers = Prescribers::Live);
// The third parties of a category, numbered by their records, keeping the text.
void refillThirdParties(platform::ComboBox *combo, QStringView category);

// One column of a grid the screen lays out: header text and width in twips.
struct GridColumn {
    QStringView header;
    int width;
};
// The grid emptied to its header and one empty row: the columns' headers
// and widths on a header of `headerColour`, the current row 0.
void layOutGrid(platform::FlexGrid &grid, std::span<const GridColumn> columns,
                const QColor &headerColour);
// Rows written from row 1 on, the grid sized to them (one empty row at
// least); a tinted row gets the pale yellow of an implement's last even row.
void showRows(platform::FlexGrid &grid, const std::vector<ImplementRow> &rows);
inline const QColor &headerGreen()
{
    static const QColor green(0, 128, 0);
    return green;
}

// The names of the farm's contacts, every whole record of the file (the
// worker lists).
QStringList farmContactNames();

// A beep and a critical box with OK.
void critical(QWidget *screen, QStringView text, QStringView title);

} // namespace records::parts
