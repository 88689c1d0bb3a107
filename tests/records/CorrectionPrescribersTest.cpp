#include "RecordScreenFixture.h"

#include "platform/ComboBox.h"
#include "storage/FixtureWrites.h"

namespace {

using CorrectionPrescribersTest = RecordScreenTest;

} // namespace

// The correction screens list every slot of the third-party file, whatever
// its category, its counter or its deletion, so that a recorded prescriber
// is found among them; the entry screens keep the live prescribers only,
// read to the file's end as well.
TEST_F(CorrectionPrescribersTest, TheCorrectionScreensListEveryThirdPartySlot)
{
    writeThirdParties({{u"Fournisseur"_qs, u"Coop"_qs},
                       {u"Prescript"_qs, u"@@@"_qs},
                       {u"Prescript"_qs, u"Agro Conseil"_qs}});
    {
        const storage::FixtureWriteScope fixtureWrites;
        storage::writeCount(storage::subpath::ThirdPartyCounter, 2); // the last slot past the counter
    }
    records::registerScreens();
    const struct {
        QStringView screen;
        QStringList names;
        QList<int> numbers;
    } cases[] = {
        {u"K7_ConsInter", {u"Coop"_qs, u"@@@"_qs, u"Agro Conseil"_qs}, {1, 2, 3}},
        {u"K7_ConsDivers", {u"Coop"_qs, u"@@@"_qs, u"Agro Conseil"_qs}, {1, 2, 3}},
        {u"K7_EnrInter", {u"Agro Conseil"_qs}, {3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen.toString().toStdString());
        QWidget *screen = app::screens().show(c.screen);
        ASSERT_NE(screen, nullptr);
        const auto *prescribers = screen->findChild<platform::ComboBox *>(u"ComboEnr(1)"_qs);
        ASSERT_NE(prescribers, nullptr);
        QStringList names;
        QList<int> numbers;
        for (int i = 0; i < prescribers->ListCount(); ++i) {
            names << prescribers->List(i);
            numbers << prescribers->ItemData(i);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(numbers, c.numbers);
        app::screens().unload(c.screen);
    }
}
