/*
 * Runs a small postcode finder laid out in one grid: a town box, a department list, a closing
 * button and the result grid below them. Both searches go through the postcode table and end in
 * showMatches(), which replaces the whole content of the grid. The grid is therefore the only
 * store of the results, and a double-click reads the chosen postcode and town back from its cells.
 * The frame starts hidden and is opened by toggle().
 */
#include "catalogues/PostcodeFrame.h"

#include "app/FinderParts.h"
#include "catalogues/CatalogueScreenParts.h"
#include "catalogues/PickListWindow.h"
#include "catalogues/PostcodeTable.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Label.h"
#include "platform/TextBox.h"

#include <QGridLayout>

namespace catalogues {

namespace {

platform::Label *finderLabel(QWidget *parent, int index, const QString &caption)
{
    auto *label = new platform::Label(parent);
    // The index serves only the object name: 2 gives "LabelCP1(2)".
    label->setObjectName(QStringLiteral("LabelCP1(%1)").arg(index));
    label->setCaption(caption);
    return label;
}

} // namespace

PostcodeFrame::PostcodeFrame(QWidget *parent) : platform::Frame(parent)
{
    setObjectName(QStringLiteral("FrameCP"));
    setCaption(QStringLiteral("Codes Postaux"));
    // It stands in front of the screen's other controls.
    setAutoFillBackground(true);
    auto *layout = new QGridLayout(this);
    layout->addWidget(finderLabel(this, 2, QStringLiteral("Ville")), 0, 0);
    TextCP = new platform::TextBox(this);
    TextCP->setObjectName(QStringLiteral("TextCP"));
    TextCP->setUnbound(); // what the finder looks for
    layout->addWidget(TextCP, 0, 1);
    layout->addWidget(finderLabel(this, 1, QStringLiteral("ou Département")), 0, 2);
    ComboCP = new platform::ComboBox(this, platform::ComboBox::DropDownList);
    ComboCP->setObjectName(QStringLiteral("ComboCP"));
    ComboCP->setUnbound(); // the department the finder lists
    layout->addWidget(ComboCP, 0, 3);
    CommandCP = new platform::CommandButton(this);
    CommandCP->setObjectName(QStringLiteral("CommandCP"));
    CommandCP->setCaption(QStringLiteral("X"));
    CommandCP->setFixedWidth(28);
    layout->addWidget(CommandCP, 0, 4);
    GridCP = new platform::FlexGrid(this);
    GridCP->setObjectName(QStringLiteral("GridCP"));
    GridCP->setMinimumSize(340, 260);
    layout->addWidget(GridCP, 1, 0, 1, 5);
    // Gives the grid its header and empty row before the first opening.
    showMatches({});
    hide();

    connect(ComboCP, &platform::ComboBox::Click, this, &PostcodeFrame::ComboCP_Click);
    connect(TextCP, &platform::TextBox::KeyPress, this, &PostcodeFrame::TextCP_KeyPress);
    connect(GridCP, &platform::FlexGrid::DblClick, this, &PostcodeFrame::GridCP_DblClick);
    connect(CommandCP, &platform::CommandButton::Click, this, &PostcodeFrame::CommandCP_Click);
}

void PostcodeFrame::toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    // Opening starts a new search: the text and the old rows go. The department chosen earlier is
    // left as it was.
    show();
    raise();
    adjustSize();
    TextCP->setText({});
    showMatches({});
    // The departments are loaded at the first opening only; later openings find the list filled.
    if (ComboCP->ListCount() == 0) {
        for (const QString &item : app::departmentItems())
            ComboCP->AddItem(item);
    }
}

void PostcodeFrame::showMatches(const std::vector<PostcodeMatch> &matches)
{
    // The rows are views into the strings of matches, which must stay alive and unchanged until
    // showFinderRows() returns.
    std::vector<QStringList> rows;
    for (const PostcodeMatch &match : matches)
        rows.push_back({match.postcode, match.town});
    constexpr int widths[] = {600, 4000};
    app::showFinderRows(*GridCP, {QStringLiteral("C P"), QStringLiteral("Ville")}, widths, rows);
    GridCP->setColAlignment(0, platform::flexAlignRightCenter);
    for (int col : {0, 1})
        GridCP->setFixedAlignment(col, platform::flexAlignCenterCenter);
}

void PostcodeFrame::ComboCP_Click()
{
    if (ComboCP->ListIndex() < 0)
        return;
    // The grid is about to answer the department, so a town typed earlier must not stand beside
    // it.
    TextCP->setText({});
    showMatches(postcodesOfDepartment(ComboCP->Text()));
}

void PostcodeFrame::TextCP_KeyPress(int &keyAscii)
{
    // The search runs on Enter alone, not at each letter, since it reads the table again each
    // time. Enter is then zeroed, and other keys are replaced by what searchBoxKey() makes of
    // them.
    if (keyAscii == EnterKey) {
        keyAscii = 0;
        showMatches(townsBeginning(TextCP->Text(), listSortsBefore));
        return;
    }
    keyAscii = app::searchBoxKey(QChar(keyAscii)).unicode();
}

void PostcodeFrame::GridCP_DblClick()
{
    // The empty row of a search that found nothing holds nothing to copy.
    const int row = GridCP->clickedRow();
    // Row 0 is the header, so results start at row 1.
    if (row < 1 || GridCP->TextMatrix(row, 0).isEmpty())
        return;
    emit Chosen(GridCP->TextMatrix(row, 0), GridCP->TextMatrix(row, 1));
}

void PostcodeFrame::CommandCP_Click()
{
    hide();
    showMatches({});
}

} // namespace catalogues
