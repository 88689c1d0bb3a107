#pragma once

#include <QString>

#include <vector>

namespace app {

// Registre/<islet "000">_<parcel "000">.coulparc: the file the drawing
// program is given for one parcel.
QString parcelColourFile(qint16 isletNo, qint16 parcelNo);

// Its one quoted value: the crop colour "00" followed by the trimmed crop
// code, "XX" when there is none (a parcel without crop gives 00XX).
QString parcelColourValue(qint16 cropColour, const QString &cropCode);

// Writes the file anew; true on success.
bool writeParcelColourFile(qint16 isletNo, qint16 parcelNo, qint16 cropColour,
                           const QString &cropCode);

// The colour files of many parcels at once, with one flush to disk.
struct ParcelColour {
    qint16 isletNo = 0;
    qint16 parcelNo = 0;
    qint16 cropColour = 0;
    QString cropCode;
};
bool writeParcelColourFiles(const std::vector<ParcelColour> &parcels);

// A file that does not exist counts as deleted.
bool deleteParcelColourFile(qint16 isletNo, qint16 parcelNo);

} // namespace app
