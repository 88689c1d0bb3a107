/*
 * Opens documents and addresses through the desktop and starts programs, behind one replaceable
 * shell object. Callers reach it through shell(), and setShell() exchanges it for another, such as
 * the recording one, which only notes the calls. Before a local file is opened, the installed
 * desktop entries are searched for one that takes its type, so that a file with no application is
 * reported as a failure.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace platform {

namespace {

// The types an application's desktop entry opens; none when it is hidden.
QStringList typesOpenedBy(const QString &desktopEntry)
{
    // An entry that cannot be read counts as opening nothing.
    QFile file(desktopEntry);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList types;
    bool mainGroup = false;
    while (!file.atEnd()) {
        // Only the keys of the main group count; those under a later heading, such as an action's,
        // are passed over. "MimeType=text/plain;text/html;" gives two types, the empty piece after
        // the last semicolon being skipped.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            mainGroup = line == u"[Desktop Entry]";
        else if (mainGroup && line == u"Hidden=true")
            return {};
        else if (mainGroup && line.startsWith(u"MimeType="))
            types = line.mid(9).split(u';', Qt::SkipEmptyParts);
    }
    return types;
}

class DesktopShell : public Shell {
public:
    bool openUrl(const QUrl &url) override
    {
        // Other addresses, such as "mailto:", skip this test and go straight to the desktop.
        if (url.isLocalFile()
            && !desktopEntryOpens(QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation),
                                  QMimeDatabase().mimeTypeForFile(url.toLocalFile())))
            return false;
        return QDesktopServices::openUrl(url);
    }

    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingFolder) override
    {
        return QProcess::startDetached(program, arguments, workingFolder);
    }
};

std::unique_ptr<Shell> &currentShell()
{
    // Made at the first use. The function returns a reference to the pointer itself, so that
    // setShell() can exchange what it holds.
    static std::unique_ptr<Shell> instance = std::make_unique<DesktopShell>();
    return instance;
}

} // namespace

bool desktopEntryOpens(const QStringList &applicationFolders, const QMimeType &type)
{
    // An entry may list a type under an older name, so the aliases are tried as well. Parent types
    // are not: an entry must name the type itself or an alias.
    const QStringList names = QStringList{type.name()} + type.aliases();
    for (const QString &folder : applicationFolders) {
        QDirIterator entries(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QStringList opened = typesOpenedBy(entries.next());
            if (std::ranges::any_of(names, [&opened](const QString &name) { return opened.contains(name); }))
                return true;
        }
    }
    return false;
}

Shell &shell()
{
    return *currentShell();
}

std::unique_ptr<Shell> setShell(std::unique_ptr<Shell> shell)
{
    // After the swap the parameter holds the former shell, which goes to the caller to keep or
    // destroy. The new one must not be null, as shell() dereferences it.
    std::swap(currentShell(), shell);
    return shell;
}

bool RecordingShell::openUrl(const QUrl &url)
{
    // Noted even when `succeeds` is false, so a test can check what a failing call was given.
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
    // Destroys the recording shell and its lists, as nothing keeps the pointer returned.
    setShell(std::move(m_previous));
}

} // namespace platform
