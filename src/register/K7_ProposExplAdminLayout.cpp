/*
 * Builds the farm sheet's window and connects its events. The constructor calls one method per
 * frame, each of which creates its controls, adds them to the form's arrays under fixed indices
 * and returns the frame to be placed. Those indices are shared with sheet() and showSheet(), so
 * they decide which field a box stands for, wherever it is placed. bindEvents() runs last, once
 * the controls it connects exist.
 */
#include "register/K7_ProposExplAdmin.h"

#include "app/DocumentImages.h"
#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "platform/Label.h"
#include "platform/SideBySide.h"
#include "platform/TextGuard.h"
#include "register/FarmContactRecord.h"
#include "register/ScreenParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The farm sheet's controls, where they stand and what their events run.
namespace parcels {

namespace {

// The most characters each box of the arrays takes.
constexpr int TextLength(int index)
{
    // Box 4 is the e-mail address (« Courriel »).
    return index == 4 ? 30 : 40;
}
// Read by TextNb index: entry 0 is the SIRET number with 14 characters, entry 1 the postcode with
// 5.
constexpr int DigitsLengths[12] = {14, 5, 15, 15, 15, 15, 15, 9, 9, 9, 9, 9};

// The identifier boxes of each livestock row: the shown one, then the one
// lying under it.
constexpr int RowIdentifiers[FarmSheet::LivestockRows][2] = {{1, 3}, {2, 4}, {5, 6}, {7, 8}, {9, 10}};

// The order is data: entry i captions option 2 + i, so SARL, entry 3, is option 5, and 5 is what
// sheet() puts in companyForm.
constexpr QStringView CompanyForms[] = {u"EARL", u"GAEC", u"SCEA", u"SARL", u"Groupement pastoral",
                                        u"Autre"};
// Entry k captions CheckExpl[k], whose state goes to contracts[k], so moving a name changes what a
// stored tick means.
constexpr QStringView Contracts[FarmSheet::ContractCount] = {u"Bio", u"CTE", u"CAD", u"EAE",
                                                             u"MAE", u"PHAE", u"ICHN", u"Autre"};

} // namespace

K7_ProposExplAdmin::K7_ProposExplAdmin()
{
    setObjectName(Name.toString());
    // Key preview lets the form see keys typed in its boxes, which the F1 help connected in
    // bindEvents() relies on.
    setKeyPreview(true);
    // With its company's frame, which « Société » shows, the sheet is taller
    // than a laptop's screen: it scrolls, so that showing the frame moves
    // nothing of the sheet, the room left going under its parts.
    auto *content = new QWidget;
    auto *layout = new QGridLayout(content);
    layout->addWidget(statusFrame(), 0, 0);
    layout->addWidget(imageStrip(), 0, 1, Qt::AlignRight);
    layout->addWidget(farmFrame(), 1, 0, 1, 2);
    layout->addWidget(livestockFrame(), 2, 0, 1, 2);
    layout->addWidget(companyFrame(), 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
    setScrollingContent(content);
    // The strip with the save and cancel buttons is not added to the scrolled layout, so the
    // buttons stay within reach while the sheet scrolls.
    keepInView(bottomImages());
    // Must follow the frame methods: it walks the arrays they fill and uses List1, Text1 and
    // GridAssos, which they create.
    bindEvents();
}

// Adds box index to the Text array with its length limit. A box made any other way would miss the
// limit.
platform::TextBox *K7_ProposExplAdmin::textBox(int index, QWidget *parent)
{
    platform::TextBox *box = Text.add(index, parent);
    box->setStored(platform::quotedValue(TextLength(index)));
    return box;
}

// Same for the TextNb array. The index must lie between 0 and 11, since DigitsLengths is read
// without a check.
platform::TextBox *K7_ProposExplAdmin::digitsBox(int index, QWidget *parent)
{
    platform::TextBox *box = TextNb.add(index, parent);
    box->setStored(platform::quotedValue(DigitsLengths[index]));
    return box;
}

QWidget *K7_ProposExplAdmin::statusFrame()
{
    auto *frame = new platform::Frame(this);
    auto *layout = new QHBoxLayout(frame);
    const QStringView statuses[] = {u"Exploitant individuel", u"Société"};
    for (int i = 0; i < 2; ++i) {
        // These are options 0 and 1 of OptionExpl; companyFrame() continues the same array from 2.
        platform::OptionButton *option = OptionExpl.add(i, frame);
        option->setCaption(statuses[i].toString());
        layout->addWidget(option);
    }
    return frame;
}

QWidget *K7_ProposExplAdmin::imageStrip()
{
    auto *strip = new platform::Frame(this);
    strip->setObjectName(QStringLiteral("FrameBoutons"));
    auto *layout = new QHBoxLayout(strip);
    using app::DocumentImage;
    for (DocumentImage image : {DocumentImage::ImageWeb, DocumentImage::ImageRtf, DocumentImage::ImageAcrobat,
                                DocumentImage::ImageImprEcran})
        layout->addWidget(app::documentImage(this, strip, image));
    return strip;
}

QWidget *K7_ProposExplAdmin::farmFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setCaption(QStringLiteral("Exploitation"));
    // The farm's identity, then its contacts and contracts: side by side,
    // or under it where the window is too narrow for its names.
    auto *row = new platform::SideBySide(frame);
    auto *identity = new QWidget(frame);
    auto *layout = new QGridLayout(identity);
    layout->setContentsMargins(0, 0, 0, 0);
    // Places a caption at col and its box at col + 1, so the columns passed are 0 or 2. The
    // controls are created under frame, but adding them to this layout makes identity their
    // parent, as Qt layouts do. Inside the lambda, row is the grid line and hides the outer
    // variable of that name.
    const auto line = [&](int row, int col, const char *label, QWidget *box) {
        layout->addWidget(caption(frame, QString::fromUtf8(label)), row, col);
        layout->addWidget(box, row, col + 1);
    };
    line(0, 0, " Intitulé", textBox(0, frame));
    line(0, 2, " N° SIRET", digitsBox(0, frame));
    line(1, 0, " Responsable", textBox(1, frame));
    layout->addWidget(caption(frame, QStringLiteral(" Mise à jour ")), 0, 4);
    platform::MaskEdBox *update = MaskEdBoxDate.add(0, frame);
    // The update date is shown, not typed: the box is read-only and takes no focus. Its text comes
    // from showSheet() and, after a save, from ImageSuiteOui_Click().
    update->setReadOnly(true);
    update->setBackColor(QColor(192, 192, 192));
    update->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(update, 1, 4);
    line(2, 0, " Adresse", textBox(2, frame));
    line(2, 2, " Code postal", digitsBox(1, frame));
    line(3, 0, " Ville", textBox(3, frame));
    auto *phones = new QHBoxLayout;
    const char *phoneLabels[] = {" Tél 1", " Tél 2", " Mobile", " Fax"};
    // The four numbers are TextNb 2 to 5, so « Mobile », i = 2, is TextNb[4]. They have a layout
    // of their own across four columns, which keeps their widths from setting those of the grid.
    for (int i = 0; i < 4; ++i) {
        phones->addWidget(caption(frame, QString::fromUtf8(phoneLabels[i])));
        phones->addWidget(digitsBox(2 + i, frame));
    }
    layout->addLayout(phones, 4, 0, 1, 4);
    line(5, 0, " Courriel", textBox(4, frame));
    line(5, 2, " EDE", digitsBox(6, frame));
    line(6, 2, " N° Pacage", digitsBox(7, frame));
    // Notes 1 to 4 are Text 5 to 8, two to a line. For i = 3 the line is 7 + 1 = 8, the caption
    // goes in column 2 and the box is Text[8]. The UTF-8 buffer is a temporary that lasts until
    // the call ends, long enough for the label to be copied.
    for (int i = 0; i < 4; ++i)
        line(7 + i / 2, 2 * (i % 2), QStringLiteral(" Note %1").arg(i + 1).toUtf8().constData(),
             textBox(5 + i, frame));
    layout->addWidget(caption(frame, QStringLiteral(" Obs")), 10, 0);
    // Box 0 is the farm's observation; contractsFrame() adds box 1 for the contracts.
    platform::RichTextBox *observation = ObsRichText.add(0, frame);
    observation->setMaximumHeight(60);
    layout->addWidget(observation, 10, 1, 1, 3);
    // Boxes of the design that are never shown; their values are kept.
    for (int i : {9, 10, 11, 13, 14})
        textBox(i, frame)->hide();
    // sheet() reads both arrays index by index from 0 without testing that a box is there, so
    // these must exist although unseen. They join no layout, and without hide() they would appear
    // in the frame's corner.
    for (int i : {8, 9})
        digitsBox(i, frame)->hide();
    row->addWidget(identity, 1);
    auto *others = new platform::SideBySide;
    others->addWidget(contactsFrame(frame));
    others->addWidget(contractsFrame(frame));
    row->addLayout(others);
    return frame;
}

QWidget *K7_ProposExplAdmin::contactsFrame(QWidget *parent)
{
    auto *frame = new platform::Frame(parent);
    frame->setCaption(QStringLiteral("Intervenants"));
    auto *layout = new QGridLayout(frame);
    List1 = new platform::ListBox(frame);
    List1->setObjectName(QStringLiteral("List1"));
    layout->addWidget(List1, 0, 0, 1, 3);
    layout->addWidget(caption(frame, QStringLiteral(" Nom")), 1, 0);
    Text1 = new platform::TextBox(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The name is tied to the Name field of FarmContactRecord, with a limit of 30, whereas the
    // boxes of the arrays use quotedValue().
    Text1->setStored(platform::storedIn(FarmContactRecord::Name).upTo(30));
    layout->addWidget(Text1, 1, 1);
    platform::ImageButton *validation = platform::imageButton(frame, QStringLiteral("ImageOKInterv"),
                                                    QStringLiteral("Validation"), platform::PictureRole::Validate);
    // No member keeps this button, so its click is connected here; List1 and Text1 are connected
    // in bindEvents().
    connect(validation, &platform::ImageButton::Click, this, &K7_ProposExplAdmin::ImageOKInterv_Click);
    layout->addWidget(validation, 1, 2);
    return frame;
}

QWidget *K7_ProposExplAdmin::contractsFrame(QWidget *parent)
{
    auto *frame = new platform::Frame(parent);
    frame->setCaption(QStringLiteral("Contrats"));
    auto *layout = new QGridLayout(frame);
    for (int k = 0; k < FarmSheet::ContractCount; ++k) {
        platform::CheckBox *box = CheckExpl.add(k, frame);
        box->setCaption(Contracts[k].toString());
        layout->addWidget(box, k % 4, k / 4);
    }
    layout->addWidget(caption(frame, QStringLiteral(" Obs")), 4, 0);
    platform::RichTextBox *observation = ObsRichText.add(1, frame);
    observation->setMaximumHeight(60);
    layout->addWidget(observation, 5, 0, 1, 2);
    return frame;
}

QWidget *K7_ProposExplAdmin::livestockFrame()
{
    auto *frame = new platform::Frame(this);
    frame->setCaption(QStringLiteral("Productions animales"));
    auto *layout = new QGridLayout(frame);
    layout->addWidget(caption(frame, QStringLiteral("N° détenteur")), 0, 0);
    platform::MaskEdBox *holder = MaskEdBoxIdent.add(0, frame);
    // Gives the box its first mask. It finds the box through the array, so it must come after
    // add().
    emptyIdentifier(0);
    layout->addWidget(holder, 0, 1);
    for (int r = 0; r < FarmSheet::LivestockRows; ++r) {
        auto *row = new platform::Frame(frame);
        row->setObjectName(QStringLiteral("FrameAnim(%1)").arg(r));
        auto *rowLayout = new QHBoxLayout(row);
        // Both boxes of the pair are created, the hidden one too, because sheet() reads
        // identifiers by index and showSheet() fills them the same way.
        for (int i : RowIdentifiers[r]) {
            platform::MaskEdBox *box = MaskEdBoxIdent.add(i, row);
            emptyIdentifier(i);
            box->setVisible(i == RowIdentifiers[r][0]); // the second lies under the first
            rowLayout->addWidget(box);
        }
        for (int c = 0; c < int(SpeciesNames.size()); ++c) {
            // The index given here must agree with the n / 5 in sheet() and showSheet(), which
            // find the livestock row again from the option's number.
            platform::OptionButton *option = OptionAnim.add(speciesOption(r, c), row);
            option->setCaption(SpeciesNames[c].toString());
            rowLayout->addWidget(option);
        }
        // Row 1 beside the holder number, then two rows to a line.
        const int line = r == 0 ? 0 : 1 + (r - 1) / 2;
        // Each row frame spans two columns. For r = 4 the line is 1 + 3 / 2 = 2 and the column 2 *
        // (3 % 2) = 2, the right half of the third line.
        const int col = r == 0 ? 2 : 2 * ((r - 1) % 2);
        layout->addWidget(row, line, col, 1, 2);
    }
    layout->addWidget(caption(frame, QStringLiteral(" Resp estive")), 3, 0);
    layout->addWidget(textBox(12, frame), 3, 1, 1, 3);
    auto *dpu = new QHBoxLayout;
    dpu->addWidget(caption(frame, QStringLiteral(" DPU spéciaux")));
    dpu->addWidget(caption(frame, QStringLiteral(" Ovins")));
    // TextNb 10 and 11 are the last two entries of DigitsLengths; 8 and 9 are hidden boxes in
    // farmFrame().
    dpu->addWidget(digitsBox(10, frame));
    dpu->addWidget(caption(frame, QStringLiteral(" Caprins")));
    dpu->addWidget(digitsBox(11, frame));
    layout->addLayout(dpu, 4, 0, 1, 4);
    return frame;
}

QWidget *K7_ProposExplAdmin::companyFrame()
{
    FrameSociete = new platform::Frame(this);
    FrameSociete->setObjectName(QStringLiteral("FrameSociete"));
    FrameSociete->setCaption(QStringLiteral("Société"));
    auto *layout = new QGridLayout(FrameSociete);
    for (int i = 0; i < 6; ++i) {
        // Continues OptionExpl after the status pair, with indices 2 to 7: GAEC, i = 1, is option
        // 3.
        platform::OptionButton *option = OptionExpl.add(2 + i, FrameSociete);
        option->setCaption(CompanyForms[i].toString());
        layout->addWidget(option, 0, i);
    }
    layout->addWidget(textBox(15, FrameSociete), 0, 6);
    layout->addWidget(caption(FrameSociete, QStringLiteral(" Date RCS")), 0, 7);
    layout->addWidget(MaskEdBoxDate.add(1, FrameSociete), 0, 8);

    auto *partner = new platform::Frame(FrameSociete);
    partner->setCaption(QStringLiteral("Associé"));
    auto *partnerLayout = new QGridLayout(partner);
    partnerLayout->addWidget(caption(partner, QStringLiteral(" Nom")), 0, 0);
    // Text 16, Text 17 and date box 2 are an entry line, not a stored partner:
    // ImageOKAssos_Click() copies them into m_partners and then empties them.
    partnerLayout->addWidget(textBox(16, partner), 0, 1);
    partnerLayout->addWidget(caption(partner, QStringLiteral("  Date naiss")), 0, 2);
    partnerLayout->addWidget(MaskEdBoxDate.add(2, partner), 0, 3);
    partnerLayout->addWidget(caption(partner, QStringLiteral(" Conjoint")), 0, 4);
    partnerLayout->addWidget(textBox(17, partner), 0, 5);
    platform::ImageButton *validation = platform::imageButton(partner, QStringLiteral("ImageOKAssos"),
                                                    QStringLiteral("Validation"), platform::PictureRole::Validate);
    connect(validation, &platform::ImageButton::Click, this, &K7_ProposExplAdmin::ImageOKAssos_Click);
    partnerLayout->addWidget(validation, 0, 6);
    GridAssos = new platform::FlexGrid(partner);
    GridAssos->setObjectName(QStringLiteral("GridAssos"));
    GridAssos->setMinimumHeight(90);
    partnerLayout->addWidget(GridAssos, 1, 0, 1, 7);
    layout->addWidget(partner, 1, 0, 1, 9);
    // Qt shows a child along with its parent unless it was hidden explicitly, so this call keeps
    // the frame away when the form opens. From then on OptionExpl_Click() and showSheet() decide.
    FrameSociete->hide();
    return FrameSociete;
}

QWidget *K7_ProposExplAdmin::bottomImages()
{
    auto *strip = new QWidget(this);
    auto *layout = new QHBoxLayout(strip);
    // The strip adds no margin of its own, so the sheet fits a laptop.
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch takes the spare width and pushes both buttons to the right.
    layout->addStretch();
    platform::ImageButton *save = platform::imageButton(strip, QStringLiteral("ImageSuiteOui"),
                                              QStringLiteral("Enregistrement"), platform::PictureRole::Save);
    platform::ImageButton *cancel = platform::imageButton(strip, QStringLiteral("ImageSuiteNon"),
                                                QStringLiteral("Annulation"), platform::PictureRole::Cancel);
    connect(save, &platform::ImageButton::Click, this, &K7_ProposExplAdmin::ImageSuiteOui_Click);
    connect(cancel, &platform::ImageButton::Click, this, &K7_ProposExplAdmin::ImageSuiteNon_Click);
    layout->addWidget(save);
    layout->addWidget(cancel);
    return strip;
}

void K7_ProposExplAdmin::bindEvents()
{
    // One connection serves the status pair and the company forms; the handler tells them apart by
    // index.
    OptionExpl.connect(&platform::OptionButton::Click, this, &K7_ProposExplAdmin::OptionExpl_Click);
    // The lambdas copy the pointer, not the loop variable's address, and it points to a member
    // array that lives as long as the form.
    for (auto *array : {&Text, &TextNb}) {
        array->connect(&platform::TextBox::GotFocus, this,
                       [array](int i) { app::FocusColours((*array)[i], true); });
        array->connect(&platform::TextBox::LostFocus, this,
                       [array](int i) { app::FocusColours((*array)[i], false); });
    }
    // Enter moves on from the Text boxes at key-down, whereas the TextNb boxes filter the typed
    // character at key-press.
    Text.connect(&platform::TextBox::KeyDown, this,
                 [this](int i, int keyCode, int) { app::EnterAsTab(Text[i], keyCode); });
    TextNb.connect(&platform::TextBox::KeyPress, this,
                   [this](int i, int &keyAscii) { app::FilterDigitKey(TextNb[i], keyAscii); });
    // No length is passed, so observations get no limit here, unlike the one-line boxes.
    for (int i : ObsRichText.indices())
        ObsRichText[i]->setStored(platform::quotedValue());
    MaskEdBoxIdent.connect(&platform::MaskEdBox::GotFocus, this,
                           [this](int i) { app::FocusColours(MaskEdBoxIdent[i], true); });
    MaskEdBoxIdent.connect(&platform::MaskEdBox::LostFocus, this,
                           [this](int i) { app::FocusColours(MaskEdBoxIdent[i], false); });
    MaskEdBoxIdent.connect(&platform::MaskEdBox::KeyDown, this,
                           [this](int i, int keyCode, int) { app::EnterAsTab(MaskEdBoxIdent[i], keyCode); });
    // KeyDown and KeyPress are both connected: the first handles Enter, the second lets Backspace
    // empty the box.
    MaskEdBoxIdent.connect(&platform::MaskEdBox::KeyPress, this, &K7_ProposExplAdmin::MaskEdBoxIdent_KeyPress);
    // Date boxes get their whole behaviour from bindDateBox(), so they have no focus or key
    // connections of their own here.
    for (int i : MaskEdBoxDate.indices())
        app::bindDateBox(MaskEdBoxDate[i], app::DateBoxEnter::MovesOn);

    connect(Text1, &platform::TextBox::GotFocus, this, [this] { app::FocusColours(Text1, true); });
    connect(Text1, &platform::TextBox::LostFocus, this, [this] { app::FocusColours(Text1, false); });
    connect(List1, &platform::ListBox::MouseDown, this, &K7_ProposExplAdmin::List1_MouseDown);
    connect(List1, &platform::ListBox::DblClick, this, &K7_ProposExplAdmin::List1_DblClick);
    connect(List1, &platform::ListBox::KeyDown, this, &K7_ProposExplAdmin::List1_KeyDown);
    connect(GridAssos, &platform::FlexGrid::KeyDown, this, &K7_ProposExplAdmin::GridAssos_KeyDown);
    // Connected on the form, not on each box, so F1 is handled in one place.
    connect(this, &platform::Form::KeyDown, this, [this](int keyCode, int) {
        app::ShowHelpDocumentOnF1(this, keyCode, HelpDocument.toString());
    });
}


} // namespace parcels
