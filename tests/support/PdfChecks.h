#pragma once

// What a reader of a PDF file would find wrong with it against the print the
// recording printer kept of the same job, one fault a line: a file qpdf
// finds damaged, another number of pages, a page whose words, as pdftotext
// reads them, are not the words of the texts and table cells the job printed
// on it, each as many times, a page without a picture that reads nothing, or
// nothing but a report's banner and date line. Both programs come from scripts/setup.
#include "platform/RecordingPrinter.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

std::vector<std::string> pdfFaults(const QString &pdfFile, const platform::PrintLog &log);

// The lines of a page (from 1) of a PDF printed in a font of fixed pitch, as
// its reader sees them: from top to bottom, each its words at their places,
// as many blanks between two words as the gap between them holds
// characters (pdftotext's words and their boxes). Empty when it cannot be
// read.
QStringList pdfLines(const QString &pdfFile, int page);
