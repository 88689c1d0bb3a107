#pragma once

#include "records/InterventionSave.h"

#include <vector>

// A soil working as the intervention entry screen hands it to its save: a
// rotary harrow on 15/03/2024, its times and its costs.
namespace interventionfixture {

inline records::InterventionInput harrowingInput()
{
    records::InterventionInput input;
    input.campaign = 2024;
    input.date = QStringLiteral("15/03/2024");
    input.family = QStringLiteral("Sol");
    return input;
}

inline records::InterventionWork harrowingWork()
{
    records::InterventionWork work;
    work.boxes.title = QStringLiteral("Herse rotative");
    work.boxes.times = {QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("4"), QStringLiteral("40")};
    work.boxes.numbers = {QStringLiteral("40.00"), QStringLiteral("20.00"), QStringLiteral("70.00"), QStringLiteral("3.5"),
                          {}, {}};
    return work;
}

// The parcels numbered from 001 to `count` of islet 001, 2.50 ha of wheat
// each, as the selection panel retains them.
inline std::vector<records::RetainedParcel> wheatParcels(int count)
{
    std::vector<records::RetainedParcel> retained;
    for (int number = 1; number <= count; ++number) {
        const QString text = QString::number(number).rightJustified(3, u'0');
        retained.push_back({QStringLiteral("001"), text, QStringLiteral("Parcelle ") + text, QStringLiteral("Blé"),
                            QStringLiteral("Céréales"), QStringLiteral("2.50")});
    }
    return retained;
}

} // namespace interventionfixture
