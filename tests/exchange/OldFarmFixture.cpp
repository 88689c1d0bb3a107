/*
 * Builds single records of the old farm's files as fixed-width byte slots, for tests to write
 * alone or joined end to end. A slot starts as spaces at its full length, then putText places
 * texts by offset, counted from 0, and width. Values a test needs to vary come from the structure
 * passed in, while the others are constants. A wrong length would shift the records that follow in
 * a joined file.
 */
#include "OldFarmFixture.h"

#include "support/SlotBytes.h"

#include <QtEndian>

// Bytes not set below stay spaces, such as the first three and those from 32 to 111.
QByteArray oldParcelSlot(const OldParcel &parcel)
{
    QByteArray slot(363, ' ');
    slotbytes::putText(slot, 3, 10, "05/03/2004");
    slotbytes::putText(slot, 13, 2, parcel.department);
    slotbytes::putText(slot, 15, 3, parcel.commune);
    slotbytes::putText(slot, 18, 5, "ZA");
    slotbytes::putText(slot, 23, 4, "0012");
    slotbytes::putText(slot, 29, 3, parcel.islet);
    slotbytes::putText(slot, 112, 40, parcel.name);
    slotbytes::putText(slot, 152, 6, parcel.gross);
    slotbytes::putText(slot, 158, 6, parcel.cultivable);
    slotbytes::putText(slot, 164, 50, "observation");
    slotbytes::putText(slot, 214, 15, "note un");
    slotbytes::putText(slot, 229, 15, "note deux");
    slotbytes::putText(slot, 244, 15, "1.40");
    slotbytes::putText(slot, 313, 10, "12/11/2003");
    return slot;
}

QByteArray oldCropStateSlot(const OldCropState &state)
{
    // A crop state begins with a complete parcel slot, so a change to the parcel layout changes
    // this one as well. The 180 spaces added bring 363 bytes to 543, and the fields of its own
    // start at 363.
    QByteArray slot = oldParcelSlot(state.parcel) + QByteArray(543 - 363, ' ');
    slotbytes::putText(slot, 363, 4, state.campaign);
    slotbytes::putText(slot, 367, 10, "01/10/2004");
    slotbytes::putText(slot, 387, 40, state.family);
    slotbytes::putText(slot, 427, 40, state.crop);
    return slot;
}

QByteArray oldInterventionSlot(const OldIntervention &intervention)
{
    QByteArray slot(370, ' ');
    slotbytes::putText(slot, 0, 10, intervention.date);
    slotbytes::putText(slot, 10, 3, intervention.cropState);
    slotbytes::putText(slot, 13, 40, "Un");
    slotbytes::putText(slot, 53, 40, "Labour");
    slotbytes::putText(slot, 93, 2, intervention.hours);
    slotbytes::putText(slot, 95, 2, intervention.minutes);
    slotbytes::putText(slot, 97, 11, "15");
    slotbytes::putText(slot, 108, 11, intervention.costPerHa);
    slotbytes::putText(slot, 119, 11, intervention.cost);
    // The text fills the field exactly: 149 + 1 + 90 = 240. The z is character 150, so a test can
    // tell where a reader cuts or splits the text.
    slotbytes::putText(slot, 130, 240, QByteArray(149, 'o') + "z" + QByteArray(90, 'q'));
    return slot;
}

// The seed number comes first here and the date follows at 3, whereas the intervention,
// fertilisation and treatment slots open with the date.
QByteArray oldSowingSlot(const OldSowing &sowing)
{
    QByteArray slot(569, ' ');
    slotbytes::putText(slot, 0, 3, sowing.seed);
    slotbytes::putText(slot, 3, 10, "12/03/2005");
    slotbytes::putText(slot, 13, 3, "1");
    slotbytes::putText(slot, 16, 40, "Un");
    // Accented letters take one byte, as in Latin-1, so widths count characters as well as bytes.
    // The literal is split before "ales" because the a would be read as another digit of the
    // escape.
    slotbytes::putText(slot, 56, 40, "C\xe9r\xe9" "ales d'hiver et d'\xe9t\xe9");
    slotbytes::putText(slot, 96, 40, "Orge");
    slotbytes::putText(slot, 136, 40, "Esterel");
    slotbytes::putText(slot, 187, 11, "180");
    slotbytes::putText(slot, 209, 11, "300");
    slotbytes::putText(slot, 231, 11, sowing.costPerHa);
    slotbytes::putText(slot, 242, 11, sowing.cost);
    return slot;
}

QByteArray oldFertilisationSlot(const OldFertilisation &fertilisation)
{
    QByteArray slot(619, ' ');
    slotbytes::putText(slot, 0, 10, "12/03/2005");
    slotbytes::putText(slot, 10, 3, fertilisation.cropState);
    slotbytes::putText(slot, 13, 40, "Un");
    slotbytes::putText(slot, 53, 40, "Fumier");
    // Decimals are written with a point, as in the parcel's 1.40.
    slotbytes::putText(slot, 93, 7, "12.5");
    slotbytes::putText(slot, 100, 11, fertilisation.quantityPerHa);
    slotbytes::putText(slot, 111, 11, "1000");
    slotbytes::putText(slot, 122, 11, "0");
    slotbytes::putText(slot, 133, 11, "80");
    slotbytes::putText(slot, 144, 5, "60");
    slotbytes::putText(slot, 199, 5, "3");
    return slot;
}

QByteArray oldTreatmentSlot(const OldTreatment &treatment)
{
    QByteArray slot(569, ' ');
    slotbytes::putText(slot, 0, 10, "12/03/2005");
    slotbytes::putText(slot, 10, 3, treatment.cropState);
    slotbytes::putText(slot, 13, 40, "Un");
    slotbytes::putText(slot, 53, 40, treatment.product);
    slotbytes::putText(slot, 93, 11, treatment.quantityPerHa);
    slotbytes::putText(slot, 121, 11, treatment.unitPrice);
    slotbytes::putText(slot, 132, 11, treatment.costPerHa);
    slotbytes::putText(slot, 143, 11, treatment.cost);
    return slot;
}

QByteArray oldJournalSlot(const QByteArray &kind, qint32 recordNo)
{
    QByteArray slot(157, ' ');
    slotbytes::putText(slot, 61, 12, kind);
    // The record number is binary, not text: four bytes from 153 to 156, the end of the slot,
    // lowest byte first whatever the machine. Record 1 gives 01 00 00 00.
    qToLittleEndian(recordNo, slot.data() + 153);
    return slot;
}
