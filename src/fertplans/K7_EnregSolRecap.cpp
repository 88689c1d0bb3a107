/*
 * Summarises a plan 1 form in labels and runs the contribution balance on it. One static table of
 * frames and values drives both halves: the constructor builds a label for each entry, and
 * Form_Load finds those labels again by object name and fills them from the form. The form is
 * fetched through `m_host` when needed and may be null. Loading also reports missing inputs and
 * enables "Calculer" only when there are none. The calculation works on a copy of the boxes, which
 * is then shown in the form.
 */
#include "fertplans/K7_EnregSolRecap.h"

#include "fertplans/Plan1Form.h"
#include "fertplans/SoilDialogParts.h"
#include "platform/Dialogs.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fertplans {

namespace {

// A value label, the caption beside it and what it copies from the plan form.
struct RecapValue {
    // Object name set on the value label by the constructor and searched for by Form_Load, so it
    // must be unique over all the frames.
    const char *label;
    const char *caption;
    std::function<QString(const Plan1Form &)> copy;
};
struct RecapFrame {
    const char *name;
    const char *caption;
    std::vector<RecapValue> values;
};

// Captures the box number rather than its text: the table is built once, and the copier must read
// what the box holds at each load.
std::function<QString(const Plan1Form &)> formBox(int index)
{
    return [index](const Plan1Form &form) { return form.TextNb[index]->Text(); };
}

const std::vector<RecapFrame> &recapFrames()
{
    // Built at the first call and shared by both instances of the dialog. The copiers therefore
    // hold no form and receive it as an argument.
    static const std::vector<RecapFrame> frames = {
        {"Frame1", "Campagne",
         {{"Label1bis", "Année :",
           [](const Plan1Form &f) { return f.LabelCampagne ? f.LabelCampagne->Caption() : QString(); }},
          {"Label2bis", "Culture et Parcelle type :", [](const Plan1Form &f) { return f.LabelType->Caption(); }},
          {"Label3bis", "",
           [](const Plan1Form &f) {
               // The enum value doubles as the index of the option button, whose caption is shown.
               // With no option set the label is empty.
               const auto type = f.previousCropType();
               return type ? f.OptionCult[static_cast<int>(*type)]->Caption() : QString();
           }}}},
        {"Frame2", "Sol",
         {{"Label4bis", "", [](const Plan1Form &f) { return f.ComboSol->Text(); }},
          {"Label5bis", "pH :", formBox(PhBox)},
          {"Label6bis", "% Mo :", formBox(OrganicMatterBox)},
          {"Label7bis", "% cailloux :", formBox(StonesBox)},
          {"Label8bis", "Profondeur :", formBox(DepthBox)},
          {"Label8ter", "Besoins de redressement P2O5 :", formBox(29)},
          {"Label8quater", "Besoins de redressement K2O :", formBox(30)}}},
        {"Frame3", "Précédents",
         {{"Label9bis", "Culture :", [](const Plan1Form &f) { return f.previousCropName(); }},
          {"Label10bis", "Résidus :",
           [](const Plan1Form &f) {
               return f.OptionPrec[0]->Value() ? QStringLiteral("enfouis") : QStringLiteral("non enfouis");
           }},
          {"Label11bis", "Rendement hectare :", formBox(box::PreviousYield)},
          {"Label12bis", "Retournement de prairie :",
           [](const Plan1Form &f) { return f.TextEnr[0]->Text() + QStringLiteral("  ") + f.TextEnr[1]->Text(); }}}},
        {"Frame4", "Apports organiques sur précédent",
         {{"Label13bis", "Type :", [](const Plan1Form &f) { return f.manureName(); }},
          {"Label14bis", "Quantité :", formBox(7)}}},
        {"Frame5", "Engrais minéraux sur précédent",
         {{"Label15bis", "N/ha :", formBox(12)}, {"Label16bis", "P/ha :", formBox(13)}, {"Label17bis", "K/ha :", formBox(14)}}},
        {"Frame6", "Culture intermédiaire",
         {{"Label18bis", "Type :", [](const Plan1Form &f) { return f.ComboCipan[0]->Text(); }}}},
        {"Frame7", "Données climatiques",
         {{"Label19bis", "Climat de l'année précédente :",
           [](const Plan1Form &f) { return f.ListClim->ListIndex() >= 0 ? f.ListClim->Text() : QString(); }},
          {"Label20bis", "Pluviométrie octobre à mars :", formBox(box::Rainfall)}}},
        {"Frame8", "Irrigation", {{"Label21bis", "m3 / ha :", formBox(18)}, {"Label22bis", "Teneur NO3 :", formBox(19)}}},
    };
    return frames;
}

} // namespace

K7_EnregSolRecap::K7_EnregSolRecap(QStringView name, std::function<Plan1Form *()> host) : m_host(std::move(host))
{
    setObjectName(name.toString());
    auto *layout = new QVBoxLayout(this);
    auto *title = centredLabel(this, QStringLiteral("Label0"), QStringLiteral("Bilan des contributions"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto *frames = new QGridLayout;
    int position = 0;
    for (const RecapFrame &recap : recapFrames()) {
        auto *frame = new platform::Frame(this);
        frame->setObjectName(QString::fromLatin1(recap.name));
        frame->setCaption(QString::fromUtf8(recap.caption));
        auto *grid = new QGridLayout(frame);
        for (const RecapValue &value : recap.values) {
            // A new grid already counts one row, so the first value goes into row 1 and each later
            // one into the row below.
            const int row = grid->rowCount();
            auto *caption = new platform::Label(frame);
            caption->setCaption(QString::fromUtf8(value.caption));
            grid->addWidget(caption, row, 0);
            auto *copy = new platform::Label(frame);
            copy->setObjectName(QString::fromLatin1(value.label));
            grid->addWidget(copy, row, 1);
        }
        grid->setColumnStretch(1, 1);
        // Frames fill two columns from left to right: position 4, the fifth frame, lands in row 2,
        // column 0.
        frames->addWidget(frame, position / 2, position % 2);
        ++position;
    }
    layout->addLayout(frames);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    Command2 = new platform::CommandButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("Calculer"));
    Command1 = new platform::CommandButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setCaption(QStringLiteral("Modifier"));
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    connect(Command1, &platform::CommandButton::Click, this, &K7_EnregSolRecap::Command1_Click);
    connect(Command2, &platform::CommandButton::Click, this, &K7_EnregSolRecap::Command2_Click);
}

void K7_EnregSolRecap::Form_Load()
{
    showAsSoilDialog(this, QStringLiteral("Verdane - Orvalandrie 3 - Plan prévisionnel - Sol"));
    const Plan1Form *form = m_host();
    if (!form)
        return;
    for (const RecapFrame &recap : recapFrames()) {
        // The result of findChild is used unchecked. That holds because the constructor made a
        // label for each entry of this same table, so a label renamed on one side only would give
        // a null pointer.
        for (const RecapValue &value : recap.values)
            findChild<platform::Label *>(QString::fromLatin1(value.label))->setCaption(value.copy(*form));
    }
    const PlanBoxes boxes = form->boxes();
    const QStringList missing = missingResidualInputs(boxes);
    // Each missing input gets its own message, and a single one is enough to disable "Calculer".
    for (const QString &warning : missing)
        balanceMessage(this, warning, platform::MsgIcon::Critical);
    Command2->setEnabled(missing.isEmpty());
    // Only a notice: a mineral nitrogen of 0 leaves "Calculer" as set above.
    if (boxes.value(box::MineralN) == 0)
        balanceMessage(this, NoMineralNitrogenNotice.toString(), platform::MsgIcon::Question);
}

void K7_EnregSolRecap::Command1_Click()
{
    // Nothing is written back; the plan form keeps its boxes as they were.
    close();
}

// Fetches the form and its boxes anew instead of relying on what Form_Load saw. A failed
// calculation is reported, but showBalance still runs with the boxes as the calculation left them.
// The dialog closes in every case, even when there is no form.
void K7_EnregSolRecap::Command2_Click()
{
    if (Plan1Form *form = m_host()) {
        PlanBoxes boxes = form->boxes();
        if (!computeContributionBalance(boxes, humusTableForCalculation()))
            balanceMessage(this, QStringLiteral("ATTENTION, Calcul d'après la pluviométrie impossible"),
                           platform::MsgIcon::Critical);
        form->showBalance(boxes);
    }
    close();
}

} // namespace fertplans
