/*
 * Runs message, input, file and print dialogs as Qt widgets and turns their outcome into the plain
 * values the callers work with. Each of these calls builds its dialog on the stack, hands it to
 * keepAboveProgram and then blocks in exec until the person answers. Cancelling gives an empty
 * optional or a null printer, whereas a message box yields an answer however it is closed. The
 * folder of the last accepted PDF is the one thing remembered from call to call.
 */
#include "platform/QtDialogs.h"

#include "platform/DevicePrinter.h"
#include "platform/DialogOwner.h"
#include "platform/PrintProgressDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

namespace platform {

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    // Reached for a value that no case names, so such a message shows without an icon.
    return QMessageBox::NoIcon;
}

// Ties a button to the answer it stands for. The text is UTF-8, and the role guides Qt in placing
// the button; the answer is found by the button's position in the list, not by its role.
struct ButtonText {
    MsgAnswer answer;
    const char *text;
    QMessageBox::ButtonRole role;
};

// The order matters twice: a message's default button is an index into this list, and its last
// entry answers for a box of several buttons that reports no clicked one. For YesNo, default 1 is
// therefore "Non", which is also the fallback.
std::vector<ButtonText> buttonsOf(MsgButtons buttons)
{
    const ButtonText ok{MsgAnswer::Ok, "OK", QMessageBox::AcceptRole};
    const ButtonText cancel{MsgAnswer::Cancel, "Annuler", QMessageBox::RejectRole};
    const ButtonText yes{MsgAnswer::Yes, "Oui", QMessageBox::YesRole};
    const ButtonText no{MsgAnswer::No, "Non", QMessageBox::NoRole};
    const ButtonText abort{MsgAnswer::Abort, "Abandonner", QMessageBox::RejectRole};
    const ButtonText retry{MsgAnswer::Retry, "Réessayer", QMessageBox::AcceptRole};
    const ButtonText ignore{MsgAnswer::Ignore, "Ignorer", QMessageBox::AcceptRole};
    switch (buttons) {
    case MsgButtons::Ok:
        return {ok};
    case MsgButtons::OkCancel:
        return {ok, cancel};
    case MsgButtons::AbortRetryIgnore:
        return {abort, retry, ignore};
    case MsgButtons::YesNoCancel:
        return {yes, no, cancel};
    case MsgButtons::YesNo:
        return {yes, no};
    case MsgButtons::RetryCancel:
        return {retry, cancel};
    }
    return {ok};
}

// Shows the file dialog, Qt's own so that it speaks the program's language.
std::optional<QString> chosenFile(QFileDialog &dialog, const FileRequest &request)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An empty name would select nothing useful, so the dialog then opens without a proposal.
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

// Qt's print dialog names its output file box "filename"; without it the
// dialog keeps its own proposal.
void proposePdfFile(QPrintDialog &dialog, const QString &fileName)
{
    if (auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
        box->setText(fileName);
}

} // namespace

// Names and patterns alternate between the bars, and semicolons between patterns become blanks:
// "Images|*.bmp;*.jpg" gives "Images (*.bmp *.jpg)". A last name without a pattern is dropped, and
// an empty filter gives an empty result.
QString qtFileFilter(const QString &windowsFilter)
{
    const QStringList parts = windowsFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    return filters.join(QStringLiteral(";;"));
}

QString qtMessageText(const QString &text)
{
    // The pair has to go first: replacing lone carriage returns before it would turn "a\r\nb" into
    // two line breaks instead of one.
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

MsgAnswer QtDialogs::message(QWidget *parent, const Message &message)
{
    QMessageBox box(qtIcon(message.icon), message.title, qtMessageText(message.text));
    keepAboveProgram(&box);
    const std::vector<ButtonText> buttons = buttonsOf(message.buttons);
    std::vector<QAbstractButton *> added;
    for (const ButtonText &button : buttons)
        added.push_back(box.addButton(QString::fromUtf8(button.text), button.role));
    // Counted from 0. An index outside the list falls back to the first button: with two buttons,
    // 2 or -1 both give 0.
    const int defaultIndex =
        message.defaultButton >= 0 && message.defaultButton < int(added.size()) ? message.defaultButton : 0;
    // The cast holds because addButton, given a text and a role, creates a QPushButton.
    box.setDefaultButton(static_cast<QPushButton *>(added[defaultIndex]));
    box.exec();
    // Both vectors were filled in the same order, so the index of the clicked button is also that
    // of its answer.
    for (size_t i = 0; i < added.size(); ++i) {
        if (box.clickedButton() == added[i])
            return buttons[i].answer;
    }
    // Closed by Escape or the window's close button.
    return message.buttons == MsgButtons::Ok ? MsgAnswer::Ok : buttons.back().answer;
}

std::optional<QString> QtDialogs::input(QWidget *parent, const QString &prompt,
                                        const QString &title, const QString &initial)
{
    QInputDialog dialog;
    keepAboveProgram(&dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted but empty box returns an empty string, which callers can tell from the empty
    // optional of a cancelled one.
    return dialog.textValue();
}

std::optional<QString> QtDialogs::openFile(QWidget *parent, const FileRequest &request)
{
    QFileDialog dialog(nullptr, request.title, request.initialFolder, qtFileFilter(request.filter));
    keepAboveProgram(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Asking for a folder takes precedence over mustExist. Without either, a name that does not
    // exist yet is accepted too.
    dialog.setFileMode(request.folder      ? QFileDialog::Directory
                       : request.mustExist ? QFileDialog::ExistingFile
                                           : QFileDialog::AnyFile);
    if (request.folder)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenFile(dialog, request);
}

std::optional<QString> QtDialogs::saveFile(QWidget *parent, const FileRequest &request)
{
    QFileDialog dialog(nullptr, request.title, request.initialFolder, qtFileFilter(request.filter));
    keepAboveProgram(&dialog);
    // The file mode stays at Qt's default, AnyFile, so that a new name can be typed.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosenFile(dialog, request);
}

// The dialog itself asks before an existing PDF file is replaced.
std::unique_ptr<Printer> QtDialogs::choosePrinter(QWidget *parent, const PrintRequest &request)
{
    // Created before the dialog, which writes the person's choices straight into it, and handed
    // over to the DevicePrinter once they are accepted.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(request.documentName);
    QPrintDialog dialog(printer.get());
    keepAboveProgram(&dialog);
    PrintRequest proposed = request;
    // The folder chosen last time wins over the one in the request; the copy leaves the caller's
    // request unchanged.
    if (!m_lastPdfFolder.isEmpty())
        proposed.pdfFolder = m_lastPdfFolder;
    proposePdfFile(dialog, proposed.pdfFile());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // Reached only after acceptance, so a cancelled dialog or a job sent to paper leaves the
    // remembered folder as it was.
    if (printer->outputFormat() == QPrinter::PdfFormat)
        m_lastPdfFolder = QFileInfo(printer->outputFileName()).absolutePath();
    return std::make_unique<DevicePrinter>(std::move(printer), parent);
}

std::unique_ptr<PrintProgress> QtDialogs::printProgress(QWidget *owner)
{
    return std::make_unique<PrintProgressDialog>();
}

void QtDialogs::beep()
{
    QApplication::beep();
}

} // namespace platform
