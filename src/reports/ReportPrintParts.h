#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

namespace app {
class ReportPrintJob;
}
namespace platform {
class GridModel;
}

namespace reports {

// Narrows a grid's columns for a print and gives the grid its own widths
// back when it goes, whatever way the print ends.
class PrintWidths {
public:
    explicit PrintWidths(platform::GridModel &grid);
    ~PrintWidths();
    PrintWidths(const PrintWidths &) = delete;
    PrintWidths &operator=(const PrintWidths &) = delete;

    void set(int first, int last, int width);

private:
    platform::GridModel &m_grid;
    std::vector<int> m_widths;
};

// A grid of a recap page and the lowest height (twips) it stands at.
struct RecapPicture {
    const platform::GridModel &grid;
    int top;
};

// The recap page under its heading: each grid at its height, or below the
// grid above when that one reaches further, or at the top of a new page,
// under the heading again, when it would pass the page's foot.
void printRecapPage(app::ReportPrintJob &job, const QString &banner, const QString &subtitle,
                    std::initializer_list<RecapPicture> pictures);

} // namespace reports
