#pragma once

#include <QString>

class QWidget;

namespace home {

// The steps of the start-up and shutdown that work on values and files; the
// home screen runs them in their order.

// What storage tells the person is shown by the program's message boxes: a
// file refused as damaged gives "Erreur lors de la lecture du fichier "
// followed by its name, as any file that cannot be read; a save made but
// not confirmed on the disk, and one that could not be put back, say so
// for every save of the program.
void showStorageNotices();

// One program per program folder: false, the person told, when another
// running program uses it; this one then changes nothing in it.
bool holdProgramFolder(QWidget *parent, const QString &title);

// Before anything reads the data: a save the process did not finish (a
// crash, a power cut) is put back, and the person is told; a journal that
// cannot be put back is kept, and the person told where and why (damaged,
// written in another program folder, a file changed since). Then the person is
// told of the data files and folders that are symbolic links out of the
// program folder, which the program neither reads, writes nor deletes
// through. False, the person told, when another running program uses the
// program folder.
bool checkProgramFolder(QWidget *parent, const QString &title);

// LocaleDecimalSeparator := the user's decimal separator; DecimalSwitched :=
// 1 when it is a comma. The regional settings themselves are never changed:
// every stored number goes through the program's own number text.
void recordDecimalSeparator();

// WorkingDate := today as "dd/mm/yyyy"; CurrentCampaign := its year.
void setWorkingDateAndCampaign();

// Loose help documents of the program folder go into their folders (the PDF
// viewer with the PDFs); the program's own prints stay where they were
// saved. A file whose move fails stays for the next start.
void MoveLoosePdfs();
void MoveLooseRtfs();
void moveLooseDocuments();

// True when a note's agenda alert is set and its planned date is WorkingDate.
bool noteDueToday();

// The current parcel selection keeps one line per parcel key, in order of
// first appearance, without keys that do not read as a number above 0.
void cleanSelectionFile();

} // namespace home
