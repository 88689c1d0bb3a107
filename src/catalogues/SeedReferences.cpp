/*
 * Reads the breeder labels for a combo box and turns a colour number, written 7 or 07, into the
 * picture name 07.jpg.
 */
#include "catalogues/SeedReferences.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "catalogues/PickListFile.h"
#include "storage/SubPaths.h"

namespace catalogues {

ComboItems seedBreeders()
{
    return {readPickListLabels(storage::subpath::SeedBreederList, PickListRule::LiveItems), {}};
}

QString colourPictureName(QStringView colour)
{
    return basic::formatNumber(basic::parseNumber(colour), u"00") + QStringLiteral(".jpg");
}

} // namespace catalogues
