// A person's double click on a real X server under a light window manager,
// its two clicks within the desktop's double-click time: one Click, then
// the DblClick of the controls that have one, on every kind of clickable
// control; on the save picture of the sowing, fertiliser, treatment and
// intervention screens, a whole entry recorded once and no message, an
// empty one refused with one message. The check sees a save picture whose
// double click clicks it again. Skipped, saying why, only where no X server
// can start.
#include "RegisteredScreens.h"
#include "support/XServerTest.h"

#include <QStringList>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the double click on a save picture did: the parcels of the entry,
// the operations recorded and the messages shown.
struct SaveDoubleClick {
    int parcels = -1;
    int recorded = -1;
    std::vector<std::string> messages;
    std::vector<std::string> faults;
};

SaveDoubleClick saveDoubleClick(const QStringList &output)
{
    SaveDoubleClick told;
    for (const QString &line : output) {
        if (line.startsWith(u"parcels "))
            told.parcels = line.mid(8).toInt();
        else if (line.startsWith(u"journal entries "))
            told.recorded = line.mid(16).toInt();
        else if (line.startsWith(u"message "))
            told.messages.push_back(line.mid(8).toStdString());
        else
            told.faults.push_back(line.toStdString());
    }
    return told;
}

class DoubleClickOnScreen : public XServerTest {
protected:
    // The helper's output for one case.
    QStringList doubleClicked(const QStringList &arguments) const
    {
        return helperOutput(QStringLiteral(CLICKS_UNDER_WINDOW_MANAGER), arguments);
    }
    SaveDoubleClick onSave(const QStringList &arguments) const { return saveDoubleClick(doubleClicked(arguments)); }
};

TEST_F(DoubleClickOnScreen, IsOneClickThenTheDblClickOfTheControlsThatHaveOne)
{
    EXPECT_THAT(screens::lines(doubleClicked({QStringLiteral("controls")})),
                ElementsAre("CommandButton: Click", "CheckBox: Click", "OptionButton: Click",
                            "ImageButton: Click DblClick", "Label: Click DblClick", "FlexGrid: Click DblClick"));
}

class SaveDoubleClicked : public DoubleClickOnScreen, public ::testing::WithParamInterface<const char *> {};

TEST_P(SaveDoubleClicked, RecordsAWholeEntryOnceAndRefusesAnEmptyOneOnce)
{
    const QString screen = QString::fromLatin1(GetParam());
    const SaveDoubleClick whole = onSave({screen, QStringLiteral("whole")});
    EXPECT_THAT(whole.faults, IsEmpty());
    EXPECT_GT(whole.parcels, 0);
    // One record for each parcel of the entry: the save ran once.
    EXPECT_EQ(whole.recorded, whole.parcels);
    EXPECT_THAT(whole.messages, IsEmpty());

    const SaveDoubleClick empty = onSave({screen, QStringLiteral("empty")});
    EXPECT_THAT(empty.faults, IsEmpty());
    EXPECT_EQ(empty.recorded, 0);
    EXPECT_THAT(empty.messages, ElementsAre("Vous devez compléter les données"));
}

INSTANTIATE_TEST_SUITE_P(RecordScreens, SaveDoubleClicked,
                         ::testing::Values("K7_EnrSemis", "K7_EnrEngrais", "K7_EnrPhytos", "K7_EnrInter"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST_F(DoubleClickOnScreen, TheCheckSeesASavePictureClickedAgainByItsDoubleClick)
{
    const QString again = QStringLiteral("--clicked-again");
    const SaveDoubleClick whole = onSave({again, QStringLiteral("K7_EnrSemis"), QStringLiteral("whole")});
    EXPECT_THAT(whole.faults, IsEmpty());
    EXPECT_EQ(whole.recorded, whole.parcels);
    EXPECT_THAT(whole.messages, ::testing::Not(IsEmpty()));
    const SaveDoubleClick empty = onSave({again, QStringLiteral("K7_EnrSemis"), QStringLiteral("empty")});
    EXPECT_THAT(empty.messages, ElementsAre("Vous devez compléter les données", "Vous devez compléter les données"));
}

} // namespace
