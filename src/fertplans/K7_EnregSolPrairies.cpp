/*
 * Shows the nitrogen, phosphorus and potash contributions of ploughed grassland as two editable
 * grids, autumn above spring. The constructor builds the boxes and fills in the factory nitrogen
 * values; Form_Load then replaces them with the stored table or, if there is none, stores what is
 * shown. A double-click on a cell hands its texts to the plan screen given to showFor and closes
 * the table. The save button writes both halves. Boxes are reached by a slot from 1 to 90, kept in
 * m_boxes at slot - 1.
 */
#include "fertplans/K7_EnregSolPrairies.h"

#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "fertplans/GrasslandHost.h"
#include "fertplans/SoilDialogParts.h"
#include "fertplans/SoilParameterTables.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/TextBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fertplans {

namespace {

// These captions are also the texts handed to the plan screen when a cell is chosen, so rewording
// them changes what the plan receives.
const char *const TypeCaptions[3] = {"Prairies < 3 ans", "Prairies 3 à 6 ans", "Prairies > 6 ans"};
const char *const TimeCaptions[5] = {"< 6 mois", "6 mois à 2 ans", "2 à 3 ans", "3 à 5 ans", "5 à 10 ans"};
// The labels of the type and time captions, autumn half then spring half.
constexpr int TypeLabels[2][3] = {{10, 9, 7}, {29, 30, 32}};
constexpr int TimeLabels[2][5] = {{2, 3, 4, 5, 6}, {37, 36, 35, 34, 33}};

// The spring half's boxes are numbered 55 above their slot.
int boxNumber(int slot)
{
    // Only object names use this numbering: slot 45 gives Text45, slot 46 gives Text101 and slot
    // 90 gives Text145. The table itself stays indexed by slot.
    return slot <= 45 ? slot : slot + 55;
}

} // namespace

K7_EnregSolPrairies::K7_EnregSolPrairies()
{
    setObjectName(Name.toString());
    auto *layout = new QVBoxLayout(this);
    // Both halves must exist before the factory values are set, because half() is what fills
    // m_boxes.
    layout->addWidget(half(0));
    layout->addWidget(half(1));
    // The factory table is the boxes' initial texts: nitrogen shown, "0"
    // included, phosphorus and potash empty.
    const GrasslandTable factory = factoryGrasslandTable();
    for (int h = 0; h < 2; ++h)
        for (int type = 0; type < 3; ++type)
            for (int timeClass = 1; timeClass <= 5; ++timeClass) {
                // Nutrient 0 is nitrogen, so this fills 2 x 3 x 5 = 30 of the 90 boxes. Slots
                // count from 1 and the array from 0, hence the - 1.
                const int slot = grasslandSlot(h, type, 0, timeClass);
                slotBox(slot)->setText(basic::bareNumberText(factory[slot - 1]));
            }
}

// Builds one season's grid: rows 0 to 2 hold the headings, rows 3 to 7 the five times, column 0
// the time captions and columns 1 to 3 the grassland types.
QWidget *K7_EnregSolPrairies::half(int h)
{
    auto *frame = new platform::Frame(this);
    frame->setObjectName(QStringLiteral("Frame%1").arg(h + 1));
    frame->setCaption(h == 0 ? QStringLiteral("Contributions des retournements de prairies (Cuktures d'automne)")
                             : QStringLiteral("Contributions des retournements de prairies (Cultures de printemps)"));
    auto *outer = new QHBoxLayout(frame);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    grid->addWidget(centredLabel(frame, {}, QStringLiteral("  Temps écoulé              entre              "
                                                          "le retournement         et le semis")),
                    0, 0, 3, 1);
    grid->addWidget(headingLabel(frame, {}, QStringLiteral("Type de prairies")), 0, 1, 1, 3);
    for (int type = 0; type < 3; ++type) {
        grid->addWidget(headingLabel(frame, QStringLiteral("Label%1").arg(TypeLabels[h][type]),
                                     QString::fromUtf8(TypeCaptions[type])),
                        1, type + 1);
        auto *nutrients = new QWidget(frame);
        auto *row = new QHBoxLayout(nutrients);
        row->setContentsMargins(0, 0, 0, 0);
        for (const char *nutrient : {"N", "P", "K"})
            row->addWidget(centredLabel(nutrients, {}, QString::fromLatin1(nutrient)));
        grid->addWidget(nutrients, 2, type + 1);
    }
    for (int timeClass = 1; timeClass <= 5; ++timeClass)
        grid->addWidget(centredLabel(frame, QStringLiteral("Label%1").arg(TimeLabels[h][timeClass - 1]),
                                   QString::fromUtf8(TimeCaptions[timeClass - 1])),
                        timeClass + 2, 0);
    for (int type = 0; type < 3; ++type) {
        for (int timeClass = 1; timeClass <= 5; ++timeClass) {
            // Spring names add 100 to the time class to stay distinct from autumn ones: type 0 at
            // time 1 is FrameA1 in autumn and FrameA101 in spring.
            const QString name =
                QStringLiteral("Frame%1%2").arg(QChar(u'A' + type)).arg(h == 0 ? timeClass : 100 + timeClass);
            platform::Frame *cell = cellFrame(frame, name, QColor());
            for (int nutrient = 0; nutrient < 3; ++nutrient) {
                const int slot = grasslandSlot(h, type, nutrient, timeClass);
                // Each cell holds three digit boxes of at most 3 characters, side by side as N, P,
                // K; storing them by slot lets reading and writing ignore the layout.
                m_boxes[slot - 1] = tableBox(cell, QStringLiteral("Text%1").arg(boxNumber(slot)), 3, TableKeys::Digits);
            }
            // The cell's position is captured by value, since the loop variables are gone when the
            // double-click comes.
            connect(cell, &platform::Frame::DblClick, this,
                    [this, h, type, timeClass] { ChooseGrasslandCell(h, type, timeClass); });
            grid->addWidget(cell, timeClass + 2, type + 1);
        }
    }
    // Only the autumn half carries a save button; it serves both halves because shownTable reads
    // every slot.
    if (h == 0) {
        ImageSuiteOui = platform::imageButton(frame, QStringLiteral("ImageSuiteOui"), QStringLiteral("Enregistrement"),
                                              platform::PictureRole::Save);
        connect(ImageSuiteOui, &platform::ImageButton::Click, this, &K7_EnregSolPrairies::SaveGrasslandTable);
        outer->addWidget(ImageSuiteOui, 0, Qt::AlignTop);
        keepInView(ImageSuiteOui, Qt::AlignRight);
    }
    return frame;
}

// Reads all 90 boxes, from 2 seasons x 3 types x 3 nutrients x 5 times, whether or not they were
// edited.
std::array<double, 90> K7_EnregSolPrairies::shownTable() const
{
    GrasslandTable table{};
    for (int slot = 1; slot <= GrasslandSlots; ++slot)
        table[slot - 1] = basic::parseNumber(slotBox(slot)->Text());
    return table;
}

K7_EnregSolPrairies *K7_EnregSolPrairies::showFor(QWidget *screen, GrasslandHost *host)
{
    auto *table = app::screens().show<K7_EnregSolPrairies>();
    // Set on every call, so a choice goes to the screen that asked last, even when the same table
    // window is shown again.
    table->m_hostScreen = screen;
    table->m_host = host;
    return table;
}

void K7_EnregSolPrairies::Form_Load()
{
    showAsSoilDialog(this,
                     QStringLiteral("Verdane - Orvalandrie 3  - Plan prévisionnel - Retournements de Prairies"));
    // A stored table overwrites all 90 boxes, including the factory nitrogen values set by the
    // constructor.
    if (const std::optional<GrasslandTable> table = readGrasslandTable()) {
        for (int slot = 1; slot <= GrasslandSlots; ++slot)
            slotBox(slot)->setText(basic::formatNumber((*table)[slot - 1], u"###"));
        return;
    }
    // No table to read: the boxes keep their initial texts, which become the
    // table. A failed write is tried again at the next opening.
    writeGrasslandTable(shownTable());
}

void K7_EnregSolPrairies::ChooseGrasslandCell(int h, int type, int timeClass)
{
    // Without a plan screen to receive it, the choice is dropped and the table just closes.
    if (m_host && m_hostScreen) {
        // Hands over the texts as they stand in the boxes, including edits not yet saved. Choosing
        // a cell does not write the table, so such edits reach the plan but not the file.
        m_host->takeGrasslandChoice({slotBox(grasslandSlot(h, type, 0, timeClass))->Text(),
                                     slotBox(grasslandSlot(h, type, 1, timeClass))->Text(),
                                     slotBox(grasslandSlot(h, type, 2, timeClass))->Text(),
                                     QString::fromUtf8(TypeCaptions[type]),
                                     QString::fromUtf8(TimeCaptions[timeClass - 1])});
    }
    close();
}

void K7_EnregSolPrairies::SaveGrasslandTable()
{
    // The table closes whether or not the write succeeded, as its users expect.
    writeGrasslandTable(shownTable());
    close();
}

} // namespace fertplans
