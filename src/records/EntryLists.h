#pragma once

#include "platform/ControlArray.h"
#include "records/OperationGroups.h"

#include <QStringList>
#include <QStringView>

namespace platform {
class ComboBox;
class TextBox;
} // namespace platform

// The lists of the work entries: what they offer (the farm's operators, the
// prescribers, the conditions), the editors their images open, and the
// widths their record stores them in.
namespace records::parts {

// A list editor an image opens: the screen shown, the third-party category
// handed over first and the tag left behind (empty: none).
struct ListEditor {
    QStringView screen;
    QStringView category;
    QStringView tag;
};
void showListEditor(const ListEditor &editor);
// The editors of ComboEnr(2) to ComboEnr(7).
extern const ListEditor ConditionEditors[6];
// The labels of the pick lists of ComboEnr(2) to ComboEnr(7), each read whole.
QStringList conditionLabels(int index);
// The Click of the work entries' ImagePlus(0) to (7): the editor of that
// list, with the hand-over values it needs.
void openListEditor(int index);

// Which third parties ComboEnr(1) offers: the live prescribers, read to the
// last whole record of the file as the other lists are, or on the
// correction screens every slot of the third-party file as it stands.
enum class Prescribers { Live, EverySlot };
// Fills ComboEnr(0) to ComboEnr(7) again, each keeping its text: the farm's
// operators, the prescribers and the six condition lists.
void loadEntryLists(const platform::ControlArray<platform::ComboBox> &combos,
                    Prescribers prescribers = Prescribers::Live);
// The third parties of a category, numbered by their records, keeping the text.
void refillThirdParties(platform::ComboBox *combo, QStringView category);
// The names of the farm's contacts, every whole record of the file (the
// worker lists).
QStringList farmContactNames();

// The stored widths of the work entries' lists: ComboEnr(0) and (1) in
// `first` and `second`, ComboEnr(2) to (7), the hour and the observation in
// the record's work block.
void limitWorkEntryLists(platform::ControlArray<platform::ComboBox> &combos,
                         platform::ComboBox *hour, platform::TextBox *observation,
                         const WorkBlock &work, storage::TextField first,
                         storage::TextField second);

} // namespace records::parts
