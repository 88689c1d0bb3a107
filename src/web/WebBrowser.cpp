#include "web/WebBrowser.h"

#include "web/BrowserProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QVBoxLayout>

#include <unistd.h>

namespace web {

namespace {

// How long a closing browser waits for its process to end by itself before
// it ends it: the screen closes at once, whether the process still runs or
// was stopped; the process keeps nothing of the farm's.
constexpr int EndingPatience = 40; // ms

QString missingFileText(const QString &file)
{
    return QStringLiteral("Le navigateur Internet n'a pas pu être chargé : le fichier ") + QFileInfo(file).fileName()
           + QStringLiteral(" manque à côté du programme ou ne peut pas être lu.");
}

} // namespace

bool sandboxRefusesAdministrator(uid_t user, const QProcessEnvironment &environment)
{
    return user == 0 && !environment.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"))
           && !environment.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"))
                   .split(u' ', Qt::SkipEmptyParts)
                   .contains(QStringLiteral("--no-sandbox"));
}

namespace {

} // namespace

WebBrowser::WebBrowser(QWidget *parent, const QStringList &moduleFiles, const QString &program)
    : QWidget(parent), m_host(new QWidget(this)), m_moduleFiles(moduleFiles), m_program(program)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_host);
    // A window of its own inside the screen's, and none made for the screen.
    m_host->setAttribute(Qt::WA_DontCreateNativeAncestors);
    m_host->setAttribute(Qt::WA_NativeWindow);
    m_host->installEventFilter(this);
}

WebBrowser::~WebBrowser()
{
    endProcess();
}

void WebBrowser::setUrl(const QUrl &url)
{
    if (m_failed)
        return;
    m_url = url;
    tell(browsercommand::Open, url.toEncoded());
}

void WebBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_process && !m_failed)
        startProcess();
}

// The process draws into the window it was given: a new one (the screen's
// window made anew) needs a new process.
bool WebBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::WinIdChange && m_process && !m_failed
        && m_host->winId() != m_hostWindow) {
        endProcess();
        startProcess();
    }
    return QWidget::eventFilter(watched, event);
}

void WebBrowser::startProcess()
{
    if (m_message)
        m_message->hide();
    m_host->show();
    m_ready = false;
    m_engineLoaded = false;
    m_moduleRefused = false;
    m_hostWindow = m_host->winId();
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &WebBrowser::readAnswers);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            sayNotLoaded(missingFileText(m_program));
    });
    connect(m_process, &QProcess::finished, this, &WebBrowser::processEnded);
    m_process->start(m_program, QStringList{QString::fromLatin1(BrowserFlag), QString::number(m_hostWindow)}
                                    + m_moduleFiles);
    tellSize();
    if (!m_url.isEmpty())
        tell(browsercommand::Open, m_url.toEncoded());
}

// The process ends with its input, and its window with it, before the
// window that holds it goes.
void WebBrowser::endProcess()
{
    if (!m_process)
        return;
    disconnect(m_process, nullptr, this, nullptr); // an end asked for
    if (m_process->state() != QProcess::NotRunning) {
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(EndingPatience)) {
            // Its end can be waited for: a stopped process ends too.
            m_process->kill();
            m_process->waitForFinished(1000);
        }
    }
    delete m_process;
    m_process = nullptr;
}

QUrl WebBrowser::url() const
{
    return m_url;
}

qint64 WebBrowser::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void WebBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    tellSize();
}

void WebBrowser::tellSize()
{
    tell(browsercommand::Size, QByteArray::number(m_host->width()) + ' ' + QByteArray::number(m_host->height()));
}

void WebBrowser::tell(QByteArrayView command, const QByteArray &detail)
{
    if (m_process && m_process->state() != QProcess::NotRunning)
        m_process->write(command.toByteArray() + ' ' + detail + '\n');
}

void WebBrowser::readAnswers()
{
    while (m_process->canReadLine()) {
        const QByteArray line = m_process->readLine().trimmed();
        if (line == browseranswer::Ready)
            m_ready = true;
        else if (line == browseranswer::Engine)
            m_engineLoaded = true;
        else if (line == browseranswer::NoModule)
            m_moduleRefused = true;
        else if (line.startsWith(browseranswer::Shown.toByteArray() + ' '))
            m_shown = QUrl::fromEncoded(line.mid(browseranswer::Shown.size() + 1));
    }
}

// A process that ends before its engine is ready could not start it, for
// good, and the browser says what stopped it; one that ends later has gone
// while showing pages: the next show starts another, on the page last opened.
void WebBrowser::processEnded()
{
    // Its last answers may come with its end.
    readAnswers();
    if (m_ready)
        showMessage(QStringLiteral("Le navigateur Internet s'est arrêté : il repartira à la prochaine ouverture "
                                   "de la page."));
    else if (m_moduleRefused)
        sayNotLoaded(missingFileText(m_moduleFiles.value(0)));
    else if (m_engineLoaded && sandboxRefusesAdministrator(::getuid(), QProcessEnvironment::systemEnvironment()))
        sayNotLoaded(QStringLiteral("La page Internet ne peut pas être affichée sous un compte administrateur "
                                    "(root) : démarrez le programme avec votre compte d'utilisateur habituel."));
    else
        sayNotLoaded(QStringLiteral("Le navigateur Internet n'a pas pu démarrer."));
    m_process->deleteLater();
    m_process = nullptr;
}

void WebBrowser::sayNotLoaded(const QString &text)
{
    if (m_failed)
        return;
    m_failed = true;
    m_url.clear();
    showMessage(text);
}

void WebBrowser::showMessage(const QString &text)
{
    m_host->hide();
    if (!m_message) {
        m_message = new QLabel(this);
        m_message->setObjectName(QStringLiteral("MessageNavigateur"));
        m_message->setWordWrap(true);
        m_message->setAlignment(Qt::AlignCenter);
        layout()->addWidget(m_message);
    }
    m_message->setText(text);
    m_message->show();
}

QStringList WebBrowser::engineModuleFiles()
{
    const QString built = QStringLiteral(WEB_ENGINE_VIEW_MODULE);
    QStringList files{QCoreApplication::applicationDirPath() + u'/' + QFileInfo(built).fileName(), built};
    files.removeDuplicates();
    return files;
}

QString WebBrowser::browserProgram()
{
    const QString built = QStringLiteral(BROWSER_PROGRAM);
    const QString beside = QCoreApplication::applicationDirPath() + u'/' + QFileInfo(built).fileName();
    return QFileInfo::exists(beside) ? beside : built;
}

} // namespace web
