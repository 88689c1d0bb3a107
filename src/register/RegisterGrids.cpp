#include "register/RegisterGrids.h"

namespace parcels {

QStringList ParcelRow::cells() const
{
    return {registerNo, isletNo, parcelNo, insee,  name, gross, cultivable, outsideZnt,
            spe,        pasture, maxN,     maxP,   maxK, commune, crop};
}

QStringList IsletRow::cells() const
{
    return {slot, isletNo, reference, ineligible, used, available, commune, insee};
}

} // namespace parcels
