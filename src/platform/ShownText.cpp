#include "platform/ShownText.h"

#include "platform/Form.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace platform {

QStringView shownText(const QString &text)
{
    const qsizetype end = text.indexOf(QChar(0));
    return end < 0 ? QStringView(text) : QStringView(text).left(end);
}

QStringView withoutTrailingBlanks(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

bool showsWhole(QStringView text)
{
    qsizetype i = 0;
    const auto skip = [&](auto accepted) {
        if (i < text.size() && accepted(text[i]))
            ++i;
    };
    while (i < text.size() && text[i] == u' ')
        ++i;
    skip([](QChar c) { return c == u'-' || c == u'+'; });
    skip([](QChar c) { return c == u'.'; });
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

namespace {

// A line edit keeps two pixels each side of its text and one for the cursor,
// within its text margins and its frame.
constexpr int AroundText = 2 * 2 + 1;

int widthShowing(const QLineEdit &box, double textWidth)
{
    const QMargins margins = box.textMargins();
    const QSize contents(int(std::ceil(textWidth)) + AroundText + margins.left() + margins.right(),
                         box.fontMetrics().height());
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.state |= QStyle::State_Sunken;
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &box).width();
}

// What the texts a box keeps room for take in one font: a name's
// characters, and the figures of up to NumberCharacters digits.
struct KeptTextWidths {
    double nameSample = 0; // of NameSample
    std::array<double, NumberCharacters + 1> figures{};
};

// A name's characters: every letter as often, a blank between words.
constexpr QStringView NameSample = u"abcde fghij klmno pqrst uvwxy z";

// Measured once per font, at the box's resolution: every box asks at each
// of its hints, as often as the layouts measure a window.
KeptTextWidths keptTextWidths(const QLineEdit &box)
{
    static QHash<std::pair<QFont, int>, KeptTextWidths> measured;
    const std::pair<QFont, int> font(box.font(), box.logicalDpiY());
    if (const auto known = measured.constFind(font); known != measured.cend())
        return *known;
    const QFontMetricsF metrics(font.first);
    KeptTextWidths widths;
    widths.nameSample = metrics.horizontalAdvance(NameSample.toString());
    for (int digits = 1; digits <= NumberCharacters; ++digits)
        widths.figures[digits] = metrics.horizontalAdvance(QString(digits, u'0'));
    measured.insert(font, widths);
    return widths;
}

} // namespace

int widthKeeping(const QLineEdit &box, int characters)
{
    const KeptTextWidths widths = keptTextWidths(box);
    const double name = widths.nameSample * characters / NameSample.size();
    const double figure = characters <= NumberCharacters ? widths.figures[std::max(characters, 0)] : 0;
    return widthShowing(box, std::max(name, figure));
}

bool cutsItsText(const QLineEdit &box)
{
    const QString shown = box.displayText();
    return !shown.isEmpty() && widthShowing(box, QFontMetricsF(box.font()).horizontalAdvance(shown)) > box.width();
}

void showFromStart(QLineEdit *box)
{
    if (!box->hasFocus())
        box->setCursorPosition(0);
}

void showFromStartOnceLeft(QLineEdit &box, const QFocusEvent &event)
{
    if (event.lostFocus() && event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason)
        box.setCursorPosition(0);
}

namespace {

// The box's minimum and maximum widths grow to show whole each text it
// takes that `whole` says must show whole.
void keepWide(QLineEdit *box, bool (*whole)(QStringView))
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box, whole] {
        const QString shown = box->displayText();
        if (!whole(shown))
            return;
        // A minimum width stands in the layouts for the box's own hint, even
        // a smaller one: it is set only where the hint keeps too little.
        const int least = std::max(box->minimumWidth(), box->minimumSizeHint().width());
        int width = widthShowing(*box, QFontMetricsF(box->font()).horizontalAdvance(shown));
        // An open window keeps its arrangement: the box takes no more than
        // what its content leaves of the screen, a number wider still showing
        // from its start, whole in its tool tip.
        if (width > least)
            width = Form::widthWithinRoom(*box, width);
        if (box->maximumWidth() < width)
            box->setMaximumWidth(width);
        if (least < width)
            box->setMinimumWidth(width);
    });
}

} // namespace

void keepNumbersWhole(QLineEdit *box)
{
    keepWide(box, showsWhole);
}

void keepShownTextWhole(QLineEdit *box)
{
    keepWide(box, [](QStringView) { return true; });
}

} // namespace platform
