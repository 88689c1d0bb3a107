/*
 * Checks the table of equipment types against fixed values. The first test walks it for order and
 * looks single types up by word. The second gathers the byte spans of each type's fields and
 * compares them with one another and with the record length.
 */
#include "catalogues/EquipmentTypes.h"

#include "catalogues/EquipmentRecords.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <vector>

using namespace catalogues;

TEST(EquipmentTypesTest, TypesComeInTheOrderOfTheTypeBar)
{
    QStringList words;
    for (const EquipmentType &type : equipmentTypes()) {
        // The index equals the position in the table, so Tracteurs is 0 and Divers is 7.
        EXPECT_EQ(type.switchIndex, words.size());
        words.append(type.word.toString());
    }
    EXPECT_EQ(words, QStringList({u"Tracteurs"_qs, u"Sol"_qs, u"Semis"_qs, u"Pulvés"_qs,
                                  u"Epandeurs"_qs, u"Irrigation"_qs, u"Récolte"_qs, u"Divers"_qs}));
    EXPECT_EQ(equipmentTypeOf(u"Pulvés")->cardFile, u"Propos/K7MatosPulvés.fic");
    EXPECT_EQ(equipmentTypeOf(u"Pulvés")->nameList, u"Propos/K7ListeMatosPulvés.fic");
    // The lookup does not fold accents, so the word must match exactly.
    EXPECT_EQ(equipmentTypeOf(u"Pulves"), nullptr);
}

// Every control and option group a type shows has bytes of its own inside the
// card record, and each self-propelled button is one of the shown buttons.
TEST(EquipmentTypesTest, ShownFieldsLieInsideTheRecordWithoutOverlap)
{
    for (const EquipmentType &type : equipmentTypes()) {
        std::vector<RecordSpan> spans;
        for (const ShownControl &control : type.controls)
            spans.push_back(control.stored);
        for (const ShownOptionGroup &group : type.optionGroups) {
            spans.push_back(group.stored);
            // The bound is a highest index, not a count: three buttons need a bound of at least 2.
            EXPECT_GE(group.bound, static_cast<int>(group.buttons.size()) - 1)
                << type.word.toString().toStdString();
        }
        std::sort(spans.begin(), spans.end(),
                  [](RecordSpan a, RecordSpan b) { return a.offset < b.offset; });
        int end = 0;
        for (const RecordSpan &span : spans) {
            // Sorted by offset, each span needs checking only against the one before. After offset
            // 10 and width 5 the next may start at 15 or later; gaps are allowed.
            EXPECT_GE(span.offset, end)
                << type.word.toString().toStdString() << " at " << span.offset;
            EXPECT_GT(span.width, 0);
            end = span.offset + span.width;
        }
        EXPECT_LE(end, EquipmentRecord::Length);
        EXPECT_EQ(type.controls.front().stored.offset, EquipmentRecord::MatosText[0].offset)
            << "the name comes first";
        // A negative group marks a type with no self-propelled button.
        if (type.selfPropelled.group >= 0) {
            const auto group = std::find_if(
                type.optionGroups.begin(), type.optionGroups.end(),
                [&](const ShownOptionGroup &g) { return g.group == type.selfPropelled.group; });
            ASSERT_NE(group, type.optionGroups.end());
            EXPECT_EQ(group->buttons[static_cast<std::size_t>(type.selfPropelled.button)], u"Auto");
        }
        EXPECT_EQ(type.helpDocument, u"04-Propos_Matos.pdf");
    }
}
