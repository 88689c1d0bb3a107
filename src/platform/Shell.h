#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace platform {

// Hands work to other programs: documents and "mailto:" addresses go to the
// desktop's own handler; a program is started by its absolute path with an
// argument list, never through a shell, and never waited for. Tests install
// `RecordingShell` so that nothing is really opened.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool openUrl(const QUrl &url) = 0;
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingFolder) = 0;
};

Shell &shell();
std::unique_ptr<Shell> setShell(std::unique_ptr<Shell> shell);

struct StartedProgram {
    QString program;
    QStringList arguments;
    QString workingFolder;
};

class RecordingShell : public Shell {
public:
    std::vector<QUrl> openedUrls;
    std::vector<StartedProgram> startedPrograms;
    bool succeeds = true;

    bool openUrl(const QUrl &url) override;
    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) override;
};

// Installs a recording shell for its lifetime.
class ScopedRecordingShell {
public:
    ScopedRecordingShell();
    ~ScopedRecordingShell();
    ScopedRecordingShell(const ScopedRecordingShell &) = delete;
    ScopedRecordingShell &operator=(const ScopedRecordingShell &) = delete;

    RecordingShell *operator->() { return m_recording; }

private:
    RecordingShell *m_recording;
    std::unique_ptr<Shell> m_previous;
};

} // namespace platform
