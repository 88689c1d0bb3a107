#include "platform/Shell.h"

#include <QDesktopServices>
#include <QProcess>

namespace platform {

namespace {

class DesktopShell : public Shell {
public:
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }

    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) override
    {
        return QProcess::startDetached(program, arguments, workingFolder);
    }
};

std::unique_ptr<Shell> &current()
{
    static std::unique_ptr<Shell> instance = std::make_unique<DesktopShell>();
    return instance;
}

} // namespace

Shell &shell()
{
    return *current();
}

std::unique_ptr<Shell> setShell(std::unique_ptr<Shell> shell)
{
    std::swap(current(), shell);
    return shell;
}

bool RecordingShell::openUrl(const QUrl &url)
{
    openedUrls.push_back(url);
    return succeeds;
}

bool RecordingShell::startDetached(const QString &program, const QStringList &arguments,
                                   const QString &workingFolder)
{
    startedPrograms.push_back({program, arguments, workingFolder});
    return succeeds;
}

ScopedRecordingShell::ScopedRecordingShell()
{
    auto recording = std::make_unique<RecordingShell>();
    m_recording = recording.get();
    m_previous = setShell(std::move(recording));
}

ScopedRecordingShell::~ScopedRecordingShell()
{
    setShell(std::move(m_previous));
}

} // namespace platform
