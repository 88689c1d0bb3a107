#pragma once

#include "reports/TraceabilitySheet.h"

#include <QString>

namespace records {
struct NumberedRecord;
}

namespace reports {

// The lines of a sheet as its sections add them, with the forms every
// section shares.
class SheetWriter {
public:
    void add(const QString &text, SheetStyle style = SheetStyle::Plain)
    {
        m_lines.push_back({text, style});
    }
    // 160 "_".
    void rule() { add(QString(160, u'_')); }
    void spacer() { add(QStringLiteral("   ")); }

    std::vector<SheetLine> take() { return std::move(m_lines); }

private:
    std::vector<SheetLine> m_lines;
};

// A value right-aligned in `width` characters, shown whole when longer.
QString masked(const QString &text, int width);
QString masked(double value, int width);

// The operation sections, from sowing to harvest, of every sheet of a parcel.
void sowingSection(SheetWriter &sheet, const std::vector<records::NumberedRecord> &sowings);
void interventionSection(SheetWriter &sheet, const std::vector<records::NumberedRecord> &interventions);
void fertilisationSection(SheetWriter &sheet, const std::vector<records::NumberedRecord> &applications);
void treatmentSection(SheetWriter &sheet, const std::vector<records::NumberedRecord> &treatments);
void chargeSection(SheetWriter &sheet, const std::vector<records::NumberedRecord> &charges);
void harvestSection(SheetWriter &sheet, const std::vector<records::NumberedRecord> &harvests);

} // namespace reports
