#include "EntryChecks.h"

#include "ScreenChecks.h"
#include "TypedBoxes.h"
#include "ViewChecks.h"
#include "WidestTexts.h"
#include "platform/ComboBox.h"
#include "platform/Contrast.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/ShownText.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"
#include "support/BoxMouse.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QScrollArea>
#include <QTest>

#include <algorithm>

namespace gallery {

namespace {

const QWidget *contentOf(const QWidget *screen)
{
    const auto *scroller = screen->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    return scroller && scroller->widget() ? scroller->widget() : screen;
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QString where(const QRect &place)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

// The widget named for a box: an editable combo box rather than its line edit.
const QWidget *namedFor(const QWidget *editor)
{
    const QWidget *parent = editor->parentWidget();
    return qobject_cast<const QComboBox *>(parent) ? parent : editor;
}

// The characters a box's field takes: its stored width, or else its limit.
int fieldCharacters(const QLineEdit &box)
{
    const std::optional<platform::StoredText> stored = platform::storedTextOf(&box);
    if (stored && stored->width > 0)
        return stored->width;
    if (const auto *text = qobject_cast<const platform::TextBox *>(&box))
        return text->MaxLength();
    return 0;
}

// The widest text the room check gives a box: a name, a place, a short
// observation; a longer field holds an observation that runs across its
// window, as wide as the window allows.
constexpr int WidestCheckedText = 60;

bool holdsFigures(const QLineEdit &box)
{
    return (box.alignment() & Qt::AlignRight) || platform::showsWhole(box.displayText());
}

// What a farmer who fills the box types into it.
QString widestValue(const QLineEdit &box)
{
    if (holdsFigures(box))
        return QStringLiteral("50");
    const int characters = fieldCharacters(box);
    const int length = std::min(characters > 0 ? characters : platform::MostKeptCharacters, 80);
    // Keys of an ASCII keyboard, as the key clicks type them.
    QString typed;
    while (typed.size() < length)
        typed += QStringLiteral("Saisie du champ de la ferme ");
    typed.truncate(length);
    if (typed.endsWith(u' '))
        typed.back() = u's';
    return typed;
}

// The box clicked, its text selected and typed over, then left with Tab;
// typed only where the click gave it the focus, as keys go to the focus (a
// box that refused its text keeps it).
void enter(QLineEdit *box, const QString &value)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    if (QApplication::focusWidget() == box) {
        box->selectAll();
        QTest::keyClicks(box, value);
    }
    if (QWidget *focused = QApplication::focusWidget())
        QTest::keyClick(focused, Qt::Key_Tab);
    settle();
}

} // namespace

namespace {

// A part of a control rather than a control: a list's or a grid's view and
// scroll bars, a combo box's line edit.
bool partOfAControl(const QWidget *widget, const QWidget *content)
{
    for (const QWidget *w = widget->parentWidget(); w && w != content; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w))
            return true;
    return false;
}

} // namespace

Placement placement(const QWidget *screen)
{
    const QWidget *content = contentOf(screen);
    Placement placed;
    for (const QWidget *control : content->findChildren<QWidget *>())
        if (control->isVisibleTo(screen) && !partOfAControl(control, content))
            placed.insert(control, QRect(control->mapTo(content, QPoint(0, 0)), control->size()));
    return placed;
}

Placement placementOnScreen(const QWidget *screen)
{
    const QWidget *content = contentOf(screen);
    Placement placed;
    for (const QWidget *control : screen->findChildren<QWidget *>()) {
        const QWidget *within = content->isAncestorOf(control) ? content : screen;
        if (control->isVisibleTo(screen) && !control->isAncestorOf(content) && !partOfAControl(control, within))
            placed.insert(control, QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));
    }
    return placed;
}

QStringList movedControls(const Placement &before, const Placement &after, const QString &what)
{
    QStringList moved;
    for (auto place = before.cbegin(); place != before.cend(); ++place) {
        const auto now = after.constFind(place.key());
        if (now != after.cend() && *now != *place)
            moved << QStringLiteral("%1 from %2 to %3").arg(controlName(place.key()), where(*place), where(*now));
    }
    if (moved.isEmpty())
        return {};
    moved.sort();
    return {QStringLiteral("%1: %2 of %3 controls moved, %4").arg(what).arg(moved.size()).arg(before.size()).arg(moved.front())};
}

QStringList movedByEntryFaults(QWidget *screen, const QWidget *part)
{
    if (!part)
        part = screen;
    QStringList faults;
    for (const TypedBox &box : typedBoxes(screen)) {
        if (!box.editor->isVisibleTo(part) || !box.editor->isEnabled())
            continue;
        const QString value = widestValue(*box.editor);
        const Placement before = placement(screen);
        enter(box.editor, value);
        faults += movedControls(before, placement(screen),
                                QStringLiteral("%1 given %2 and left").arg(controlName(namedFor(box.editor)), quoted(value)));
    }
    const QString item = lengthened(u"Article", platform::MostKeptCharacters);
    const auto added = [&](QWidget *list, const std::function<void()> &add) {
        if (!list->isVisibleTo(part))
            return;
        const Placement before = placement(screen);
        add();
        settle();
        faults += movedControls(before, placement(screen),
                                QStringLiteral("%1 given the item %2").arg(controlName(list), quoted(item)));
    };
    for (platform::ComboBox *combo : screen->findChildren<platform::ComboBox *>())
        added(combo, [&] { combo->AddItem(item); });
    for (platform::ListBox *list : screen->findChildren<platform::ListBox *>())
        added(list, [&] { list->AddItem(item); });
    return faults;
}

namespace {

QStringList leftBoxFaultsWithin(QWidget *screen, const QWidget *part)
{
    QStringList faults;
    for (const TypedBox &box : typedBoxes(screen)) {
        if (!box.editor->isVisibleTo(part) || !box.editor->isEnabled())
            continue;
        const QString value = widestValue(*box.editor);
        enter(box.editor, value);
        for (const QString &fault : boxTextFaults(*box.editor))
            faults << QStringLiteral("given %1 and left: %2").arg(quoted(value), fault);
    }
    return faults;
}

} // namespace

QStringList leftBoxFaults(QWidget *screen)
{
    return leftBoxFaultsWithin(screen, screen)
           + withEachHiddenFrame(screen, [screen](QWidget *frame) { return leftBoxFaultsWithin(screen, frame); });
}

namespace {

// A box's place among the screen's named controls.
QString placeName(const QWidget *box, const QWidget *screen)
{
    QStringList names;
    for (const QWidget *w = box; w && w != screen; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            names.prepend(w->objectName());
    return names.join(u'/');
}

struct FilledBox {
    const platform::TextBox *box;
    QString place;
    bool whole;
};

// The characters of a box's widest text.
int widestTextCharacters(const QLineEdit &box)
{
    return std::min(fieldCharacters(box), WidestCheckedText);
}

// Each box a layout places that shows and holds a text, given its field's
// widest text: whole where the box is as wide as a name of as many
// characters, whatever the letters of this one. A box placed by hand is as
// wide in any font.
std::vector<FilledBox> filledBoxes(QWidget *screen)
{
    std::vector<platform::TextBox *> boxes;
    for (platform::TextBox *box : screen->findChildren<platform::TextBox *>()) {
        const int characters = widestTextCharacters(*box);
        if (!box->isVisibleTo(screen) || characters == 0 || holdsFigures(*box) || !box->parentWidget()->layout())
            continue;
        box->setText(lengthened(u"Texte", characters));
        boxes.push_back(box);
    }
    settle();
    std::vector<FilledBox> filled;
    for (const platform::TextBox *box : boxes)
        filled.push_back({box, placeName(box, screen),
                          box->width() >= platform::widthKeeping(*box, widestTextCharacters(*box))});
    return filled;
}

} // namespace

QStringList boxesShowingWhole(QWidget *screen)
{
    QStringList whole;
    for (const FilledBox &filled : filledBoxes(screen))
        if (filled.whole)
            whole << filled.place;
    return whole;
}

QStringList boxRoomFaults(QWidget *screen, const QStringList &wholeElsewhere)
{
    QStringList faults;
    for (const auto &[box, place, whole] : filledBoxes(screen)) {
        const QString text = box->displayText();
        if (!whole && wholeElsewhere.contains(place))
            faults << QStringLiteral("%1: %2 cut in %3 px, shown whole in the platform's font")
                          .arg(controlName(box), quoted(text))
                          .arg(box->width());
        // The box that has the focus shows where the farmer types.
        if (!box->hasFocus()
            && QFontMetricsF(box->font()).horizontalAdvance(text.left(box->cursorPosition())) > lineEditRoom(*box))
            faults << QStringLiteral("%1: %2 shown without its start").arg(controlName(box), quoted(text));
    }
    return faults;
}

QStringList pickedItemFaults(QWidget *screen)
{
    QStringList faults;
    for (QComboBox *combo : screen->findChildren<QComboBox *>()) {
        if (!combo->isVisibleTo(screen) || !combo->isEnabled() || !combo->isEditable() || combo->count() == 0)
            continue;
        QString longest;
        for (int index = 0; index < combo->count(); ++index)
            if (combo->itemText(index).size() > longest.size())
                longest = combo->itemText(index);
        // The person scrolls the window to the box first.
        if (auto *scroller = screen->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly))
            scroller->ensureWidgetVisible(combo);
        if (!pickItemWithTheMouse(combo, longest))
            continue;
        settle();
        for (const QString &fault : viewFaults(screen, combo))
            faults << QStringLiteral("%1 picked: %2").arg(quoted(longest), fault);
    }
    return faults;
}

namespace {

// The contrast of the text a box draws with its background: the colour
// most of its inside has, and the pixel that stands out most from it.
double drawnContrast(QWidget &box)
{
    const QImage image = box.grab().toImage();
    const int edge = int(std::ceil(3 * image.devicePixelRatio()));
    const QHash<QRgb, int> counts = colourCounts(image, image.rect().adjusted(edge, edge, -edge, -edge));
    if (counts.isEmpty())
        return 0;
    const QRgb background = mostCommonColour(counts);
    double most = 1;
    for (auto colour = counts.keyBegin(); colour != counts.keyEnd(); ++colour)
        most = std::max(most, platform::contrastRatio(QColor(*colour), QColor(background)));
    return most;
}

QString shownTextOf(const QWidget &box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(&box))
        return line->displayText();
    if (const auto *combo = qobject_cast<const QComboBox *>(&box))
        return combo->currentText();
    return {};
}

} // namespace

QStringList disabledTextFaults(QWidget *screen)
{
    QStringList faults;
    QList<QWidget *> boxes;
    for (QWidget *box : screen->findChildren<QWidget *>())
        if (qobject_cast<platform::TextBox *>(box) || qobject_cast<platform::MaskEdBox *>(box)
            || qobject_cast<platform::ComboBox *>(box))
            boxes << box;
    for (QWidget *box : std::as_const(boxes)) {
        if (!box->isVisibleTo(screen) || !disabledOnItsOwn(box) || shownTextOf(*box).trimmed().isEmpty())
            continue;
        const double disabled = drawnContrast(*box);
        box->setEnabled(true);
        const double enabled = drawnContrast(*box);
        box->setEnabled(false);
        // A disabled box may stand on a greyer background than enabled.
        if (disabled < 0.8 * std::min(enabled, platform::ReadableContrast))
            faults << QStringLiteral("%1: %2 drawn at a contrast of %3 disabled, %4 enabled")
                          .arg(controlName(box), quoted(shownTextOf(*box)))
                          .arg(disabled, 0, 'f', 1)
                          .arg(enabled, 0, 'f', 1);
    }
    return faults;
}

} // namespace gallery
