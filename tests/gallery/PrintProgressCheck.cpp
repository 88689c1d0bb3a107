// Prints the traceability sheets of every parcel of the large farm to a PDF
// file in <folder>, from their screen, under the X server and window
// manager of DISPLAY, as the farmer does, and watches the print: when its
// progress dialog shows on the screen, what it says, whether it keeps the
// other windows from input, how often the sheets' window repaints while it
// shows, then clicks its "Annuler" once a tenth of the pages have gone.
// Usage: print_progress_on_screen <folder>
// Output lines: "shown_ms N" (from the click, -1 never) and "shown_cpu_ms N"
// (the CPU time the program's thread spent meanwhile), "text ...",
// "modal 0|1", "repaints N" (how many times the sheets' window painted again
// while the progress showed), "cancelled_at PAGE PAGES" (0 0: never),
// "stopped_ms N" and "stopped_cpu_ms N" (from the click on "Annuler" to the
// print's end), "left
// NAME..." (the folder's files after the print).
#include "LargeFarm.h"
#include "ProgramScreens.h"
#include "ScreenBench.h"
#include "app/ScreenRegistry.h"
#include "platform/ScriptedDialogs.h"
#include "reports/K7_ConsFiches.h"
#include "storage/FileWrite.h"
#include "support/CpuStopwatch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

// Counts the paints of a window, of any of its widgets.
struct PaintCount : QObject {
    explicit PaintCount(QWidget *window) : window(window) {}
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto *widget = qobject_cast<QWidget *>(receiver); widget && widget->window() == window)
                ++paints;
        return false;
    }
    QWidget *window;
    int paints = 0;
};

QProgressDialog *shownProgress()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *progress = qobject_cast<QProgressDialog *>(window); progress && progress->isVisible())
            return progress;
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        out << "usage: print_progress_on_screen <folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir farm;
    {
        // The farm's files are thrown away: waiting for the disk would only slow the check.
        const storage::SkipDiskFlushScope noFlush;
        registerProgramScreens();
        if (!largefarm::buildLargeFarm(farm.path()))
            return 2;
        screenbench::retainEveryParcel();
    }
    platform::ScopedScriptedDialogs dialogs;
    dialogs->showPrintProgress();
    dialogs->answerPdfPrinter(QDir(folder).filePath(QStringLiteral("fiches.pdf")));
    auto *screen = app::screens().show<reports::K7_ConsFiches>();
    const QDeadlineTimer exposed(20000);
    while (!screen->windowHandle()->isExposed() && !exposed.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    PaintCount count(screen);
    qint64 shownMs = -1;
    qint64 shownCpuMs = -1;
    QString text;
    bool modal = false;
    int paintsSeen = 0;
    int repaints = 0;
    int cancelledAt = 0;
    int pages = 0;
    qint64 cancelledMs = 0;
    QElapsedTimer clock;
    CpuStopwatch sinceClick;
    CpuStopwatch sinceCancel;
    // Runs while the print lets the events in.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *widget : screen->findChildren<QWidget *>())
            widget->update();
        QProgressDialog *progress = shownProgress();
        if (!progress || !progress->windowHandle() || !progress->windowHandle()->isExposed())
            return;
        if (shownMs < 0) {
            shownMs = clock.elapsed();
            shownCpuMs = qint64(sinceClick.elapsedMs());
            modal = QApplication::activeModalWidget() == progress;
        } else if (count.paints > paintsSeen) {
            ++repaints;
        }
        paintsSeen = count.paints;
        text = progress->labelText();
        if (cancelledAt == 0 && progress->value() * 10 >= progress->maximum()) {
            for (QPushButton *button : progress->findChildren<QPushButton *>())
                if (button->text() == u"Annuler") {
                    cancelledAt = progress->value() + 1;
                    pages = progress->maximum();
                    cancelledMs = clock.elapsed();
                    sinceCancel.start();
                    QTest::mouseClick(button, Qt::LeftButton);
                }
        }
    });
    application.installEventFilter(&count);
    watch.start(10);
    clock.start();
    sinceClick.start();
    screen->CommandImpr_Click(1);
    watch.stop();
    out << "shown_ms " << shownMs << "\nshown_cpu_ms " << shownCpuMs << "\ntext " << text << "\nmodal " << int(modal)
        << "\nrepaints " << repaints << "\ncancelled_at " << cancelledAt << ' ' << pages << "\nstopped_ms "
        << (cancelledAt == 0 ? -1 : clock.elapsed() - cancelledMs) << "\nstopped_cpu_ms "
        << (cancelledAt == 0 ? -1 : qint64(sinceCancel.elapsedMs())) << "\nleft "
        << QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' ') << '\n';
    return 0;
}
