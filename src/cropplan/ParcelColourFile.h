#pragma once

#include <QString>

namespace cropplan {

// Registre/<islet "000">_<parcel "000">.coulparc: the crop colour and code the
// surface-drawing program shows for a parcel.
QString parcelColourSubPath(qint16 isletNo, qint16 parcelNo);

// One quoted item, the colour in two digits followed by the trimmed code
// ("07BH"), replacing any earlier content.
bool writeParcelColourFile(qint16 isletNo, qint16 parcelNo, qint16 colour, const QString &cropCode);

// A file that does not exist counts as deleted.
bool deleteParcelColourFile(qint16 isletNo, qint16 parcelNo);

} // namespace cropplan
