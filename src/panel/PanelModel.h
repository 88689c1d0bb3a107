#pragma once

#include "panel/PanelDescription.h"
#include "panel/PanelRows.h"

#include <QStringList>

#include <vector>

namespace panel {

// The host's surface box TextNb(3) as the panel sees it.
class SurfaceBox {
public:
    virtual ~SurfaceBox() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual void setEnabled(bool enabled) = 0;
};

// A surface box without a window, for hosts that compute before they show.
class PlainSurfaceBox : public SurfaceBox {
public:
    QString text() const override { return m_text; }
    void setText(const QString &text) override { m_text = text; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool enabled() const { return m_enabled; }

private:
    QString m_text;
    bool m_enabled = true;
};

// A crop of the campaign as "Cultures" lists it: its trimmed name and the
// whole number its parcels' cultivated areas come to, rounded half to even
// at each addition, so not always the rounded sum (the list's item data).
struct PanelCrop {
    QString name;
    qint32 area = 0;

    bool operator==(const PanelCrop &) const = default;
};

// One row of either panel grid below its header.
struct PanelRow {
    int slot = 0;         // crop-plan slot; 0 for the empty placeholder row
    QStringList cells;    // PanelColumnCount texts
    bool tinted = false;  // pale yellow background

    bool isParcel() const { return slot > 0; }
    // Trimmed islet "_" trimmed parcel, as the panel compares rows.
    QString key() const;
};

// The parcel selection panel without its windows: the selection entries, the
// retained rows as crop-plan slots with their 46 cells, the seventeen totals
// as the "0.00" texts they show, the host's surface box, and the files the
// selection travels through. Every operation changes the rows, the entries
// and the totals together; the window only shows what the model holds.
class PanelModel {
public:
    explicit PanelModel(PanelDescription description, PanelHooks hooks = {});

    const PanelDescription &description() const { return m_host; }
    const PanelHooks &hooks() const { return m_hooks; }
    // The host's box, which the panel fills; null on hosts without one.
    void setSurfaceBox(SurfaceBox *box) { m_surface = box; }

    // --- What the host calls.
    // Rebuilds everything from the mode, the selection and the crop plan of
    // the current campaign.
    void LoadSelection();
    // The load's rows and totals for the current campaign from the entries
    // in hand, without reading the selection again.
    void reloadRows();
    // The closing write of the selection file (hosts that have one).
    bool SaveSelection() const;

    // --- The buttons "Parcelles", "Ilôts", "Groupes", "Cultures", "Vider":
    // each reads the crop plan again; with an empty crop plan it does
    // nothing and returns false.
    bool listAvailable();
    bool listIslets();
    bool listGroups();
    bool listCrops();
    bool emptySelection();

    // --- Retaining and removing rows.
    // A right click on the available rows: `startRow` and `endRow` are the
    // rows of GridAssol where its selection starts and ends (from 1).
    void retainAvailable(int startRow, int endRow);
    // The Delete key on GridParcCamp `row` (from 1).
    void removeRow(int row);
    // The adders: true when they retained a parcel.
    bool addGroup(const QString &group);
    bool addCrop(const QString &crop);
    bool addIslet(int islet);
    // The members of a group, whether retained or not.
    void previewGroup(const QString &group);

    // --- View.
    // A double click on TextSupTot(total): the total becomes the surface.
    void takeTotalAsSurface(int total);
    // A click on a row of GridSup(0) or GridSup(1) (totals 3 to 16), on the
    // hosts where it puts that total in the surface box.
    void takeAreaTotalAsSurface(int total);
    // The fertilisation host's spreading category `row` (0 to 8): the area
    // total of its column becomes the surface and each parcel's surface is
    // its cell of that column.
    void takeSpreadingTotalAsSurface(int row);
    // The column view switch of LabelGridParcCamp.
    void toggleColumns();
    // ImagePhoto(image) clicked: 0 enters map mode, 1 leaves it.
    void switchMapMode(int image);
    // A pop-up frame's close image: some hosts refresh then.
    void frameClosed(PanelEvent event) { notify(event); }

    // --- What the window shows and the host reads.
    const QStringList &entries() const { return m_entries; }
    // GridParcCamp rows 1 to the last: never empty, a placeholder when no
    // parcel is retained.
    const std::vector<PanelRow> &rows() const { return m_rows; }
    bool hasParcels() const { return m_rows.front().isParcel(); }
    const QStringList &headers() const { return m_headers; }
    const PanelWidths &widths() const { return m_widths; }
    // The load painted each header cell white on green.
    bool headerPainted() const { return m_headerPainted; }
    const TotalTexts &totals() const { return m_totals; }
    const QStringList &spreadingCaptions() const { return m_spreadingCaptions; }
    int captionWidth() const { return m_captionWidth; }

    // GridAssol rows 1 to the last: a placeholder until "Parcelles".
    const std::vector<PanelRow> &availableRows() const { return m_available; }
    const QStringList &availableHeaders() const { return m_availableHeaders; }
    const PanelWidths &availableWidths() const { return m_availableWidths; }

    const QStringList &islets() const { return m_islets; }
    const std::vector<PanelCrop> &crops() const { return m_crops; }
    const QStringList &groups() const { return m_groups; }
    const QStringList &groupPreview() const { return m_groupPreview; }

    bool mapMode() const { return m_mapMode; }
    // The column view shown: all columns (light green) or the chosen ones.
    bool allColumns() const { return m_allColumns; }

    // --- For the saves of the entry hosts.
    // The column (6, 7 or 8) of the total last put in the surface box.
    int surfaceColumn() const { return m_surfaceColumn; }
    // The surface a save records for retained row `index` (from 0): the
    // surface box's text with one parcel, else the row's own area of the
    // surface column.
    QString parcelSurface(int index) const;
    // What the surface column holds, as the farmer reads it: its spreading
    // category named in full, else the column's header.
    QString surfaceCaption() const;

private:
    struct Found {
        int slot;
        storage::Record record;
    };
    void layoutRetainedGrid(const QString &column12);
    void resetTotalsGrids();
    // Appends the parcels an adder found, then adds them to the totals.
    bool appendFound(std::vector<Found> found);
    void addToTotals(const std::array<double, TotalCount> &sums);
    void addToSurface(double area);
    // The surface box takes TextSupTot(0); optionally enabled exactly when
    // one parcel is retained.
    void showCultivatedTotalAsSurface(bool enableForOneParcel);
    // The hosts whose box follows its column: that column's total again.
    void showSurfaceColumnTotal();
    void setSurface(const QString &text, int column);
    void notify(PanelEvent event);
    template <typename Match>
    std::vector<Found> findUnretained(Match match) const;
    template <typename Match>
    bool addMatching(Match match, PanelEvent event);

    PanelDescription m_host;
    PanelHooks m_hooks;
    SurfaceBox *m_surface = nullptr;

    QStringList m_entries;
    std::vector<PanelRow> m_rows;
    QStringList m_headers;
    PanelWidths m_widths{};
    bool m_headerPainted = false;
    TotalTexts m_totals;
    QStringList m_spreadingCaptions;
    int m_captionWidth = CaptionWidth;

    std::vector<PanelRow> m_available;
    QStringList m_availableHeaders;
    PanelWidths m_availableWidths{};

    QStringList m_islets;
    std::vector<PanelCrop> m_crops;
    QStringList m_groups;
    QStringList m_groupPreview;

    cropplan::ColumnFlags m_flags{};
    bool m_mapMode = false;
    bool m_allColumns = true;
    int m_surfaceColumn = 6;
};

} // namespace panel
