// Every date box of every registered screen, opened on the small farm, its
// hidden frames shown in turn: a date typed in part and left is refused by
// every save or OK picture that takes it, with the date message, the box
// given back the focus and showing what was typed; nothing is stored. A
// picture takes the box when a whole date there gives another outcome (what
// the data files hold, the messages, the cells of the screen's grids) than
// the part of one.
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
#include "platform/MaskEdBox.h"
#include "platform/TextBox.h"
#include "storage/RecordFile.h"
#include "storage/ProgramFolder.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "support/WriteFaultSweep.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace {

using screens::EveryScreen;
using screens::lines;

// Digits only, because the mask ##/##/#### supplies the slashes: these eight keys read 20/07/2026
// in the box.
const QString WholeDate = QStringLiteral("20072026");
const QString PartDate = QStringLiteral("01");
// Goes with PartDate: two keys fill the first group and the other places keep their underscores.
// Change one and the other must follow, as must the wording built in pairFaults().
const QString PartDateShown = QStringLiteral("01/__/____");

// What a click left: the files, the messages shown, the cells of the grids.
struct Outcome {
    std::map<QString, QByteArray> files;
    QStringList messages;
    QStringList cells;
    // Equality covers all three members in order, so a difference in one file, message or cell is
    // enough for a picture to count as taking the date.
    bool operator==(const Outcome &) const = default;
};

// Opens the screen afresh, the earlier one gone and the files as they were
// at the start; null when it does not open.
using Open = std::function<QWidget *()>;

// A box on show, other than `date`, that a person can type into.
QWidget *otherBox(QWidget *screen, const QWidget *date)
{
    for (const gallery::TypedBox &box : gallery::typedBoxes(screen))
        if (box.editor != date && box.editor->isVisible() && box.editor->isEnabled() && !box.editor->isReadOnly())
            return box.editor;
    // With no other box to go to, click() leaves the focus in the date box.
    return nullptr;
}

bool takesClicks(const platform::ImageButton *picture)
{
    // The role is optional; an empty one equals neither value, so pictures without a role are
    // passed over.
    const std::optional<platform::PictureRole> role = picture->Role();
    return picture->isVisible() && (role == platform::PictureRole::Save || role == platform::PictureRole::Validate);
}

bool isDateBox(const platform::MaskEdBox *box)
{
    // Known by its mask and not by its name, so a date box counts whatever the screen calls it.
    return box->Mask() == u"##/##/####" && box->isVisible() && box->isEnabled();
}

class DateSaves {
public:
    // The folder is read here, before a screen is opened, and every later reopening returns to
    // this state. Whatever the test needs on disk must be there before construction.
    DateSaves(Open open, platform::ScriptedDialogs &dialogs)
        : m_open(std::move(open)), m_dialogs(dialogs), m_start(folderContents(storage::programFolder())),
          m_startData(dataFileContents(storage::programFolder()))
    {
    }

    // Every date box and every picture of the screen with `frame` shown
    // (none: as it opens).
    QStringList faults(const QString &frame)
    {
        QWidget *screen = reopen(frame);
        if (!screen)
            return {};
        // Names are kept, not pointers: each pair reopens the screen, which destroys the controls
        // found here.
        QStringList dates;
        QStringList pictures;
        for (const platform::MaskEdBox *box : screen->findChildren<platform::MaskEdBox *>())
            if (isDateBox(box))
                dates << box->objectName();
        for (const platform::ImageButton *picture : screen->findChildren<platform::ImageButton *>())
            if (takesClicks(picture))
                pictures << picture->objectName();
        QStringList found;
        // Each pair opens the screen twice, once per typed date: 2 date boxes and 3 pictures make
        // 6 pairs and 12 openings.
        for (const QString &date : dates)
            for (const QString &picture : pictures)
                found += pairFaults(frame, date, picture);
        return found;
    }

    // The hidden frames of the screen, each shown in turn by faults().
    QStringList hiddenFrames()
    {
        QWidget *screen = reopen({});
        QStringList frames;
        // The visit only collects names and reports no fault of its own; the names stay valid when
        // the screen is later reopened.
        if (screen)
            gallery::withEachHiddenFrame(screen, [&frames](QWidget *frame) {
                frames << frame->objectName();
                return QStringList();
            });
        return frames;
    }

    // Added up over all calls of faults(), so a pair taken both as the screen opens and with a
    // frame shown counts twice.
    int pairsTaken() const { return m_taken; }

private:
    QWidget *reopen(const QString &frame)
    {
        // The files go back before the screen is opened, so that it loads the starting data and
        // not what the previous click stored.
        putFolderBack(storage::programFolder(), m_start);
        QWidget *screen = m_open();
        if (!screen)
            return nullptr;
        // Qt gives the keyboard focus only within the active window; the typing and the focus
        // moves in click() rely on it.
        QApplication::setActiveWindow(screen->window());
        if (auto *shown = frame.isEmpty() ? nullptr : screen->findChild<QGroupBox *>(frame)) {
            shown->show();
            shown->raise();
        }
        gallery::settle();
        return screen;
    }

    // The keys typed into the emptied date box, the box then left when
    // another takes typing, then the picture clicked.
    Outcome click(const QString &frame, const QString &date, const QString &picture, const QString &keys,
                  QPointer<QWidget> *screenAfter)
    {
        // The click may close and destroy the screen; the guarded pointer then turns null instead
        // of dangling.
        const QPointer<QWidget> screen = reopen(frame);
        auto *box = screen ? screen->findChild<platform::MaskEdBox *>(date) : nullptr;
        auto *image = screen ? screen->findChild<platform::ImageButton *>(picture) : nullptr;
        *screenAfter = nullptr;
        // An empty outcome: if the control is lacking on both openings, the two compare equal and
        // the pair is not counted.
        if (!box || !image)
            return {};
        box->setFocus();
        // Emptied after taking the focus, so that a date put there at opening or on entry does not
        // mix with the keys typed next.
        app::emptyDateBox(box);
        QTest::keyClicks(box, keys);
        if (QWidget *other = otherBox(screen, box))
            other->setFocus();
        // Drops messages shown while opening, typing or leaving the box; only those from the click
        // onwards belong to the outcome.
        m_dialogs.messages.clear();
        QTest::mouseClick(image, Qt::LeftButton);
        gallery::settle();
        // Read before the test for a closed screen, so a save that closes its screen still reports
        // what it wrote.
        Outcome outcome{dataFileContents(storage::programFolder()), {}, {}};
        for (const platform::Message &message : m_dialogs.messages)
            outcome.messages << message.title + u'|' + message.text;
        if (!screen || !screen->isVisible())
            return outcome; // closed by its save
        // The cells reveal a picture that takes the date into a grid without writing a file or
        // showing a message.
        for (const platform::FlexGrid *grid : screen->findChildren<platform::FlexGrid *>())
            for (int row = 0; row < grid->Rows(); ++row)
                for (int col = 0; col < grid->Cols(); ++col)
                    outcome.cells << grid->TextMatrix(row, col);
        *screenAfter = screen;
        return outcome;
    }

    // The whole date goes first and the part second, so that `screen` ends up as the refused click
    // left it; the checks on the box below depend on that order.
    QStringList pairFaults(const QString &frame, const QString &date, const QString &picture)
    {
        QPointer<QWidget> screen;
        const Outcome whole = click(frame, date, picture, WholeDate, &screen);
        const Outcome part = click(frame, date, picture, PartDate, &screen);
        if (part == whole)
            return {};
        ++m_taken;
        const QString name = (frame.isEmpty() ? QString() : frame + QStringLiteral(" shown, ")) + date
                             + QStringLiteral(" holding 01/__/____, ") + picture;
        auto *box = screen ? screen->findChild<platform::MaskEdBox *>(date) : nullptr;
        QStringList faults;
        // Compared with the files at the start, not with the whole date's outcome: a refusal must
        // leave the data files untouched.
        if (part.files != m_startData)
            faults << name + QStringLiteral(" stores it");
        // Messages are held as title|text. Matching from the bar on accepts any title, but not a
        // longer text that merely ends with the same words.
        const auto toldTheDate = [](const QString &shown) { return shown.endsWith(u'|' + app::MissingDateText.toString()); };
        if (std::none_of(part.messages.begin(), part.messages.end(), toldTheDate))
            faults << name + QStringLiteral(" says no \"%1\", having shown: %2")
                                 .arg(app::MissingDateText.toString(), part.messages.join(QStringLiteral(" / ")));
        // A screen closed by the click has no box and fails here too. The window's focus widget is
        // asked, as it stays known even when the window is not the active one.
        if (!box || box->Text() != PartDateShown || box->window()->focusWidget() != box)
            faults << name + QStringLiteral(" leaves the box reading \"%1\"%2")
                                 .arg(box ? box->Text() : QString(),
                                      box && box->window()->focusWidget() == box ? QString()
                                                                                  : QStringLiteral(" without the focus"));
        return faults;
    }

    Open m_open;
    platform::ScriptedDialogs &m_dialogs;
    std::map<QString, QByteArray> m_start;
    std::map<QString, QByteArray> m_startData;
    int m_taken = 0;
};

QStringList partDateFaults(DateSaves &saves)
{
    QStringList faults = saves.faults({});
    // The frame names are gathered in full before the first is tried, so the reopenings inside
    // faults() do not disturb the loop.
    for (const QString &frame : saves.hiddenFrames())
        faults += saves.faults(frame);
    return faults;
}

// A fixture name of its own lets this suite be instantiated apart from others built on
// EveryScreen.
class EveryScreenDates : public EveryScreen {};

TEST_P(EveryScreenDates, AreRefusedPartlyTypedByEverySaveThatTakesThemWithTheDateMessage)
{
    const QString name = QString::fromStdString(GetParam());
    DateSaves saves(
        [&name] {
            app::screens().unload(name);
            return gallery::openScreen(name);
        },
        *dialogs);
    const QStringList faults = partDateFaults(saves);
    // Puts the count in the test report. A screen with no pair taken passes, and the recorded 0 is
    // what tells it from one really tried.
    RecordProperty("pairsTaken", saves.pairsTaken());
    EXPECT_THAT(lines(faults), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenDates, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

// A screen of the test's own: a date box, a quantity box and a save that
// writes the date into a record, taking the date box in one of these ways.
class DateScreen : public platform::Form {
public:
    // ByTheRule refuses properly; each of the others breaks one of the three checks in
    // pairFaults(): the files, the message, the box.
    enum class Take { ByTheRule, StoringEmpty, RefusingSilently, RefusingEmptied };

    explicit DateScreen(Take take) : m_take(take)
    {
        auto *layout = new QHBoxLayout(this);
        m_date = new platform::MaskEdBox(this);
        m_date->setObjectName(QStringLiteral("MaskEdBoxDate"));
        app::bindDateBox(m_date, app::DateBoxEnter::NoAction);
        // Gives otherBox() somewhere to move the focus, so the date box is really left before the
        // click.
        auto *quantity = new platform::TextBox(this);
        quantity->setObjectName(QStringLiteral("TextNb(4)"));
        quantity->setUnbound();
        auto *save = platform::imageButton(this, QStringLiteral("ImageSuiteOui"), QStringLiteral("Enregistrement"),
                                           platform::PictureRole::Save);
        for (QWidget *control : std::initializer_list<QWidget *>{m_date, quantity, save})
            layout->addWidget(control);
        connect(save, &platform::ImageButton::Click, this, &DateScreen::ImageSuiteOui_Click);
        // Shown at once, because reopen() does not show the screen itself and only visible boxes
        // and pictures are paired.
        show();
    }

private:
    static constexpr QStringView Title = u"Enregistrement en Assolement";

    void ImageSuiteOui_Click()
    {
        const bool whole = app::checkDateText(m_date->Text()) != app::DateEntry::Partial;
        switch (m_take) {
        case Take::ByTheRule:
            if (!app::acceptedDate(m_date, Title))
                return;
            break;
        case Take::StoringEmpty:
            // Goes on to the write below: 01/__/____ becomes an empty date and a record is stored,
            // which changes the data files.
            if (!whole)
                app::emptyDateBox(m_date);
            break;
        case Take::RefusingSilently:
            if (!whole)
                return;
            break;
        case Take::RefusingEmptied:
            if (!whole) {
                // The message and the focus are both right here; only the typed 01 is lost, so the
                // box reads __/__/____.
                app::emptyDateBox(m_date);
                platform::msgBox(this, app::MissingDateText.toString(), platform::MsgButtons::Ok,
                                 platform::MsgIcon::Critical, Title.toString());
                m_date->setFocus();
                return;
            }
            break;
        }
        // The single field fills the record: two digits, slash, two digits, slash, four digits
        // make 10.
        storage::Record record(10);
        record.set(storage::TextField{0, 10}, m_date->Text());
        EXPECT_TRUE(storage::save([&] { return storage::RecordFile(storage::subpath::Harvests, 10).write(1, record); }));
    }

    Take m_take;
    platform::MaskEdBox *m_date;
};

struct KnownDateFault {
    const char *name;
    DateScreen::Take take;
    const char *fault; // empty when none
};

// Tries the checker itself on screens whose behaviour is known, so that an empty fault list on the
// real screens means something.
class KnownPartDateFaults : public ProgramFolderTest, public ::testing::WithParamInterface<KnownDateFault> {};

TEST_P(KnownPartDateFaults, AreTold)
{
    // Must come before DateSaves is built, as its constructor takes the folder's starting state.
    makeFolder(storage::subpath::RecordsFolder);
    std::unique_ptr<DateScreen> screen;
    DateSaves saves(
        [&] {
            // The new screen is built before the old one is destroyed by the assignment. The test
            // keeps ownership; DateSaves only borrows the pointer.
            screen = std::make_unique<DateScreen>(GetParam().take);
            return screen.get();
        },
        *dialogs);
    const QStringList faults = partDateFaults(saves);
    // One date box, one save and no hidden frame make one pair. It is taken in every case, even
    // StoringEmpty, where both clicks write but the stored dates differ.
    EXPECT_EQ(saves.pairsTaken(), 1);
    // An empty text demands no fault at all; otherwise the named fault must be among those found,
    // and others may stand beside it.
    if (*GetParam().fault == '\0')
        EXPECT_THAT(lines(faults), ::testing::IsEmpty());
    else
        EXPECT_THAT(lines(faults), ::testing::Contains(::testing::HasSubstr(GetParam().fault)));
}

// Each expected text is a piece of what pairFaults() builds, opening space and quotes included;
// rewording a fault there means changing it here.
INSTANTIATE_TEST_SUITE_P(Checker, KnownPartDateFaults,
                         ::testing::Values(KnownDateFault{"ByTheRule", DateScreen::Take::ByTheRule, ""},
                                           KnownDateFault{"StoringEmpty", DateScreen::Take::StoringEmpty, " stores it"},
                                           KnownDateFault{"RefusingSilently", DateScreen::Take::RefusingSilently,
                                                          " says no \"La date doit être renseignée\""},
                                           KnownDateFault{"RefusingEmptied", DateScreen::Take::RefusingEmptied,
                                                          " leaves the box reading \"__/__/____\""}),
                         [](const ::testing::TestParamInfo<KnownDateFault> &info) { return std::string(info.param.name); });

} // namespace
