#pragma once

#include "platform/Printer.h"

#include <QString>

#include <memory>

class QWidget;

namespace app {

// What every screen does the same way with its window and its documents.

// Puts the screen above all ordinary windows where it stands; called first
// in the screen's load.
bool KeepOnTop(QWidget *screen);

// The screen's title: its design caption, three blanks and the farm caption.
QString farmCaption(const QString &designCaption);

// Opens the help document of the help folder with the desktop's PDF reader,
// then puts the screen and the home screen behind it. A missing document, or
// a desktop without a PDF reader, is said in a message.
void ShowHelpDocument(QWidget *screen, const QString &document);
// F1 (key code 112), whatever Shift, Ctrl or Alt, opens the help document.
void ShowHelpDocumentOnF1(QWidget *screen, int keyCode, const QString &document);

// Lets the person pick a PDF document and opens it with the desktop's PDF
// reader. Cancelling does nothing; a desktop without a PDF reader is said.
void OpenPdfDocument(QWidget *screen);

// Starts a program of the program folder by its name, with no argument,
// without waiting. A missing program or a failed start is ignored.
void startProgramOfProgramFolder(QStringView program);

// The print dialog of the screen. Printing to a PDF file proposes, in the
// folder of the PDF documents (TextesPDF, made when missing), a file named
// after the document and the working date ("Journal Général et Résultats
// 2026-12-17.pdf"): the document is the screen's caption, or the print's own
// title on a screen that prints several documents ("JOURNAL Phytos"), so
// that one print never offers to replace another. None when cancelled.
std::unique_ptr<platform::Printer> choosePrinter(QWidget *screen, const QString &title = {});

// Photographs the screen, leaves the picture on the clipboard and prints it
// on one landscape page of the printer the person chooses.
void ScreenPrint(QWidget *screen);

} // namespace app
