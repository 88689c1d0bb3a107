#pragma once

#include "records/JournalEntry.h"
#include "storage/SubPaths.h"

#include <QStringView>

#include <array>

namespace records {

// What a journal entry's kind word names: the correction screen that opens
// its operation and the record file its link numbers.
struct OperationKind {
    QStringView word;
    QStringView correctionScreen;
    QStringView recordFile;
};

inline constexpr std::array<OperationKind, 6> OperationKinds = {{
    {kind::Intervention, u"K7_ConsInter", storage::subpath::Interventions},
    {kind::Charge, u"K7_ConsDivers", storage::subpath::Charges},
    {kind::Sowing, u"K7_ConsSemis", storage::subpath::Sowings},
    {kind::Phyto, u"K7_ConsPhytos", storage::subpath::Treatments},
    {kind::Fertilisation, u"K7_ConsEngrais", storage::subpath::Fertilisations},
    {kind::Harvest, u"K7_ConsRecolte", storage::subpath::Harvests},
}};

// The kind of a trimmed kind word, compared exactly; null for any other word.
inline const OperationKind *operationKind(QStringView word)
{
    for (const OperationKind &known : OperationKinds)
        if (known.word == word)
            return &known;
    return nullptr;
}

} // namespace records
