// Once a click on a save picture has recorded something, a further click on
// the entry as it stands records nothing unless the person said so. A screen
// that keeps its figures asks first, "Non" by default, and "Oui" records the
// same again; a screen that empties its entry refuses the click; a screen
// that closes takes no further click. Proved on every registered screen
// opened on the small farm, its save tried as it opens, then after each of
// its lists' first line is picked; and on every save of a season entered
// through the screens from an empty folder, one on every record screen,
// each clicked once more at once.
#include "RegisteredScreens.h"
#include "SeasonFarm.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "records/EntrySave.h"
#include "storage/CountFile.h"
#include "storage/ProgramFolder.h"
#include "storage/Save.h"
#include "storage/SubPaths.h"
#include "support/WriteFaultSweep.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>

namespace {

using screens::EveryScreen;
using screens::lines;

std::map<QString, QByteArray> dataFiles()
{
    return dataFileContents(storage::programFolder());
}

bool isOpen(const QPointer<QWidget> &screen)
{
    return screen && screen->isVisible();
}

// The person's click, then what the click left time to happen.
void click(platform::ImageButton *picture)
{
    QTest::mouseClick(picture, Qt::LeftButton);
    gallery::settleClosings();
}

std::vector<platform::ImageButton *> savePictures(QWidget *screen)
{
    std::vector<platform::ImageButton *> pictures;
    for (platform::ImageButton *picture : screen->findChildren<platform::ImageButton *>())
        if (picture->Role() == platform::PictureRole::Save && picture->isVisible())
            pictures.push_back(picture);
    return pictures;
}

struct RepeatCheck {
    QStringList faults;
    QStringList recorded; // the save pictures that recorded something
};

QString messageTexts(const std::vector<platform::Message> &messages)
{
    QStringList texts;
    for (const platform::Message &message : messages)
        texts << message.title + QStringLiteral(": ") + message.text;
    return texts.join(QStringLiteral(" / "));
}

// After a click of `picture` that recorded, the further clicks on the entry
// as it stands. `dialogs` answers every message with its default button
// unless told.
void checkFurtherClicks(const QPointer<QWidget> &screen, platform::ImageButton *picture,
                        platform::ScriptedDialogs &dialogs, RepeatCheck &check)
{
    const QString name = screen->objectName() + u'.' + picture->objectName();
    check.recorded << name;
    const auto recorded = dataFiles();
    dialogs.messages.clear();
    click(picture);
    if (!isOpen(screen))
        return;
    const auto asked = std::find_if(dialogs.messages.begin(), dialogs.messages.end(), [](const platform::Message &m) {
        return m.text == records::parts::RecordAgainQuestion;
    });
    if (dataFiles() != recorded) {
        check.faults << name + QStringLiteral(" records the same entry again at a further click, having shown: ")
                            + messageTexts(dialogs.messages);
        return;
    }
    if (asked == dialogs.messages.end())
        return;
    if (asked->icon != platform::MsgIcon::Exclamation || asked->buttons != platform::MsgButtons::YesNo
        || asked->defaultAnswer() != platform::MsgAnswer::No || asked->title.isEmpty())
        check.faults << name + QStringLiteral(" asks to record again otherwise than as a yes/no exclamation, \"Non\" by default, under its save's title");
    dialogs.messages.clear();
    dialogs.answerMessage(platform::MsgAnswer::Yes);
    click(picture);
    if (isOpen(screen) && dataFiles() == recorded)
        check.faults << name + QStringLiteral(" asks to record again but records nothing once told \"Oui\", having shown: ")
                            + messageTexts(dialogs.messages);
}

// Each save picture clicked; the first that records, and the clicks after it.
bool tryEverySave(const QPointer<QWidget> &screen, platform::ScriptedDialogs &dialogs, RepeatCheck &check)
{
    for (platform::ImageButton *picture : savePictures(screen)) {
        const auto before = dataFiles();
        dialogs.messages.clear();
        click(picture);
        if (!isOpen(screen))
            return true;
        if (dataFiles() != before) {
            checkFurtherClicks(screen, picture, dialogs, check);
            return true;
        }
    }
    return false;
}

// The screen as it opens, then reopened with each list's first line picked.
RepeatCheck repeatFaults(const QString &name, platform::ScriptedDialogs &dialogs)
{
    RepeatCheck check;
    QPointer<QWidget> screen = gallery::openScreen(name);
    if (!screen || tryEverySave(screen, dialogs, check))
        return check;
    QStringList grids;
    for (platform::FlexGrid *grid : screen->findChildren<platform::FlexGrid *>())
        grids << grid->objectName();
    for (const QString &gridName : grids) {
        app::screens().unload(name);
        gallery::settleClosings();
        screen = gallery::openScreen(name);
        auto *grid = screen ? screen->findChild<platform::FlexGrid *>(gridName) : nullptr;
        if (!grid || !grid->isVisible() || grid->Rows() <= grid->FixedRows())
            continue;
        grid->setRow(grid->FixedRows());
        emit grid->DblClick();
        gallery::settleClosings();
        if (isOpen(screen) && tryEverySave(screen, dialogs, check))
            break;
    }
    return check;
}

class EveryScreenSaves : public EveryScreen {};

TEST_P(EveryScreenSaves, RecordTheSameEntryAgainOnlyOnceTheyAskedAndHeardOui)
{
    const RepeatCheck check = repeatFaults(QString::fromStdString(GetParam()), *dialogs);
    RecordProperty("recorded", check.recorded.join(u' ').toStdString());
    EXPECT_THAT(lines(check.faults), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenSaves, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

// A screen of the test's own whose save adds one to a counter, through the
// shared save part or without it.
class CountingScreen : public platform::Form {
public:
    enum class Repeat { WithoutThePart, RecordsAgain, RecordsNothingAgain, EmptiesItsEntry };

    explicit CountingScreen(Repeat repeat) : m_repeat(repeat)
    {
        setObjectName(QStringLiteral("CountingScreen"));
        auto *layout = new QVBoxLayout(this);
        m_entry = new QLineEdit(QStringLiteral("50"), this);
        layout->addWidget(m_entry);
        auto *picture = platform::imageButton(this, QStringLiteral("ImageSuiteOui"), QStringLiteral("Enregistrement"),
                                              platform::PictureRole::Save);
        layout->addWidget(picture);
        connect(picture, &platform::ImageButton::Click, this, [this] {
            if (m_repeat != Repeat::WithoutThePart)
                m_save.click();
            else if (entryComplete())
                record();
        });
        show();
    }

private:
    bool entryComplete() const { return !m_entry->text().isEmpty(); }
    bool record()
    {
        const qint32 count = storage::readCount(storage::subpath::HarvestCounter);
        if (m_repeat == Repeat::RecordsNothingAgain && count > 0)
            return false;
        const bool saved = storage::save([count] { return storage::writeCount(storage::subpath::HarvestCounter, count + 1); });
        if (m_repeat == Repeat::EmptiesItsEntry)
            m_entry->clear();
        return saved;
    }

    Repeat m_repeat;
    QLineEdit *m_entry;
    records::parts::EntrySave m_save{this, u"Enregistrement Récolte", [this] { return entryComplete(); },
                                     [this] { return record(); }};
};

struct KnownRepeat {
    const char *name;
    CountingScreen::Repeat repeat;
    const char *fault; // empty when none
};

class KnownRepeatFaults : public ProgramFolderTest, public ::testing::WithParamInterface<KnownRepeat> {};

TEST_P(KnownRepeatFaults, AreTold)
{
    makeFolder(storage::subpath::RecordsFolder);
    CountingScreen counting(GetParam().repeat);
    RepeatCheck check;
    EXPECT_TRUE(tryEverySave(&counting, *dialogs, check));
    EXPECT_EQ(check.recorded, QStringList{u"CountingScreen.ImageSuiteOui"_qs});
    if (*GetParam().fault == '\0')
        EXPECT_THAT(lines(check.faults), ::testing::IsEmpty());
    else
        EXPECT_THAT(lines(check.faults), ::testing::ElementsAre(::testing::HasSubstr(GetParam().fault)));
}

INSTANTIATE_TEST_SUITE_P(
    Checker, KnownRepeatFaults,
    ::testing::Values(KnownRepeat{"WithoutThePart", CountingScreen::Repeat::WithoutThePart,
                                  "records the same entry again at a further click"},
                      KnownRepeat{"RecordsNothingAgain", CountingScreen::Repeat::RecordsNothingAgain,
                                  "records nothing once told \"Oui\""},
                      KnownRepeat{"RecordsAgain", CountingScreen::Repeat::RecordsAgain, ""},
                      KnownRepeat{"EmptiesItsEntry", CountingScreen::Repeat::EmptiesItsEntry, ""}),
    [](const ::testing::TestParamInfo<KnownRepeat> &info) { return std::string(info.param.name); });

// Watches every save picture of every window the program shows: right after
// a click on one has run, the same picture is clicked once more, every
// message then answered with its default button, and what that click showed
// is left out of the messages of the test. The further click must leave the
// data files as the first left them.
class FurtherClicks : public QObject {
public:
    explicit FurtherClicks(platform::ScriptedDialogs &dialogs) : m_dialogs(dialogs)
    {
        qApp->installEventFilter(this);
    }
    ~FurtherClicks() override { qApp->removeEventFilter(this); }

    QStringList faults;
    QStringList clicked; // the pictures clicked once more, window and name

    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(object);
        if (event->type() == QEvent::Show && window && window->isWindow())
            for (platform::ImageButton *picture : window->findChildren<platform::ImageButton *>())
                if (picture->Role() == platform::PictureRole::Save && !m_watched.contains(picture)) {
                    m_watched << picture;
                    connect(picture, &platform::ImageButton::Click, this, [this, picture] { clickAgain(picture); });
                }
        return false;
    }

private:
    void clickAgain(platform::ImageButton *picture)
    {
        if (m_clicking || !picture->window()->isVisible())
            return;
        m_clicking = true;
        const QString name = picture->window()->objectName() + u'.' + picture->objectName();
        clicked << name;
        const auto data = dataFiles();
        const std::size_t shown = m_dialogs.messages.size();
        emit picture->Click();
        if (dataFiles() != data)
            faults << name + QStringLiteral(" records the same entry again at a further click, having shown: ")
                          + messageTexts({m_dialogs.messages.begin() + qsizetype(shown), m_dialogs.messages.end()});
        m_dialogs.messages.resize(shown);
        m_clicking = false;
    }

    platform::ScriptedDialogs &m_dialogs;
    QList<QPointer<platform::ImageButton>> m_watched;
    bool m_clicking = false;
};

class SeasonFurtherClicks : public season::SeasonFarm {};

TEST_F(SeasonFurtherClicks, EverySaveOfTheSeasonClickedOnceMoreAtOnceRecordsNothingMore)
{
    FurtherClicks watch(*dialogs);
    enterFarm();
    recordEveryOperation();
    RecordProperty("clicked", watch.clicked.join(u' ').toStdString());
    EXPECT_THAT(lines(watch.faults), ::testing::IsEmpty());
    EXPECT_FALSE(watch.clicked.isEmpty());
}

class FurtherClickWatch : public ProgramFolderTest {};

TEST_F(FurtherClickWatch, TellsAFurtherClickThatRecordsAgain)
{
    makeFolder(storage::subpath::RecordsFolder);
    FurtherClicks watch(*dialogs);
    CountingScreen counting(CountingScreen::Repeat::WithoutThePart);
    emit counting.findChild<platform::ImageButton *>()->Click();
    EXPECT_EQ(storage::readCount(storage::subpath::HarvestCounter), 2);
    EXPECT_THAT(lines(watch.faults),
                ::testing::ElementsAre(::testing::HasSubstr("records the same entry again at a further click")));
}

} // namespace
