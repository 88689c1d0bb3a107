#pragma once

#include "platform/Dialogs.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;

namespace platform {

// A print's progress as a person sees it: from the moment the print is
// expected to last over half a second (and at the latest once it has), a
// dialog above the program's windows, which it keeps from input meanwhile,
// saying which page of how many goes to the printer, with "Annuler" to
// cancel. The program's windows repaint every few hundredths of a second.
class PrintProgressDialog : public PrintProgress {
public:
    static constexpr qint64 ShownAfterMs = 500;

    // The print begins as it is made. The dialog stands above every window
    // of the program (keepAboveProgram), whichever window prints.
    PrintProgressDialog();
    ~PrintProgressDialog() override;
    PrintProgressDialog(const PrintProgressDialog &) = delete;
    PrintProgressDialog &operator=(const PrintProgressDialog &) = delete;

    bool printing(int page, int pages) override;

    // "Impression en cours : page 12 sur 1000".
    static QString text(int page, int pages);

private:
    bool expectedToLast(int page, int pages) const;

    QPointer<QProgressDialog> m_dialog;
    QElapsedTimer m_sincePrintBegan;
    QElapsedTimer m_sinceFirstPage;
    QElapsedTimer m_sinceEvents;
    bool m_cancelled = false;
};

} // namespace platform
