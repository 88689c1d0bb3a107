#include "catalogues/EquipmentPairing.h"

#include "EquipmentFixture.h"
#include "catalogues/FertiliserProductRecord.h"
#include "storage/StoredText.h"

#include <QDir>

#include <vector>

using namespace catalogues;
using namespace equipmentfixture;

namespace {

// A sprayer used with two booms on the same tractor and tank: two keys of
// 87 characters that a card's 80 cut alike.
constexpr QStringView Sprayer = u"Pulvé Kuhn Altis 1302";
const QString Boom24 = u"Massey Ferguson 7718 S +Cuve frontale Kuhn 1000 l +Rampe alu 24 m"_qs;
const QString Boom28 = u"Massey Ferguson 7718 S +Cuve frontale Kuhn 1000 l +Rampe alu 28 m"_qs;
// A key of exactly 80 characters and a longer one that begins with it.
constexpr QStringView WideSprayer = u"Pulvérisateur porté Kuhn Altis 1302 18 m";
const QString Tractor39 = u"Massey Ferguson 7718 S Dyna-VT relevage"_qs;
const QString WithTank = Tractor39 + u" +Cuve frontale Kuhn 1000 l"_qs;

PairLine rate(const QString &equipment, const char16_t *minutes, const char16_t *hourlyCost,
              const char16_t *hectareCost)
{
    return {equipment, u"0"_qs, QString::fromUtf16(minutes), QString::fromUtf16(hourlyCost),
            QString::fromUtf16(hectareCost), 0};
}

QString keyOf(QStringView machine, const QString &partner)
{
    return machine.toString() + u' ' + partner;
}

// What a card keeps of a key.
QString kept(const QString &key)
{
    return storage::keptText(key, TreatmentPairings.keptIn);
}

} // namespace

class EquipmentPairingTest : public EquipmentTest {
protected:
    // A card of the type saved through the catalogue, as the screen saves it.
    void card(QStringView word, QStringView name, std::vector<PairLine> pairs)
    {
        EquipmentCatalogue machines = catalogue(word);
        saveNew(machines, name.toString(), {}, std::move(pairs));
    }
    static QString costPerHa(const PairingMatch &match)
    {
        return match.pairing ? match.pairing->trimmed(TractorPairRecord::MatAssosCoutHa) : u"none"_qs;
    }
};

// A key matched whole is the one used, however many keys begin with it; the
// cut decides only where no key is whole, and never between pairings whose
// figures differ.
TEST_F(EquipmentPairingTest, AWholeKeyComesFirstAndAlikeKeysOfOtherFiguresFindNone)
{
    const QString key24 = keyOf(Sprayer, Boom24);
    const QString key28 = keyOf(Sprayer, Boom28);
    ASSERT_GT(key24.size(), 80);
    ASSERT_EQ(kept(key24), kept(key28));
    ASSERT_EQ(keyOf(WideSprayer, Tractor39).size(), 80);
    card(u"Pulvés", Sprayer, {rate(Boom24, u"12", u"55.00", u"11.00"), rate(Boom28, u"30", u"80.00", u"40.00")});
    card(u"Pulvés", WideSprayer,
         {rate(Tractor39, u"12", u"55.00", u"11.00"), rate(WithTank, u"20", u"70.00", u"23.10")});

    const PairingMatch alike = findPairing(kept(key24), TreatmentPairings);
    EXPECT_EQ(costPerHa(alike), u"none"_qs);
    EXPECT_EQ(alike.alike, (QStringList{key24, key28}));

    const PairingMatch whole = findPairing(kept(keyOf(WideSprayer, Tractor39)), TreatmentPairings);
    EXPECT_EQ(costPerHa(whole), u"11.00"_qs);
    EXPECT_TRUE(whole.alike.isEmpty());
}

// Keys the card cuts alike are no doubt where their pairings bring the same
// figures, nor the same key twice (the later counts, as for a whole key); a
// reader looks only at the types it takes.
TEST_F(EquipmentPairingTest, AlikeKeysOfTheSameFiguresOrOfTypesTheReaderLeavesAreNoDoubt)
{
    const QString key24 = keyOf(Sprayer, Boom24);
    const struct {
        const char *name;
        std::vector<PairLine> sprayer;
        const char16_t *expected;
    } cases[] = {
        {"alike, the same figures", {rate(Boom24, u"12", u"55.00", u"11.00"), rate(Boom28, u"12", u"55", u"11.00")},
         u"11.00"},
        {"one key twice", {rate(Boom24, u"12", u"55.00", u"11.00"), rate(Boom24, u"30", u"80.00", u"40.00")},
         u"40.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(path(u"Propos")).removeRecursively());
        makeFolder(u"Propos");
        card(u"Pulvés", Sprayer, c.sprayer);
        const PairingMatch found = findPairing(kept(key24), TreatmentPairings);
        EXPECT_EQ(costPerHa(found), QString::fromUtf16(c.expected));
        EXPECT_TRUE(found.alike.isEmpty());
    }

    // A drill of the sprayer's name with the other boom: alike for the
    // treatment, which takes every type; the sowing takes the drill's, the
    // application the sprayer's.
    card(u"Semis", Sprayer, {rate(Boom28, u"25", u"70.00", u"29.40")});
    EXPECT_EQ(costPerHa(findPairing(kept(key24), TreatmentPairings)), u"none"_qs);
    EXPECT_EQ(costPerHa(findPairing(kept(key24), SowingPairings)), u"29.40"_qs);
    EXPECT_EQ(costPerHa(findPairing(kept(key24), applicationPairings(FertiliserProductRecord::Equipment))),
              u"40.00"_qs);
}
