#include "storage/LineFile.h"

#include "storage/TextFile.h"

namespace storage {

std::optional<QStringList> readLineFile(QStringView subPath)
{
    const std::optional<QString> text = readTextFile(subPath);
    if (!text)
        return std::nullopt;
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text->size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text->at(end) != u'\r' && text->at(end) != u'\n')
            ++end;
        lines.append(text->mid(start, end - start));
        if (end < size && text->at(end) == u'\r')
            ++end;
        if (end < size && text->at(end) == u'\n')
            ++end;
        start = end;
    }
    return lines;
}

bool writeLineFile(QStringView subPath, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += LineEnd;
    }
    return writeTextFile(subPath, text);
}

} // namespace storage
