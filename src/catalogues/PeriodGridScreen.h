#pragma once

#include "catalogues/SpreadingPeriods.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"

#include <QPointer>

namespace platform {
class FlexGrid;
class ImageButton;
} // namespace platform

namespace catalogues {

// What the screen that opened a period grid is told.
class PeriodRowsReceiver {
public:
    virtual ~PeriodRowsReceiver() = default;
    // The painting grid's OK: the five rows of 24 letters.
    virtual void receivePeriods(const QStringList &rows) = 0;
};
class HalfMonthReceiver {
public:
    virtual ~HalfMonthReceiver() = default;
    // The consultation grid's click on a half-month.
    virtual void receiveHalfMonth(const HalfMonthDates &dates) = 0;
};

// What differs between the three period grids: the mineral fertilisers'
// and the manure types' painting grids, and the consultation grid.
struct PeriodGridMember {
    QStringView screen;
    QStringView caption;
    // The row and column buttons and ImageOK.
    bool painting;
    // The OK stores the rows as the default periods of new mineral cards.
    bool storesMineralDefaults;
    QStringView helpDocument;
};

const PeriodGridMember &mineralPeriodGrid();
const PeriodGridMember &manurePeriodGrid();
const PeriodGridMember &periodConsultationGrid();

// A period grid window GridFertil: five crop rows of 24 half-months under
// the month labels. Its opener shows it, then paints it and says who hears
// its OK or its click.
class PeriodGridScreen : public platform::Form {
    Q_OBJECT

public:
    explicit PeriodGridScreen(const PeriodGridMember &member);

    // Character k of row r paints cell (r, k); other cells keep their colour.
    void paint(const QStringList &rows);
    // Every cell painted from `rows`, a cell without a letter of its own
    // included, so that nothing of an earlier display stays.
    void paintAll(const QStringList &rows);
    // The screen told of the OK or of a half-month; none: the grid only shows.
    void setOpener(QWidget *opener);
    // The five rows as the OK gives them.
    QStringList rows() const;
    PeriodCell cell(int row, int column) const;

    void GridFertil_MouseUp(int button, int shift, int x, int y);
    void GridFertil_Click();
    void LabelRouge_Click(int index);
    void LabelCol_Click(int index);
    void ImageOK_Click();

    platform::FlexGrid *GridFertil = nullptr;
    platform::ControlArray<platform::Label> MonthLabel{QStringLiteral("Label")};
    platform::ControlArray<platform::Label> LabelRouge{QStringLiteral("LabelRouge")};
    platform::ControlArray<platform::Label> LabelCol{QStringLiteral("LabelCol")};
    platform::ImageButton *ImageOK = nullptr;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setColumnWidths();
    void placeOnGrid();
    void setCell(int row, int column, PeriodCell cell);
    void flip(platform::Label *button, PeriodCell &colour);

    const PeriodGridMember &m_member;
    QWidget *m_board = nullptr;
    std::array<PeriodRow, PeriodRows> m_cells{};
    std::array<PeriodCell, PeriodRows> m_rowButtons{};
    std::array<PeriodCell, HalfMonths> m_columnButtons{};
    QPointer<QWidget> m_opener;
};

} // namespace catalogues
