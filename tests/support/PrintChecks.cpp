/*
 * Walks the log a printer kept and gathers what breaks the page's rules into one list of
 * sentences. Tables are checked first, then cells, then texts, then the texts of a page against
 * each other, then pictures. Texts are measured again by a second RecordingPrinter, as their ink
 * may be narrower than the width the log holds. Most comparisons leave half a unit or so of slack,
 * so that rounding is no fault.
 */
#include "PrintChecks.h"

#include "platform/PaperTable.h"
#include "platform/ShownText.h"

#include <algorithm>
#include <map>

namespace {

using platform::PrintLog;

// A text's characters but its blanks, which wrapping may drop or move.
QString inked(const QString &text)
{
    QString ink;
    for (QChar c : text)
        if (!c.isSpace())
            ink += c;
    return ink;
}

// Both areas shrink by half a unit on every side, so they must share more than one unit across and
// down: a table ending at 100 and one starting at 99.5 do not overlap.
bool overlaps(const QRectF &a, const QRectF &b)
{
    return a.adjusted(0.5, 0.5, -0.5, -0.5).intersects(b.adjusted(0.5, 0.5, -0.5, -0.5));
}

QString cellName(const PrintLog::Cell &cell)
{
    // The shown text goes in last: a "%1" inside it would otherwise be filled by the next arg().
    return QStringLiteral("page %1 row %2 col %3 \"%4\"").arg(cell.page).arg(cell.row).arg(cell.col).arg(cell.shown);
}

QString textName(const PrintLog::Text &text)
{
    return QStringLiteral("page %1 \"%2\"").arg(text.page).arg(text.text);
}

} // namespace

std::vector<std::string> printFaults(const PrintLog &log)
{
    constexpr double Smallest = platform::PaperTable::SmallestPoints;
    QStringList faults;
    // One page size serves the whole log: that of the last orientation it holds, portrait when it
    // holds none.
    const QSize page = platform::a4PrintableArea(log.orientations.empty() ? platform::Printer::Orientation::Portrait
                                                                           : log.orientations.back());
    const auto onPage = [&](const QRectF &area) {
        return area.left() > -0.5 && area.top() > -0.5 && area.right() < page.width() + 0.5
               && area.bottom() < page.height() + 0.5;
    };

    for (const PrintLog::Table &table : log.tables) {
        const QString name = QStringLiteral("page %1 table of rows %2 to %3").arg(table.page).arg(table.firstRow)
                                 .arg(table.firstRow + table.rowCount - 1);
        if (table.points < Smallest)
            faults << name + QStringLiteral(" prints at %1 points").arg(table.points);
        if (!onPage(table.target))
            faults << name + QStringLiteral(" passes the edge of the page");
        // Comparing addresses keeps a table from meeting itself and reports a pair once, not
        // twice.
        for (const PrintLog::Table &other : log.tables)
            if (&other < &table && other.page == table.page && overlaps(other.target, table.target))
                faults << name + QStringLiteral(" prints over the table of rows %1 to %2").arg(other.firstRow)
                                     .arg(other.firstRow + other.rowCount - 1);
    }
    for (const PrintLog::Cell &cell : log.cells) {
        // "Blé tendre" wrapped as "Blé" and "tendre" is "Blétendre" on both sides and passes; a
        // lost letter does not. The message joins the lines with a bar to show where they broke.
        if (inked(cell.lines.join(QString())) != inked(cell.shown))
            faults << cellName(cell) + QStringLiteral(" prints as \"%1\"").arg(cell.lines.join(u'|'));
        if (cell.widest > cell.room.width() + 0.5)
            faults << cellName(cell) + QStringLiteral(" runs past its column");
        if (cell.tall > cell.room.height() + 0.5)
            faults << cellName(cell) + QStringLiteral(" runs past its row");
        // Wrapping is no fault in itself, only for the values that showsWhole() picks out.
        if (cell.lines.size() > 1 && platform::showsWhole(cell.shown))
            faults << cellName(cell) + QStringLiteral(" is broken over %1 lines").arg(cell.lines.size());
    }

    platform::RecordingPrinter measure;
    // Each text's whole advance, its blanks included, down its line's height.
    std::map<int, std::vector<std::pair<QRectF, const PrintLog::Text *>>> byPage;
    for (const PrintLog::Text &text : log.texts) {
        // A blank inks nothing: a narrow one may space the characters of a box.
        if (text.font.size < Smallest && !text.text.trimmed().isEmpty())
            faults << textName(text) + QStringLiteral(" prints at %1 points").arg(text.font.size);
        measure.setFont(text.font);
        // The ink's area is held against the edge and the tables; byPage takes the recorded width
        // instead, for text against text.
        const QRectF area(text.x, text.y, measure.inkWidth(text.text), measure.lineHeight());
        byPage[text.page].push_back({QRectF(text.x, text.y, text.width, area.height()), &text});
        if (!onPage(area))
            faults << textName(text) + QStringLiteral(" passes the edge of the page");
        for (const PrintLog::Table &table : log.tables)
            if (table.page == text.page && !text.text.trimmed().isEmpty() && overlaps(area, table.target))
                faults << textName(text) + QStringLiteral(" prints over a table");
    }
    // Each text of a page against those that begin above its foot.
    for (auto &[page, texts] : byPage) {
        std::sort(texts.begin(), texts.end(), [](const auto &a, const auto &b) {
            return std::pair(a.first.top(), a.first.left()) < std::pair(b.first.top(), b.first.left());
        });
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size() && texts[j].first.top() < texts[i].first.bottom(); ++j)
                if (const QRectF both = texts[i].first.intersected(texts[j].first);
                    both.width() > 0.5 && both.height() > 0.5)
                    faults << textName(*texts[i].second) + QStringLiteral(" runs into \"%1\"").arg(texts[j].second->text);
    }
    for (const PrintLog::Picture &picture : log.pictures)
        if (!onPage(picture.target))
            faults << QStringLiteral("page %1 picture at %2, %3 passes the edge of the page")
                          .arg(picture.page).arg(picture.x).arg(picture.y);
    std::vector<std::string> listed;
    for (const QString &fault : faults)
        listed.push_back(fault.toStdString());
    return listed;
}
