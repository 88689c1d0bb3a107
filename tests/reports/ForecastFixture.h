/*
 * Stores forecast plan lines for report tests: a case lists the fields it cares about, defaults
 * supply the rest, and writePlanLines writes the records and then the counter that announces them.
 */
#pragma once

#include "cropplan/ForecastPlanLine.h"
#include "panel/PanelFixture.h"
#include "storage/CountFile.h"
#include "storage/FixtureWrites.h"
#include "storage/RecordFile.h"

#include <vector>

// Plan 2 lines of a case, written through their layout.
struct PlanLine {
    // Cases use designated initializers, which C++ requires in declaration order, so moving a
    // field here can stop them compiling.
    qint16 plan = 1;
    QString family = QStringLiteral("Engrais");
    QString product = QStringLiteral("Ammonitrate");
    QString surface = QStringLiteral("1.00");
    QString nTotal = {};
    qint16 quantity = 0;
    qint16 campaign = 2015;
    QString crop = QStringLiteral("Blé");
};

inline void writePlanLines(const std::vector<PlanLine> &lines)
{
    const storage::FixtureWriteScope fixtureWrites;
    using L = cropplan::ForecastPlanLine;
    const storage::RecordFile out(storage::subpath::ForecastPlan2, L::SlotLength);
    int slot = 0;
    for (const PlanLine &p : lines) {
        storage::Record r(L::SlotLength);
        r.set(L::PlanNo, p.plan);
        r.set(L::Campaign, p.campaign);
        r.set(L::Crop, p.crop);
        r.set(L::Variety, u"Var "_qs + p.crop);
        r.set(L::YieldObjective, u"80"_qs);
        for (int k = 0; k < 4; ++k)
            r.set(L::Needs[k], k == 0 ? u"180"_qs : QString());
        r.set(L::Family, p.family);
        // The leading space is deliberate input: the report is expected to show the product
        // without it.
        r.set(L::Product, u' ' + p.product);
        r.set(L::Surface, p.surface);
        r.set(L::TotalQuantity, p.quantity);
        // The four units get the same text, so the four totals of a report row come out equal.
        for (int k = 0; k < 4; ++k)
            r.set(L::Units[k], p.nTotal);
        ASSERT_TRUE(out.write(++slot, r));
    }
    // slot now equals the number of lines written, and is 0 for an empty list.
    ASSERT_TRUE(storage::writeCount(storage::subpath::ForecastPlan2Counter, slot));
}
