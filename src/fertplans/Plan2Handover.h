#pragma once

#include <QString>

#include <array>

namespace fertplans {

// The plan 2 entry screen takes the N, P and K contribution totals of the
// plan 1 just saved into its contribution boxes.
class ContributionTotalsTarget {
public:
    virtual void takeContributionTotals(const std::array<QString, 3> &totals) = 0;

protected:
    ~ContributionTotalsTarget() = default;
};

} // namespace fertplans
