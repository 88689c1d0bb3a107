/*
 * Runs checkDateText over a table of dd/mm/yyyy texts and compares each answer with the expected
 * Empty, Valid or Invalid. The rows cover the untouched mask, month lengths, the lower year limit
 * and fields left partly filled. Each row stands alone, so their order does not matter.
 */
#include "app/DateEntry.h"

#include <QString>

#include <gtest/gtest.h>

using app::DateEntry;

TEST(DateEntry, ReadsEachFieldUpToItsFirstPromptAndTakesDaysUpTo29InFebruaryFrom1900)
{
    // The mask with nothing typed is Empty, while a text of no characters is Invalid. In
    // 15/05/202_ the year reads as 202 and fails the same lower limit as 31/12/1899; 3_/1_/2024
    // reads as 3 January.
    const struct {
        const char16_t *text;
        DateEntry result;
    } cases[] = {
        {u"__/__/____", DateEntry::Empty},
        {u"30/04/2024", DateEntry::Valid},
        {u"31/04/2024", DateEntry::Invalid},
        {u"31/05/2024", DateEntry::Valid},
        {u"30/11/2024", DateEntry::Valid},
        {u"31/09/2024", DateEntry::Invalid},
        {u"29/02/2023", DateEntry::Valid}, // every February takes a 29th
        {u"29/02/1900", DateEntry::Valid},
        {u"30/02/2024", DateEntry::Invalid},
        {u"01/01/1900", DateEntry::Valid},
        {u"31/12/1899", DateEntry::Invalid},
        {u"00/05/2024", DateEntry::Invalid},
        {u"15/00/2024", DateEntry::Invalid},
        {u"32/01/2024", DateEntry::Invalid},
        {u"15/13/2024", DateEntry::Invalid},
        {u"31/12/9999", DateEntry::Valid},
        // A field read up to its first prompt: "1_" is 1, "_1" is 0.
        {u"1_/05/2024", DateEntry::Valid},
        {u"15/5_/2024", DateEntry::Valid},
        {u"3_/1_/2024", DateEntry::Valid},
        {u"_1/05/2024", DateEntry::Invalid},
        {u"__/05/2024", DateEntry::Invalid},
        {u"15/05/2___", DateEntry::Invalid}, // a year of 2
        {u"15/05/202_", DateEntry::Invalid},
        {u"01/__/____", DateEntry::Invalid},
        {u"", DateEntry::Invalid},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::checkDateText(c.text), c.result) << QString::fromUtf16(c.text).toStdString();
}
