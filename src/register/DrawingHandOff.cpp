/*
 * Hands the parcel being edited to the drawing program through two files, one naming the parcel
 * and one giving its colour. handOffParcel checks the card, composes the value with
 * drawingHandOffValue and writes both files in one save; a returned message means the hand-off did
 * not take place.
 */
#include "register/DrawingHandOff.h"

#include "app/ParcelColourFile.h"
#include "basic/FormatPicture.h"
#include "basic/Trim.h"
#include "register/BoxValues.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

namespace parcels {

QString drawingHandOffValue(const ParcelCard &card, qint16 cardSlotNo)
{
    // The order and the padding make up the format: slot 12, islet 3, parcel 7, 12.5 of gross area
    // and colour 4 give "012/003/007/", the name filled up to 40 characters, then "/012.50/04/"
    // and the crop code.
    const QStringList fields = {
        threeDigits(cardSlotNo),
        threeDigits(boxValue(card.islet)),
        threeDigits(boxValue(card.parcelNo)),
        card.text[cardtext::Name].leftJustified(40),
        basic::formatNumber(boxValue(card.areas[areabox::Gross]), u"000.00"),
        twoDigits(boxValue(card.crop[cropbox::Colour])),
        card.crop[cropbox::Code],
    };
    return fields.join(u'/');
}

std::optional<RegisterMessage> handOffParcel(ParcelCard &card, bool editingExistingParcel,
                                             qint16 cardSlotNo)
{
    if (!editingExistingParcel)
        return ParcelNotSavedForDrawing;
    const std::optional<qint16> islet = boxInt16(card.islet);
    const std::optional<qint16> parcel = boxInt16(card.parcelNo);
    const std::optional<qint16> colour = boxInt16(card.crop[cropbox::Colour]);
    // An islet or parcel number that does not fit 16 bits is refused like a missing one; the null
    // tests must come before the values are read.
    if (basic::trimSpaces(card.text[cardtext::Name]).isEmpty() || !islet || *islet == 0 || !parcel
        || *parcel == 0)
        return DrawingNeedsIsletAndName;
    if (!colour)
        return DrawingHandOffFailed;
    // Composed before a blank crop code is replaced, so this value carries the code as it stood,
    // while the colour file gets "XX". The replacement also stays in the caller's card.
    const QString handedOff = drawingHandOffValue(card, cardSlotNo);
    QString &code = card.crop[cropbox::Code];
    if (basic::trimSpaces(code).isEmpty())
        code = QStringLiteral("XX");
    // The parcel the drawing program opens, and its colour, together.
    if (!storage::save([&] {
            return storage::writeTextValueFile(storage::subpath::DrawingHandOff, {{handedOff}})
                   && app::writeParcelColourFile(*islet, *parcel, *colour, code);
        }))
        return DrawingHandOffFailed;
    return std::nullopt;
}

} // namespace parcels
