#include "app/DateEntry.h"

#include <QString>

#include <gtest/gtest.h>

using app::DateEntry;

TEST(DateEntry, AcceptsRealDaysFrom1900AndTellsAPartlyTypedDate)
{
    const struct {
        const char16_t *text;
        DateEntry result;
    } cases[] = {
        {u"__/__/____", DateEntry::Empty},
        {u"30/04/2024", DateEntry::Valid},
        {u"31/04/2024", DateEntry::Invalid},
        {u"29/02/2024", DateEntry::Valid},
        {u"29/02/2023", DateEntry::Invalid}, // no 29th in a common year
        {u"29/02/2000", DateEntry::Valid},
        {u"29/02/1900", DateEntry::Invalid},
        {u"30/02/2024", DateEntry::Invalid},
        {u"01/01/1900", DateEntry::Valid},
        {u"31/12/1899", DateEntry::Invalid},
        {u"00/05/2024", DateEntry::Invalid},
        {u"15/00/2024", DateEntry::Invalid},
        {u"32/01/2024", DateEntry::Invalid},
        {u"15/13/2024", DateEntry::Invalid},
        {u"1_/05/2024", DateEntry::Partial}, // a field not fully typed
        {u"15/05/2___", DateEntry::Partial},
        {u"__/05/2024", DateEntry::Partial},
        {u"__/__/__01", DateEntry::Partial},
        {u"32/__/____", DateEntry::Partial}, // whatever the digits typed
        {u"1a/05/2024", DateEntry::Invalid},
        {u"15-05-2024", DateEntry::Invalid},
        {u"31/12/9999", DateEntry::Valid},
        {u"", DateEntry::Invalid},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::checkDateText(c.text), c.result) << QString::fromUtf16(c.text).toStdString();
}
