#include "catalogues/PeriodGridScreen.h"

#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/Twips.h"

#include <QGridLayout>

namespace catalogues {

namespace {

const PeriodGridMember MineralGrid{
    u"K7_ProposEngraisGrid",
    u"Verdane - Orvalandrie 3 - Périodes d'épandages autorisées (Engrais azotés minéraux et "
    u"uréiques de synthèse)",
    true, true, u"Aide_Periodes_Epandages.pdf"};
const PeriodGridMember ManureGrid{u"K7_ProposAmendGrid",
                                  u"Verdane - Orvalandrie 3 - Périodes d'épandages autorisées - ",
                                  true, false, u"Aide_Periodes_Epandages.pdf"};
const PeriodGridMember ConsultationGrid{
    u"K7_ProposAmendGridCons", u"Verdane - Orvalandrie 3 - Périodes d'épandages autorisées", false,
    false, u"Aide_Periodes_Epandages_Cons.pdf"};

constexpr const char *RowTitles[PeriodRows] = {" Cultures d'Hiver", " Cultures de Printemps",
                                               " CIPAN gélives", " CIPAN non gélives",
                                               " Prairies > 6 mois"};
constexpr const char *Months[12] = {"Janvier", "Février", "Mars",      "Avril",
                                    "Mai",     "Juin",    "Juillet",   "Août",
                                    "Septembre", "Octobre", "Novembre", "Décembre"};
constexpr int RightButton = 2;
constexpr int ButtonSize = 14;
// The titles' column is wider than designed so that every title shows whole
// in the fonts of the desktop.
constexpr int TitleTwips = 2500;
constexpr int HalfMonthTwips = 400;

} // namespace

const PeriodGridMember &mineralPeriodGrid()
{
    return MineralGrid;
}

const PeriodGridMember &manurePeriodGrid()
{
    return ManureGrid;
}

const PeriodGridMember &periodConsultationGrid()
{
    return ConsultationGrid;
}

PeriodGridScreen::PeriodGridScreen(const PeriodGridMember &member) : m_member(member)
{
    setObjectName(member.screen.toString());
    setKeyPreview(true);
    setCaption(member.caption.toString());
    for (PeriodRow &row : m_cells)
        row.fill(PeriodCell::Unpainted);
    m_rowButtons.fill(PeriodCell::Red);
    m_columnButtons.fill(PeriodCell::Red);

    auto *layout = new QGridLayout(this);
    layout->setHorizontalSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int month = 0; month < 12; ++month) {
        platform::Label *name = MonthLabel.add(month, this);
        name->setCaption(QString::fromUtf8(Months[month]));
        layout->addWidget(name, 0, 1 + 2 * month, 1, 2, Qt::AlignCenter);
    }
    GridFertil = new platform::FlexGrid(this);
    GridFertil->setObjectName(QStringLiteral("GridFertil"));
    GridFertil->setCols(1 + HalfMonths);
    GridFertil->setRows(PeriodRows);
    GridFertil->setFixedRows(0);
    GridFertil->setFixedCols(1);
    GridFertil->setBackColor(periodColour(PeriodCell::Green));
    GridFertil->setBackColorFixed(Qt::white);
    GridFertil->setForeColorFixed(QColor(0, 64, 0));
    GridFertil->setMinimumSize(platform::pixelsFromTwips(TitleTwips + HalfMonths * HalfMonthTwips) + 8,
                               platform::pixelsFromTwips(PeriodRows * 240) + 8);
    layout->addWidget(GridFertil, 1, 0, PeriodRows, 1 + HalfMonths);
    // The month labels and the column buttons stand over their columns.
    const int frame = GridFertil->frameWidth();
    layout->setColumnMinimumWidth(0, platform::pixelsFromTwips(TitleTwips) + frame);
    for (int column = 1; column <= HalfMonths; ++column)
        layout->setColumnMinimumWidth(column, platform::pixelsFromTwips(HalfMonthTwips));
    connect(GridFertil, &platform::FlexGrid::MouseUp, this, &PeriodGridScreen::GridFertil_MouseUp);
    connect(GridFertil, &platform::FlexGrid::Click, this, &PeriodGridScreen::GridFertil_Click);

    if (member.painting) {
        const auto button = [this](platform::Label *label) {
            label->setFixedSize(ButtonSize, ButtonSize);
            label->setAutoFillBackground(true);
            label->setBackColor(periodColour(PeriodCell::Red));
            return label;
        };
        for (int row = 0; row < PeriodRows; ++row)
            layout->addWidget(button(LabelRouge.add(row, this)), 1 + row, 1 + HalfMonths);
        for (int column = 0; column < HalfMonths; ++column)
            layout->addWidget(button(LabelCol.add(column, this)), 1 + PeriodRows, 1 + column,
                              Qt::AlignCenter);
        LabelRouge.connect(&platform::Label::Click, this, &PeriodGridScreen::LabelRouge_Click);
        LabelCol.connect(&platform::Label::Click, this, &PeriodGridScreen::LabelCol_Click);
        ImageOK = platform::imageButton(this, QStringLiteral("ImageOK"), QStringLiteral("Validation"),
                                        platform::PictureRole::Validate);
        layout->addWidget(ImageOK, 2 + PeriodRows, 1 + HalfMonths - 2, 1, 3);
        connect(ImageOK, &platform::ImageButton::Click, this, &PeriodGridScreen::ImageOK_Click);
    }
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, m_member.helpDocument.toString());
    });
}

void PeriodGridScreen::Form_Load()
{
    app::KeepOnTop(this);
    GridFertil->setColWidth(0, TitleTwips);
    for (int column = 1; column <= HalfMonths; ++column)
        GridFertil->setColWidth(column, HalfMonthTwips);
    for (int row = 0; row < PeriodRows; ++row)
        GridFertil->setTextMatrix(row, 0, QString::fromUtf8(RowTitles[row]));
}

void PeriodGridScreen::setOpener(QWidget *opener)
{
    m_opener = opener;
}

void PeriodGridScreen::paint(const QStringList &rows)
{
    for (int row = 0; row < PeriodRows; ++row) {
        const PeriodRow cells = periodCells(rows.value(row));
        for (int column = 1; column <= HalfMonths; ++column)
            if (cells[std::size_t(column - 1)] != PeriodCell::Unpainted)
                setCell(row, column, cells[std::size_t(column - 1)]);
    }
}

void PeriodGridScreen::paintAll(const QStringList &rows)
{
    for (int row = 0; row < PeriodRows; ++row) {
        const PeriodRow cells = periodCells(rows.value(row));
        for (int column = 1; column <= HalfMonths; ++column)
            setCell(row, column, cells[std::size_t(column - 1)]);
    }
}

QStringList PeriodGridScreen::rows() const
{
    QStringList letters;
    for (const PeriodRow &row : m_cells)
        letters.append(periodLetters(row));
    return letters;
}

PeriodCell PeriodGridScreen::cell(int row, int column) const
{
    return m_cells[std::size_t(row)][std::size_t(column - 1)];
}

void PeriodGridScreen::setCell(int row, int column, PeriodCell cell)
{
    m_cells[std::size_t(row)][std::size_t(column - 1)] = cell;
    GridFertil->setCellBackColor(row, column, periodColour(cell));
}

// A click on a row title paints nothing: it names no half-month.
void PeriodGridScreen::GridFertil_MouseUp(int button, int, int, int)
{
    const int column = GridFertil->Col();
    if (!m_member.painting || column < 1)
        return;
    const int row = GridFertil->Row();
    setCell(row, column, afterMouseUp(cell(row, column), button == RightButton));
}

void PeriodGridScreen::GridFertil_Click()
{
    const int column = GridFertil->Col();
    auto *receiver = dynamic_cast<HalfMonthReceiver *>(m_opener.data());
    if (m_member.painting || !receiver || column < 1)
        return;
    receiver->receiveHalfMonth(HalfMonthRange(column, app::state().CurrentCampaign));
    close();
}

void PeriodGridScreen::flip(platform::Label *button, PeriodCell &colour)
{
    colour = nextButtonColour(colour);
    button->setBackColor(periodColour(colour));
}

void PeriodGridScreen::LabelRouge_Click(int index)
{
    PeriodCell &colour = m_rowButtons[std::size_t(index)];
    for (int column = 1; column <= HalfMonths; ++column)
        setCell(index, column, colour);
    flip(LabelRouge[index], colour);
}

void PeriodGridScreen::LabelCol_Click(int index)
{
    PeriodCell &colour = m_columnButtons[std::size_t(index)];
    for (int row = 0; row < PeriodRows; ++row)
        setCell(row, index + 1, colour);
    flip(LabelCol[index], colour);
}

void PeriodGridScreen::ImageOK_Click()
{
    const QStringList letters = rows();
    if (m_member.storesMineralDefaults)
        writeMineralPeriodGrid(letters);
    if (auto *receiver = dynamic_cast<PeriodRowsReceiver *>(m_opener.data()))
        receiver->receivePeriods(letters);
    close();
}

} // namespace catalogues
