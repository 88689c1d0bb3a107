/*
 * Derives a parcel's colour file name and its single value, then writes or deletes the file
 * through the storage layer. The single and the grouped write use the same two helpers, so both
 * give identical files, and deletion finds them by the same name.
 */
#include "app/ParcelColourFile.h"

#include "basic/FormatPicture.h"
#include "basic/Trim.h"
#include "storage/DataPath.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

namespace app {

QString parcelColourFile(qint16 isletNo, qint16 parcelNo)
{
    QString subPath = storage::subpath::RegisterFolder.toString();
    subPath += u'/';
    // Islet 7, parcel 12 gives "007_012.coulparc".
    subPath += basic::formatNumber(isletNo, u"000");
    subPath += u'_';
    subPath += basic::formatNumber(parcelNo, u"000");
    subPath += u".coulparc";
    return subPath;
}

QString parcelColourValue(qint16 cropColour, const QString &cropCode)
{
    const QString code = basic::trimSpaces(cropCode);
    // Colour 3 with code " BTH " gives "03BTH"; a code of spaces alone counts as none and gives
    // "03XX".
    return basic::formatNumber(cropColour, u"00") + (code.isEmpty() ? QStringLiteral("XX") : code);
}

bool writeParcelColourFile(qint16 isletNo, qint16 parcelNo, qint16 cropColour,
                           const QString &cropCode)
{
    return storage::writeTextValueFile(parcelColourFile(isletNo, parcelNo),
                                       {{parcelColourValue(cropColour, cropCode)}});
}

bool writeParcelColourFiles(const std::vector<ParcelColour> &parcels)
{
    // The whole list is built first, because the single flush needs all files in one call.
    std::vector<storage::TextValueFileLines> files;
    files.reserve(parcels.size());
    for (const ParcelColour &parcel : parcels)
        files.push_back({parcelColourFile(parcel.isletNo, parcel.parcelNo),
                         {{parcelColourValue(parcel.cropColour, parcel.cropCode)}}});
    return storage::writeTextValueFiles(files);
}

bool deleteParcelColourFile(qint16 isletNo, qint16 parcelNo)
{
    return storage::deleteFile(parcelColourFile(isletNo, parcelNo));
}

} // namespace app
