#include "storage/Save.h"

#include "storage/DataPath.h"
#include "storage/FileWrite.h"
#include "storage/FixtureWrites.h"
#include "storage/LoneFiles.h"
#include "storage/Notices.h"
#include "storage/ProgramFolder.h"
#include "storage/SaveUndo.h"
#include "storage/WriteFault.h"

#include <QDebug>
#include <QStringList>

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace storage {

namespace {

int fixtureScopes = 0;
std::function<void(const RefusedWrite &)> refusalHook;
std::optional<RefusedWrite> lastRefused;

template <typename T>
using Freed = std::unique_ptr<T, decltype(&std::free)>;

// One frame as backtrace_symbols gives it, "binary(symbol+0x1f) [0x...]":
// the symbol demangled, else the frame as it stands.
QString frameName(const char *frame)
{
    const char *open = std::strchr(frame, '(');
    const char *plus = open ? std::strchr(open, '+') : nullptr;
    if (!plus || plus == open + 1)
        return QString::fromLocal8Bit(frame);
    const std::string symbol(open + 1, plus);
    int status = 0;
    const Freed<char> demangled(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), &std::free);
    return QString::fromStdString(status == 0 ? std::string(demangled.get()) : symbol);
}

// The calls that led to a refusal, innermost first, without the standard
// library's own (std::function and the like). The program's executables
// export their symbols, so that the frames have names.
[[gnu::noinline]] QString refusalCallers()
{
    constexpr int Depth = 32;
    constexpr int Shown = 12;
    void *frames[Depth];
    const int count = backtrace(frames, Depth);
    const Freed<char *> symbols(backtrace_symbols(frames, count), &std::free);
    QStringList names;
    for (int i = 1; symbols && i < count && names.size() < Shown; ++i) {
        const QString name = frameName(symbols.get()[i]);
        if (!name.startsWith(u"std::"))
            names << name;
    }
    return names.join(u" <- ");
}

void refuseWrite(const QString &path)
{
    RefusedWrite refused{path, refusalCallers()};
    qCritical().noquote() << "write refused outside a save:" << path << "by" << refused.caller;
    lastRefused = refused;
    if (refusalHook)
        refusalHook(refused);
#ifndef NDEBUG
    else
        qFatal("write refused outside a save: %s", qUtf8Printable(path));
#endif
}

// The sub-path of the entry a write of `path` reaches, links and "." or
// ".." names resolved as the writers resolve them; none outside the program
// folder.
std::optional<QString> reachedSubPath(const QString &path)
{
    const std::optional<QString> reached = linkFreePathInside(path);
    if (!reached || *reached == programFolder())
        return std::nullopt;
    return reached->sliced(programFolder().size() + 1);
}

bool isData(const QString &path)
{
    const std::optional<QString> subPath = reachedSubPath(path);
    return subPath && isDataSubPath(*subPath);
}

} // namespace

bool isDataSubPath(QStringView subPath)
{
    const qsizetype slash = subPath.indexOf(u'/');
    const QStringView folder = slash >= 0 ? subPath.first(slash) : subPath;
    return std::any_of(DataFolders.begin(), DataFolders.end(),
                       [folder](QStringView data) { return folder.compare(data, Qt::CaseInsensitive) == 0; });
}

bool isLoneFile(QStringView subPath)
{
    return std::any_of(LoneFiles.begin(), LoneFiles.end(),
                       [subPath](QStringView file) { return subPath.compare(file, Qt::CaseInsensitive) == 0; });
}

namespace {

bool madeSave(const std::function<bool()> &writes)
{
    SaveUndo undo;
    if (!writes() || !undo.commit())
        return false;
    if (!undo.confirmedOnDisk() && notices().saveNotConfirmed)
        notices().saveNotConfirmed();
    return true;
}

} // namespace

bool save(const std::function<bool()> &writes)
{
    // A fixture lays down its files with the gate lifted, never while the
    // program saves: a write of the program outside its save would then
    // pass unseen.
    if (fixtureScopes > 0)
        qFatal("a save runs while a fixture's write scope is alive");
    const bool outermost = !saveUnderWay();
    if (outermost)
        noteSaveStart();
    const bool made = madeSave(writes);
    if (outermost)
        noteSaveEnd();
    return made;
}

bool mayChange(const QString &path)
{
    if (saveUnderWay() || fixtureScopes > 0 || !isData(path))
        return true;
    refuseWrite(path);
    return false;
}

bool mayReplaceAlone(const QString &path)
{
    const std::optional<QString> subPath = reachedSubPath(path);
    return (subPath && isLoneFile(*subPath)) || mayChange(path);
}

void setWriteRefusalHook(std::function<void(const RefusedWrite &)> hook)
{
    refusalHook = std::move(hook);
}

std::optional<RefusedWrite> takeRefusedWrite()
{
    return std::exchange(lastRefused, std::nullopt);
}

bool replaceChosenFile(const QString &path, QByteArrayView bytes)
{
    if (isData(path))
        return save([&] { return replaceFile(path, bytes); });
    return replaceFile(path, bytes);
}

FixtureWriteScope::FixtureWriteScope()
{
    ++fixtureScopes;
}

FixtureWriteScope::~FixtureWriteScope()
{
    --fixtureScopes;
}

} // namespace storage
