#pragma once

#include "catalogues/EditorList.h"
#include "storage/Record.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace catalogues {

// Which records of a pick-list file make the list. Every rule takes whole
// records only, in record order; a trailing part of a record is no item.
enum class PickListRule {
    // Up to the first label whose first character is below "0" (a blank, a
    // NUL, "-", "." ...): that record and every later one are left out.
    StopBelowZero,
    // Every record to the end of the file, whatever its label begins with
    // (the temperatures begin with "-").
    WholeFile,
    // Every record but those never written (a label of NUL bytes only) and
    // those deleted (a label beginning "@@@@").
    LiveItems,
    // The records not deleted whose Tag, blanks trimmed, is the given family
    // letter; an empty letter takes the items of blank Tag.
    FamilyItems,
};

struct PickListEntry {
    QString label; // the whole field as stored, trailing blanks included
    QString tag;   // the whole field
    int slot = 0;
};

// A missing file reads as an empty list; reading never creates it. A file of
// more items than any list holds is refused as damaged and reads as empty.
std::vector<PickListEntry> readPickList(QStringView subPath, PickListRule rule,
                                        QStringView familyLetter = {});

// The entries as the items of an editor's list, labels and slots.
std::vector<ListedItem> listedItems(std::vector<PickListEntry> entries);

// The labels a combo box offers, blanks trimmed from both ends, in record order.
QStringList readPickListLabels(QStringView subPath, PickListRule rule,
                               QStringView familyLetter = {});

// True when a label would end a list read by StopBelowZero.
bool endsStoppedList(QStringView label);

// The letter a family word tags its items with: its first character, or
// nothing when the word is empty.
QString familyLetter(QStringView familyWord);

// The records the file holds whole.
int wholeRecordCount(QStringView subPath);

// An editor opening on a missing file creates it empty. True when the file
// exists afterwards.
bool ensurePickListFile(QStringView subPath);

// The record a whole-list rewrite puts at `slot`: Code left unassigned (NUL
// bytes), Number the slot, Detail blank, Reserved 0; Tag the given text, or
// NUL bytes when there is none.
storage::Record rewrittenItem(QStringView label, int slot, std::optional<QStringView> tag);

// The record a tagged editor writes for an add: Code and Detail blank,
// Number and Reserved 0.
storage::Record taggedItem(QStringView label, QStringView tag);

// A deleted item: the label "@@@@" and every other field blank or 0.
storage::Record deletedItem();

// Writes the file anew with `records` from `firstSlot` on, the slots before
// it as zero bytes (no records: an empty file), as a save of its own (or a
// step of the save under way), so a failure leaves the list as it was. False
// on failure, and without writing when the last slot number would not fit the
// 16-bit Number field.
bool rewritePickList(QStringView subPath, int firstSlot,
                     const std::vector<storage::Record> &records);

} // namespace catalogues
