#include "platform/RoomSearch.h"

#include "platform/Form.h"
#include "platform/SideBySide.h"

#include <QAbstractScrollArea>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLayout>
#include <QLayoutItem>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// The parts a window hides as it is used: the widgets within its plain
// containers and frames, each counted whole, never what a control holds
// within itself (a grid's or a list's scroll bars, a combo's list), nor
// another window (a message it owns).
void hiddenPartsWithin(const QWidget &holder, QList<const QWidget *> &hidden)
{
    for (const QObject *child : holder.children()) {
        const auto *part = qobject_cast<const QWidget *>(child);
        if (!part || part->isWindow())
            continue;
        if (part->isHidden())
            hidden.append(part);
        else if (const auto *scroller = qobject_cast<const QScrollArea *>(part); scroller && scroller->widget())
            hiddenPartsWithin(*scroller->widget(), hidden);
        else if (!qobject_cast<const QAbstractScrollArea *>(part) && !qobject_cast<const QComboBox *>(part)
                 && !qobject_cast<const QCalendarWidget *>(part))
            hiddenPartsWithin(*part, hidden);
    }
}

} // namespace

const Arrangement &RoomSearch::arrangementFor(QSize room)
{
    Needs needs = needsOf(room);
    if (needs != m_foundFor) {
        m_found = search(room);
        m_foundFor = std::move(needs);
    }
    return m_found;
}

RoomSearch::Needs RoomSearch::needsOf(QSize room) const
{
    Needs needs{room, {}};
    hiddenPartsWithin(m_window, needs.hiddenParts);
    // Their order changes as a part is raised over the others.
    std::sort(needs.hiddenParts.begin(), needs.hiddenParts.end());
    return needs;
}

void RoomSearch::forget()
{
    m_foundFor.reset();
}

Arrangement RoomSearch::search(QSize room)
{
    // Searched afresh from its rows side by side and its boxes' whole room,
    // whatever an earlier search left, so that what it finds follows from
    // the room and the content alone.
    for (SideBySide *row : m_window.findChildren<SideBySide *>())
        if (row->stacked())
            m_window.stackRow(*row, false);
    m_window.keepCharacters(MostKeptCharacters);
    Arrangement found;
    found.stacked = stackToFitAcross(room);
    found.keptCharacters = charactersWithin(room);
    return found;
}

QList<SideBySide *> RoomSearch::stackToFitAcross(QSize room)
{
    QList<SideBySide *> rows = m_window.findChildren<SideBySide *>();
    std::stable_sort(rows.begin(), rows.end(), [](const SideBySide *a, const SideBySide *b) {
        return a->minimumSize().width() > b->minimumSize().width();
    });
    QList<SideBySide *> stacked;
    for (SideBySide *row : std::as_const(rows)) {
        if (m_window.widthNeeded(room) <= room.width())
            break;
        m_window.stackRow(*row, true);
        stacked.prepend(row);
    }
    const int allowed = std::max(room.width(), m_window.widthNeeded(room));
    for (SideBySide *row : std::as_const(stacked)) {
        m_window.stackRow(*row, false);
        if (m_window.widthNeeded(room) > allowed)
            m_window.stackRow(*row, true);
    }
    // A screen that shows more than one device pixel per pixel (a desktop's
    // larger font scales them), which leaves fewer pixels than the boxes'
    // room was measured in, keeps the boxes as wide as the platform's font
    // shows them, their parts laid one under the other.
    if (m_window.devicePixelRatioF() <= 1) {
        for (SideBySide *row : std::as_const(stacked)) {
            if (!row->stacked() || !leavesAPartOutOfView(*row, room))
                continue;
            m_window.stackRow(*row, false);
            if (widthNeededKeeping(0, room) > room.width())
                m_window.stackRow(*row, true);
            m_window.keepCharacters(MostKeptCharacters);
        }
    }
    stacked.removeIf([](const SideBySide *row) { return !row->stacked(); });
    return stacked;
}

bool RoomSearch::leavesAPartOutOfView(const SideBySide &row, QSize room)
{
    QWidget &content = m_window.content();
    QLayout *top = content.layout();
    const QSize least = top ? top->totalMinimumSize() : QSize();
    if (!top || least.height() <= room.height())
        return false;
    // The content laid out as a window that scrolls down lays it, as tall
    // as it needs, its view what the parts kept in view leave of the room.
    top->setGeometry(QRect(QPoint(0, 0), least.expandedTo(QSize(room.width(), 0))));
    for (QWidget *part : content.findChildren<QWidget *>()) {
        if (QLayout *own = part->layout()) {
            own->invalidate();
            own->activate();
        }
    }
    const int view = room.height() - m_window.keptPartsHeight();
    const QWidget *holder = row.parentWidget();
    const auto topOf = [&](const QLayoutItem &item) { return holder->mapTo(&content, item.geometry().topLeft()).y(); };
    // Side by side, each part would stand at the row's top.
    const int rowTop = topOf(row);
    bool leaves = false;
    for (int i = 0; i < row.count(); ++i) {
        const QLayoutItem &part = *row.itemAt(i);
        leaves = leaves || (!part.isEmpty() && rowTop + part.geometry().height() <= view && topOf(part) >= view);
    }
    m_window.measureAgain();
    return leaves;
}

int RoomSearch::charactersWithin(QSize room)
{
    if (m_window.widthNeeded(room) <= room.width())
        return MostKeptCharacters;
    int fits = 0;
    int toowide = MostKeptCharacters;
    const auto tryKeeping = [&](int tried) {
        (widthNeededKeeping(tried, room) <= room.width() ? fits : toowide) = tried;
    };
    // A window arranged again most often fits as it did the last time: the
    // count found then, and the one above it, are tried first.
    static QHash<QString, int> foundBefore;
    const QString window = QString::fromLatin1(m_window.metaObject()->className()) + u'/' + m_window.objectName();
    if (const auto found = foundBefore.constFind(window); found != foundBefore.cend()) {
        if (*found + 1 < toowide)
            tryKeeping(*found + 1);
        if (*found > fits && *found < toowide)
            tryKeeping(*found);
    }
    while (toowide - fits > 1)
        tryKeeping((fits + toowide) / 2);
    foundBefore.insert(window, fits);
    return fits;
}

int RoomSearch::widthNeededKeeping(int characters, QSize room)
{
    m_window.keepCharacters(characters);
    return m_window.widthNeeded(room);
}

} // namespace platform
