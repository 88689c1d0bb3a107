#include "exchange/HandheldHistoryView.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "exchange/HandheldExchangeFile.h"
#include "storage/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace exchange {

namespace {

// The export writes a few MB for the largest journal; anything far beyond
// is not a history file.
constexpr qint64 LargestHistory = 64 * 1024 * 1024;

// The columns' places in a line: each field is followed by "|".
constexpr int Starts[] = {0, 6, 17, 58, 71, 112, 118};
constexpr int Widths[] = {5, 10, 40, 12, 40, 5, 5};

} // namespace

QString historyViewerFolder()
{
    if (const std::optional<QString> remembered = readSyncFolder())
        return *remembered;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(u"ORVAMobile/"_qs);
}

std::vector<QStringList> readHandheldHistory(const QString &path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (info.isSymLink() || !info.isFile() || info.size() > LargestHistory || !file.open(QIODevice::ReadOnly))
        return {};
    QString text = storage::fromWindows1252(file.readAll());
    // The lines stand between the file's two quotes.
    const qsizetype open = text.indexOf(u'"');
    const qsizetype close = text.lastIndexOf(u'"');
    text = open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QString();

    std::vector<QStringList> rows;
    for (const QStringView line : QStringView(text).split(u"\r\n", Qt::SkipEmptyParts)) {
        QStringList columns;
        for (int i = 0; i < 7; ++i)
            columns.append(line.mid(Starts[i], Widths[i]).toString());
        columns[1] = basic::trimSpaces(columns[1]);
        if (basic::parseNumber(columns[1]) != 0)
            rows.push_back(columns);
    }
    return rows;
}

} // namespace exchange
