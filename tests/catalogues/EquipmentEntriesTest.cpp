/*
 * Turns hand-filled entry boxes into pairing and log rows, and name-list files into the lists
 * offered on screen. Rows are compared as whole structs, so a value placed in the wrong field
 * fails the test.
 */
#include "catalogues/EquipmentEntries.h"

#include "EquipmentFixture.h"

using namespace catalogues;
using namespace equipmentfixture;

class EquipmentEntriesTest : public EquipmentTest {};

TEST_F(EquipmentEntriesTest, PairingRowsAreBuiltFromTheEntryBoxes)
{
    // Outer blanks are dropped and a blank part adds nothing, so three calls give two parts.
    QString combination = appendToCombination({}, u" JD 6120 "_qs);
    combination = appendToCombination(combination, u"  "_qs);
    combination = appendToCombination(combination, u"Herse"_qs);
    EXPECT_EQ(combination, u"JD 6120 +Herse");
    // The boxes hold hourly cost, hours, minutes, cost per hectare; the row puts the hourly cost
    // after the time.
    EXPECT_EQ(pairingRow(combination, PairingBoxes{u"40.00"_qs, u"1"_qs, u"5"_qs, u"43.20"_qs}),
              (PairLine{u"JD 6120 +Herse"_qs, u"1"_qs, u"5"_qs, u"40.00"_qs, u"43.20"_qs, 0}));
    EXPECT_EQ(pairingRow(u" "_qs, PairingBoxes{{QString(), QString(), QString(), u"12.50"_qs}})
                  ->equipment,
              u"Auto");
    EXPECT_FALSE(pairingRow(u" "_qs, PairingBoxes{u"40"_qs, u"1"_qs, QString(), u"0.00"_qs}));
}

TEST_F(EquipmentEntriesTest, LogRowsNeedADateAndAnObject)
{
    LogEntry entry{false, u"05/03/2024"_qs, u"Vidange "_qs, u"Garage"_qs, u"2"_qs, {}, u"RAS"_qs};
    EXPECT_EQ(
        logRow(entry),
        (LogLine{
            u"C"_qs, u"05/03/2024"_qs, u"Vidange "_qs, u"Garage"_qs, u"2"_qs, {}, u"RAS"_qs, 0}));
    entry.maintenance = true;
    EXPECT_EQ(logRow(entry)->kind, u"E");
    // An untouched date mask counts as no date.
    entry.date = u"__/__/____"_qs;
    EXPECT_FALSE(logRow(entry));
    entry.date = u"05/03/2024"_qs;
    entry.object = u"  "_qs;
    EXPECT_FALSE(logRow(entry));
}

TEST_F(EquipmentEntriesTest, TractorAndAssociatedLists)
{
    writeBytes(u"Propos/K7ListeMatosTracteurs.fic", "\"JD 6120 \",\"001\"\r\n\"  \",\"002\"\r\n");
    writeBytes(u"Propos/K7ListeMatosSol.fic", "\"Herse\",\"001\"\r\n\"Semoir\",\"002\"\r\n");
    // Neither X, numbered 000, nor Y after it is expected in the list.
    writeBytes(u"Propos/K7ListeMatosSemis.fic",
               "\"Semoir \",\"001\"\r\n\"X\",\"000\"\r\n\"Y\",\"003\"\r\n");
    writeBytes(u"Propos/K7ListeMatosDivers.fic", "0,0\r\n");
    EXPECT_EQ(tractorNames(), QStringList{u"JD 6120"_qs});
    EXPECT_EQ(associatedEquipmentNames({}), QStringList({u"Herse"_qs, u"Semoir"_qs, u"Semoir"_qs}));
    // The excluded name is compared trimmed and removes both Semoir entries.
    EXPECT_EQ(associatedEquipmentNames(u" Semoir"_qs), QStringList{u"Herse"_qs});
}
