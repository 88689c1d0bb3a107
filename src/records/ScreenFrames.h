#pragma once

#include "platform/ControlArray.h"

#include <QString>

#include <functional>

class QGridLayout;
class QWidget;

namespace app {
class CalendarFrame;
}
namespace platform {
class FlexGrid;
class Form;
class Frame;
class Label;
class MaskEdBox;
} // namespace platform

// The frame of a record screen and what stands around its entry: captions
// and frames, the button strip with its documents, the pick grid's frame.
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

platform::Label *caption(const QString &text, QWidget *parent);
platform::Frame *frame(const QString &name, const QString &title, QWidget *parent);
// A caption above its box, in a grid column.
void addCaptioned(QGridLayout *grid, int column, const QString &text, QWidget *box, QWidget *parent);

// The documents strip FrameConsult: web page, notepad, PDF documents and the
// screen's help document.
QWidget *documentStrip(QWidget *screen, QWidget *parent, const QString &helpDocument);

// FrameBoutons: the campaign selector, the panel's map images and the
// document images of `screen`, whose help document is `helpDocument`.
QWidget *buttonFrame(QWidget *screen, platform::ControlArray<platform::Label> &arrows,
                     platform::Label *&campaignLabel, QWidget *mapImages,
                     const QString &helpDocument);

// FrameInter holding GridInter (or the grid named `gridName`), whose
// double-click runs `dblClick`.
platform::Frame *gridFrame(QWidget *parent, const QString &title, platform::FlexGrid *&grid,
                           const std::function<void()> &dblClick,
                           const QString &gridName = QStringLiteral("GridInter"));

} // namespace records::parts
