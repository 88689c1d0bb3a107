#pragma once

// What a reader of a PDF file would find wrong with it against the print the
// recording printer kept of the same job, one fault a line: a file qpdf
// finds damaged, another number of pages, a page whose words, as pdftotext
// reads them, are not the words of the texts and table cells the job printed
// on it, each as many times. Both programs come from scripts/setup.
#include "platform/RecordingPrinter.h"

#include <QString>

#include <string>
#include <vector>

std::vector<std::string> pdfFaults(const QString &pdfFile, const platform::PrintLog &log);
