#include "platform/PrintProgressDialog.h"

#include "platform/DialogOwner.h"

#include <QApplication>
#include <QProgressDialog>

#include <limits>

namespace platform {

namespace {

// Pages go out without a look at the events in between for this long.
constexpr qint64 EventsEveryMs = 25;

} // namespace

PrintProgressDialog::PrintProgressDialog() : m_dialog(new QProgressDialog)
{
    keepAboveProgram(m_dialog);
    m_sincePrintBegan.start();
    m_dialog->setWindowTitle(QStringLiteral("Impression"));
    m_dialog->setCancelButtonText(QStringLiteral("Annuler"));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // The window printing shows the hourglass; "Annuler" is there to click.
    m_dialog->setCursor(Qt::ArrowCursor);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    // Shown here, not by the dialog's own estimate.
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog, [this] { m_cancelled = true; });
}

PrintProgressDialog::~PrintProgressDialog()
{
    delete m_dialog;
}

QString PrintProgressDialog::text(int page, int pages)
{
    return QStringLiteral("Impression en cours : page %1 sur %2").arg(page).arg(pages);
}

bool PrintProgressDialog::expectedToLast(int page, int pages) const
{
    const qint64 elapsed = m_sincePrintBegan.elapsed();
    if (elapsed >= ShownAfterMs)
        return true;
    const int done = page - 1;
    if (done == 0)
        return false;
    const double perPage = double(m_sinceFirstPage.nsecsElapsed()) / 1e6 / done;
    return elapsed + perPage * (pages - done) >= ShownAfterMs;
}

bool PrintProgressDialog::printing(int page, int pages)
{
    if (!m_sinceFirstPage.isValid())
        m_sinceFirstPage.start();
    if (m_cancelled || !m_dialog)
        return !m_cancelled;
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < EventsEveryMs)
        return true;
    m_sinceEvents.start();
    m_dialog->setMaximum(pages);
    m_dialog->setValue(page - 1);
    m_dialog->setLabelText(text(page, pages));
    if (!m_dialog->isVisible() && expectedToLast(page, pages))
        m_dialog->show();
    // Until the dialog shows and keeps it from them, input waits for the
    // windows after the print.
    QCoreApplication::processEvents(m_dialog->isVisible() ? QEventLoop::AllEvents
                                                          : QEventLoop::ExcludeUserInputEvents);
    return !m_cancelled;
}

} // namespace platform
