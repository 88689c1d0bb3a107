/*
 * Checks the crop group file and its counter: creating, deleting, listing and sorting groups, and
 * finding the parcels that belong to one. A group is a 90-byte slot, and the counter holds the
 * last slot number given out, not the number of groups alive. Deletion blanks a slot and leaves
 * the counter alone, so slot numbers stay stable and reading has to skip the blanks. Parcels are
 * tied to a group by its name in the crop-plan record, not by its slot.
 */
#include "cropplan/CropGroups.h"

#include "CropPlanFixture.h"
#include "support/WriteFaultSweep.h"

class CropGroupsTest : public CropPlanTest {};

TEST_F(CropGroupsTest, CreationWritesNulCodeAndTagAndDeletionKeepsABlankSlot)
{
    using cropplan::GroupCreation;
    ASSERT_EQ(cropplan::createCropGroup(u"Blés de force"_qs, u"Blé tendre"_qs), GroupCreation::Done);
    ASSERT_EQ(cropplan::createCropGroup(u"Avoines"_qs, u"Avoine"_qs), GroupCreation::Done);
    ASSERT_EQ(cropplan::createCropGroup(QString(), u"Avoine"_qs), GroupCreation::Done); // ignored
    // The slot is 40 bytes of name, 4 and 2 NUL bytes, 40 of crop, then 2 and 2 NUL bytes: 90 in
    // all. Only the two texts are padded with spaces.
    const QByteArray created = fixture::padded(u"Blés de force"_qs, 40) + QByteArray(4, '\0')
                               + QByteArray(2, '\0') + fixture::padded(u"Blé tendre"_qs, 40)
                               + QByteArray(2, '\0') + QByteArray(2, '\0');
    EXPECT_EQ(readBytes(storage::subpath::CropGroups).left(90), created);
    EXPECT_EQ(readBytes(storage::subpath::CropGroupCounter), "2\r\n");

    ASSERT_TRUE(cropplan::deleteCropGroup(1));
    // Same layout as above with both texts turned to spaces; the NUL fields stay NUL.
    const QByteArray blank = QByteArray(40, ' ') + QByteArray(6, '\0') + QByteArray(40, ' ')
                             + QByteArray(4, '\0');
    EXPECT_EQ(readBytes(storage::subpath::CropGroups).left(90), blank);
    EXPECT_EQ(readBytes(storage::subpath::CropGroupCounter), "2\r\n");

    // Slot 1 is blank by now but is not reused: the counter goes from 2 to 3 and the new group
    // takes slot 3.
    ASSERT_EQ(cropplan::createCropGroup(u"Orges"_qs, u"Orge"_qs), GroupCreation::Done);
    const std::vector<cropplan::CropGroup> groups = cropplan::readCropGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, u"Avoines");
    EXPECT_EQ(groups[0].slot, 2);
    EXPECT_EQ(groups[1].slot, 3);
    EXPECT_EQ(groups[1].crop, u"Orge");
}

// A kill, a power cut or a full disk at any write of a new group, then the
// start: the group and its counter as before or as after; the group made
// again is counted.
TEST_F(CropGroupsTest, ACreationStoppedAtAnyWriteIsAsBeforeOrAsAfter)
{
    using cropplan::GroupCreation;
    ASSERT_EQ(cropplan::createCropGroup(u"Blés de force"_qs, u"Blé tendre"_qs), GroupCreation::Done);
    // Taken with one group on disk, so a stopped creation must leave either one group and counter
    // 1, or two groups and counter 2, never a mix.
    const auto before = folderContents(m_folder.path());
    const auto create = [] { return cropplan::createCropGroup(u"Avoines"_qs, u"Avoine"_qs) == GroupCreation::Done; };
    // The floor of 2 fits the two files a creation changes, the groups and their counter.
    EXPECT_GE(killOrCutPowerAtEveryWriteThenStart(m_folder.path(), [&] { create(); }), 2);
    // The first sweep may leave the new group in place; without this the second would start from
    // two groups and the final counts would be wrong.
    putFolderBack(m_folder.path(), before);
    expectEveryWriteFailureUndone(m_folder.path(), create);
    EXPECT_EQ(readBytes(storage::subpath::CropGroupCounter), "2\r\n");
    EXPECT_EQ(cropplan::readCropGroups().size(), 2u);
}

TEST_F(CropGroupsTest, NoSlotBeyondTheSixteenBitRange)
{
    // 32767 is the largest signed 16-bit number, so the next slot, 32768, cannot be held. The
    // refusal comes before any write, hence no group file.
    writeBytes(storage::subpath::CropGroupCounter, "32767\r\n");
    EXPECT_EQ(cropplan::createCropGroup(u"Orges"_qs, u"Orge"_qs), cropplan::GroupCreation::GroupsFull);
    EXPECT_FALSE(exists(storage::subpath::CropGroups));
}

TEST_F(CropGroupsTest, BlankOrNulLabelsAreNoGroupAndSortingIgnoresCase)
{
    // Five slots against a counter of 4: slot 2 is NUL, slot 3 spaces, slot 5 out of reach, which
    // leaves slots 1 and 4.
    writeBytes(storage::subpath::CropGroups, fixture::padded(u"blés"_qs, 90) + QByteArray(90, '\0')
                                        + fixture::padded(u"   "_qs, 90)
                                        + fixture::padded(u"Avoines"_qs, 90)
                                        + fixture::padded(u"Zone"_qs, 90)); // past the counter
    writeBytes(storage::subpath::CropGroupCounter, "4\r\n");
    const std::vector<cropplan::CropGroup> groups = cropplan::readCropGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, u"Avoines");
    EXPECT_EQ(groups[1].name, u"blés");
    EXPECT_EQ(cropplan::cropGroupsCaption(u"Blé tendre"_qs), u"Groupes culturaux  (Blé tendre)");
}

TEST_F(CropGroupsTest, ParcelsOfAGroupAreTheLiveOnesOfTheCampaign)
{
    fixture::PlanParcel a = fixture::planParcel(2, 1);
    a.group = u"Blés"_qs;
    a.name = u"Haut"_qs;
    fixture::PlanParcel b = fixture::planParcel(1, 4);
    b.group = u"Blés"_qs;
    fixture::PlanParcel removed = fixture::planParcel(0, 0, 0);
    removed.group = u"Blés"_qs;
    fixture::PlanParcel other = fixture::planParcel(1, 1, 2023);
    other.group = u"Blés"_qs;
    fixture::PlanParcel lower = fixture::planParcel(1, 2);
    lower.group = u"blés"_qs;
    // Of the five rows, the third has campaign 0, the fourth is of 2023 and the fifth differs by
    // the case of its group. The two left come by islet then parcel, so slot 2 is listed before
    // slot 1.
    writePlan({a, b, removed, other, lower});
    EXPECT_EQ(cropplan::parcelsOfGroup(2024, u"Blés"_qs),
              (QStringList{u"001004   Parcelle"_qs, u"002001   Haut"_qs}));
}
