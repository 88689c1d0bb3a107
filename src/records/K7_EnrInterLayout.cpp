/*
 * Builds the widgets of the intervention entry screen and connects them to its handlers. The
 * parcel panel is made first because the button row uses its map images and the entry frame gives
 * it the surface box to write to. While the frames are built, the control arrays get their fixed
 * indexes, which readBoxes and showBoxes rely on, and the time and quantity controls are collected
 * in two lists that showWorkUnit later shows or hides. Field limits and focus handlers come last,
 * because they look the boxes up in those arrays.
 */
#include "records/K7_EnrInter.h"

#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "catalogues/EquipmentTypes.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/CommandButton.h"
#include "platform/FlexGrid.h"
#include "platform/Frame.h"
#include "platform/MaskEdBox.h"
#include "platform/SideBySide.h"
#include "app/DateBox.h"
#include "records/RecordScreenParts.h"
#include "platform/TextGuard.h"
#include "records/InterventionRecord.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace records {

namespace {

using parts::caption;
using parts::frame;

constexpr QStringView InterventionHelpDocument = u"24-Enreg_Inter.pdf";
constexpr int CatalogueOpenerImage = 8;
constexpr int InterventionNumberBoxWidth = 90;
constexpr int TimeBoxWidth = 50;

} // namespace

K7_EnrInter::K7_EnrInter()
{
    setObjectName(Name.toString());
    resize(1300, 720);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    // Empty braces mean a default description and no hooks: this screen asks for no plan button
    // and is not called back through hooks on a load.
    Panel = new panel::ParcelSelectionPanel({}, {}, content);
    auto *top = new QHBoxLayout;
    top->addWidget(familyFrame());
    top->addStretch();
    top->addWidget(buttonFrame());
    layout->addLayout(top);
    layout->addWidget(Panel);
    layout->addWidget(implementFrame());
    layout->addWidget(entryFrame());

    // The calendar exists only from here on. entryFrame has passed the member to addDateBox while
    // it was still null, so nothing may use the calendar while the frames are being built.
    FrameCalendrier = parts::frameScreen(this, content, InterventionHelpDocument.toString());

    limitToStoredWidths();
    connectEntryBoxes();
}

QWidget *K7_EnrInter::familyFrame()
{
    auto *shown = frame(QStringLiteral("FrameMatosType"), QString(), this);
    auto *layout = new QHBoxLayout(shown);
    for (const catalogues::EquipmentType &type : catalogues::equipmentTypes()) {
        // The button is filed under the type's own switchIndex and not under its place in the
        // loop, because OptionMatos_Click receives that index and hands it to equipmentType. The
        // loop order decides only where the button stands.
        platform::OptionButton *button = OptionMatos.add(type.switchIndex, shown);
        button->setCaption(type.word.toString());
        layout->addWidget(button);
    }
    OptionMatos.connect(&platform::OptionButton::Click, this, &K7_EnrInter::OptionMatos_Click);
    return shown;
}

QWidget *K7_EnrInter::buttonFrame()
{
    QWidget *shown = parts::buttonFrame(this, LabelPrecSuiv, LabelCampagne, Panel->MapImages,
                                        InterventionHelpDocument.toString());
    LabelPrecSuiv.connect(&platform::Label::Click, this, &K7_EnrInter::LabelPrecSuiv_Click);
    return shown;
}

QWidget *K7_EnrInter::implementFrame()
{
    FrameInter = parts::gridFrame(this, QStringLiteral("Liste des Interventions"), GridInter,
                                  [this] { GridInter_DblClick(); });
    return FrameInter;
}

QWidget *K7_EnrInter::entryFrame()
{
    // Set first, as equipmentFrame takes the member as its parent.
    FrameEnr = frame(QStringLiteral("FrameEnr"), QStringLiteral("Intervention à enregistrer"), this);
    auto *layout = new QVBoxLayout(FrameEnr);

    auto *first = new QHBoxLayout;
    parts::addDateBox(first, FrameEnr, MaskEdBoxDate, CommandDate, FrameCalendrier);
    first->addWidget(caption(QStringLiteral(" Intitulé"), FrameEnr));
    first->addWidget(TextEnr.add(0, FrameEnr), 1);
    first->addWidget(caption(QStringLiteral(" Superficie"), FrameEnr));
    first->addWidget(TextNb.add(3, FrameEnr));
    TextNb[3]->setMaximumWidth(InterventionNumberBoxWidth);
    // Shares the box itself with the panel, so the surface can change on screen without m_work
    // knowing. That is why the handlers call readBoxes before they use it.
    Panel->setSurfaceBox(TextNb[3]);
    layout->addLayout(first);

    QHBoxLayout *second = parts::peopleRow(FrameEnr, ComboEnr, ImagePlus);
    second->addWidget(listEditorImage(8, FrameEnr));
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_EnrInter::ImagePlus_Click);
    layout->addLayout(second);
    layout->addWidget(equipmentFrame());
    layout->addWidget(parts::conditionsFrame(FrameEnr, ComboEnr, ComboHeure, ImagePlus,
                                             parts::EditorTips::Intervention));

    layout->addLayout(parts::observationRow(
        *this, FrameEnr, TextObs, ImageSuiteOui, ImageSuiteNon, [this] { ImageSuiteOui_Click(); },
        [this] { ImageSuiteNon_Click(); }));
    return FrameEnr;
}

QWidget *K7_EnrInter::equipmentFrame()
{
    auto *shown = frame(QStringLiteral("FrameMatos"), QString(), FrameEnr);
    // The equipment's name, then its times, quantities and costs: side by
    // side, or one under the other where the window is too narrow for both.
    auto *row = new platform::SideBySide(shown);
    // Makes one block of the row: a plain widget carrying a horizontal line. SideBySide places the
    // widget, while the caller gets the line to fill. The name's block has stretch 1 and takes the
    // spare width; the figures' block has 0.
    const auto part = [shown, row](int stretch) {
        auto *line = new QHBoxLayout(new QWidget(shown));
        line->setContentsMargins(0, 0, 0, 0);
        row->addWidget(line->parentWidget(), stretch);
        return line;
    };
    QHBoxLayout *named = part(1);
    named->addWidget(caption(QStringLiteral(" Matériel associé"), shown));
    named->addWidget(TextEnr.add(1, shown), 1);
    QHBoxLayout *layout = part(0);

    // Adds a caption and two neighbouring boxes, so a start of 0 gives boxes 0 and 1, and a start
    // of 2 gives boxes 2 and 3. All three controls go into m_timeControls: one left out would stay
    // on screen in irrigation.
    const auto timePair = [&](const QString &text, int first) {
        platform::Label *label = caption(text, shown);
        layout->addWidget(label);
        m_timeControls << label;
        for (int index : {first, first + 1}) {
            platform::TextBox *box = TextNbEnrTps.add(index, shown);
            box->setMaximumWidth(TimeBoxWidth);
            layout->addWidget(box);
            m_timeControls << box;
        }
    };
    timePair(QStringLiteral(" Temps/ha"), 0);
    timePair(QStringLiteral(" Temps total"), 2);

    // Listed in screen order, while index is the box's fixed place in TextNb; box 3, the surface,
    // was already added by entryFrame. The quantities come straight after the times, so whichever
    // pair is visible stands just before the costs.
    const struct {
        int index;
        QStringView caption;
        bool quantity;
    } numbers[] = {
        {4, u"Qté/ha", true},          {5, u"Qté/totale", true},
        {0, u" Coût unitaire", false}, {1, u" Coût/ha", false}, {2, u" Coût Total", false},
    };
    for (const auto &number : numbers) {
        platform::Label *label = caption(number.caption.toString(), shown);
        platform::TextBox *box = TextNb.add(number.index, shown);
        box->setMaximumWidth(InterventionNumberBoxWidth);
        layout->addWidget(label);
        layout->addWidget(box);
        // Only the quantities are collected for hiding. The three costs serve both kinds of work
        // and stay visible.
        if (number.quantity)
            m_quantityControls << label << box;
    }
    return shown;
}

platform::ImageButton *K7_EnrInter::listEditorImage(int index, QWidget *parent)
{
    // The catalogue opener needs its own tip; other indexes get the shared list editor image. The
    // number must agree with CatalogueOpener, which ImagePlus_Click compares with the clicked
    // index.
    if (index == CatalogueOpenerImage)
        return parts::plusImage(ImagePlus, index,
                                QStringLiteral("Modification de la liiste des Interventions"), parent);
    return parts::listEditorImage(ImagePlus, index, parent);
}

// What each box is stored in; the times, and the irrigation quantities that
// take their place, are 16-bit whole numbers.
void K7_EnrInter::limitToStoredWidths()
{
    using R = InterventionRecord;
    using platform::storedIn;
    const WorkBlock &work = R::Work;
    TextEnr[0]->setStored(storedIn(R::Title));
    TextEnr[1]->setStored(storedIn(R::Equipment));
    // Pairs each box with the field it is saved in, so that the limit on typing follows the
    // record's definition and not a number repeated here.
    const std::pair<int, storage::TextField> numbers[] = {{box::UnitCost, work.HourlyCost},
                                                          {box::CostPerHa, work.CostPerHa},
                                                          {box::Cost, work.Cost},
                                                          {box::Surface, work.Surface}};
    for (const auto &[index, field] : numbers)
        TextNb[index]->setStored(storedIn(field));
    // These two are tied to no record field, so their length is given directly.
    for (int index : {box::QuantityPerHa, box::Quantity}) {
        TextNb[index]->setMaxLength(11);
        TextNb[index]->setUnbound();
    }
    // Goes through the boxes added so far, so running it before equipmentFrame would limit nothing
    // and raise no error. Five characters are enough for the largest 16-bit number, 32767 signed
    // or 65535 unsigned.
    for (int index : TextNbEnrTps.indices()) {
        TextNbEnrTps[index]->setMaxLength(5);
        TextNbEnrTps[index]->setUnbound();
    }
    parts::limitWorkEntryLists(ComboEnr, ComboHeure, TextObs, work, R::Operator, R::Prescriber);
}

void K7_EnrInter::connectEntryBoxes()
{
    // The lambdas pass on only the index of the box that was left; the handler finds the box again
    // in its array, so indexes must not change after this.
    parts::bindNumberBoxes(TextNb, this, [this](int index) { TextNb_LostFocus(index); });
    parts::bindTimeBoxes(TextNbEnrTps, this, [this](int index) { TextNbEnrTps_LostFocus(index); });
    parts::bindFocusColours(TextObs);
}

} // namespace records
