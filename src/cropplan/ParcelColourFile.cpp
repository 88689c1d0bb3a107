/*
 * Derives the path of a parcel's colour file from its islet and parcel numbers, and writes or
 * deletes the file at that path, so both operations reach the same file.
 */
#include "cropplan/ParcelColourFile.h"

#include "basic/FormatPicture.h"
#include "basic/Trim.h"
#include "storage/DataPath.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

namespace cropplan {

QString parcelColourSubPath(qint16 isletNo, qint16 parcelNo)
{
    QString subPath = subpath::RegisterFolder.toString();
    subPath += u'/';
    // Zero padding fixes the name's form: islet 3 and parcel 12 give 003_012.coulparc.
    subPath += basic::formatNumber(isletNo, u"000");
    subPath += u'_';
    subPath += basic::formatNumber(parcelNo, u"000");
    subPath += u".coulparc";
    return subPath;
}

bool writeParcelColourFile(qint16 isletNo, qint16 parcelNo, qint16 colour, const QString &cropCode)
{
    const QString item = basic::formatNumber(colour, u"00") + basic::trimSpaces(cropCode);
    return storage::writeTextValueFile(parcelColourSubPath(isletNo, parcelNo), {{item}});
}

bool deleteParcelColourFile(qint16 isletNo, qint16 parcelNo)
{
    return storage::deleteFile(parcelColourSubPath(isletNo, parcelNo));
}

} // namespace cropplan
