#include "storage/SaveUndo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>
#include <variant>

namespace storage {

namespace {

// Bytes of a record file as they were before a write over them.
struct KeptSlots {
    QString path;
    qint64 offset;
    QByteArray bytes; // the part that existed before
    qint64 oldSize;   // -1: the file did not exist
};

// A whole file before its replacement, under a hidden name linked to it.
struct KeptFile {
    QString path;
    QString keptPath; // empty: the file did not exist
};

using Kept = std::variant<KeptSlots, KeptFile>;

struct UndoLog {
    bool active = false;
    std::vector<Kept> entries;
};

UndoLog &undoLog()
{
    static UndoLog log;
    return log;
}

void putBack(const KeptSlots &kept)
{
    if (kept.oldSize < 0) {
        QFile::remove(kept.path);
        return;
    }
    QFile file(kept.path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    if (file.seek(kept.offset))
        file.write(kept.bytes);
    file.flush();
    if (file.size() > kept.oldSize)
        file.resize(kept.oldSize);
}

void putBack(const KeptFile &kept)
{
    if (kept.keptPath.isEmpty())
        QFile::remove(kept.path);
    else
        std::rename(QFile::encodeName(kept.keptPath).constData(),
                    QFile::encodeName(kept.path).constData());
}

void forget(const Kept &kept)
{
    if (const auto *file = std::get_if<KeptFile>(&kept); file && !file->keptPath.isEmpty())
        QFile::remove(file->keptPath);
}

} // namespace

SaveUndo::SaveUndo() : m_outermost(!undoLog().active)
{
    if (m_outermost)
        undoLog() = {true, {}};
}

SaveUndo::~SaveUndo()
{
    if (!m_outermost || !undoLog().active)
        return;
    UndoLog log = std::move(undoLog());
    undoLog() = {};
    for (auto kept = log.entries.rbegin(); kept != log.entries.rend(); ++kept) {
        std::visit([](const auto &entry) { putBack(entry); }, *kept);
        forget(*kept);
    }
}

void SaveUndo::commit()
{
    if (!m_outermost)
        return;
    for (const Kept &kept : undoLog().entries)
        forget(kept);
    undoLog() = {};
}

bool keepSlotsBeforeWrite(const QString &path, qint64 offset, qint64 length)
{
    UndoLog &log = undoLog();
    if (!log.active)
        return true;
    QFile file(path);
    if (!file.exists()) {
        log.entries.push_back(KeptSlots{path, offset, {}, -1});
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    QByteArray bytes;
    if (offset < size && file.seek(offset))
        bytes = file.read(std::min(length, size - offset));
    log.entries.push_back(KeptSlots{path, offset, bytes, size});
    return true;
}

bool keepFileBeforeChange(const QString &path)
{
    UndoLog &log = undoLog();
    if (!log.active)
        return true;
    if (!QFileInfo::exists(path)) {
        log.entries.push_back(KeptFile{path, {}});
        return true;
    }
    // A second link to its content under a free hidden name beside it: link
    // never replaces an entry, so a taken name only means trying the next.
    const QFileInfo info(path);
    const QByteArray source = QFile::encodeName(path);
    static unsigned sequence = 0;
    QString keptPath;
    for (int attempt = 0; attempt < 100 && keptPath.isEmpty(); ++attempt) {
        const QString candidate = info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                  + QStringLiteral(".undo.%1.%2").arg(::getpid()).arg(++sequence);
        if (::link(source.constData(), QFile::encodeName(candidate).constData()) == 0)
            keptPath = candidate;
        else if (errno != EEXIST)
            break;
    }
    // A file system without hard links (a FAT memory stick) gets a copy.
    if (keptPath.isEmpty()) {
        QTemporaryFile name(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                            + QStringLiteral(".undo.XXXXXX"));
        if (!name.open())
            return false;
        keptPath = name.fileName();
        name.close();
        name.remove();
        if (!QFile::copy(path, keptPath))
            return false;
    }
    log.entries.push_back(KeptFile{path, keptPath});
    return true;
}

} // namespace storage
