#pragma once

#include <QString>

// The keys of the two parcels the journal and spreading tests record on.
inline const QString A = u"001_001"_qs;
inline const QString B = u"001_002"_qs;
