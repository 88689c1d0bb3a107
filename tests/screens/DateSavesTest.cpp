// Every date box of every registered screen, opened on the small farm, with
// the save and OK pictures that store it, as a table written here: each
// picture, clicked by the person's mouse, takes a date as the rule of date
// boxes takes it. A date the rule refuses ("01/__/____", typed and not left)
// is refused before anything else with the date message, the box emptied
// and given the focus, nothing stored; a day of one digit ("1_/05/2024"),
// which the rule takes, stays as typed once the box is left and is stored
// as typed wherever the whole date "01/05/2024" would be, with the same
// messages. Every date box a person can type into is in the table.
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "TypedBoxes.h"
#include "app/DateBox.h"
#include "app/DateEntry.h"
#include "app/ScreenRegistry.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/ListBox.h"
#include "platform/MaskEdBox.h"
#include "platform/OptionButton.h"
#include "platform/TextBox.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "support/DateTyping.h"
#include "support/GridMouse.h"
#include "support/WriteFaultSweep.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPointer>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using screens::EveryScreen;
using screens::lines;

// What a person does before the box takes typing (it is disabled until then).
using Prepare = void (*)(QWidget *screen);

// A date box and the pictures that store it; none for a box no save reads.
struct DateSave {
    const char *screen;
    const char *frame; // the hidden frame it stands in, "" for none
    const char *date;
    std::vector<const char *> pictures;
    Prepare prepare = nullptr;
};

template <typename T>
T *controlNamed(QWidget *screen, const char *name)
{
    return screen->findChild<T *>(QString::fromUtf8(name));
}

void clickListItem(platform::ListBox *list, int row)
{
    if (!list)
        return;
    const QRect item = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

void doubleClickListItem(platform::ListBox *list, int row)
{
    if (!list)
        return;
    const QRect item = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

// On its round mark, where a click always lands.
void clickOption(platform::OptionButton *option)
{
    if (!option)
        return;
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect mark = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    QTest::mouseClick(option, Qt::LeftButton, {}, mark.center());
}

// A treatment family, then its first product.
void pickTreatment(QWidget *screen)
{
    clickOption(controlNamed<platform::OptionButton>(screen, "OptionPhyto(0)"));
    if (auto *products = controlNamed<platform::FlexGrid>(screen, "GridInter"))
        doubleClickCell(*products, 1, 1);
}

// A species, then its first manure, and the number of animals the screen
// asks for before it lets the focus go.
void pickManure(QWidget *screen)
{
    clickListItem(controlNamed<platform::ListBox>(screen, "List1"), 0);
    doubleClickListItem(controlNamed<platform::ListBox>(screen, "List2"), 0);
    auto *animals = controlNamed<QWidget>(screen, "Text101");
    if (!animals)
        return;
    QTest::keyClicks(animals, QStringLiteral("10"));
    QTest::keyClick(animals, Qt::Key_Tab);
}

// The first card of the catalogue's list, double-clicked, to save again.
void openFirstCard(QWidget *screen)
{
    doubleClickListItem(controlNamed<platform::ListBox>(screen, "List1"), 0);
}

void openFirstSeed(QWidget *screen)
{
    if (auto *seeds = controlNamed<platform::FlexGrid>(screen, "GridSem"))
        doubleClickCell(*seeds, 1, 1);
}

// A species of manure, then its first card.
void openFirstManureCard(QWidget *screen)
{
    clickOption(controlNamed<platform::OptionButton>(screen, "OptionAmend(0)"));
    openFirstCard(screen);
}

// An equipment card: two card dates and the log entry's date (the update
// date, read only, is the save's own).
void addEquipmentRows(std::vector<DateSave> &rows, const char *screen)
{
    rows.push_back({screen, "", "MaskEdBoxDate(0)", {"ImageSuiteOui"}, openFirstCard});
    rows.push_back({screen, "", "MaskEdBoxDate(1)", {"ImageSuiteOui"}, openFirstCard});
    rows.push_back({screen, "", "MaskEdBoxDate(2)", {"ImageOKInter"}, openFirstCard});
}

const std::vector<DateSave> &dateSaves()
{
    static const std::vector<DateSave> table = [] {
        std::vector<DateSave> rows{
            // The balance's date is shown, never stored.
            {"K7_ConsBilanOrg", "", "MaskEdBox1", {}},
            {"K7_ConsDivers", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_ConsEngrais", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_ConsInter", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_ConsPhytos", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_ConsPlan1", "", "MaskEdBoxDate(0)", {"ImageSuiteOui(0)"}},
            {"K7_ConsPlan1", "", "MaskEdBoxDate(1)", {"ImageSuiteOui(0)"}},
            {"K7_ConsPlan1", "", "MaskEdBoxDate(2)", {"ImageSuiteOui(0)"}},
            {"K7_ConsRecolte", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_ConsSemis", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_EnrAmendOrgPrev00", "", "MaskEdBox1", {}}, // the same screen
            {"K7_EnrAmendOrgPrev01", "", "MaskEdBox1", {"ImageSuiteOui"}, pickManure},
            {"K7_EnrAmendOrgPrev01Visu", "", "MaskEdBox1", {}}, // views: never enabled
            {"K7_EnrAmendOrgPrev02", "", "MaskEdBox1", {"ImageSuiteOui"}},
            {"K7_EnrAmendOrgPrev02Visu", "", "MaskEdBox1", {}},
            {"K7_EnrAmendOrgPrev03", "", "MaskEdBox1", {"ImageSuiteOui"}},
            {"K7_EnrAmendOrgPrev03", "Frame4", "MaskEdBox2", {"ImageSuiteOuiEpand"}},
            {"K7_EnrAmendOrgPrev03Visu", "", "MaskEdBox1", {}},
            {"K7_EnrAssol", "Frame2", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_EnrDivers", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_EnrEngrais", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_EnrInter", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_EnrObs", "", "MaskEdBoxDate(0)", {"ImageSuiteOui"}},
            {"K7_EnrObs", "", "MaskEdBoxDate(1)", {"ImageSuiteOui"}},
            {"K7_EnrPhytos", "", "MaskEdBoxDate", {"ImageSuiteOui"}, pickTreatment},
            {"K7_EnrPlan1", "", "MaskEdBoxDate(0)", {"ImageSuiteOui(0)", "ImageSuiteOui(1)"}},
            {"K7_EnrPlan1", "", "MaskEdBoxDate(1)", {"ImageSuiteOui(0)", "ImageSuiteOui(1)"}},
            {"K7_EnrPlan1", "", "MaskEdBoxDate(2)", {"ImageSuiteOui(0)", "ImageSuiteOui(1)"}},
            {"K7_EnrRecolte", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_EnrSemis", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_ProposAmendOrg", "", "MaskEdBoxDate(0)", {"ImageSuiteOui"}, openFirstManureCard},
            // The update date of a charge shows what the save writes itself.
            {"K7_ProposChargesDiv", "", "MaskEdBoxDate(0)", {}},
            {"K7_ProposEngraisMineraux", "", "MaskEdBoxDate(0)", {"ImageSuiteOui", "ImageOKAchat"}, openFirstCard},
            {"K7_ProposExplAdmin", "FrameSociete", "MaskEdBoxDate(1)", {"ImageSuiteOui"}},
            {"K7_ProposExplAdmin", "FrameSociete", "MaskEdBoxDate(2)", {"ImageSuiteOui", "ImageOKAssos"}},
            {"K7_ProposExplParc", "", "MaskEdBoxDate", {"ImageSuiteOui"}},
            {"K7_ProposPhytos", "", "MaskEdBoxDate(0)", {"ImageSuiteOui", "ImageOKAchat"}, openFirstCard},
            {"K7_ProposSem", "", "MaskEdBoxDate", {"ImageSuiteOui", "ImageOKAchat"}, openFirstSeed},
        };
        for (const char *screen : {"K7_ProposMatDivers", "K7_ProposMatEpandeurs", "K7_ProposMatPulvés",
                                   "K7_ProposMatRecolte", "K7_ProposMatSemis", "K7_ProposMatSol", "K7_ProposMatTract"})
            addEquipmentRows(rows, screen);
        // The irrigation card has no card dates.
        rows.push_back({"K7_ProposMatIrrigation", "", "MaskEdBoxDate(2)", {"ImageOKInter"}, openFirstCard});
        return rows;
    }();
    return table;
}

const QString RefusedKeys = QStringLiteral("01");
const QString WholeDate = QStringLiteral("01/05/2024");
const QString OneDigitDay = QStringLiteral("1_/05/2024");

bool isDateMaskBox(const platform::MaskEdBox *box)
{
    return box->Mask() == u"##/##/####";
}

// A box on show, other than `date`, that a person can type into.
QWidget *boxToLeaveFor(QWidget *screen, const QWidget *date)
{
    for (const gallery::TypedBox &box : gallery::typedBoxes(screen))
        if (box.editor != date && box.editor->isVisible() && box.editor->isEnabled() && !box.editor->isReadOnly())
            return box.editor;
    return nullptr;
}

// What a click left: the files, the messages shown, the cells of the grids.
struct SaveOutcome {
    std::map<QString, QByteArray> files;
    QStringList messages;
    QStringList cells;
};

bool storesDate(const SaveOutcome &outcome, const QString &date)
{
    const QByteArray bytes = date.toLatin1();
    for (const auto &[path, content] : outcome.files)
        if (content.contains(bytes))
            return true;
    return outcome.cells.contains(date);
}

// Opens the screen afresh, the earlier one gone and the files as they were
// at the start; null when it does not open.
using OpenScreen = std::function<QWidget *()>;

class DateSaveChecks {
public:
    explicit DateSaveChecks(OpenScreen open)
        : m_open(std::move(open)), m_start(folderContents(storage::programFolder())),
          m_startData(dataFileContents(storage::programFolder()))
    {
    }

    QStringList faults(const DateSave &row)
    {
        QStringList found;
        for (const char *picture : row.pictures)
            found += pictureFaults(row, QString::fromUtf8(picture));
        return found;
    }

private:
    QWidget *reopen(const DateSave &row)
    {
        putFolderBack(storage::programFolder(), m_start);
        QWidget *screen = m_open();
        if (!screen)
            return nullptr;
        QApplication::setActiveWindow(screen->window());
        if (auto *shown = *row.frame ? controlNamed<QGroupBox>(screen, row.frame) : nullptr) {
            shown->show();
            shown->raise();
        }
        gallery::settle();
        if (row.prepare) {
            row.prepare(screen);
            gallery::settle();
        }
        return screen;
    }

    // The box emptied and the keys typed; the box left for another one when
    // `leave`; then the picture clicked.
    SaveOutcome click(const DateSave &row, const QString &picture, const std::function<void(QWidget *)> &type,
                      bool leave, QString *typed, QPointer<QWidget> *screenAfter)
    {
        const QPointer<QWidget> screen = reopen(row);
        auto *box = screen ? controlNamed<platform::MaskEdBox>(screen, row.date) : nullptr;
        auto *image = screen ? screen->findChild<platform::ImageButton *>(picture) : nullptr;
        *screenAfter = nullptr;
        if (!box || !image || !box->isVisible() || !box->isEnabled() || !image->isVisible()) {
            *typed = QString();
            return {};
        }
        box->setFocus();
        app::emptyDateBox(box);
        type(box);
        if (QWidget *other = leave ? boxToLeaveFor(screen, box) : nullptr)
            other->setFocus();
        *typed = box->Text();
        // Every question the save asks (a modification, closing the
        // campaign) answered yes, so that it goes on to store.
        platform::ScopedScriptedDialogs answers;
        for (int question = 0; question < 3; ++question)
            answers->answerMessage(platform::MsgAnswer::Yes);
        QTest::mouseClick(image, Qt::LeftButton);
        gallery::settle();
        SaveOutcome outcome{dataFileContents(storage::programFolder()), {}, {}};
        for (const platform::Message &message : answers->messages)
            outcome.messages << message.title + u'|' + message.text;
        if (!screen || !screen->isVisible())
            return outcome; // closed by its save
        for (const platform::FlexGrid *grid : screen->findChildren<platform::FlexGrid *>())
            for (int r = 0; r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    outcome.cells << grid->TextMatrix(r, c);
        *screenAfter = screen;
        return outcome;
    }

    QStringList pictureFaults(const DateSave &row, const QString &picture)
    {
        const QString name = QString::fromUtf8(row.date) + QStringLiteral(", ") + picture;
        QStringList faults;
        QPointer<QWidget> screen;
        QString typed;

        const SaveOutcome refused = click(
            row, picture, [](QWidget *box) { QTest::keyClicks(box, RefusedKeys); }, false, &typed, &screen);
        if (typed.isEmpty())
            return {name + QStringLiteral(": the box or the picture is not there to use, or is hidden or disabled")};
        auto *box = screen ? controlNamed<platform::MaskEdBox>(screen, row.date) : nullptr;
        if (refused.files != m_startData)
            faults << name + QStringLiteral(" stores ") + typed;
        if (!refused.messages.value(0).endsWith(u'|' + app::MissingDateText.toString()))
            faults << name + QStringLiteral(" refuses %1 without the date message first, having shown: %2")
                                 .arg(typed, refused.messages.join(QStringLiteral(" / ")));
        if (!box || box->Text() != app::EmptyDateText || box->window()->focusWidget() != box)
            faults << name + QStringLiteral(" leaves the box reading \"%1\"%2")
                                 .arg(box ? box->Text() : QString(),
                                      box && box->window()->focusWidget() == box ? QString()
                                                                                  : QStringLiteral(" without the focus"));

        const SaveOutcome whole = click(
            row, picture, [](QWidget *box) { QTest::keyClicks(box, QStringLiteral("01052024")); }, true, &typed,
            &screen);
        const SaveOutcome oneDigit = click(row, picture, typeDayOfOneDigit, true, &typed, &screen);
        if (typed != OneDigitDay)
            faults << name + QStringLiteral(" left reads \"%1\" for %2").arg(typed, OneDigitDay);
        if (oneDigit.messages != whole.messages)
            faults << name + QStringLiteral(" says for %1 \"%2\", for %3 \"%4\"")
                                 .arg(OneDigitDay, oneDigit.messages.join(QStringLiteral(" / ")), WholeDate,
                                      whole.messages.join(QStringLiteral(" / ")));
        if (storesDate(whole, WholeDate) != storesDate(oneDigit, OneDigitDay))
            faults << name + QStringLiteral(" stores %1%2 as typed, where it stores %3")
                                 .arg(OneDigitDay, storesDate(oneDigit, OneDigitDay) ? QString() : QStringLiteral(" not"),
                                      WholeDate);
        return faults;
    }

    OpenScreen m_open;
    std::map<QString, QByteArray> m_start;
    std::map<QString, QByteArray> m_startData;
};

// The date boxes a person can type into, with any hidden frame shown, that
// the table does not list, and the rows of the table the screen lacks.
QStringList unlistedDateBoxes(const QString &screenName, QWidget *screen, const std::vector<DateSave> &table)
{
    QStringList listed;
    for (const DateSave &row : table)
        if (screenName == QString::fromUtf8(row.screen))
            listed << QString::fromUtf8(row.date);
    QStringList found;
    const auto look = [&] {
        for (const platform::MaskEdBox *box : screen->findChildren<platform::MaskEdBox *>())
            if (isDateMaskBox(box) && !box->isReadOnly() && box->isVisible() && !found.contains(box->objectName()))
                found << box->objectName();
        return QStringList();
    };
    look();
    gallery::withEachHiddenFrame(screen, [&](QWidget *) { return look(); });
    QStringList faults;
    for (const QString &date : found)
        if (!listed.contains(date))
            faults << date + QStringLiteral(" is in no row of the table");
    for (const QString &date : listed)
        if (!screen->findChild<platform::MaskEdBox *>(date))
            faults << date + QStringLiteral(" of the table is not on the screen");
    return faults;
}

std::vector<DateSave> rowsOf(const QString &screenName)
{
    std::vector<DateSave> rows;
    for (const DateSave &row : dateSaves())
        if (screenName == QString::fromUtf8(row.screen))
            rows.push_back(row);
    return rows;
}

class EveryScreenDateSaves : public EveryScreen {};

TEST_P(EveryScreenDateSaves, ListEveryDateBoxAPersonTypesInto)
{
    const QString name = QString::fromStdString(GetParam());
    QWidget *screen = gallery::openScreen(name);
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(lines(unlistedDateBoxes(name, screen, dateSaves())), ::testing::IsEmpty());
}

TEST_P(EveryScreenDateSaves, TakeADateAsTheRuleOfDateBoxesTakesIt)
{
    const QString name = QString::fromStdString(GetParam());
    DateSaveChecks checks(
        [&name] {
            app::screens().unloadAll();
            return gallery::openScreen(name);
        });
    QStringList faults;
    for (const DateSave &row : rowsOf(name))
        faults += checks.faults(row);
    EXPECT_THAT(lines(faults), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenDateSaves, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

TEST(DateSaveTable, NamesRegisteredScreensOnly)
{
    for (const DateSave &row : dateSaves())
        EXPECT_TRUE(screens::registeredScreens().contains(QString::fromUtf8(row.screen))) << row.screen;
}

// A screen of the test's own: a date box, a quantity box and a save that
// writes the date into a record, taking the date box in one of these ways.
class OwnDateScreen : public platform::Form {
public:
    enum class Take { ByTheRule, SkippingTheRule, RefusingSilently, RefusingEveryPrompt, RefusingWithoutEmptying };

    explicit OwnDateScreen(Take take) : m_take(take)
    {
        auto *layout = new QHBoxLayout(this);
        m_date = new platform::MaskEdBox(this);
        m_date->setObjectName(QStringLiteral("MaskEdBoxDate"));
        app::bindDateBox(m_date, app::DateBoxEnter::NoAction);
        auto *quantity = new platform::TextBox(this);
        quantity->setObjectName(QStringLiteral("TextNb(4)"));
        quantity->setUnbound();
        auto *save = platform::imageButton(this, QStringLiteral("ImageSuiteOui"), QStringLiteral("Enregistrement"),
                                           platform::PictureRole::Save);
        for (QWidget *control : std::initializer_list<QWidget *>{m_date, quantity, save})
            layout->addWidget(control);
        connect(save, &platform::ImageButton::Click, this, &OwnDateScreen::ImageSuiteOui_Click);
        show();
    }

private:
    static constexpr QStringView Title = u"Enregistrement en Assolement";

    void ImageSuiteOui_Click()
    {
        const QString text = m_date->Text();
        switch (m_take) {
        case Take::ByTheRule:
            if (!app::acceptedDate(m_date, Title))
                return;
            break;
        case Take::SkippingTheRule:
            break;
        case Take::RefusingSilently:
            if (app::checkDateText(text) == app::DateEntry::Invalid)
                return;
            break;
        case Take::RefusingEveryPrompt:
            if (text != app::EmptyDateText && text.contains(u'_')) {
                platform::msgBox(this, app::MissingDateText.toString(), platform::MsgButtons::Ok,
                                 platform::MsgIcon::Critical, Title.toString());
                return;
            }
            break;
        case Take::RefusingWithoutEmptying:
            if (app::checkDateText(text) == app::DateEntry::Invalid) {
                platform::msgBox(this, app::MissingDateText.toString(), platform::MsgButtons::Ok,
                                 platform::MsgIcon::Critical, Title.toString());
                return;
            }
            break;
        }
        storage::Record record(10);
        record.set(storage::TextField{0, 10}, m_date->Text());
        EXPECT_TRUE(storage::save([&] { return storage::RecordFile(storage::subpath::Harvests, 10).write(1, record); }));
    }

    Take m_take;
    platform::MaskEdBox *m_date;
};

struct KnownDateSaveFault {
    const char *name;
    OwnDateScreen::Take take;
    const char *fault; // empty when none
};

class KnownDateSaveFaults : public ProgramFolderTest, public ::testing::WithParamInterface<KnownDateSaveFault> {};

TEST_P(KnownDateSaveFaults, AreTold)
{
    makeFolder(storage::subpath::RecordsFolder);
    std::unique_ptr<OwnDateScreen> screen;
    DateSaveChecks checks(
        [&] {
            screen = std::make_unique<OwnDateScreen>(GetParam().take);
            return screen.get();
        });
    const QStringList faults = checks.faults({"OwnDateScreen", "", "MaskEdBoxDate", {"ImageSuiteOui"}});
    if (*GetParam().fault == '\0')
        EXPECT_THAT(lines(faults), ::testing::IsEmpty());
    else
        EXPECT_THAT(lines(faults), ::testing::Contains(::testing::HasSubstr(GetParam().fault)));
}

INSTANTIATE_TEST_SUITE_P(
    Checker, KnownDateSaveFaults,
    ::testing::Values(KnownDateSaveFault{"ByTheRule", OwnDateScreen::Take::ByTheRule, ""},
                      KnownDateSaveFault{"SkippingTheRule", OwnDateScreen::Take::SkippingTheRule,
                                     "MaskEdBoxDate, ImageSuiteOui stores 01/__/____"},
                      KnownDateSaveFault{"RefusingSilently", OwnDateScreen::Take::RefusingSilently,
                                     "refuses 01/__/____ without the date message first"},
                      KnownDateSaveFault{"RefusingEveryPrompt", OwnDateScreen::Take::RefusingEveryPrompt,
                                     "stores 1_/05/2024 not as typed"},
                      KnownDateSaveFault{"RefusingWithoutEmptying", OwnDateScreen::Take::RefusingWithoutEmptying,
                                     "leaves the box reading \"01/__/____\""}),
    [](const ::testing::TestParamInfo<KnownDateSaveFault> &info) { return std::string(info.param.name); });

TEST(DateSaveTable, ATableWithoutABoxOfTheScreenIsTold)
{
    OwnDateScreen screen(OwnDateScreen::Take::ByTheRule);
    EXPECT_THAT(lines(unlistedDateBoxes(u"OwnDateScreen"_qs, &screen, {})),
                ::testing::ElementsAre("MaskEdBoxDate is in no row of the table"));
    EXPECT_THAT(lines(unlistedDateBoxes(u"OwnDateScreen"_qs, &screen, {{"OwnDateScreen", "", "MaskEdBoxDate(9)", {}}})),
                ::testing::Contains("MaskEdBoxDate(9) of the table is not on the screen"));
}

} // namespace
