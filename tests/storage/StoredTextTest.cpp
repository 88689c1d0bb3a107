#include "storage/StoredText.h"

#include <gtest/gtest.h>

using namespace storage;

TEST(StoredTextTest, WhatEachStoreHolds)
{
    struct Case {
        QString text;
        bool inField;
        bool inQuotedValue;
    };
    const Case cases[] = {
        {u"Blé œuvre 12€ ’"_qs, true, true},
        {u"a\"b"_qs, true, false},
        {u"😀"_qs, false, false},
        {u"中"_qs, false, false},
        {u"e\u0301"_qs, true, true}, // composed to "é" on storing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(isStorable(c.text, TextStore::Field), c.inField);
        EXPECT_EQ(isStorable(c.text, TextStore::QuotedValue), c.inQuotedValue);
    }
    EXPECT_EQ(storableText(u"a\"😀e\u0301"_qs, TextStore::QuotedValue), u"aé");
}

TEST(StoredTextTest, ANumberFitsItsFieldOnlyWhole)
{
    const TextField area{146, 11};
    EXPECT_TRUE(fitsField(u"12345678.00", area));
    EXPECT_FALSE(fitsField(u"123456789.00", area));
    EXPECT_TRUE(fitsField(u"", area));
    EXPECT_FALSE(fitsField(u"中", area));
}

TEST(StoredTextTest, TheFirstTextThatWouldBeCutIsNamed)
{
    const TextField area{146, 11}, code{6, 8};
    const std::vector<FieldText> fine = {{u"12.50"_qs, area}, {u"01 053"_qs, code}};
    EXPECT_EQ(firstUnfitText(fine), std::nullopt);
    const std::vector<FieldText> unfit = {
        {u"12.50"_qs, area}, {u"123456789.00"_qs, area}, {u"中"_qs, code}};
    EXPECT_EQ(firstUnfitText(unfit), u"123456789.00"_qs);
}
