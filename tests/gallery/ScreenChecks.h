#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>

class QImage;
class QLineEdit;
class QWidget;

namespace gallery {

// What keeps a screen from being read at a glance, one line per fault naming
// the control: a caption (label, button, check box, option, frame, or the
// text of a locked box) wider or taller than the room its control gives it,
// or cut by a container; a window whose minimum or opened size exceeds its
// screen's free area without scrolling; a save or close picture that scrolls with
// the window's content; an image button whose picture comes from no role (a
// colour swatch aside); two roles whose pictures look the same.
// readabilityFaults also finds a disabled box that reads worse than it
// would enabled (EntryChecks.h).
// captionFaults looks at the controls within `part` of the screen, as shown.
QStringList captionFaults(const QWidget *screen, const QWidget *part);
QStringList sizeFaults(const QWidget *screen);
QStringList scrolledPictureFaults(const QWidget *screen);
QStringList pictureFaults(const QWidget *screen);
// A window whose content is wider than the window, so that it scrolls across
// as it opens: whatever stands past its right edge (a stock box, a total, a
// list) is out of view, whether or not it holds a text yet. Downward, a
// window may scroll.
QStringList scrolledAcrossFaults(const QWidget *screen);
// The captions and the window size with each hidden frame shown in turn, as
// the screen shows them on demand; each is hidden again afterwards.
QStringList shownPartFaults(QWidget *screen);
QStringList readabilityFaults(QWidget *screen);

// What `check` finds with each hidden frame of the screen shown in turn, as
// the screen shows them on demand, each fault saying which frame was shown;
// each frame is hidden again afterwards.
QStringList withEachHiddenFrame(QWidget *screen, const std::function<QStringList(QWidget *frame)> &check);
// `part` and the controls within it that show on the screen.
QList<const QWidget *> shownControls(const QWidget *screen, const QWidget *part);
// A control's class and name, as faults name it.
QString controlName(const QWidget *control);
// The part of a control its containers and its screen let show, in global
// coordinates.
QRect shownArea(const QWidget *control);

// A line edit keeps two pixels each side of its text, within its margins.
inline constexpr int LineEditMargin = 2;
// The pixels a line edit gives its text.
int lineEditRoom(const QLineEdit &box);
// Whether the box draws every column of its text's letters that a box wide
// enough for any text draws: nothing cut at either end, whatever its
// alignment or its scroll.
bool drawsItsTextWhole(const QLineEdit &box);

// How many pixels of each colour the image has within `pixels`, and the
// colour most of them have (a box's background), 0 where there are none.
QHash<QRgb, int> colourCounts(const QImage &image, const QRect &pixels);
QRgb mostCommonColour(const QHash<QRgb, int> &counts);

// Lets the layouts and scroll bars settle over a few rounds of events.
void settle();
// The same, then the windows that closed themselves go.
void settleClosings();

} // namespace gallery
