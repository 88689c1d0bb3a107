/*
 * Reads a printed PDF back through outside programs and compares it with the log of what was
 * printed. pdfFaults has qpdf check the file and pdftotext give its text, then counts the words of
 * each page on both sides, so that the order they are read in does not matter. pdfLines uses the
 * word boxes of one page to rebuild its lines with their spacing. A program that fails gives no
 * output: pdfLines then returns an empty list, and pdfFaults a fault.
 */
#include "PdfChecks.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace {

using platform::PrintLog;

// The program's standard output once it ended, or nothing when it could
// not run or failed.
std::optional<QByteArray> outputOf(QProcess &process)
{
    // A program that could not start ends the wait with false, and the exit code of one that
    // crashed means nothing, so the exit status is tested before it.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

using Words = std::map<QString, int>;

void count(Words &words, QStringView text)
{
    qsizetype start = 0;
    // Goes one step past the end, so that a last word with no space after it is counted; the end
    // is tested before text[i] is read.
    for (qsizetype i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i].isSpace()) {
            // Spaces in a row leave nothing between `start` and i: "a  b a" counts a twice and b
            // once.
            if (i > start)
                ++words[text.sliced(start, i - start).toString()];
            start = i + 1;
        }
}

// "3 x word" for each word of `a` more often than in `b`.
QStringList surplus(const Words &a, const Words &b)
{
    QStringList listed;
    for (const auto &[word, times] : a) {
        const auto other = b.find(word);
        // A word `b` lacks counts as 0 there. One more frequent in `b` gives a negative number
        // here, and is listed by the call made the other way round.
        const int more = times - (other == b.end() ? 0 : other->second);
        if (more > 0)
            listed << QStringLiteral("%1 x \"%2\"").arg(more).arg(word);
    }
    return listed;
}

// Whether the page reads nothing, or nothing but a report's banner ("Verdane
// Orvalandrie3 ... Campagne 2026", on as many lines as it takes) and its
// date lines (the working date, a subtitle or the campaign, "Page 2").
bool holdsOnlyItsHeading(const QString &page)
{
    static const QRegularExpression banner(QStringLiteral("Verdane\\s+Orvalandrie3\\b.*?\\bCampagne\\s+\\d+"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression dateLine(QStringLiteral("^\\s*\\d\\d/\\d\\d/\\d{4}\\b.*\\bPage\\s+\\d+\\s*$"),
                                             QRegularExpression::MultilineOption);
    QString rest = page;
    rest.remove(banner).remove(dateLine);
    return rest.trimmed().isEmpty();
}

} // namespace

QStringList pdfLines(const QString &pdfFile, int page)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                                  QStringLiteral("-l"), QString::number(page), pdfFile,
                                                  QStringLiteral("-")});
    const std::optional<QByteArray> boxes = outputOf(pdftotext);
    if (!boxes)
        return {};
    struct Word {
        double left;
        double right;
        QString text;
    };
    // By the top of their boxes, in points.
    std::map<double, std::vector<Word>> lines;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    for (auto match = word.globalMatch(QString::fromUtf8(*boxes)); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        QString text = found.captured(4);
        // The ampersand comes last: replaced first, it would turn "&amp;lt;", which stands for the
        // text "&lt;", into "<".
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // Words share a line when their tops are exactly equal, and the map then gives the lines
        // from top to bottom.
        lines[found.captured(2).toDouble()].push_back({found.captured(1).toDouble(), found.captured(3).toDouble(), text});
    }
    QStringList read;
    for (auto &[top, words] : lines) {
        std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) { return a.left < b.left; });
        // The line's first word sets the width of a character: "abcd" over 20 points gives 5, so a
        // gap of 14 points becomes 3 spaces. Even the smallest gap gives one, which keeps the
        // words apart.
        const double character = (words[0].right - words[0].left) / double(words[0].text.size());
        QString line = words[0].text;
        for (std::size_t i = 1; i < words.size(); ++i)
            line += QString(std::max(1, int(std::lround((words[i].left - words[i - 1].right) / character))), u' ')
                    + words[i].text;
        read << line;
    }
    return read;
}

std::vector<std::string> pdfFaults(const QString &pdfFile, const PrintLog &log)
{
    std::vector<std::string> faults;
    const auto fault = [&](const QString &text) { faults.push_back((pdfFile + QStringLiteral(": ") + text).toStdString()); };
    // The two read the file side by side.
    QProcess check;
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdfFile});
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                  pdfFile, QStringLiteral("-")});
    // A damaged file is noted and its text still compared, while a text that cannot be read ends
    // the checks.
    if (!outputOf(check))
        fault(QStringLiteral("qpdf --check finds it damaged"));
    const std::optional<QByteArray> text = outputOf(pdftotext);
    if (!text) {
        fault(QStringLiteral("pdftotext cannot read it"));
        return faults;
    }
    // Every page ends with a form feed.
    QStringList pages = QString::fromUtf8(*text).split(u'\f');
    // The split leaves an empty piece after the last form feed: two pages give three pieces.
    pages.removeLast();
    if (pages.size() != log.pages)
        fault(QStringLiteral("%1 pages where %2 were printed").arg(pages.size()).arg(log.pages));
    // The log numbers its pages from 1, so page 1 is counted in printed[0].
    std::vector<Words> printed(std::size_t(log.pages));
    // A text set straight after another on its line, no gap between them
    // (the characters of a box set one by one), reads as part of its words.
    std::vector<const PrintLog::Text *> texts;
    for (const PrintLog::Text &text : log.texts)
        texts.push_back(&text);
    // Brings texts that touch on paper next to each other, whatever order they were printed in;
    // those at the same spot keep the log's order.
    std::stable_sort(texts.begin(), texts.end(), [](const PrintLog::Text *a, const PrintLog::Text *b) {
        return std::tuple(a->page, a->y, a->x) < std::tuple(b->page, b->y, b->x);
    });
    QString run;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        run += texts[i]->text;
        const PrintLog::Text *next = i + 1 < texts.size() ? texts[i + 1] : nullptr;
        // A text at 100 that is 20 wide runs on into one at 120.5 on the same line, less than 1
        // away, but not into one at 122. The last text has no next, so its run is counted too.
        if (next && next->page == texts[i]->page && next->y == texts[i]->y
            && std::abs(next->x - (texts[i]->x + texts[i]->width)) < 1)
            continue;
        count(printed[std::size_t(texts[i]->page - 1)], run);
        run.clear();
    }
    // The space keeps the last word of a wrapped line from joining the first of the next.
    for (const PrintLog::Cell &cell : log.cells)
        count(printed[std::size_t(cell.page - 1)], cell.lines.join(u' '));
    // A picture reads as no text.
    for (qsizetype page = 0; page < pages.size(); ++page)
        if (holdsOnlyItsHeading(pages[page]) && log.picturesOn(int(page) + 1).empty())
            fault(QStringLiteral("page %1 holds nothing but its banner or date line").arg(page + 1));
    // Stops at the shorter of the two, since the page counts may differ.
    for (qsizetype page = 0; page < std::min(pages.size(), qsizetype(log.pages)); ++page) {
        Words read;
        count(read, pages[page]);
        const Words &expected = printed[std::size_t(page)];
        if (read == expected)
            continue;
        const QStringList missing = surplus(expected, read);
        const QStringList extra = surplus(read, expected);
        // Names at most five words on each side. Both lists go into one call of arg, so that a
        // "%1" inside a printed word is not taken for a place to fill.
        fault(QStringLiteral("page %1: missing %2; not printed %3")
                  .arg(page + 1)
                  .arg(missing.mid(0, 5).join(QStringLiteral(", ")), extra.mid(0, 5).join(QStringLiteral(", "))));
    }
    return faults;
}
