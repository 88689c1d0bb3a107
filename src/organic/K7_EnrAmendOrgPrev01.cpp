#include "organic/K7_EnrAmendOrgPrev01.h"

#include "app/DateBox.h"
#include "app/DateEntry.h"
#include "app/EntryKeys.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/ManureProductRecord.h"
#include "organic/K7_EnrAmendOrgPrev00.h"
#include "organic/LivestockLines.h"
#include "organic/LivestockRecord.h"
#include "organic/OrganicDialogParts.h"
#include "organic/OrganicFigures.h"
#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"
#include "records/RecordScreenParts.h"
#include "storage/DateText.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace organic {

namespace {

using L = LivestockRecord;
using P = catalogues::ManureProductRecord;
using records::parts::caption;

constexpr QStringView Title = u"Verdane - Gestion de parcelles - Cheptel de l'exploitation";
constexpr QStringView Tonnes = u"tonnes";
constexpr QStringView CubicMetres = u"  m3 ";
constexpr int NumberWidth = 70;

} // namespace

K7_EnrAmendOrgPrev01::K7_EnrAmendOrgPrev01(Mode mode) : m_mode(mode)
{
    setObjectName((mode == Mode::Entry ? Name : K7_EnrAmendOrgPrev01Visu::Name).toString());
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    if (m_mode == Mode::Entry) {
        List1 = new platform::ListBox(this);
        List1->setObjectName(QStringLiteral("List1"));
        for (const catalogues::ManureSpecies &species : catalogues::ManureSpeciesGroups)
            List1->AddItem(species.caption.toString());
        List1->setMaximumHeight(130);
        List2 = new platform::ListBox(this);
        List2->setObjectName(QStringLiteral("List2"));
        List2->setMaximumHeight(130);
        connect(List1, &platform::ListBox::Click, this, &K7_EnrAmendOrgPrev01::List1_Click);
        connect(List2, &platform::ListBox::DblClick, this, &K7_EnrAmendOrgPrev01::List2_DblClick);
        top->addWidget(List1);
        top->addWidget(List2, 1);
    } else {
        auto *names = new QVBoxLayout;
        for (const QString &name : {QStringLiteral("Text1"), QStringLiteral("Text2")}) {
            platform::TextBox *text = addBox(name, this);
            text->setMaximumWidth(QWIDGETSIZE_MAX);
            names->addWidget(text);
        }
        top->addLayout(names, 1);
    }
    layout->addLayout(top);
    auto *middle = new QHBoxLayout;
    middle->addWidget(compositionGrid());
    middle->addWidget(sideColumn());
    layout->addLayout(middle);

    if (m_mode == Mode::Entry) {
        const EntryFoot foot =
            addEntryFoot(this, layout, CommandDate, MaskEdBox1, [this] { ImageSuiteOui_Click(); });
        ImageSuiteOui = foot.save;
        FrameCalendrier = foot.calendar;
        for (QStringView name : {u"Text101", u"Text102", u"Text143"})
            filterNumberKeys(box(name));
        for (QStringView name :
             {u"Text101", u"Text102", u"Text141", u"Text142", u"Text143", u"Text151", u"Text152"})
            records::parts::bindFocusColours(box(name));
        connect(box(u"Text101"), &platform::TextBox::LostFocus, this,
                &K7_EnrAmendOrgPrev01::Text101_LostFocus);
        connect(box(u"Text102"), &platform::TextBox::LostFocus, this,
                &K7_EnrAmendOrgPrev01::Text102_LostFocus);
        box(u"Text143")->setMaxLength(5);
        // The storage place is reached with the mouse; the rest in this order.
        for (QStringView name : {u"Text141", u"Text142", u"Text143"})
            box(name)->setFocusPolicy(Qt::ClickFocus);
        const QList<QWidget *> tabOrder{List1,      box(u"Text101"), box(u"Text102"),
                                        box(u"Text103"), MaskEdBox1, box(u"Text151"),
                                        box(u"Text152"), List2,      CommandDate};
        for (int i = 1; i < tabOrder.size(); ++i)
            setTabOrder(tabOrder[i - 1], tabOrder[i]);
        box(u"Text151")->setStored(platform::storedIn(L::Observation1));
        box(u"Text152")->setStored(platform::storedIn(L::Observation2));
        box(u"Text141")->setStored(platform::storedIn(L::StorageType));
        box(u"Text142")->setStored(platform::storedIn(L::StorageName));
        box(u"Text103")->setStored(platform::storedIn(L::UnitCost));
        box(u"Text101")->setMaxLength(7);
    }
}

platform::TextBox *K7_EnrAmendOrgPrev01::addBox(const QString &name, QWidget *parent)
{
    auto *text = new platform::TextBox(parent);
    text->setObjectName(name);
    text->setMaximumWidth(NumberWidth);
    m_boxes.insert(name, text);
    return text;
}

// The line's boxes and the composition grid: "/U", "Epand." and "  N N M"
// for N, P2O5, K2O and the quantity.
QWidget *K7_EnrAmendOrgPrev01::compositionGrid()
{
    auto *part = new QWidget(this);
    auto *grid = new QGridLayout(part);
    const std::pair<QStringView, QStringView> entries[] = {
        {u"Nombre", u"Text101"}, {u"UGB", u"Text101bis"}, {u"% Pâture", u"Text102"},
        {u"Cout unit", u"Text103"}};
    int row = 0;
    for (const auto &[text, name] : entries) {
        grid->addWidget(caption(text.toString(), part), row, 0);
        platform::TextBox *entry = addBox(name.toString(), part);
        entry->setAlignment(Qt::AlignRight);
        grid->addWidget(entry, row++, 1);
    }
    grid->addWidget(caption(QStringLiteral("/U"), part), 0, 3);
    grid->addWidget(caption(QStringLiteral("Epand."), part), 0, 4);
    grid->addWidget(caption(QStringLiteral("  N N M"), part), 0, 5);
    const QStringView rows[] = {u"N", u"P2O5", u"K20", u"Qté"};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(caption(rows[i].toString(), part), i + 1, 2);
        for (int column = 0; column < 2; ++column) {
            platform::TextBox *figure =
                addBox(QStringLiteral("Text1%1%2").arg(column + 1).arg(i + 1), part);
            figure->setAlignment(Qt::AlignRight);
            figure->setEnabled(false);
            figure->setStyleSheet(column == 0 ? QStringLiteral("background: rgb(192, 192, 192)")
                                              : QStringLiteral("background: rgb(192, 255, 192)"));
            grid->addWidget(figure, i + 1, 3 + column);
        }
    }
    platform::TextBox *pasture = addBox(QStringLiteral("Text131"), part);
    pasture->setEnabled(false);
    pasture->setAlignment(Qt::AlignRight);
    grid->addWidget(pasture, 1, 5);
    Label114bis = new platform::Label(part);
    Label114bis->setObjectName(QStringLiteral("Label114bis"));
    Label114bis->setText(m_mode == Mode::Entry ? Tonnes.toString() : QString());
    grid->addWidget(Label114bis, 5, 2);
    return part;
}

QWidget *K7_EnrAmendOrgPrev01::sideColumn()
{
    auto *part = new QWidget(this);
    auto *column = new QVBoxLayout(part);
    auto *campaign = new QHBoxLayout;
    campaign->addWidget(caption(QStringLiteral("Campagne"), part));
    platform::TextBox *year = addBox(QStringLiteral("Text100"), part);
    year->setEnabled(false);
    year->setAlignment(Qt::AlignCenter);
    year->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: bold"));
    campaign->addWidget(year);
    campaign->addStretch();
    column->addLayout(campaign);
    auto *place = records::parts::frame(QStringLiteral("Frame2"), QStringLiteral("Lieu de Stockage"),
                                        part);
    auto *placeRows = new QGridLayout(place);
    const std::pair<QStringView, QStringView> places[] = {
        {u"Type", u"Text141"}, {u"Nom", u"Text142"}, {u"N° emplacement", u"Text143"}};
    int row = 0;
    for (const auto &[text, name] : places) {
        placeRows->addWidget(caption(text.toString(), place), row, 0);
        platform::TextBox *entry = addBox(name.toString(), place);
        entry->setMaximumWidth(name == u"Text143" ? NumberWidth : 180);
        placeRows->addWidget(entry, row++, 1);
    }
    box(u"Text143")->setAlignment(Qt::AlignRight);
    column->addWidget(place);
    auto *date = new QHBoxLayout;
    date->addWidget(caption(QStringLiteral("Date maj"), part));
    MaskEdBox1 = new platform::MaskEdBox(part);
    MaskEdBox1->setObjectName(QStringLiteral("MaskEdBox1"));
    app::bindDateBox(MaskEdBox1, app::DateBoxEnter::NoAction);
    date->addWidget(MaskEdBox1);
    if (m_mode == Mode::Entry) {
        CommandDate = new platform::CommandButton(part);
        CommandDate->setObjectName(QStringLiteral("CommandDate"));
        CommandDate->setCaption(QStringLiteral("..."));
        date->addWidget(CommandDate);
    }
    date->addStretch();
    column->addLayout(date);
    for (const std::pair<QStringView, QStringView> &observation :
         {std::pair<QStringView, QStringView>{u"Observation 1", u"Text151"},
          {u"Observation 2", u"Text152"}}) {
        column->addWidget(caption(observation.first.toString(), part));
        platform::TextBox *entry = addBox(observation.second.toString(), part);
        entry->setMaximumWidth(QWIDGETSIZE_MAX);
        column->addWidget(entry);
    }
    return part;
}

double K7_EnrAmendOrgPrev01::number(QStringView name) const
{
    return basic::parseNumber(box(name)->Text());
}

void K7_EnrAmendOrgPrev01::Form_Load()
{
    app::KeepOnTop(this);
    setCaption(Title.toString());
    for (platform::TextBox *text : std::as_const(m_boxes))
        text->setEnabled(false);
    MaskEdBox1->setEnabled(false);
    if (m_mode == Mode::View) {
        showLine();
        return;
    }
    MaskEdBox1->setText(app::state().WorkingDate);
    FrameCalendrier->MonthView->setValue(storage::dateFromText(app::state().WorkingDate));
    box(u"Text100")->setText(QString::number(app::state().CurrentCampaign));
    List1->setFocus();
}

void K7_EnrAmendOrgPrev01::List1_Click()
{
    m_pick.speciesClicked(*List1, *List2);
}

void K7_EnrAmendOrgPrev01::List2_DblClick()
{
    const std::optional<storage::Record> picked = m_pick.productPicked(*List2);
    if (!picked)
        return;
    const storage::Record &card = *picked;
    box(u"Text142")->setText(card.get(P::StoragePlace));
    box(u"Text141")->setText(card.get(P::StorageType));
    box(u"Text143")->setText(card.get(P::StorageLocation).left(5));
    box(u"Text101bis")->setText(card.trimmed(P::LivestockUnitCoefficient));
    m_ugbCoefficient = basic::parseNumber(card.get(P::LivestockUnitCoefficient));
    for (int i = 0; i < 3; ++i)
        box(QStringLiteral("Text11%1").arg(i + 1))->setText(card.trimmed(P::Content[std::size_t(i)]));
    box(u"Text114")->setText(card.trimmed(P::QuantityPerAnimal));
    Label114bis->setText(card.trimmed(P::Unit) == u"T" ? Tonnes.toString() : CubicMetres.toString());
    for (QStringView name :
         {u"Text101", u"Text102", u"Text103", u"Text141", u"Text142", u"Text143", u"Text151", u"Text152"})
        box(name)->setEnabled(true);
    MaskEdBox1->setEnabled(true);
    box(u"Text101")->setFocus();
}

void K7_EnrAmendOrgPrev01::Text101_LostFocus()
{
    const double animals = number(u"Text101");
    if (animals <= 0) {
        platform::beep();
        box(u"Text101")->refuseLeave();
        return;
    }
    app::FocusColours(box(u"Text101"), false);
    box(u"Text101bis")->setText(basic::formatNumber(animals * m_ugbCoefficient, u"##0.00"));
    box(u"Text102")->setFocus();
}

void K7_EnrAmendOrgPrev01::Text102_LostFocus()
{
    app::FocusColours(box(u"Text102"), false);
    if (number(u"Text102") > 100) {
        box(u"Text102")->setText(QString());
        box(u"Text102")->refuseLeave();
        return;
    }
    computeFigures();
}

void K7_EnrAmendOrgPrev01::computeFigures()
{
    const LivestockFigures figures =
        livestockFigures({number(u"Text101"), number(u"Text102"), number(u"Text114"),
                          {number(u"Text111"), number(u"Text112"), number(u"Text113")}});
    const auto show = [this](QStringView name, const std::optional<QString> &text) {
        if (text)
            box(name)->setText(*text);
    };
    show(u"Text121", figures.spreadable[0]);
    show(u"Text131", figures.nUncontrolled);
    show(u"Text122", figures.spreadable[1]);
    show(u"Text123", figures.spreadable[2]);
    show(u"Text124", figures.quantity);
}

void K7_EnrAmendOrgPrev01::ImageSuiteOui_Click()
{
    if (!app::acceptedDate(MaskEdBox1, Title))
        return;
    if (number(u"Text101") <= 0) {
        platform::beep();
        box(u"Text101")->setFocus();
        return;
    }
    if (number(u"Text102") > 100) {
        box(u"Text102")->setText(QString());
        box(u"Text102")->setFocus();
        return;
    }
    if (!m_pick.picked()) {
        platform::beep();
        return;
    }
    computeFigures();

    const QString marker = Label114bis->text() == Tonnes ? QStringLiteral("t") : QStringLiteral("m");
    LivestockLine line;
    line.species = m_pick.species();
    line.productRecord = m_pick.record();
    line.product = m_pick.product();
    line.animals = box(u"Text101")->Text();
    line.ugb = box(u"Text101bis")->Text();
    line.pasturePercent = box(u"Text102")->Text();
    line.unitCost = box(u"Text103")->Text();
    for (int i = 0; i < 3; ++i) {
        line.perUnit[std::size_t(i)] = box(QStringLiteral("Text11%1").arg(i + 1))->Text();
        line.spreadable[std::size_t(i)] = box(QStringLiteral("Text12%1").arg(i + 1))->Text();
        line.storagePlace[std::size_t(i)] = box(QStringLiteral("Text14%1").arg(i + 1))->Text();
    }
    line.nUncontrolled = box(u"Text131")->Text();
    line.quantityPerAnimal = box(u"Text114")->Text() + marker;
    line.quantity = box(u"Text124")->Text();
    line.date = MaskEdBox1->Text();
    line.observations = {box(u"Text151")->Text(), box(u"Text152")->Text()};

    auto *balance = app::screens().find<K7_EnrAmendOrgPrev00>();
    const qint16 campaign = balance ? balance->loadedCampaign() : app::state().CurrentCampaign;
    int slot = 0;
    const SaveOutcome outcome = saveLivestockLine(campaign, line, slot);
    if (outcome != SaveOutcome::Saved) {
        records::parts::critical(this, outcomeText(outcome), u"Cheptel de l'exploitation");
        return;
    }
    if (balance) {
        const double cost = number(u"Text103");
        const QStringList cells{
            m_pick.speciesLabel(),
            m_pick.product(),
            line.animals,
            line.pasturePercent,
            line.quantity + marker,
            QString(),
            line.spreadable[0],
            line.nUncontrolled,
            line.spreadable[1],
            line.spreadable[2],
            cost > 0 ? basic::formatNumber(cost * number(u"Text124"), u"####0.00") : QString(),
            line.ugb,
            line.date,
            line.observations[0],
            line.observations[1],
            basic::formatNumber(slot, u"###")};
        balance->addLivestockRow(cells, u"###0.0", u"###0.0");
    } else {
        app::screens().loadHidden(K7_EnrAmendOrgPrev00::Name);
    }
    close();
}

// The view: the line of the balance's selected row, as stored.
void K7_EnrAmendOrgPrev01::showLine()
{
    auto *balance = app::screens().find<K7_EnrAmendOrgPrev00>();
    const int slot = balance ? balance->selectedLivestockSlot() : 0;
    if (slot < 1)
        return;
    const storage::Record record = storage::RecordFile(storage::subpath::Livestock, L::SlotLength).read(slot);
    box(u"Text100")->setText(basic::formatNumber(record.get(L::Campaign), u"####"));
    const std::pair<QStringView, storage::TextField> fields[] = {
        {u"Text1", L::SpeciesLabel},     {u"Text2", L::ProductName},
        {u"Text101", L::AnimalCount},    {u"Text101bis", L::Ugb},
        {u"Text102", L::PasturePercent}, {u"Text103", L::UnitCost},
        {u"Text111", L::NPerUnit},       {u"Text121", L::NSpreadable},
        {u"Text131", L::NUncontrolled},  {u"Text112", L::P2O5PerUnit},
        {u"Text122", L::P2O5Spreadable}, {u"Text113", L::K2OPerUnit},
        {u"Text123", L::K2OSpreadable},  {u"Text124", L::QuantitySpreadable},
        {u"Text141", L::StorageType},    {u"Text142", L::StorageName},
        {u"Text151", L::Observation1},   {u"Text152", L::Observation2}};
    for (const auto &[name, field] : fields)
        box(name)->setText(record.trimmed(field));
    box(u"Text143")->setText(record.trimmed(L::StorageSlot).left(5));
    const QString perAnimal = record.trimmed(L::QuantityPerAnimal);
    box(u"Text114")->setText(perAnimal.chopped(std::min<qsizetype>(1, perAnimal.size())));
    Label114bis->setText(perAnimal.endsWith(u't') ? Tonnes.toString() : QStringLiteral("m3"));
    app::showDate(MaskEdBox1, record.trimmed(L::UpdateDate));
}

} // namespace organic
