#pragma once

#include "cropplan/CropPlanMessages.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace cropplan {

// The list of parcels to carry into the next campaign: the data rows of the
// crop plan screen's campaign grid (46 cells each) when the list was opened.
// It always keeps one data row, blank when every parcel was dropped.
class CarryOverList {
public:
    CarryOverList(qint16 currentCampaign, std::vector<QStringList> campaignRows);

    // The campaign the list was opened for: the current one + 1 at that time.
    qint16 targetCampaign() const { return m_target; }
    QString caption() const;
    const std::vector<QStringList> &rows() const { return m_rows; }

    // Drops the grid rows `row` to `rowSel` (1 is the first data row); a
    // selection drawn upwards drops nothing.
    void removeRows(int row, int rowSel);

private:
    qint16 m_target;
    std::vector<QStringList> m_rows;
};

// The confirmation asked before the carry-over (yes/no, question icon, Yes
// the default), for the target campaign.
QString carryOverQuestion(qint16 target);
QString carryOverTitle(qint16 target);

enum class CarryOverOutcome { Done, CampaignChanged, PlanFull, WriteFailed };

CropPlanMessage carryOverMessage(CarryOverOutcome outcome, qint16 listTarget,
                                 qint16 currentCampaign);

// Enters the listed parcels into the list's target campaign with their crops,
// surfaces, groups, observations and declaration codes, today's start date
// and empty season results; makes each crop the register's current crop and
// rewrites the colour file. Refused when the current campaign is no longer
// the one the list was opened for. A blank row, and a parcel that already has
// a live record in the target campaign, carry nothing.
CarryOverOutcome carryOver(const CarryOverList &list, qint16 currentCampaign,
                           const QString &workingDate);

} // namespace cropplan
