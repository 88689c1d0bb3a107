// A cost, quantity or stock an operation save works out for a parcel and
// that its field cannot hold whole refuses the whole save with a message
// naming it; every file stays byte for byte as it was.
#include "SowingFixture.h"
#include "records/ChargeEntry.h"
#include "records/InterventionSave.h"
#include "storage/FixtureWrites.h"
#include "storage/StoredText.h"

#include "support/FitRefusal.h"

#include <functional>

using namespace records;

namespace {

class ComputedValueFitTest : public ProgramFolderTest {
protected:
    ComputedValueFitTest()
    {
        const storage::FixtureWriteScope fixtureWrites;
        makeFolder(u"Enreg");
        makeFolder(u"Propos");
        storage::writeCount(storage::subpath::JournalCounter, 12);
        storage::takeRefusedText();
    }

    // Two parcels, the first on 99999 ha: its figures outgrow their fields.
    static std::vector<RetainedParcel> hugeAndSmall()
    {
        return {sowingfixture::parcel("001", "001", "99999"), sowingfixture::parcel("001", "002", "1.00")};
    }

    // Work of the family at 9999999 per hectare on hugeAndSmall(), saved by `save`.
    template <typename Save>
    static InterventionSaveOutcome workOnHugeParcel(const QString &family, Save save)
    {
        InterventionInput input;
        input.campaign = 2024;
        input.date = u"15/03/2024"_qs;
        input.family = family;
        InterventionWork work;
        work.boxes.title = u"Travail"_qs;
        work.boxes.numbers = {u""_qs, u"9999999"_qs, u""_qs, u"99999"_qs, u""_qs, u""_qs};
        return save(input, work, hugeAndSmall());
    }
};

} // namespace

TEST_F(ComputedValueFitTest, ASaveRefusesAFigureItsFieldCannotHoldAndWritesNothing)
{
    // 2,000,000 a hectare on 99999 ha: twelve digits before the point.
    sowingfixture::writeSeed(3, {.quantityPerHa = u"2000000"_qs, .unitPrice = u"500"_qs});
    const struct {
        const char *what;
        std::function<QString()> save; // the message shown
    } cases[] = {
        {"intervention cost",
         [] {
             const auto intervention = [](auto &&...args) { return saveIntervention(args...); };
             return saveMessage(workOnHugeParcel(u"Sol"_qs, intervention));
         }},
        {"charge cost", [] { return chargeSaveMessage(workOnHugeParcel(u"Fermages"_qs, saveCharge)); }},
        {"sowing quantity",
         [] {
             SowingWork work;
             work.boxes.date = u"15/10/2024"_qs;
             work.boxes.numbers[box::Surface] = u"99999"_qs;
             work.pickSeed(3, sowingfixture::seedCard(3), {}, std::nullopt);
             return sowingSaveMessage(saveSowing(2024, work, hugeAndSmall()));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        expectFitRefusal(m_folder.path(), 11, c.save);
    }
}
