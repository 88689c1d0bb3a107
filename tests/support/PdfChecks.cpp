#include "PdfChecks.h"

#include <QProcess>

#include <map>
#include <optional>

namespace {

using platform::PrintLog;

// The program's standard output once it ended, or nothing when it could
// not run or failed.
std::optional<QByteArray> outputOf(QProcess &process)
{
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

using Words = std::map<QString, int>;

void count(Words &words, QStringView text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i].isSpace()) {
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
        const int more = times - (other == b.end() ? 0 : other->second);
        if (more > 0)
            listed << QStringLiteral("%1 x \"%2\"").arg(more).arg(word);
    }
    return listed;
}

} // namespace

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
    if (!outputOf(check))
        fault(QStringLiteral("qpdf --check finds it damaged"));
    const std::optional<QByteArray> text = outputOf(pdftotext);
    if (!text) {
        fault(QStringLiteral("pdftotext cannot read it"));
        return faults;
    }
    // Every page ends with a form feed.
    QStringList pages = QString::fromUtf8(*text).split(u'\f');
    pages.removeLast();
    if (pages.size() != log.pages)
        fault(QStringLiteral("%1 pages where %2 were printed").arg(pages.size()).arg(log.pages));
    std::vector<Words> printed(std::size_t(log.pages));
    for (const PrintLog::Text &line : log.texts)
        count(printed[std::size_t(line.page - 1)], line.text);
    for (const PrintLog::Cell &cell : log.cells)
        count(printed[std::size_t(cell.page - 1)], cell.lines.join(u' '));
    for (qsizetype page = 0; page < std::min(pages.size(), qsizetype(log.pages)); ++page) {
        Words read;
        count(read, pages[page]);
        const Words &expected = printed[std::size_t(page)];
        if (read == expected)
            continue;
        const QStringList missing = surplus(expected, read);
        const QStringList extra = surplus(read, expected);
        fault(QStringLiteral("page %1: missing %2; not printed %3")
                  .arg(page + 1)
                  .arg(missing.mid(0, 5).join(QStringLiteral(", ")), extra.mid(0, 5).join(QStringLiteral(", "))));
    }
    return faults;
}
