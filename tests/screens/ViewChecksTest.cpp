// The opening view checks find each fault they list, in small windows built
// for it on the laptop's screen, and find nothing in the same windows
// without the fault.
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ViewChecks.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"

#include <QLineEdit>

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <tuple>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using platform::FlexGrid;

// It is 40 characters long, far wider than the 80-pixel boxes below, where "La Noue" stands in for
// it in the build without the fault.
const QString Name = u"La Grande Pièce du Moulin de l'Étang Bas"_qs;

// A grid that draws every cell as a faulty grid would.
class RedrawnGrid : public FlexGrid {
public:
    // The parent window owns the grid, so callers create it with new and never delete it. The
    // function is kept by value, since it runs at each drawing, long after the call that built the
    // grid has returned.
    RedrawnGrid(QWidget *parent, std::function<void(platform::DrawnText &)> redraw)
        : FlexGrid(parent), m_redraw(std::move(redraw))
    {
    }

protected:
    platform::DrawnText drawnTextInView(int row, int col, const QRect &cell, const QRect &view,
                                        QRect &room) const override
    {
        // The base grid fills `room` and the drawn text first, and the function then changes the
        // drawn text alone. The cell's stored text stays as set, which is what lets a check tell
        // the two apart.
        platform::DrawnText drawn = FlexGrid::drawnTextInView(row, col, cell, view, room);
        m_redraw(drawn);
        return drawn;
    }

private:
    std::function<void(platform::DrawnText &)> m_redraw;
};

// A grid at `place` in the window, of one heading row and no fixed column,
// each column of its width in twips with its heading and one cell.
FlexGrid *gridOf(QWidget &window, const QRect &place, const QList<std::tuple<int, QString, QString>> &columns,
                 FlexGrid *grid = nullptr)
{
    // A grid passed in must already be a child of the window; here it is only set up, not given a
    // parent.
    if (!grid)
        grid = new FlexGrid(&window);
    grid->setObjectName(u"Grid"_qs);
    grid->setCols(int(columns.size()));
    grid->setFixedCols(0);
    // A vertical bar would take width from the view, and the cases count on the view being as wide
    // as `place`.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int col = 0; col < columns.size(); ++col) {
        const auto &[twips, heading, text] = columns[col];
        // A twip is 1/1440 inch: at 96 dots an inch, 1000 twips are about 67 pixels and 4000 about
        // 267.
        grid->setColWidth(col, twips);
        grid->setTextMatrix(0, col, heading);
        grid->setTextMatrix(1, col, text);
    }
    grid->setGeometry(place);
    return grid;
}

QLineEdit *boxOf(QWidget &parent, const QRect &place, const QString &text)
{
    auto *box = new QLineEdit(&parent);
    box->setObjectName(u"Box"_qs);
    box->setGeometry(place);
    // setText leaves the cursor at the end, so a text wider than the box is scrolled and its start
    // hidden. The case of the missing start relies on this; cases about another fault put the
    // cursor back to 0.
    box->setText(text);
    return box;
}

void pictureOf(QWidget &parent, const QPoint &at, platform::PictureRole role)
{
    platform::imageButton(&parent, u"Picture"_qs, QString(), role)->move(at);
}

// A fault the checks must find, what the window shows with it and without,
// and the words of its line.
struct KnownFault {
    // Names the case in the test's name and in failure messages.
    const char *kind;
    // Called once with the fault and once without, each time on a new, empty window.
    std::function<void(QWidget &window, bool faulty)> build;
    // Only a part of the expected line, so it can leave out measured widths.
    const char *line;
};

const KnownFault Faults[] = {
    {"a number the window's edge cuts",
     [](QWidget &window, bool faulty) {
         // At 250 in a window 300 wide, only the grid's first 50 pixels are in view, less than the
         // column's width of about 67.
         gridOf(window, {faulty ? 250 : 0, 0, 300, 60}, {{1000, u"Sup"_qs, u"1250.75"_qs}});
     },
     "\"1250.75\" cut by the window's edge"},
    {"a number drawn blank",
     [](QWidget &window, bool faulty) {
         gridOf(window, {0, 0, 300, 60}, {{1000, u"Sup"_qs, u"1250.75"_qs}},
                new RedrawnGrid(&window, [faulty](platform::DrawnText &drawn) {
                    // Comparing the text leaves the heading "Sup" drawn as usual.
                    if (faulty && drawn.text == u"1250.75")
                        drawn.text.clear();
                }));
     },
     "\"1250.75\" drawn blank"},
    {"a number shown as the cut sign",
     [](QWidget &window, bool faulty) {
         gridOf(window, {0, 0, faulty ? 40 : 300, 60}, {{1000, u"Date"_qs, u"20/07/2026"_qs}});
     },
     "\"20/07/2026\" shows the cut sign"},
    {"a code elided",
     [](QWidget &window, bool faulty) {
         gridOf(window, {0, 0, 300, 60}, {{400, u"Code"_qs, u"CP        "_qs}},
                new RedrawnGrid(&window, [faulty](platform::DrawnText &drawn) {
                    // Elided as the grid elides: drawn by the font, not glyph by glyph.
                    if (faulty && drawn.text == u"CP") {
                        drawn.text = u"C…"_qs;
                        drawn.elided = true;
                        drawn.glyphByGlyph = false;
                    }
                }));
     },
     "\"CP\" elided to \"C…\""},
    {"a heading cut by its grid's edge",
     [](QWidget &window, bool faulty) {
         // The cell is empty so that the heading is the one text that can be cut.
         gridOf(window, {0, 0, faulty ? 60 : 300, 60}, {{4000, u"Observation"_qs, QString()}});
     },
     "\"Observation\" heading cut to"},
    {"a text its grid's edge cuts where the window could open wider",
     [](QWidget &window, bool faulty) {
         // Without the fault the grid is wider than the window, 400 against 300, but its column
         // ends at about 267, so the text is still in view.
         gridOf(window, {0, 0, faulty ? 60 : 400, 60}, {{4000, QString(), Name}})->setFixedRows(0);
     },
     "cut by its grid's edge, where the window could open wider"},
    {"a column out of view where the window could open wider",
     [](QWidget &window, bool faulty) {
         // The three columns need about 200 pixels: 300 hold them all, while 150 hold two and a
         // strip of the third, column 2 counted from 0.
         gridOf(window, {0, 0, faulty ? 150 : 300, 60},
                {{1000, u"Sup"_qs, u"9.35"_qs}, {1000, u"SPE"_qs, u"9.35"_qs}, {1000, u"HZNT"_qs, u"9.35"_qs}});
     },
     "col 2 out of view, where the window could open wider"},
    {"a box showing a text without its start",
     [](QWidget &window, bool faulty) { boxOf(window, {0, 0, 80, 24}, faulty ? Name : u"La Noue"_qs); },
     "shown without its start"},
    {"a box whose room holds its text drawing it cut",
     [](QWidget &window, bool faulty) {
         QLineEdit *box = boxOf(window, {0, 0, 0, 24}, Name);
         // The width comes from the box's own font, so the text fits whatever font the run uses;
         // the 12 pixels more are for the frame and margins.
         box->resize(box->fontMetrics().horizontalAdvance(Name) + 12, 24);
         // Its clear button takes room its margins do not tell; the box with
         // the focus would not be compared.
         box->setClearButtonEnabled(faulty);
         box->setFocusPolicy(Qt::NoFocus);
         box->setCursorPosition(0);
     },
     "drawn cut, though its room holds it"},
    {"a box no one types into showing a text without its end",
     [](QWidget &window, bool faulty) {
         QLineEdit *box = boxOf(window, {0, 0, 80, 24}, faulty ? Name : u"La Noue"_qs);
         box->setReadOnly(true);
         box->setCursorPosition(0);
     },
     "shown without its end"},
    {"a box's text the window's edge cuts",
     [](QWidget &window, bool faulty) { boxOf(window, {faulty ? 260 : 0, 0, 100, 24}, u"1250.75"_qs); },
     "\"1250.75\" cut by the window's edge"},
    {"a box out of view that a larger window would show",
     [](QWidget &window, bool faulty) { boxOf(window, {0, faulty ? 130 : 0, 100, 24}, u"1250.75"_qs); },
     "Box: 0 px in view, where the window could open larger"},
    {"a save picture out of view",
     [](QWidget &window, bool faulty) {
         pictureOf(window, {faulty ? 290 : 0, 0}, platform::PictureRole::Save);
     },
     "Picture: out of view"},
    {"a prices picture under the view that a taller window would show",
     [](QWidget &window, bool faulty) {
         pictureOf(window, {0, faulty ? 130 : 0}, platform::PictureRole::Prices);
     },
     "Picture: out of view"},
    {"a prices picture out of view",
     [](QWidget &window, bool faulty) {
         // Unlike the case above, where the picture starts below the window's 120 pixels, its top
         // 10 pixels can still be in view here.
         pictureOf(window, {0, faulty ? 110 : 0}, platform::PictureRole::Prices);
     },
     "Picture: out of view"},
    {"a stock box with its picture out of view",
     [](QWidget &window, bool faulty) {
         auto *stock = new QWidget(&window);
         // With the fault the box spans 220 to 320 in the window and the picture starts at 324,
         // past the edge at 300. Without it both lie within the first 140 pixels.
         stock->setGeometry(faulty ? 220 : 0, 0, 140, 30);
         boxOf(*stock, {0, 0, 100, 24}, u"1234567.00"_qs);
         pictureOf(*stock, {104, 0}, platform::PictureRole::Stock);
     },
     "Box with platform::ImageButton Picture: out of view"},
};

// GoogleTest finds this by its name and the parameter's namespace; without it a failure would
// print the structure's raw bytes.
void PrintTo(const KnownFault &fault, std::ostream *out)
{
    *out << fault.kind;
}

class ViewChecks : public ::testing::TestWithParam<KnownFault> {
protected:
    // The faults found in a window of 300 x 120 built with or without its
    // fault, far smaller than the screen.
    static std::vector<std::string> faultsIn(const KnownFault &fault, bool faulty)
    {
        // The window owns what the case builds and destroys it on return, so nothing passes from
        // one build to the next.
        QWidget window;
        window.setObjectName(u"Window"_qs);
        window.setFixedSize(300, 120);
        fault.build(window, faulty);
        window.show();
        // The window must be shown and settled before the checks measure it, as they look at what
        // is laid out and drawn.
        gallery::settle();
        return screens::lines(gallery::viewFaults(&window, &window));
    }
};

TEST_P(ViewChecks, FindTheFaultAndNothingWithoutIt)
{
    // Other lines may come with the expected one, since one misplacement can break several rules.
    // The build without the fault must give none at all, so a case has to be free of side faults.
    EXPECT_THAT(faultsIn(GetParam(), true), Contains(HasSubstr(GetParam().line)));
    EXPECT_THAT(faultsIn(GetParam(), false), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(KnownFaults, ViewChecks, ::testing::ValuesIn(Faults),
                         [](const ::testing::TestParamInfo<KnownFault> &info) {
                             // testName is given a text and an index, so the case's kind takes the
                             // place of the whole structure.
                             return screens::testName({info.param.kind, info.index});
                         });

} // namespace
