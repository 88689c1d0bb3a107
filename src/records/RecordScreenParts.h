#pragma once

#include "platform/ControlArray.h"
#include "records/ImplementList.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <span>
#include <vector>

class QHBoxLayout;
class QWidget;

namespace app {
class CalendarFrame;
}
namespace platform {
class ComboBox;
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

platform::Label *caption(const QString &text, QWidget *parent);
platform::Frame *frame(const QString &name, const QString &title, QWidget *parent);

// Refills a combo, keeping the text it shows (typed or picked).
void refill(platform::ComboBox *combo, const QStringList &items, const QList<qint32> &data = {});

// FrameBoutons: the campaign selector, the panel's map images and the
// document images of `screen`, whose help document is `helpDocument`.
QWidget *buttonFrame(QWidget *screen, platform::ControlArray<platform::Label> &arrows,
                     platform::Label *&campaignLabel, QWidget *mapImages,
                     const QString &helpDocument);

// " Date", MaskEdBoxDate and CommandDate into `row`; the button shows the
// screen's calendar frame for the box.
void addDateBox(QHBoxLayout *row, QWidget *parent, platform::MaskEdBox *&box,
                platform::CommandButton *&button, app::CalendarFrame *const &calendar);

// FrameMeteo: ComboHeure (the half hours from 06:00) and ComboEnr(2) to
// ComboEnr(7), each with the list-editor image `editorImage` makes.
QWidget *conditionsFrame(QWidget *parent, platform::ControlArray<platform::ComboBox> &combos,
                         platform::ComboBox *&hour,
                         const std::function<platform::ImageButton *(int, QWidget *)> &editorImage);

// ImageSuiteOui "Enregistrement" and ImageSuiteNon "Annulation" into `row`.
void addSaveImages(QHBoxLayout *row, QWidget *parent, platform::ImageButton *&save,
                   platform::ImageButton *&cancel);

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
