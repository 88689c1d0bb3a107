#pragma once

#include "storage/TextValueFile.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace storage {

// A name list names the live items of a catalogue: one line per item, its
// name and its record number ("001"; all digits from 1000), both quoted, in
// the order of the catalogue screen's list.
struct NameListItem {
    QString name;
    qint32 number = 0;
    bool operator==(const NameListItem &) const = default;
};

struct NameList {
    QList<NameListItem> items;
    qint32 highestNumber = 0; // the next new item takes this + 1
    bool stoppedAtZero = false; // a number reading 0 ended the list (EndsList)
};

// What a number that reads 0 means: catalogues differ. Either it ends the
// list (the empty list "0,0" ends at once), or that pair is skipped and the
// reading goes on.
enum class ZeroNumber { EndsList, Skipped };

NameList readNameList(QStringView subPath, ZeroNumber rule = ZeroNumber::EndsList);

// How a writer marks a list without items: the line 0,0, or one empty line.
// Readers take both as an empty list.
enum class EmptyListForm { ZeroPair, BlankLine };

// Writes the list anew, each name without the characters a quoted value
// cannot hold.
bool writeNameList(QStringView subPath, const QList<NameListItem> &items,
                   EmptyListForm emptyForm = EmptyListForm::ZeroPair);
// The lines such a list is written as.
QList<TextValueLine> nameListLines(const QList<NameListItem> &items,
                                   EmptyListForm emptyForm = EmptyListForm::ZeroPair);

// "001", "012", "1000".
QString nameListNumber(qint32 number);

} // namespace storage
