#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace reports {

struct SheetFiles;

// The eleven cells of a retained parcel's panel row that a sheet reads, as
// the panel shows them.
struct SheetParcel {
    QString cropPlanNo; // column 0
    QString islet;      // 1, "000"
    QString parcel;     // 2, "000"
    QString name;       // 3
    QString crop;       // 4
    QString cultivated; // 6
    QString start;      // 30
    QString end;        // 31
    QString plan;       // 32
    QString objective;  // 33
    QString yield;      // 34

    static SheetParcel fromPanelRow(const QStringList &cells);
    // "003_012", as the records' parcel keys hold it.
    QString key() const { return islet + u'_' + parcel; }
};

enum class SheetStyle { Plain = 0, Title = 1, Subtitle = 2 };

struct SheetLine {
    QString text;
    SheetStyle style = SheetStyle::Plain;

    bool operator==(const SheetLine &) const = default;
};

// One harvest of the parcel in the campaign: its trimmed crop and its slot.
struct SheetHarvest {
    QString crop;
    int slot = 0;

    bool operator==(const SheetHarvest &) const = default;
};

// The sheets of one parcel for a campaign, one after the other (one per
// harvest when it has several, the last harvest's first), and its harvests
// in slot order.
struct TraceabilitySheet {
    std::vector<SheetLine> lines;
    std::vector<SheetHarvest> harvests;
};

// The parcel's sheets from the files of `campaign`; `precedentCount` above 0
// lists at most that many crop-plan precedents, 0 lists them all.
TraceabilitySheet BuildTraceabilitySheet(const SheetParcel &parcel, qint16 campaign,
                                         int precedentCount, const SheetFiles &files);

} // namespace reports
