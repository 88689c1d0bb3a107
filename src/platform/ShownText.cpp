#include "platform/ShownText.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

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

} // namespace

int widthKeeping(const QLineEdit &box, int characters)
{
    // A name's characters: every letter as often, a blank between words.
    static const QString sample = QStringLiteral("abcde fghij klmno pqrst uvwxy z");
    const QFontMetricsF metrics(box.font());
    const double name = metrics.horizontalAdvance(sample) * characters / sample.size();
    const double figure = characters <= NumberCharacters ? metrics.horizontalAdvance(QString(characters, u'0')) : 0;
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

namespace {

// The box's minimum and maximum widths grow to show whole each text it
// takes that `whole` says must show whole.
void keepWide(QLineEdit *box, bool (*whole)(QStringView))
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box, whole] {
        const QString shown = box->displayText();
        if (!whole(shown))
            return;
        const int width = widthShowing(*box, QFontMetricsF(box->font()).horizontalAdvance(shown));
        if (box->maximumWidth() < width)
            box->setMaximumWidth(width);
        // A minimum width stands in the layouts for the box's own hint, even
        // a smaller one: it is set only where the hint keeps too little.
        if (std::max(box->minimumWidth(), box->minimumSizeHint().width()) < width)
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
