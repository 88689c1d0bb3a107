/*
 * Lays out an observation note as byte offsets and widths within its slot. The fields follow one
 * another without a gap, each starting where the one before ends, up to byte 557. They are the
 * stored format: moving or widening one would misread the notes already saved.
 */
#pragma once

#include "storage/Record.h"

namespace records {

// One note and parcel per 657-byte slot of Enreg/K7Texto.fic; the record is
// the first 557 bytes. A deleted note is 557 zero bytes.
struct ObservationNoteRecord {
    static constexpr int Length = 557;
    // The last 100 bytes of a slot lie outside the record; changing or deleting a note writes only
    // Length bytes and leaves them alone.
    static constexpr int SlotLength = 657;

    // The slot of the note's first record, repeated in the records of its other parcels.
    static constexpr storage::Int16Field NoteNo{0};
    static constexpr storage::Int16Field Campaign{2};
    static constexpr storage::TextField NoteDate{4, 10};
    static constexpr storage::TextField PlannedDate{14, 10}; // "__/__/____" when none
    static constexpr storage::TextField ParcelKey{24, 10};
    static constexpr storage::TextField ParcelName{34, 40};
    static constexpr storage::TextField Crop{74, 40};
    static constexpr storage::TextField CropGroup{114, 2, storage::Cut::Text}; // the crop group's first two characters
    static constexpr storage::TextField Family{116, 40};
    static constexpr storage::TextField Title{156, 40, storage::Cut::Text};
    static constexpr storage::TextField Author{196, 40};
    static constexpr storage::TextField ThirdParty1{236, 40};
    static constexpr storage::TextField ThirdParty2{276, 40};
    static constexpr storage::TextField ThirdParty3{316, 40};
    static constexpr storage::TextField Hour{356, 5};
    static constexpr storage::TextField CropStage{361, 20, storage::Cut::Text};
    static constexpr storage::TextField SoilState{381, 20, storage::Cut::Text};
    static constexpr storage::TextField Weather{401, 20, storage::Cut::Text};
    static constexpr storage::TextField Temperature{421, 10, storage::Cut::Text};
    static constexpr storage::TextField Hygrometry{431, 10, storage::Cut::Text};
    static constexpr storage::TextField Wind{441, 10, storage::Cut::Text};
    static constexpr storage::Int16Field AgendaAlert{451};
    // A new note leaves the two reserved numbers at zero but sets the four reserved texts to empty
    // text.
    static constexpr storage::Int16Field ReservedNumber1{453};
    static constexpr storage::Int16Field ReservedNumber2{455};
    static constexpr storage::TextField ReservedText1{457, 10};
    static constexpr storage::TextField ReservedText2{467, 10};
    static constexpr storage::TextField ReservedText3{477, 40};
    static constexpr storage::TextField ReservedText4{517, 40};
};

} // namespace records
