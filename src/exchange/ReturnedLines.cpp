/*
 * Turns the raw bytes of a returned file into decoded, repaired lines and cuts a line into its
 * bar-separated fields. Reading comes first and tells a file that is absent or unfit from one the
 * system refused. The bytes are then cut at line ends before any decoding, so each line finds its
 * own encoding, and one bad line does not change how its neighbours read.
 */
#include "exchange/ReturnedLines.h"

#include "storage/DescriptorIo.h"
#include "storage/Windows1252.h"

#include <QFile>
#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace exchange {

namespace {

// The UTF-8 bytes of "é" are C3 A9; read one by one as Windows-1252 they show as "Ã©", which the
// table turns back.
struct Repair {
    QStringView from;
    QStringView to;
};

// In this order. The u with a grave accent comes back with its accent: the
// handheld writes "ù" in UTF-8 like the other letters.
constexpr std::array<Repair, 20> RepairTable{{
    {u"Ã§", u"ç"}, {u"ä§", u"ç"}, {u"Ã©", u"é"}, {u"ä©", u"é"}, {u"Ã¨", u"è"},
    {u"ä¨", u"è"}, {u"Ãª", u"ê"}, {u"äª", u"ê"}, {u"Ã®", u"î"}, {u"ä®", u"î"},
    {u"Ã´", u"ô"}, {u"ä´", u"ô"}, {u"Ã ", u"à"}, {u"ä ", u"à"}, {u"Ã¢", u"â"},
    {u"ä¢", u"â"}, {u"Ã¹", u"ù"}, {u"ä¹", u"ù"}, {u"%20", u" "}, {u"Ã¯", u"ï"},
}};

QString decodeLine(QByteArrayView bytes)
{
    // Stateless makes a sequence cut short at the end of the line an error too, so such a line
    // falls back to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = storage::fromWindows1252(bytes);
    return repairReturnedLine(std::move(text));
}

} // namespace

QString repairReturnedLine(QString line)
{
    for (const Repair &repair : RepairTable)
        line.replace(repair.from.toString(), repair.to.toString());
    // No control character reaches a record or a list line.
    for (QChar &c : line)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    return line;
}

QStringList returnedLines(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        // The bytes between two line ends make a line even when there are none, so an empty line
        // stays in the list.
        lines.append(decodeLine(QByteArrayView(bytes).sliced(start, i - start)));
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(decodeLine(QByteArrayView(bytes).sliced(start)));
    return lines;
}

SplitLine splitReturnedLine(const QString &line, int fields)
{
    SplitLine split;
    split.fields.reserve(fields);
    qsizetype from = 0;
    // "a|b" cut for 3 fields gives "a" and two empty fields, with "b" in the rest: a field counts
    // only with its closing bar.
    for (int i = 0; i < fields; ++i) {
        const qsizetype bar = line.indexOf(u'|', from);
        if (bar < 0) {
            // This field and those after it read empty; the text stays in the rest.
            while (split.fields.size() < fields)
                split.fields.append(QString());
            break;
        }
        split.fields.append(line.mid(from, bar - from));
        from = bar + 1;
    }
    split.rest = line.mid(from);
    return split;
}

std::optional<QByteArray> readReturnedFile(const QString &path, std::optional<storage::FailedCall> *unread)
{
    // Reads errno when called, so nothing that may change it can come between the failed call and
    // this one.
    const auto refused = [&]() -> std::optional<QByteArray> {
        if (unread)
            *unread = storage::FailedCall{path, errno};
        return std::nullopt;
    };
    const QByteArray name = QFile::encodeName(path);
    // lstat looks at a link itself, not at its target, so a link fails the regular file test
    // below.
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::nullopt : refused();
    if (!S_ISREG(status.st_mode) || status.st_size > MaxReturnedFileBytes)
        return std::nullopt;
    // Made a link or removed since: no returned file either.
    const storage::Descriptor file(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.isOpen())
        return errno == ENOENT || errno == ELOOP ? std::nullopt : refused();
    std::optional<QByteArray> bytes = storage::readAt(file.get(), 0, status.st_size + 1);
    if (!bytes)
        return refused();
    if (bytes->size() > MaxReturnedFileBytes)
        return std::nullopt;
    return bytes;
}

} // namespace exchange
