#pragma once

#include "records/InterventionSave.h"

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

} // namespace interventionfixture
