#include "web/BrowserProcess.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>
#include <QScreen>
#include <QSocketNotifier>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace web {

namespace {

using CreateView = QWidget *(*)(QWidget *parent);

// An address the screen opens is a line of the address box, well under this.
constexpr qsizetype LongestCommand = 1 << 20;

// The first of the files that loads and has the entry point.
CreateView loadEngine(const QStringList &moduleFiles)
{
    for (const QString &file : moduleFiles) {
        if (!QFileInfo::exists(file))
            continue;
        QLibrary module(file);
        if (auto create = reinterpret_cast<CreateView>(module.resolve("createWebEngineView")))
            return create;
        qWarning("web browser module %s: %s", qUtf8Printable(file), qUtf8Printable(module.errorString()));
    }
    return nullptr;
}

void answer(QByteArrayView what, const QByteArray &detail = {})
{
    std::fwrite(what.data(), 1, std::size_t(what.size()), stdout);
    if (!detail.isEmpty()) {
        std::fputc(' ', stdout);
        std::fwrite(detail.constData(), 1, std::size_t(detail.size()), stdout);
    }
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Runs the screen's commands on the view as they come, and says when a page
// has loaded; the end of the input quits.
class Commands : public QObject {
    Q_OBJECT

public:
    explicit Commands(QWidget *view) : m_view(view), m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_input, &QSocketNotifier::activated, this, &Commands::read);
        // The engine's view is reached through its signals and properties,
        // whose names Qt fixes.
        connect(view, SIGNAL(loadFinished(bool)), this, SLOT(pageLoaded(bool)));
    }

private slots:
    void pageLoaded(bool ok)
    {
        if (ok)
            answer(browseranswer::Shown, m_view->property("url").toUrl().toEncoded());
    }

private:
    void read()
    {
        char bytes[4096];
        const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (got <= 0) {
            m_input.setEnabled(false);
            QCoreApplication::exit(0);
            return;
        }
        m_pending.append(bytes, got);
        // A line longer than any command is no command.
        if (m_pending.indexOf('\n') < 0 && m_pending.size() > LongestCommand)
            m_pending.clear();
        for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
            run(m_pending.left(end));
            m_pending.remove(0, end + 1);
        }
    }

    void run(const QByteArray &line)
    {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] == browsercommand::Open)
            m_view->setProperty("url", QUrl::fromEncoded(words[1]));
        else if (words.size() == 3 && words[0] == browsercommand::Size)
            resize(words[1], words[2]);
    }

    // The engine cannot draw a view larger than the screen can show; a size
    // that is no number leaves the view as it is.
    void resize(const QByteArray &widthText, const QByteArray &heightText)
    {
        bool numbers[2] = {false, false};
        const int width = widthText.toInt(&numbers[0]);
        const int height = heightText.toInt(&numbers[1]);
        if (!numbers[0] || !numbers[1])
            return;
        const QScreen *screen = m_view->screen() ? m_view->screen() : QGuiApplication::primaryScreen();
        const QSize largest = screen ? screen->virtualSize() : QSize(1, 1);
        m_view->setGeometry(0, 0, std::clamp(width, 0, largest.width()), std::clamp(height, 0, largest.height()));
    }

    QWidget *m_view;
    QSocketNotifier m_input;
    QByteArray m_pending;
};

} // namespace

std::optional<int> runBrowserProcess(int argc, char **argv)
{
    if (argc < 3 || std::strcmp(argv[1], BrowserFlag) != 0)
        return std::nullopt;
    // The engine draws with GL contexts shared with the windows, which must
    // be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine's own pages (a site that cannot be reached) in French too.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QApplication application(argc, argv);
    const bool insideTheScreen = QGuiApplication::platformName() == u"xcb";
    // There, its window is drawn with GL from the start: one made anew when
    // the page first draws would leave the screen's window.
    if (insideTheScreen) {
        qputenv("QT_WIDGETS_RHI", "1");
        qputenv("QT_WIDGETS_RHI_BACKEND", "opengl");
    }
    const WId host = QByteArray(argv[2]).toULongLong();
    QStringList moduleFiles;
    for (int i = 3; i < argc; ++i)
        moduleFiles.append(QFile::decodeName(argv[i]));
    const CreateView create = loadEngine(moduleFiles);
    if (!create) {
        answer(browseranswer::NoModule);
        return 1;
    }
    answer(browseranswer::Engine);
    QWidget *view = create(nullptr);
    // Inside the screen's window, as one of its own.
    if (insideTheScreen) {
        view->winId();
        view->windowHandle()->setParent(QWindow::fromWinId(host));
    }
    const Commands commands(view);
    view->show();
    answer(browseranswer::Ready);
    return application.exec();
}

} // namespace web

#include "BrowserProcess.moc"
