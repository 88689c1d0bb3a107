/*
 * Builds the parcel register's form: it makes the controls, lays them out, ties the editable ones
 * to the record fields that take their text, and routes their events to the form's handlers. The
 * constructor runs the part builders from top to bottom of the window; each returns a widget for
 * its caller to place and fills the form's public control pointers and arrays along the way. Those
 * pointers and arrays are the shared state, and an index given here is the same one that the
 * captions, the record fields and the event handlers use. The storing rules and event bindings
 * dereference the controls, so they come after the building.
 */
#include "register/K7_ProposExplParc.h"

#include "app/DocumentImages.h"
#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "platform/CommandButton.h"
#include "platform/SideBySide.h"
#include "platform/TextGuard.h"
#include "register/IsletRecord.h"
#include "register/ParcelRecord.h"
#include "register/ParcelSave.h"
#include "register/RegisterGrids.h"
#include "register/SoilAnalysisRecord.h"
#include "register/ScreenParts.h"
#include "register/SoilAnalysis.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The register's controls, where they stand and what their events run.
namespace parcels {

namespace {

// Captions of the area boxes, by index.
constexpr std::array<QStringView, ParcelCard::AreaCount> AreaCaptions = {
    u" Brute",
    u"Non cultivé",
    u" Cultivable",
    u"Auto.",
    u" SPE",
    u" Pâture hors SPE",
    u" Engrais minéraux",
    u" Fumier et fientes non enfouis",
    u" Fumier et fientes enfouis",
    u" Boues",
    u" Lisier et purin non enfoui",
    u" Lisier et purin enfoui",
    u" Eaux blanches et vertes",
    u" Autres 1",
    u" Autres 2",
    u" ZNT 5",
    u" ZNT 20",
    u" ZNT 50",
    u" ZNT 100",
};

// The position in this list is the value's index in TextAnaNb and LabelAna as well, and marksShown
// tests the same numbers. Moving a caption therefore means moving the value it names everywhere
// else.
constexpr std::array<QStringView, SoilAnalysisCard::ValueCount> AnalysisCaptions = {
    u"pH",   u"% Mo",      u"% Argile", u"% Cailloux", u"Profondeur", u"CaO",
    u"P2O5", u"K2O",       u"Soufre",   u"Magnésium",  u"Bore",       u"Soude",
    u"Manganèse", u"Zinc", u"Cuivre",   u"Molybdène",  u"Fer",
};

// A maximum is three digits: its box needs no more, whatever its list holds.
constexpr int MaximumBoxWidth = 64;

// Stones and depth keep a mark the frame never shows.
bool marksShown(int index)
{
    // Index 3 is "% Cailloux" and 4 is "Profondeur" in AnalysisCaptions. Their mark labels are
    // still created, so LabelAna has an entry for each value and can be indexed without a test.
    return index != 3 && index != 4;
}

// Shared by the labels and boxes of the uncultivated and cultivable areas and by the calculator
// button of that frame.
const QString GrassStripsTip =
    QStringLiteral("Les bandes enherbées doivent être considérées comme parcelles séparées");

// Makes a grey box for values that the program fills in. The caller must still place it in a
// layout.
platform::TextBox *lockedBox(QWidget *parent, const QString &name)
{
    // The parent owns the box, so the pointer the form keeps is not to be deleted by hand.
    auto *box = new platform::TextBox(parent);
    box->setObjectName(name);
    box->setLocked(true);
    box->setBackColor(QColor(192, 192, 192));
    // Without a focus policy the box is passed over by Tab and by mouse clicks, so entry goes
    // straight to the next editable control.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

// Builds the whole window in one pass. The order of the addWidget calls is the order from top to
// bottom: image strip, parcel list, parcel card, soil analysis, saving strip.
K7_ProposExplParc::K7_ProposExplParc()
{
    setObjectName(Name.toString());
    // Key preview gives the form the keys typed while one of its controls has the focus. The F1
    // help bound at the end of bindEvents depends on it.
    setKeyPreview(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(imageStrip());
    auto *listFrame = new platform::Frame(this);
    listFrame->setCaption(QStringLiteral("Liste des Parcelles"));
    auto *listLayout = new QVBoxLayout(listFrame);
    GridParc = new platform::FlexGrid(listFrame);
    GridParc->setObjectName(QStringLiteral("GridParc"));
    GridParc->setMinimumHeight(150);
    listLayout->addWidget(GridParc);
    // The list frame is the one row with a stretch factor, so extra window height goes to the
    // parcel list while the parts under it keep their natural height.
    layout->addWidget(listFrame, 1);
    layout->addWidget(parcelFrame());
    layout->addWidget(analysisFrame());
    QWidget *saving = bottomImages();
    layout->addWidget(saving);
    keepInView(saving);
    // The calendar is a child of the form but is not put in the layout, so it takes no room there.
    // CommandDate brings it up for the date box.
    FrameCalendrier = new app::CalendarFrame(this);
    // Both calls go through pointers and array entries that the builders above have filled. Run
    // earlier, they would meet null pointers and empty arrays.
    declareStoredTexts();
    bindEvents();
}

// Buttons stand from left to right in the order they are added, and the final stretch keeps them
// packed at the left edge.
QWidget *K7_ProposExplParc::imageStrip()
{
    auto *strip = new platform::Frame(this);
    strip->setObjectName(QStringLiteral("FrameBoutons"));
    auto *layout = new QHBoxLayout(strip);
    // Makes a button, binds its click and appends it to the strip. `click` is a template
    // parameter, so any callable fits, and passing `this` as context ends the connection when the
    // form is destroyed.
    const auto add = [&](const char *name, const char *tip, platform::PictureRole picture,
                         auto click) {
        platform::ImageButton *image =
            platform::imageButton(strip, QString::fromUtf8(name), QString::fromUtf8(tip), picture);
        connect(image, &platform::ImageButton::Click, this, click);
        layout->addWidget(image);
    };
    using app::DocumentImage;
    for (DocumentImage image : {DocumentImage::ImageWeb, DocumentImage::ImageRtf, DocumentImage::ImageAcrobat})
        layout->addWidget(app::documentImage(this, strip, image));
    add("ImageImpr", "Impression du Registre", platform::PictureRole::Print,
        [this] { ImageImpr_Click(); });
    layout->addWidget(app::documentImage(this, strip, DocumentImage::ImageImprEcran));
    layout->addStretch();
    return strip;
}

// Stacks three lines in one frame: the identity line, the three columns (islet, areas, maxima),
// and a last line with the update box, the crop campaign and the observation.
QWidget *K7_ProposExplParc::parcelFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setCaption(QStringLiteral("Parcelle / Ilôt"));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(cardTopLine(frame));
    auto *parts = new platform::SideBySide;
    parts->addWidget(isletPart(frame));
    parts->addWidget(areaPart(frame));
    parts->addWidget(maximumPart(frame));
    layout->addLayout(parts);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(caption(frame, QStringLiteral(" Mise à jour ")));
    TextMAJ = lockedBox(frame, QStringLiteral("TextMAJ"));
    bottom->addWidget(TextMAJ);
    // Five crop boxes are created although just the campaign shows. The others carry family, name,
    // code and colour for the card, and declareStoredTexts indexes them all, so they must exist.
    // Being hidden, they take no room in the line.
    for (int i = 0; i < 5; ++i) {
        platform::TextBox *box = TextCulture.add(i, frame);
        box->setVisible(i == cropbox::Campaign);
        bottom->addWidget(box);
    }
    bottom->addWidget(caption(frame, QStringLiteral(" Observation")));
    TextObs = new platform::TextBox(frame);
    TextObs->setObjectName(QStringLiteral("TextObs"));
    bottom->addWidget(TextObs, 1);
    layout->addLayout(bottom);
    return frame;
}

// The card's parts that are no frames add no margins of their own, so that
// the card's three columns fit a laptop's screen beside each other.
QWidget *K7_ProposExplParc::cardTopLine(QWidget *parent)
{
    // The line is a grid of nine columns: row 0 holds the islet, number, commune and parcel name,
    // and row 1 holds the tenure frame across the full width.
    auto *line = new QWidget(parent);
    auto *layout = new QGridLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption(line, QStringLiteral("  Ilôt")), 0, 0);
    ComboIlot = new platform::ComboBox(line);
    ComboIlot->setObjectName(QStringLiteral("ComboIlot"));
    ComboIlot->setSorted(true);
    layout->addWidget(ComboIlot, 0, 1);
    TextNoParc = lockedBox(line, QStringLiteral("TextNoParc"));
    layout->addWidget(TextNoParc, 0, 2);
    layout->addWidget(caption(line, QStringLiteral(" Commune - INSEE")), 0, 3);
    // The commune must stay in column 4 and the parcel name in column 8, because the column
    // stretches set below are given by number. Inserting a control in this row means shifting
    // those numbers and the tenure frame's span of 9.
    layout->addWidget(Text.add(cardtext::Commune, line), 0, 4);
    layout->addWidget(Text.add(cardtext::Insee, line), 0, 5);
    platform::ImageButton *communes = ImagePlus.add(0, line);
    communes->setToolTip(QStringLiteral("Liste des communes, Codes postaux, INSEE"));
    layout->addWidget(communes, 0, 6);
    layout->addWidget(caption(line, QStringLiteral(" Parcelle")), 0, 7);
    layout->addWidget(Text.add(cardtext::Name, line), 0, 8);
    // The numbers and codes keep the width they need; the room left goes to
    // the names, the parcel's taking the most, so that its 40 characters show.
    layout->setColumnStretch(4, 1);
    layout->setColumnStretch(8, 2);

    auto *tenure = new platform::Frame(line);
    tenure->setObjectName(QStringLiteral("FrameProp"));
    auto *tenureLayout = new QHBoxLayout(tenure);
    const QStringView tenures[] = {u"Propriété", u"Fermage", u"Métayage", u"Autre"};
    // The option's index is its position in `tenures`: 0 is Propriété, 1 Fermage, 2 Métayage and 3
    // Autre. Code that reads OptionProp by index depends on this order.
    for (int i = 0; i < 4; ++i) {
        platform::OptionButton *option = OptionProp.add(i, tenure);
        option->setCaption(tenures[i].toString());
        tenureLayout->addWidget(option);
    }
    ComboProp = new platform::ComboBox(tenure);
    ComboProp->setObjectName(QStringLiteral("ComboProp"));
    tenureLayout->addWidget(ComboProp, 1);
    platform::ImageButton *owners = ImagePlus.add(1, tenure);
    owners->setToolTip(QStringLiteral("Liste des bailleurs"));
    tenureLayout->addWidget(owners);
    layout->addWidget(tenure, 1, 0, 1, 9);
    return line;
}

// Puts the islet list in row 0 and the four note lines in rows 1 to 4. The small frame for an
// islet's two areas shares the cells of the notes.
QWidget *K7_ProposExplParc::isletPart(QWidget *parent)
{
    auto *part = new QWidget(parent);
    auto *layout = new QGridLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    GridIlot = new platform::FlexGrid(part);
    GridIlot->setObjectName(QStringLiteral("GridIlot"));
    // Every column of the islet list shows beside its vertical scroll bar.
    int isletColumns = 0;
    for (const GridColumn &column : IsletGridColumns)
        isletColumns += column.width;
    // Column widths are in twips and are summed before the conversion to pixels. The 24 is added
    // afterwards and is therefore already in pixels.
    GridIlot->setMinimumSize(platform::pixelsFromTwips(isletColumns, GridIlot->font()) + 24, 120);
    layout->addWidget(GridIlot, 0, 0, 1, 2);
    // The notes need four consecutive indices in Text starting at FirstNote. Note 1 is FirstNote +
    // 0 in grid row 1, note 4 is FirstNote + 3 in row 4.
    for (int i = 0; i < 4; ++i) {
        layout->addWidget(caption(part, QStringLiteral(" Note %1").arg(i + 1)), 1 + i, 0);
        layout->addWidget(Text.add(cardtext::FirstNote + i, part), 1 + i, 1);
    }

    // Created after the note captions and boxes on purpose of stacking: Qt draws later siblings on
    // top, and the frame has the same parent as the notes whose cells it covers.
    FrameIlot = new platform::Frame(part);
    FrameIlot->setObjectName(QStringLiteral("FrameIlot"));
    auto *frameLayout = new QGridLayout(FrameIlot);
    frameLayout->addWidget(caption(FrameIlot, QStringLiteral(" Surface de référence graphique")), 0, 0);
    frameLayout->addWidget(TextNbIlot.add(0, FrameIlot), 0, 1);
    frameLayout->addWidget(caption(FrameIlot, QStringLiteral(" Inéligible")), 1, 0);
    frameLayout->addWidget(TextNbIlot.add(1, FrameIlot), 1, 1);
    ImageIlotOui = platform::imageButton(FrameIlot, QStringLiteral("ImageIlotOui"), QStringLiteral("Validation"),
                               platform::PictureRole::Validate);
    ImageIlotNon = platform::imageButton(FrameIlot, QStringLiteral("ImageIlotNon"), QStringLiteral("Fermer"),
                               platform::PictureRole::Cancel);
    frameLayout->addWidget(ImageIlotOui, 0, 2);
    frameLayout->addWidget(ImageIlotNon, 1, 2);
    // The frame stands over the note lines while it is open.
    layout->addWidget(FrameIlot, 1, 0, 4, 2);
    // Hidden explicitly, because a child widget left alone would appear together with the form.
    FrameIlot->hide();
    return part;
}

// Adds one area box under its array index. The width cap keeps the columns of figures narrow in
// both the general frame and the ZNT frame.
platform::TextBox *K7_ProposExplParc::areaBox(int index, QWidget *parent)
{
    platform::TextBox *box = TextNb.add(index, parent);
    box->setMaximumWidth(80);
    return box;
}

// Splits the area boxes into three groups: general areas at the left, spreading areas in the
// middle, and the ZNT frame at the right. Together the loops must create each index below
// ParcelCard::AreaCount, since declareStoredTexts goes through them all without testing.
QWidget *K7_ProposExplParc::areaPart(QWidget *parent)
{
    auto *part = new platform::Frame(parent);
    part->setCaption(QStringLiteral("Superficies"));
    auto *layout = new QGridLayout(part);
    for (int i = areabox::Gross; i <= areabox::PastureOutsideSpe; ++i) {
        // This index lies within the range of the general areas but its box belongs in the ZNT
        // frame, where it is added further down.
        if (i == areabox::OutsideZnt)
            continue;
        // Indices after the skipped one move up a row, so the column has no gap: the box at
        // OutsideZnt + 1 lands in row OutsideZnt.
        const int row = i < areabox::OutsideZnt ? i : i - 1;
        platform::Label *label = caption(part, AreaCaptions[i].toString());
        layout->addWidget(label, row, 0);
        layout->addWidget(areaBox(i, part), row, 1);
        if (i == areabox::Uncultivated || i == areabox::Cultivable) {
            label->setToolTip(GrassStripsTip);
            TextNb[i]->setToolTip(GrassStripsTip);
        }
    }
    platform::ImageButton *calculator = ImageCalcul.add(0, part);
    calculator->setToolTip(GrassStripsTip);
    layout->addWidget(calculator, 2, 2);
    // Subtracting FirstSpreading starts this group at row 0, beside the first general area, in
    // columns 3 and 4.
    for (int i = areabox::FirstSpreading; i <= areabox::LastSpreading; ++i) {
        layout->addWidget(caption(part, AreaCaptions[i].toString()), i - areabox::FirstSpreading, 3);
        layout->addWidget(areaBox(i, part), i - areabox::FirstSpreading, 4);
    }

    auto *znt = new platform::Frame(part);
    znt->setCaption(QStringLiteral("ZNT"));
    auto *zntLayout = new QGridLayout(znt);
    zntLayout->addWidget(caption(znt, AreaCaptions[areabox::OutsideZnt].toString()), 0, 0);
    zntLayout->addWidget(areaBox(areabox::OutsideZnt, znt), 0, 1);
    platform::ImageButton *zntCalculator = ImageCalcul.add(1, znt);
    zntCalculator->setToolTip(QStringLiteral("Calculatrice"));
    zntLayout->addWidget(zntCalculator, 0, 2);
    // Row 0 of the frame is taken by the box added above, so the first of these goes to row 1.
    // Proxi is fixed at row 5, which leaves rows 1 to 4: a fifth distance would need the two lines
    // below moved down.
    for (int i = areabox::FirstZnt; i <= areabox::Last; ++i) {
        zntLayout->addWidget(caption(znt, AreaCaptions[i].toString()), 1 + i - areabox::FirstZnt, 0);
        zntLayout->addWidget(areaBox(i, znt), 1 + i - areabox::FirstZnt, 1);
    }
    zntLayout->addWidget(caption(znt, QStringLiteral("  Proxi")), 5, 0);
    ComboProxi = new platform::ComboBox(znt);
    ComboProxi->setObjectName(QStringLiteral("ComboProxi"));
    zntLayout->addWidget(ComboProxi, 5, 1, 1, 2);
    zntLayout->addWidget(caption(znt, QStringLiteral(" Observation")), 6, 0);
    TextObsZNT = new platform::TextBox(znt);
    TextObsZNT->setObjectName(QStringLiteral("TextObsZNT"));
    zntLayout->addWidget(TextObsZNT, 6, 1, 1, 2);
    layout->addWidget(znt, 0, 5, 9, 1);
    // Runs once both calculators exist: index 0 for the cultivable area frame and index 1 for the
    // ZNT frame. ImageCalcul_Click receives that index to tell them apart.
    for (int i : ImageCalcul.indices())
        ImageCalcul[i]->setPicture(platform::PictureRole::Calculator, 20);
    return part;
}

// Lays out a three by three table of combos, with N, P and K as rows and total, mineral and
// organic as columns.
QWidget *K7_ProposExplParc::maximumPart(QWidget *parent)
{
    auto *part = new QWidget(parent);
    auto *layout = new QGridLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    const QStringView columns[] = {u"Total", u"Minéral", u"Org."};
    const QStringView rows[] = {u" N maxi", u" P maxi", u" K maxi"};
    for (int c = 0; c < 3; ++c)
        layout->addWidget(caption(part, columns[c].toString()), 0, 1 + c);
    for (int r = 0; r < 3; ++r) {
        layout->addWidget(caption(part, rows[r].toString()), 1 + r, 0);
        for (int c = 0; c < 3; ++c) {
            // Indices run down the columns, not along the rows: 0 to 2 are the totals of N, P and
            // K, 3 to 5 the mineral ones, 6 to 8 the organic ones. The organic maximum of P has r
            // = 1 and c = 2, which gives 1 + 3 * 2 = 7.
            platform::ComboBox *box = ComboMax.add(r + 3 * c, part);
            box->setMaximumWidth(MaximumBoxWidth);
            layout->addWidget(box, 1 + r, 1 + c);
        }
    }
    platform::ImageButton *editor = platform::imageButton(part, QStringLiteral("ImageMaxUn"),
                                                QStringLiteral("Modification de la liiste"),
                                                platform::PictureRole::Add);
    // Opens the other screen by its registered name, so this form needs no header or pointer for
    // it. The button is not part of ImagePlus and so does not pass through ImagePlus_Click.
    connect(editor, &platform::ImageButton::Click, this, [] { app::screens().show(u"K7_PropParcUN"); });
    layout->addWidget(editor, 4, 3);
    // Row 5 is empty and takes the spare height, which keeps the table at the top of its column.
    layout->setRowStretch(5, 1);
    return part;
}

// Uses a grid 13 columns wide: the heading in row 0, the value lines from row 1, and the
// observation in row 4.
QWidget *K7_ProposExplParc::analysisFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setCaption(QStringLiteral("Analyse de sol"));
    auto *layout = new QGridLayout(frame);
    layout->addWidget(caption(frame, QStringLiteral(" Date")), 0, 0);
    MaskEdBoxDate = new platform::MaskEdBox(frame);
    MaskEdBoxDate->setObjectName(QStringLiteral("MaskEdBoxDate"));
    MaskEdBoxDate->setMaximumWidth(100);
    layout->addWidget(MaskEdBoxDate, 0, 1);
    CommandDate = new platform::CommandButton(frame);
    CommandDate->setObjectName(QStringLiteral("CommandDate"));
    CommandDate->setCaption(QStringLiteral("..."));
    layout->addWidget(CommandDate, 0, 2);
    layout->addWidget(caption(frame, QStringLiteral(" Laboratoire")), 0, 3);
    ComboAna = new platform::ComboBox(frame);
    ComboAna->setObjectName(QStringLiteral("ComboAna"));
    layout->addWidget(ComboAna, 0, 4, 1, 4);
    platform::ImageButton *laboratories = ImagePlus.add(2, frame);
    laboratories->setToolTip(QStringLiteral("Modification de la liiste des laboratoires"));
    layout->addWidget(laboratories, 0, 8);
    layout->addWidget(caption(frame, QStringLiteral(" Type de sol")), 0, 9);
    ComboSol = new platform::ComboBox(frame, platform::ComboBox::DropDownList);
    ComboSol->setObjectName(QStringLiteral("ComboSol"));
    ComboSol->setUnbound(); // the analysis keeps the type's number
    // Items are added in SoilTypes order and no sorting is asked for, unlike ComboIlot, so a
    // type's place in the list is its place in SoilTypes.
    for (QStringView type : SoilTypes)
        ComboSol->AddItem(type.toString());
    layout->addWidget(ComboSol, 0, 10, 1, 3);

    // Six values a line, in two halves side by side, or one under the other
    // where the window is too narrow for six.
    QList<QHBoxLayout *> halves;
    // Counts the lines by rounding up: for 17 values, 0, 6 and 12 pass the test and 18 does not,
    // which gives three lines in grid rows 1 to 3. Two halves are appended per line, so `halves`
    // ends with six entries in reading order.
    for (int line = 0; line * 6 < SoilAnalysisCard::ValueCount; ++line) {
        auto *values = new platform::SideBySide;
        for (int half = 0; half < 2; ++half) {
            auto *three = new QHBoxLayout;
            values->addLayout(three, 1);
            halves << three;
        }
        layout->addLayout(values, 1 + line, 0, 1, 13);
    }
    for (int i = 0; i < SoilAnalysisCard::ValueCount; ++i) {
        auto *cell = new QHBoxLayout;
        platform::Label *name = caption(frame, AnalysisCaptions[i].toString());
        name->setMinimumWidth(80);
        cell->addWidget(name);
        platform::TextBox *box = TextAnaNb.add(i, frame);
        box->setMaximumWidth(70);
        cell->addWidget(box);
        platform::Label *mark = LabelAna.add(i, frame);
        mark->setFixedSize(12, 12);
        // A mark hidden here leaves no hole, as Qt layouts skip hidden widgets and the stretch
        // after it takes the room.
        mark->setVisible(marksShown(i));
        cell->addWidget(mark);
        cell->addStretch();
        // Three values go into each half, filled in index order. K2O is value 7, and 7 / 3 = 2 is
        // the left half of the second line; the last value, 16, goes to half 5, the right half of
        // the third line, which holds two values.
        halves[i / 3]->addLayout(cell, 1);
    }
    // The row is a fixed number that assumes at most three lines of values, that is 18. A
    // nineteenth value would start a fourth line in this same row.
    layout->addWidget(caption(frame, QStringLiteral(" Obs")), 4, 0);
    TextObsAna = new platform::TextBox(frame);
    TextObsAna->setObjectName(QStringLiteral("TextObsAna"));
    layout->addWidget(TextObsAna, 4, 1, 1, 12);
    return frame;
}

// Returns the strip rather than placing it, because the constructor also hands it to keepInView.
// The stretch in the middle separates help and image at the left from save and cancel at the
// right.
QWidget *K7_ProposExplParc::bottomImages()
{
    auto *strip = new QWidget(this);
    auto *layout = new QHBoxLayout(strip);
    const auto add = [&](const char *name, const char *tip, platform::PictureRole picture,
                         auto click) {
        platform::ImageButton *image =
            platform::imageButton(strip, QString::fromUtf8(name), QString::fromUtf8(tip), picture);
        connect(image, &platform::ImageButton::Click, this, click);
        layout->addWidget(image);
    };
    // Opens the same document as F1, both taking it from HelpDocument, so a renamed manual is
    // changed in one place.
    layout->addWidget(
        app::documentImage(this, strip, app::DocumentImage::ImageAide, HelpDocument.toString()));
    add("ImagePhoto", "Image", platform::PictureRole::Drawing, [this] { ImagePhoto_Click(); });
    layout->addStretch();
    add("ImageSuiteOui", "Enregistrement", platform::PictureRole::Save, [this] { ImageSuiteOui_Click(); });
    add("ImageSuiteNon", "Annulation", platform::PictureRole::Cancel, [this] { ImageSuiteNon_Click(); });
    return strip;
}

// Ties the entry boxes to the record fields that take their text, so that limits come from the
// record definitions and are not repeated on the screen. Boxes whose content is not stored as text
// are marked unbound. A new entry box on the card needs its line here too.
void K7_ProposExplParc::declareStoredTexts()
{
    using R = ParcelRecord;
    using platform::storedIn;
    Text[cardtext::Commune]->setStored(storedIn(R::CommuneName));
    Text[cardtext::Insee]->setStored(storedIn(R::InseeCode));
    // The name also goes into the drawing hand-off's quoted value.
    Text[cardtext::Name]->setStored(platform::quotedValue(R::ParcelName.width));
    for (int i = 0; i < 4; ++i)
        Text[cardtext::FirstNote + i]->setStored(storedIn(R::Notes[i]));
    // areaField translates the box index into the record's field, so the screen's order of areas
    // and the record's layout are matched in that one function.
    for (int i = 0; i < ParcelCard::AreaCount; ++i)
        TextNb[i]->setStored(storedIn(areaField(i)));
    // The indices follow isletPart: 0 is the graphic reference area and 1 the ineligible area.
    // These two belong to the islet's record, not the parcel's.
    TextNbIlot[0]->setStored(storedIn(IsletRecord::ReferenceArea));
    TextNbIlot[1]->setStored(storedIn(IsletRecord::IneligibleArea));
    ComboProp->setStored(storedIn(R::OwnerName));
    ComboProxi->setStored(storedIn(R::WaterProximity));
    TextObsZNT->setStored(storedIn(R::ZntObservation));
    // The nine maxima share one digit limit, so the rule is spelled out from MaximumDigits instead
    // of being looked up for each box.
    for (int i : ComboMax.indices())
        ComboMax[i]->setStored({storage::TextStore::Field, R::MaximumDigits});
    TextObs->setStored(storedIn(R::Observation));
    ComboAna->setStored(storedIn(SoilAnalysisRecord::Laboratory));
    TextObsAna->setStored(storedIn(SoilAnalysisRecord::AnalysisObservation));
    // The islet, the analysis values and the crop's colour and campaign are
    // stored as numbers.
    ComboIlot->setUnbound();
    for (int i : TextAnaNb.indices())
        TextAnaNb[i]->setUnbound();
    TextCulture[cropbox::Family]->setStored(storedIn(R::CropFamily));
    TextCulture[cropbox::Name]->setStored(storedIn(R::CropName));
    TextCulture[cropbox::Code]->setStored(storedIn(R::CropCode));
    for (int box : {cropbox::Colour, cropbox::Campaign})
        TextCulture[box]->setUnbound();
}

// Connects controls to handlers, once, from the constructor. Array connections pass the control's
// index as first argument, which lets a single handler serve a whole array.
void K7_ProposExplParc::bindEvents()
{
    for (int i : ImagePlus.indices())
        ImagePlus[i]->setPicture(platform::PictureRole::Add, 20);
    // The index tells which list is wanted: 0 the communes, 1 the owners, 2 the laboratories, as
    // added by cardTopLine and analysisFrame.
    ImagePlus.connect(&platform::ImageButton::Click, this, &K7_ProposExplParc::ImagePlus_Click);
    ImageCalcul.connect(&platform::ImageButton::Click, this, &K7_ProposExplParc::ImageCalcul_Click);
    connect(ImageIlotOui, &platform::ImageButton::Click, this, &K7_ProposExplParc::ImageIlotOui_Click);
    connect(ImageIlotNon, &platform::ImageButton::Click, this, &K7_ProposExplParc::ImageIlotNon_Click);

    connect(GridParc, &platform::FlexGrid::DblClick, this, &K7_ProposExplParc::GridParc_DblClick);
    connect(GridParc, &platform::FlexGrid::KeyDown, this, &K7_ProposExplParc::GridParc_KeyDown);
    connect(GridIlot, &platform::FlexGrid::DblClick, this, &K7_ProposExplParc::GridIlot_DblClick);
    connect(GridIlot, &platform::FlexGrid::KeyDown, this, &K7_ProposExplParc::GridIlot_KeyDown);

    connect(ComboIlot, &platform::ComboBox::GotFocus, this, [this] { app::FocusColours(ComboIlot, true); });
    connect(ComboIlot, &platform::ComboBox::KeyPress, this, &K7_ProposExplParc::ComboIlot_KeyPress);
    connect(ComboIlot, &platform::ComboBox::LostFocus, this, &K7_ProposExplParc::ComboIlot_LostFocus);

    // Number boxes: focus colours and the number key filter; leaving them
    // runs what each array does.
    for (auto *array : {&TextNb, &TextNbIlot, &TextAnaNb}) {
        // The lambdas copy the pointer `array`, as the loop variable is gone by the time an event
        // arrives. What it points to is a member of the form, so it is still there when they run.
        array->connect(&platform::TextBox::GotFocus, this,
                       [array](int i) { app::FocusColours((*array)[i], true); });
        // The key comes by reference, so the filter can change it before the box uses it.
        array->connect(&platform::TextBox::KeyPress, this,
                       [array](int i, int &keyAscii) { app::FilterNumberKey((*array)[i], keyAscii); });
    }
    TextNb.connect(&platform::TextBox::LostFocus, this, &K7_ProposExplParc::TextNb_LostFocus);
    TextNbIlot.connect(&platform::TextBox::LostFocus, this, &K7_ProposExplParc::TextNbIlot_LostFocus);
    // The analysis values have no handler of their own on leaving; this just puts back the colours
    // that GotFocus changed.
    TextAnaNb.connect(&platform::TextBox::LostFocus, this,
                      [this](int i) { app::FocusColours(TextAnaNb[i], false); });
    ComboMax.connect(&platform::ComboBox::LostFocus, this, &K7_ProposExplParc::ComboMax_LostFocus);
    LabelAna.connect(&platform::Label::Click, this, &K7_ProposExplParc::LabelAna_Click);
    connect(ComboSol, &platform::ComboBox::LostFocus, this, &K7_ProposExplParc::ComboSol_LostFocus);

    // The crop campaign is shown, never typed.
    connect(TextCulture[cropbox::Campaign], &platform::TextBox::KeyPress, this, [this](int &keyAscii) {
        // Enter still moves on to the next control, as a keyboard user expects. The key is then
        // set to zero whatever it was, so that no character reaches the box.
        if (keyAscii == EnterKey)
            app::focusNextControl(TextCulture[cropbox::Campaign]);
        keyAscii = 0;
    });

    app::bindDateBox(MaskEdBoxDate, app::DateBoxEnter::NoAction);
    // The calendar is looked up through `this` at the click and is told which box it serves, so
    // the frame itself holds no tie to this date.
    connect(CommandDate, &platform::CommandButton::Click, this,
            [this] { FrameCalendrier->showFor(MaskEdBoxDate); });
    // Bound to the form rather than to single controls, so one connection covers the whole screen.
    // The shift state is not used.
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, HelpDocument.toString());
    });
}

} // namespace parcels
