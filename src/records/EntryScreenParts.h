#pragma once

#include "platform/ControlArray.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {
class ComboBox;
class Frame;
class ImageButton;
class Label;
} // namespace platform

// What the operation entry screens build and do the same way.
namespace records::entryscreen {

platform::Label *caption(const QString &text, QWidget *parent);
platform::Frame *frame(const QString &name, const QString &title, QWidget *parent);

// The half hours of the day from 06:00 on, then those from midnight.
QStringList halfHours();

// The documents strip FrameConsult: web page, notepad, PDF documents and the
// screen's help document.
QWidget *documentStrip(QWidget *screen, QWidget *parent, const QString &helpDocument);

// ImagePlus(index) with its tool tip: the image that opens the editor or
// catalogue of the box beside it.
platform::ImageButton *plusImage(platform::ControlArray<platform::ImageButton> &images, int index,
                                 const QString &toolTip, QWidget *parent);
// ImagePlus(index), index 0 to 7, beside the operator, the prescriber and
// the six condition lists, with its tool tip.
platform::ImageButton *listEditorImage(platform::ControlArray<platform::ImageButton> &images,
                                       int index, QWidget *parent);
// Its Click: shows the editor of that list, with the hand-over values it
// needs (PickFieldName before, PickListName after).
void openListEditor(int index);

// Fills ComboEnr(0) to ComboEnr(7) again, each keeping the text it shows:
// the farm's operators, the prescribers, and the six condition lists.
void loadEntryLists(const platform::ControlArray<platform::ComboBox> &combos);

// A refused or failed save: a beep and a critical message box.
void critical(QWidget *screen, QStringView text, QStringView title);

} // namespace records::entryscreen
