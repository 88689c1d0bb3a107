#pragma once

#include "records/OperationFiles.h"
#include "records/OperationGroups.h"
#include "reports/OperationJournal.h"

#include <vector>

namespace reports {

// How a journal cell shows its record fields.
enum class CellForm {
    Stored,      // the whole field
    Trimmed,     // without surrounding blanks
    Thousandths, // the number, "0.000"
    Sum,         // the fields' numbers added, "0.00"
};

struct JournalCell {
    int column;
    CellForm form;
    std::vector<storage::TextField> fields;
};

// Which records show their working time in the journal.
enum class TimeRule {
    None,                 // no time kept
    Always,               // every record
    MixBelowTwo,          // a treatment after the first of its tank mix shows none
    IrrigationQuantities, // irrigation shows its quantities in "Qté/Ha" and "Qté Parc" instead
};

// What a label row of the totals shows as its time.
enum class LabelTimes {
    None,          // nothing
    Always,        // durations, "0 h 00mn" included, in the label and "TOTAUX" rows
    PlainWhenZero, // durations, or the plain minute counts 0 when the label has no time
    TimedRowsOnly, // durations when some row of the label showed a time
};

// A totals column summing a journal column (rounded to its picture at every
// row), with its per-hectare figure in the column on its left.
struct SummedColumn {
    int total;
    int journal;
    QStringView picture;
    bool untimedRowsOnly = false; // irrigation quantities: rows without a time only
};

struct WidthChange {
    bool totalsGrid;
    int first;
    int last;
    int width;
};

// What differs from one journal type to another.
struct JournalDescription {
    records::OperationFile file;
    records::OperationHead head;
    storage::TextField surface;
    storage::TextField crop;
    storage::TextField labelPrefix; // width 0: none; else joined to the label by a blank
    QStringView labelLead;
    storage::TextField label;
    std::vector<JournalCell> cells; // beyond the date, parcel, surface, crop and label
    TimeRule timeRule;
    records::WorkBlock work;
    storage::Int16Field mixSequence;
    LabelTimes labelTimes;
    std::vector<SummedColumn> sums;
    bool nutrients; // journal columns 9 to 12 give the totals' nutrient units
    std::vector<WidthChange> widths;
    std::vector<std::pair<int, QStringView>> headers; // journal headers it renames
};

const JournalDescription &journalDescription(JournalType type);

} // namespace reports
