#pragma once

#include <QMimeType>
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
    // False when nothing on the desktop opens it, a document included.
    virtual bool openUrl(const QUrl &url) = 0;
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingFolder) = 0;
};

Shell &shell();
std::unique_ptr<Shell> setShell(std::unique_ptr<Shell> shell);

// Whether an application's desktop entry (a ".desktop" file in one of the
// folders or below, not hidden) names the type, or one of its aliases, among
// the types it opens: the desktop's document handler finds an application
// that way, or finds none and fails where no one sees it.
bool desktopEntryOpens(const QStringList &applicationFolders, const QMimeType &type);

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
