#pragma once

#include "catalogues/FertiliserCard.h"
#include "storage/Record.h"

#include <span>

namespace catalogues {

// How the fertiliser and manure cards tie their boxes to record fields.

enum class Box { TextEngr, ComboEngr, TextEngrNb, TextCompo, TextStockage, TextObs };

// A record field and the box that shows and fills it.
struct BoxedField {
    storage::TextField field;
    Box box;
    int index;
};

// The box of a card, writable or not as the card is.
template <typename Card>
auto &boxOf(Card &card, Box box, int index)
{
    const auto at = static_cast<std::size_t>(index);
    switch (box) {
    case Box::TextEngr:
        return card.TextEngr[at];
    case Box::ComboEngr:
        return card.ComboEngr[at];
    case Box::TextCompo:
        return card.TextCompo[at];
    case Box::TextStockage:
        return card.TextStockage[at];
    case Box::TextObs:
        return card.TextObs[at];
    case Box::TextEngrNb:
        break;
    }
    return card.TextEngrNb[at];
}

// The fields of one composition line: an element and its percentage.
struct CompositionFields {
    storage::TextField element;
    storage::TextField percent;
};

// The boxes of each card and the fields they fill, in file order.
std::span<const BoxedField> fertiliserBoxedFields();
std::span<const BoxedField> manureBoxedFields();

// Which row the first composition line fills on load: the fertiliser card
// shows its first line that names an element in row 1; the manure card keeps
// row 1 for line 1, empty when that line names none, so that a save after
// the load writes every line back into its own slot.
enum class FirstCompositionRow { FirstNamedLine, LineOne };

// The composition lines of a record: each line that names an element (not
// blanks or zero bytes only) is a row, after row 1 as `first` says; no line,
// one empty row.
CompositionRows compositionFromRecord(const storage::Record &record,
                                      std::span<const storage::TextField> elements,
                                      std::span<const storage::TextField> percents,
                                      FirstCompositionRow first);
// Row 1 fills its line once it names an element, rows 2 to 6 whenever the
// grid has them, the percentage as a plain number; the lines without a row
// are left as they are, later rows are not kept.
void writeComposition(storage::Record &record, const CompositionRows &rows,
                      std::span<const storage::TextField> elements,
                      std::span<const storage::TextField> percents);

} // namespace catalogues
