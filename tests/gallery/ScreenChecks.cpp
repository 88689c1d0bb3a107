/*
 * Measures a screen's widgets as Qt lays them out and returns a line of text per fault found, an
 * empty list meaning none. For captions, the room the style leaves is set against the room the
 * text needs, then the control is followed up its parents to see whether one cuts it. Single-line
 * boxes are judged from pixels instead: the box is drawn again and its letters compared with those
 * of a wider twin. Sizes depend on layouts having run, so hidden frames are shown one at a time
 * with settle() around them, then hidden again. Nothing is kept between calls.
 */
#include "ScreenChecks.h"

#include "EntryChecks.h"

#include "platform/ImageButton.h"
#include "platform/MaskEdBox.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QtMath>

#include <optional>
#include <set>
#include <utility>

namespace gallery {

QString controlName(const QWidget *control)
{
    const QString name = control->objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(control->metaObject()->className()),
                                       name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

namespace {

// The room a caption needs, one line after the other; blanks that end a
// line show nothing, so they may be cut.
QSize textSize(const QFontMetrics &metrics, const QString &text)
{
    // An empty text still splits into one empty line, so it needs no width but one line's height.
    const QStringList lines = text.split(u'\n');
    int width = 0;
    for (QString line : lines) {
        while (line.endsWith(u' '))
            line.chop(1);
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    // The first line counts its full height and each further one a line spacing: with a height of
    // 15 and a spacing of 17, three lines need 15 + 2 x 17 = 49.
    return {width, metrics.height() + metrics.lineSpacing() * int(lines.size() - 1)};
}

QString withoutMnemonic(QString text)
{
    // The doubled ampersands are set aside under a control character first, or removing the single
    // ones would take them too: "&Save && close" becomes "Save & close".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// The caption's room and the room it needs; nothing for a control without caption.
struct CaptionRoom {
    QRect room;
    QSize needed;
};

std::optional<CaptionRoom> labelRoom(const QLabel &label)
{
    // Returning nothing makes captionFaults skip the control altogether, the search for a cutting
    // container included.
    if (label.text().isEmpty() || qobject_cast<const platform::ImageButton *>(&label))
        return {};
    // A label's indent is negative when Qt is to work it out itself; counted as is, it would
    // enlarge the room.
    const int margin = label.margin() + std::max(label.indent(), 0);
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    // A wrapped label takes the width it is given, so the needed width equals the room's and only
    // the height can be found too small.
    if (label.wordWrap())
        return CaptionRoom{room, {room.width(), label.heightForWidth(label.width())}};
    if (label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))) {
        // Measuring the markup as plain text would count its tags. The document gets no text
        // width, so its lines break only where the markup breaks them, and its own margin is set
        // to 0 because the room already leaves the label's out.
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        return CaptionRoom{room, document.size().toSize()};
    }
    return CaptionRoom{room, textSize(label.fontMetrics(), label.text())};
}

std::optional<CaptionRoom> buttonRoom(const QAbstractButton &button)
{
    if (button.text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(&button);
    // The style gives a different rectangle for each kind of button: those of check boxes and
    // radio buttons leave out the indicator. A button of another kind gives no caption.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    QSize needed = textSize(button.fontMetrics(), withoutMnemonic(button.text()));
    if (qobject_cast<const QCheckBox *>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton *>(&button))
        return {};
    // The icon stands beside the text, so its width and a gap of 4 pixels add to what the text
    // needs: 60 pixels of text with a 16-pixel icon need 80.
    if (!button.icon().isNull())
        needed.rwidth() += button.iconSize().width() + 4;
    return CaptionRoom{button.style()->subElementRect(contents, &option, &button), needed};
}

std::optional<CaptionRoom> frameRoom(const QGroupBox &frame)
{
    if (frame.title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    // The style works out the label's rectangle from the option's text, which initFrom does not
    // fill in.
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    const QSize needed = textSize(frame.fontMetrics(), withoutMnemonic(frame.title()));
    // That rectangle follows the title's length and may run past the frame, so only the part
    // within the frame counts as room.
    return CaptionRoom{label.intersected(frame.rect()), needed};
}

// A locked box whose text is shown as a caption (the home screen's entries),
// or a masked box, which shows its whole mask.
std::optional<CaptionRoom> boxRoom(const QLineEdit &box)
{
    const auto *masked = qobject_cast<const platform::MaskEdBox *>(&box);
    // A box open to typing, with no mask, scrolls its text and is not held to showing it whole
    // here; drawsItsTextWhole looks at what such a box draws.
    if (!box.isReadOnly() && !(masked && !masked->Mask().isEmpty()))
        return {};
    if (box.displayText().isEmpty() || box.echoMode() != QLineEdit::Normal)
        return {};
    const QMargins margins = box.textMargins();
    // The line edit keeps two pixels each side of its text.
    const QRect room = box.contentsRect().marginsRemoved(margins).adjusted(2, 0, -2, 0);
    return CaptionRoom{room, textSize(box.fontMetrics(), box.displayText())};
}

std::optional<CaptionRoom> captionRoom(const QWidget &control)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return labelRoom(*label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return buttonRoom(*button);
    if (const auto *frame = qobject_cast<const QGroupBox *>(&control))
        return frameRoom(*frame);
    if (const auto *box = qobject_cast<const QLineEdit *>(&control))
        return boxRoom(*box);
    return {};
}

// The container that cuts the control, if one does; content that scrolls is
// not cut.
const QWidget *cuttingContainer(const QWidget *control, const QWidget *screen)
{
    // The rectangle is carried up in the coordinates of each parent in turn, and the innermost
    // parent that does not hold it is returned. A control 20 wide at x = 90 in a parent 100 wide
    // covers 90 to 109 and is cut. The climb ends at the screen, or at a scroll area's viewport,
    // recognised by its own parent being the scroll area.
    QRect area = control->rect();
    for (const QWidget *w = control; w != screen && w->parentWidget(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()))
            return nullptr;
        area = area.translated(w->pos());
        if (!parent->rect().contains(area))
            return parent;
    }
    return nullptr;
}

} // namespace

// The part comes first, then its descendants at any depth. Visibility is asked relative to the
// screen, so the list is right even while the screen itself is not shown; the screen is let in by
// name since that question is about an ancestor.
QList<const QWidget *> shownControls(const QWidget *screen, const QWidget *part)
{
    QList<const QWidget *> controls;
    for (const QWidget *control : QList<const QWidget *>{part} + part->findChildren<const QWidget *>())
        if (control == screen || control->isVisibleTo(screen))
            controls.append(control);
    return controls;
}

// Global coordinates let the rectangles of all the ancestors, and the desktop's available area, be
// intersected directly. A control wholly scrolled or clipped out of view gives an empty rectangle.
QRect shownArea(const QWidget *control)
{
    QRect shown(control->mapToGlobal(QPoint(0, 0)), control->size());
    for (const QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        shown &= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (const QScreen *screen = control->screen())
        shown &= screen->availableGeometry();
    return shown;
}

// The rectangle's right and bottom are inclusive and must lie within the image. An empty rectangle
// gives no counts.
QHash<QRgb, int> colourCounts(const QImage &image, const QRect &pixels)
{
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[image.pixel(x, y)];
    return counts;
}

QRgb mostCommonColour(const QHash<QRgb, int> &counts)
{
    // Starting from 0 needs no special case: a colour missing from the table counts 0, so the
    // first one met replaces it. An empty table returns 0, and a tie goes to whichever the hash
    // lists first.
    QRgb most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > counts.value(most))
            most = count.key();
    return most;
}

namespace {

// Where a line edit draws its text, within its frame and its margins.
QRect lineEditContents(const QLineEdit &box)
{
    // Rebuilds the option a line edit hands to its style, so that the rectangle matches the one it
    // paints in. A box without a frame must pass a line width of 0, or room would be taken off for
    // a border it does not draw.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    return box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).marginsRemoved(box.textMargins());
}

// The columns of the line the box draws its text on, in its pixels, that
// hold its letters: those with a pixel of another colour than most of the
// line has. The line stands in the middle of the box, as high as its font,
// below the shade its frame casts; the drawing leaves out the box's
// children (a button within it).
std::pair<int, int> inkColumns(const QLineEdit &box)
{
    const QRect contents = lineEditContents(box);
    const int height = box.fontMetrics().height();
    // With contents 20 high and a font 15 high, the line starts (20 - 15 + 1) / 2 = 3 pixels below
    // the top.
    const QRect area(contents.left(), contents.top() + (contents.height() - height + 1) / 2, contents.width(), height);
    const qreal ratio = box.devicePixelRatioF();
    // The image is in device pixels, so at a ratio of 1.5 a box 100 wide gives 150 columns; the
    // columns returned are in that unit too.
    QImage drawn(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    // Drawing the box again draws what it shows: its text as it scrolls it.
    const_cast<QLineEdit &>(box).render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // The pixels wholly within the line.
    const QRect pixels(QPoint(qCeil(area.left() * ratio), qCeil(area.top() * ratio)),
                       QPoint(qFloor((area.right() + 1) * ratio) - 1, qFloor((area.bottom() + 1) * ratio) - 1));
    const QRgb background = mostCommonColour(colourCounts(drawn, pixels));
    // Stays -1, -1 when no column holds ink, as in an empty box.
    std::pair<int, int> ink{-1, -1};
    for (int x = pixels.left(); x <= pixels.right(); ++x)
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            if (drawn.pixel(x, y) != background) {
                if (ink.first < 0)
                    ink.first = x;
                ink.second = x;
                // One pixel is enough to count the column, so the scan moves on to the next.
                break;
            }
    return ink;
}

} // namespace

int lineEditRoom(const QLineEdit &box)
{
    return lineEditContents(box).width() - 2 * LineEditMargin;
}

// Compares how wide the letters spread in the box with their spread in a twin that has room for
// all of them. The spreads are compared, not the positions, because alignment or scrolling places
// the text differently. The twin must copy whatever changes the drawing: font, frame, margins,
// colours and state.
bool drawsItsTextWhole(const QLineEdit &box)
{
    QLineEdit wide;
    wide.setFont(box.font());
    wide.setPalette(box.palette());
    wide.setStyleSheet(box.styleSheet());
    wide.setFrame(box.hasFrame());
    wide.setTextMargins(box.textMargins());
    wide.setAlignment(box.alignment());
    wide.setEnabled(box.isEnabled());
    wide.setReadOnly(box.isReadOnly());
    wide.setText(box.displayText());
    // Keeps the twin's view at the start of the text.
    wide.setCursorPosition(0);
    // Wider than the box by its whole text.
    wide.resize(box.width() + qCeil(QFontMetricsF(box.font()).horizontalAdvance(box.displayText())), box.height());
    // Letters over columns 4 to 60 against 4 to 61 in the twin spread 56 and 57, which passes; 4
    // to 50 spreads 46 and fails. An empty box gives -1 twice on both sides and passes.
    const auto [first, last] = inkColumns(box);
    const auto [wideFirst, wideLast] = inkColumns(wide);
    // A letter cut loses more than the pixel a scroll by the cursor moves.
    return last - first >= wideLast - wideFirst - 1;
}

QStringList captionFaults(const QWidget *screen, const QWidget *part)
{
    QStringList faults;
    for (const QWidget *control : shownControls(screen, part)) {
        const std::optional<CaptionRoom> caption = captionRoom(*control);
        if (!caption)
            continue;
        // A caption exactly as large as its room passes. The container is looked at only when the
        // caption fits, so a control yields at most one fault.
        if (caption->needed.width() > caption->room.width()
            || caption->needed.height() > caption->room.height())
            faults << QStringLiteral("%1: caption needs %2 x %3, has %4 x %5")
                          .arg(controlName(control))
                          .arg(caption->needed.width())
                          .arg(caption->needed.height())
                          .arg(caption->room.width())
                          .arg(caption->room.height());
        else if (const QWidget *container = cuttingContainer(control, screen))
            faults << QStringLiteral("%1: cut by %2").arg(controlName(control), controlName(container));
    }
    return faults;
}

QStringList sizeFaults(const QWidget *screen)
{
    // Without a layout, the children's extent stands for the minimum. A QRect's right and bottom
    // are its last pixels, hence the added 1: children reaching x = 199 need a width of 200.
    QSize minimum = screen->minimumSize();
    if (const QLayout *layout = screen->layout())
        minimum = minimum.expandedTo(layout->totalMinimumSize());
    else
        minimum = minimum.expandedTo(QSize(screen->childrenRect().right(), screen->childrenRect().bottom())
                                     + QSize(1, 1));
    QStringList faults;
    // The available geometry leaves out what the desktop reserves, such as a task bar.
    const QSize area = screen->screen()->availableGeometry().size();
    const auto check = [&](const char *what, QSize size) {
        if (size.width() > area.width() || size.height() > area.height())
            faults << QStringLiteral("%1: %2 size %3 x %4 exceeds %5 x %6")
                          .arg(controlName(screen), QString::fromLatin1(what))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(area.width())
                          .arg(area.height());
    };
    check("minimum", minimum);
    check("opened", screen->size());
    return faults;
}

QStringList scrolledPictureFaults(const QWidget *screen)
{
    QStringList faults;
    for (const QAbstractScrollArea *content :
         screen->findChildren<QAbstractScrollArea *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Both maxima at 0 mean that the whole content fits and nothing moves. Otherwise visible
        // save and cancel pictures must stand outside the area, or they could be scrolled out of
        // sight.
        if (content->horizontalScrollBar()->maximum() == 0 && content->verticalScrollBar()->maximum() == 0)
            continue;
        for (const platform::ImageButton *image : content->findChildren<platform::ImageButton *>()) {
            const std::optional<platform::PictureRole> role = image->Role();
            if (image->isVisibleTo(screen) && role
                && (*role == platform::PictureRole::Save || *role == platform::PictureRole::Cancel))
                faults << QStringLiteral("%1: scrolls with the window's content").arg(controlName(image));
        }
    }
    return faults;
}

QStringList scrolledAcrossFaults(const QWidget *screen)
{
    QStringList faults;
    // The horizontal maximum is how far the content runs past the viewport, so 0 means it fits.
    // Only scroll areas directly under the screen count, not grids within their content;
    // readabilityFaults leaves this check to its callers.
    for (const QScrollArea *content : screen->findChildren<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly))
        if (const int past = content->horizontalScrollBar()->maximum(); past > 0)
            faults << QStringLiteral("%1: content %2 px wider than its window of %3 px, scrolling across")
                          .arg(controlName(screen))
                          .arg(past)
                          .arg(screen->width());
    return faults;
}

QStringList pictureFaults(const QWidget *screen)
{
    QStringList faults;
    std::set<platform::PictureRole> roles;
    // Hidden pictures are looked at too, which is why shownPartFaults need not repeat this check
    // for each frame.
    for (const platform::ImageButton *image : screen->findChildren<platform::ImageButton *>()) {
        if (image->Role())
            roles.insert(*image->Role());
        else if (!image->isSwatch())
            faults << QStringLiteral("%1: picture from no role").arg(controlName(image));
    }
    // The set holds a role once however many buttons use it, and each pair is compared once: three
    // roles make three comparisons. The pictures are turned into images because those compare by
    // their pixels.
    for (auto a = roles.begin(); a != roles.end(); ++a)
        for (auto b = std::next(a); b != roles.end(); ++b)
            if (platform::rolePicture(*a, 24).toImage() == platform::rolePicture(*b, 24).toImage())
                faults << QStringLiteral("%1: roles %2 and %3 share a picture")
                              .arg(controlName(screen), platform::pictureIconName(*a),
                                   platform::pictureIconName(*b));
    return faults;
}

QStringList withEachHiddenFrame(QWidget *screen, const std::function<QStringList(QWidget *frame)> &check)
{
    QStringList faults;
    for (QGroupBox *part : screen->findChildren<QGroupBox *>()) {
        // A frame inside another hidden one is skipped, since showing it alone would bring nothing
        // into view.
        if (!part->isHidden() || !part->parentWidget()->isVisibleTo(screen))
            continue;
        part->show();
        // Showing a frame only posts the layout's work; measured before it is done, the sizes
        // would be the old ones. Hiding the frame and settling again lets the next one be checked
        // without it.
        settle();
        for (const QString &fault : check(part))
            faults << QStringLiteral("with %1 shown: %2").arg(controlName(part), fault);
        part->hide();
        settle();
    }
    return faults;
}

QStringList shownPartFaults(QWidget *screen)
{
    // Captions are checked within the frame only, but sizes for the whole screen, as a frame shown
    // can raise the minimum its layout asks for.
    return withEachHiddenFrame(screen,
                               [screen](QWidget *part) { return captionFaults(screen, part) + sizeFaults(screen); });
}

QStringList readabilityFaults(QWidget *screen)
{
    // The screen as it opened first; showing its hidden parts changes it.
    QStringList faults = captionFaults(screen, screen);
    faults += sizeFaults(screen);
    faults += scrolledPictureFaults(screen);
    faults += pictureFaults(screen);
    faults += disabledTextFaults(screen);
    faults += shownPartFaults(screen);
    return faults;
}

void settle()
{
    // Handling an event can post others, as a layout does when it resizes children, so one round
    // may leave work behind. The rounds do not wait for timers still to come.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

void settleClosings()
{
    settle();
    // processEvents leaves deferred deletions pending when no event loop runs, so they are sent
    // here by name. Pointers to widgets given to deleteLater must not be used after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace gallery
