/*
 * Writes the campaign's forecast plans as one text line per plan. handheldPlanFile groups the
 * stored lines by plan number, planLine takes the heading from a group's first line and sums the
 * units over all of them, and productSlot describes each product. Each line has the same number of
 * fields, however many products the plan holds.
 */
#include "exchange/HandheldPlanFile.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "cropplan/ForecastPlanLine.h"
#include "exchange/HandheldExchangeFile.h"

#include <QStringList>

#include <array>
#include <map>

namespace exchange {

namespace {

using L = cropplan::ForecastPlanLine;

constexpr int ProductSlots = 10;
// Every unit of a line but N util (index 1).
constexpr std::array<int, 12> TotalledUnits{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

QString productSlot(const storage::Record &line)
{
    // Texts are cut, not rounded: a quantity reading 123.456 becomes "123.4".
    const QString product =
        (basic::trimSpaces(line.get(L::Family)) + u' ' + basic::trimSpaces(line.get(L::Product))).left(40);
    return planProductGroup(product, QString::number(line.get(L::QuantityPerHa)).left(5),
                            line.get(L::Period).left(8));
}

QString planLine(int position, const std::vector<storage::Record> &lines)
{
    // The group must not be empty. handheldPlanFile ensures it, since it creates a group only by
    // adding a line to it.
    const storage::Record &first = lines.front();
    QStringList fields{
        QString::number(first.get(L::Campaign)),
        basic::formatNumber(position, u"0000"),
        (basic::trimSpaces(first.get(L::Crop)) + QStringLiteral("  ") + basic::trimSpaces(first.get(L::Variety)))
            .leftJustified(70),
        basic::formatNumber(basic::parseNumber(first.get(L::YieldObjective)), u"00000"),
    };
    for (const int unit : TotalledUnits) {
        double total = 0;
        for (const storage::Record &line : lines)
            total += basic::parseNumber(line.get(L::Units[unit]));
        // Lines of 12.5 and 30 total 42.5, written " 42.5"; a total longer than 5 characters is
        // not cut.
        fields.append(basic::plainNumberText(total).rightJustified(5));
    }
    fields.append(first.get(L::Observation).left(40));
    // Unused slots are written as ";;", a group of three empty parts: a plan of 3 lines gives 3
    // products and 7 empty groups.
    for (int slot = 0; slot < ProductSlots; ++slot)
        fields.append(slot < int(lines.size()) ? productSlot(lines[slot]) : QStringLiteral(";;"));
    return exchangeLine(fields, true);
}

} // namespace

QString planProductGroup(QStringView product, QStringView quantity, QStringView date)
{
    return exchangeField(product, true) + u';' + exchangeField(quantity, true) + u';' + exchangeField(date, true);
}

HandheldFile handheldPlanFile(qint16 campaign)
{
    // Keyed by the number's text: the list of plans is sorted as text.
    std::map<QString, std::vector<storage::Record>> plans;
    for (const cropplan::PlanLineSlot &line : cropplan::campaignPlanLines(campaign))
        plans[QString::number(line.record.get(L::PlanNo))].push_back(line.record);
    QStringList lines;
    // The size is read before the line is added, so positions start at 0: the first plan is
    // "0000", the second "0001".
    for (const auto &[number, planLines] : plans)
        lines.append(planLine(int(lines.size()), planLines));
    return {handheld::Histo, QStringLiteral("Dedod.txt"), exchangeFileBytes(lines)};
}

} // namespace exchange
