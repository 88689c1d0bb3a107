#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <sys/types.h>

class QLabel;
class QProcess;

namespace web {

// The browser of the web page screen. Its engine runs in a process of its
// own (web/BrowserProcess), started when the browser first shows, which
// draws the page inside this widget; so the program's start loads neither
// Qt WebEngine nor GL. Where the process or its engine cannot start, the
// browser says so in French where the page would be, and opens nothing; a
// process that goes later is said the same way, and started again at the
// next show.
// The engine's sandbox, on unless a person turned it off, refuses to run for
// an administrator (root); the program never turns it off itself.
bool sandboxRefusesAdministrator(uid_t user, const QProcessEnvironment &environment);

class WebBrowser : public QWidget {
public:
    explicit WebBrowser(QWidget *parent, const QStringList &moduleFiles = engineModuleFiles(),
                        const QString &program = browserProgram());
    ~WebBrowser() override;

    void setUrl(const QUrl &url);
    // The page last opened; empty without an engine.
    QUrl url() const;
    // The page the browser's process last said it has shown, and the
    // process (0 while none runs).
    QUrl shownUrl() const { return m_shown; }
    qint64 processId() const;

    // Where the engine's module is looked for, in order: beside the running
    // program, then where the build put it.
    static QStringList engineModuleFiles();
    // The program the browser's process runs: the program itself, beside the
    // running program (a test's) or where the build put it.
    static QString browserProgram();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startProcess();
    void endProcess();
    void tell(QByteArrayView command, const QByteArray &detail);
    void tellSize();
    void readAnswers();
    void processEnded();
    // Shows the text where the page would be, and opens nothing from then on.
    void sayNotLoaded(const QString &text);
    void showMessage(const QString &text);

    QWidget *m_host = nullptr; // the window the process draws into
    WId m_hostWindow = 0;
    QStringList m_moduleFiles;
    QString m_program;
    QLabel *m_message = nullptr;
    QProcess *m_process = nullptr; // from the first show on, until it ends by itself
    bool m_engineLoaded = false;   // it loaded the engine's module
    bool m_moduleRefused = false;  // no module file loaded
    bool m_ready = false;          // its engine runs
    bool m_failed = false;
    QUrl m_url;
    QUrl m_shown;
};

} // namespace web
