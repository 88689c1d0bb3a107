/*
 * Runs leaveAreaBox over a table of box contents and checks both of its effects: the boxes it
 * rewrites in place and the warning it may return. A case gives the boxes before, the index of the
 * box being left and whether the parcel was already loaded, then the full set of boxes expected
 * afterwards. Because whole arrays are compared, a box changed by mistake fails its case too.
 */
#include "register/SurfaceRules.h"

#include <gtest/gtest.h>

using namespace parcels;

namespace {

// Boxes given as {index, text}; the others empty.
AreaBoxes boxes(std::initializer_list<std::pair<int, const char16_t *>> values)
{
    AreaBoxes result;
    for (const auto &[index, text] : values)
        result[index] = QString::fromUtf16(text);
    return result;
}

// The islet number has to match the "003" passed to leaveAreaBox below. Its 8.00 available is what
// the gross area of 10 exceeds in the first case.
const std::vector<IsletRow> IsletWithEight = {
    IsletRow{u"1"_qs, u"003"_qs, u"8.00"_qs, u"0.00"_qs, u"0.00"_qs, u"8.00"_qs, {}, {}}};

// k is the index of the box just left, and editing is false for a new parcel. An empty warning
// means that none may be returned, so an unexpected message fails as well.
struct RuleCase {
    const char *name;
    AreaBoxes before;
    int k;
    bool editing;
    AreaBoxes after;
    std::optional<QStringView> warning;
};

} // namespace

TEST(SurfaceRulesTest, LeavingAnAreaBox)
{
    // Box 0 holds the gross area, 1 the uncultivated, 2 the cultivable, 4 the spreadable and 5 the
    // pasture. Pasture may take what gross minus spreadable leaves: 10.00 - 7.00 is 3.00, so 4
    // warns and 3 passes. Text that is no number, like the x in box 12, becomes 0.00.
    const RuleCase cases[] = {
        {"gross above the islet's available area on a new parcel: capped cultivable, warning",
         boxes({{0, u"10"}, {2, u"12.00"}, {4, u"11.00"}, {1, u"1.00"}, {5, u"1.00"}}), 0, false,
         boxes({{0, u"10.00"}, {2, u"10.00"}, {4, u"11.00"}, {1, u"1.00"}, {5, u"1.00"}}),
         IsletCapacityWarning.text},
        {"the same on a loaded parcel: boxes capped, no islet warning",
         boxes({{0, u"10"}, {2, u"12.00"}, {4, u"11.00"}, {16, u"3.00"}, {1, u"1.00"}, {5, u"1.00"}}),
         0, true, boxes({{0, u"10.00"}, {2, u"10.00"}, {4, u"10.00"}, {16, u"3.00"}}), std::nullopt},
        {"uncultivated typed: cultivable is the rest, spreadable capped, pasture emptied",
         boxes({{0, u"10.00"}, {1, u"2.5"}, {2, u"10.00"}, {4, u"9.00"}, {5, u"1.00"}}), 1, true,
         boxes({{0, u"10.00"}, {1, u"2.50"}, {2, u"7.50"}, {4, u"7.50"}}), std::nullopt},
        {"cultivable typed: uncultivated is the rest, empty regulatory boxes take it",
         [] {
             AreaBoxes b = boxes({{0, u"10.00"}, {2, u"6"}, {3, u"8.00"}, {4, u"0"}});
             return b;
         }(),
         2, true,
         [] {
             // The boxes mostly end at the typed 6.00, so they are filled first and the exceptions
             // set after: gross stays 10.00, uncultivated is 10.00 - 6.00 = 4.00 and pasture is
             // empty. Box 3 comes down from 8.00, and the 0 in box 4 counts as empty.
             AreaBoxes b;
             b.fill(u"6.00"_qs);
             b[0] = u"10.00"_qs;
             b[1] = u"4.00"_qs;
             b[5].clear();
             return b;
         }(),
         std::nullopt},
        {"spreadable typed: categories capped, then above the cultivable area",
         boxes({{0, u"10.00"}, {2, u"4.00"}, {4, u"5"}, {9, u"6.00"}, {5, u"1.00"}}), 4, true,
         boxes({{0, u"10.00"}, {2, u"4.00"}, {4, u"5.00"}, {9, u"5.00"}}), CultivableWarning.text},
        {"pasture above what the gross area leaves",
         boxes({{0, u"10.00"}, {2, u"10.00"}, {4, u"7.00"}, {5, u"4"}}), 5, true,
         boxes({{0, u"10.00"}, {2, u"10.00"}, {4, u"7.00"}, {5, u"4.00"}}), PastureWarning.text},
        {"pasture within it",
         boxes({{0, u"10.00"}, {2, u"10.00"}, {4, u"7.00"}, {5, u"3"}}), 5, true,
         boxes({{0, u"10.00"}, {2, u"10.00"}, {4, u"7.00"}, {5, u"3.00"}}), std::nullopt},
        {"pasture left empty: the rule is not tested",
         boxes({{0, u"1.00"}, {2, u"1.00"}, {4, u"1.00"}}), 5, true,
         boxes({{0, u"1.00"}, {2, u"1.00"}, {4, u"1.00"}, {5, u"0.00"}}), std::nullopt},
        {"gross left empty on a new parcel: everything above 0 becomes 0.00",
         boxes({{2, u"3.00"}, {3, u"2.00"}, {1, u"1.00"}}), 0, false,
         boxes({{0, u"0.00"}, {2, u"0.00"}, {3, u"0.00"}}), std::nullopt},
        {"an untouched regulatory box above the cultivable area warns on any box",
         boxes({{0, u"10.00"}, {2, u"5.00"}, {17, u"6.00"}, {12, u"x"}}), 12, true,
         boxes({{0, u"10.00"}, {2, u"5.00"}, {17, u"6.00"}, {12, u"0.00"}}), CultivableWarning.text},
    };
    for (const RuleCase &c : cases) {
        // leaveAreaBox changes the boxes it is given, so it works on a copy of the constant case.
        AreaBoxes actual = c.before;
        const std::optional<RegisterMessage> warning =
            leaveAreaBox(actual, c.k, u"003"_qs, c.editing, IsletWithEight);
        EXPECT_EQ(actual, c.after) << c.name;
        // Both sides are optionals, so a missing warning on one side and a present one on the
        // other compare unequal without being dereferenced.
        EXPECT_EQ(warning ? std::optional<QStringView>(warning->text) : std::nullopt, c.warning)
            << c.name;
        if (warning) {
            EXPECT_EQ(warning->title, u"Enregistrement d'une parcelle");
        }
    }
}
