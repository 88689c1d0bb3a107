// The dialogs a person really sees, driven as the person would: Qt's print and
// folder dialogs speak French, and a print to a PDF file proposes a named
// file and never replaces one unasked.
#include "platform/QtDialogs.h"
#include "platform/ToolkitLanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using platform::QtDialogs;

namespace {

// Once the dialog a call shows is up, `look` acts in it; the dialog is then
// cancelled unless `look` closed it.
void whenShown(const std::function<void(QDialog &)> &look)
{
    // Use this before the call that shows the dialog: that call blocks, and the timer fires in the
    // event loop the dialog runs meanwhile. look is copied because this function has returned by
    // then.
    QTimer::singleShot(0, [look] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no dialog shows";
            return;
        }
        look(*dialog);
        // A dialog left open would keep the blocked call from returning; one that look accepted is
        // already hidden and keeps its result.
        if (dialog->isVisible())
            dialog->reject();
    });
}

QStringList texts(const QWidget &dialog)
{
    QStringList all;
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        all << button->text();
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        all << label->text();
    return all;
}

QAbstractButton *buttonReading(const QWidget &dialog, const QString &text)
{
    // The whole text must match, mnemonic included: &Non finds the button, Non would not.
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (button->text() == text)
            return button;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// The print dialog's output file, with the PDF file chosen as the printer.
QLineEdit *pdfFileBox(QDialog &dialog)
{
    auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
    // The PDF entry is the last of the list, after however many printers the machine has.
    printers->setCurrentIndex(printers->count() - 1);
    return dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
}

class QtDialogsTest : public ::testing::Test {
protected:
    // The French texts must be in place before a dialog is built, as its labels are translated
    // when it is made.
    QtDialogsTest() { EXPECT_TRUE(platform::speakFrenchInToolkit()); }

    platform::PrintRequest journal() const
    {
        return {QStringLiteral("Journal général"), QStringLiteral("Journal général 2026-12-17.pdf"),
                m_folder.path()};
    }

    QTemporaryDir m_folder;
    QtDialogs dialogs;
};

} // namespace

TEST_F(QtDialogsTest, ThePrintAndFolderDialogsReadInFrench)
{
    QStringList printDialog;
    whenShown([&](QDialog &dialog) { printDialog = texts(dialog); });
    // The look only reads, so whenShown cancels the dialog, and a cancelled choice gives no
    // printer.
    EXPECT_EQ(dialogs.choosePrinter(nullptr, journal()), nullptr);
    for (const char *text : {"Im&primer", "Annuler", "&Options >>", "&Fichier de sortie :"})
        EXPECT_TRUE(printDialog.contains(QString::fromUtf8(text))) << text;

    QStringList folderDialog;
    whenShown([&](QDialog &dialog) { folderDialog = texts(dialog); });
    platform::FileRequest folder;
    folder.folder = true;
    folder.initialFolder = m_folder.path();
    EXPECT_EQ(dialogs.openFile(nullptr, folder), std::nullopt);
    for (const char *text : {"&Choisir", "Annuler", "Voir dans :", "Dossier :"})
        EXPECT_TRUE(folderDialog.contains(QString::fromUtf8(text))) << text;
}

TEST_F(QtDialogsTest, APdfIsProposedByNameAndAnExistingOneIsReplacedOnlyWhenTheUserSaysSo)
{
    const QString proposed = QDir(m_folder.path()).filePath(QStringLiteral("Journal général 2026-12-17.pdf"));
    QFile existing(proposed);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("%PDF-1.4 earlier print");
    existing.close();

    QString shown;
    QString question;
    bool stillOpen = false;
    whenShown([&](QDialog &dialog) {
        shown = pdfFileBox(dialog)->text();
        // Set before the click below, which does not return while the question is open: this timer
        // fires in the question's own event loop and answers No.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            question = box->text();
            buttonReading(*box, QStringLiteral("&Non"))->click();
        });
        buttonReading(dialog, QStringLiteral("Im&primer"))->click();
        // Read here because the dialog is cancelled as soon as this look ends. After No it must
        // still be open for another file name.
        stillOpen = dialog.isVisible();
    });
    EXPECT_EQ(dialogs.choosePrinter(nullptr, journal()), nullptr);
    EXPECT_EQ(shown, proposed);
    EXPECT_TRUE(question.contains(QStringLiteral("Voulez-vous"))) << question.toStdString();
    EXPECT_TRUE(stillOpen);
    // Still the 22 bytes of the earlier print: neither the question nor the cancelling emptied the
    // file.
    EXPECT_EQ(QFile(proposed).size(), QByteArray("%PDF-1.4 earlier print").size());

    // A PDF written elsewhere makes that folder the one proposed next.
    QDir(m_folder.path()).mkdir(QStringLiteral("Ailleurs"));
    const QString elsewhere = QDir(m_folder.path()).filePath(QStringLiteral("Ailleurs/Journal.pdf"));
    whenShown([&](QDialog &dialog) {
        pdfFileBox(dialog)->setText(elsewhere);
        buttonReading(dialog, QStringLiteral("Im&primer"))->click();
    });
    // No file of that name exists there, so no question comes, and the accepted dialog yields a
    // printer.
    EXPECT_NE(dialogs.choosePrinter(nullptr, journal()), nullptr);
    whenShown([&](QDialog &dialog) { shown = pdfFileBox(dialog)->text(); });
    dialogs.choosePrinter(nullptr, journal());
    // The request still names the temporary folder, but the folder last chosen wins, while the
    // file name comes from the request and not from Journal.pdf.
    EXPECT_EQ(shown, QDir(m_folder.path()).filePath(QStringLiteral("Ailleurs/Journal général 2026-12-17.pdf")));
}
