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

// What a field keeps of a longer text depends on its own rule: nothing where
// it cuts nothing, the first characters where the file keeps them, only
// decimals for a number; a character Windows-1252 lacks is refused whatever
// the rule, even past the cut.
TEST(StoredTextTest, AFieldCutsALongerTextOnlyAsItsRuleSays)
{
    struct Case {
        QString text;
        TextField field;
        std::optional<QByteArray> stored;
    };
    const TextField group{0, 2}, groupCut{0, 2, Cut::Text}, quality{0, 5, Cut::Decimals};
    const Case cases[] = {
        {u"Céréales"_qs, group, std::nullopt},
        {u"Céréales"_qs, groupCut, QByteArray("C\xE9")},
        {u"e\u0301t\u00E9"_qs, groupCut, QByteArray("\xE9t")}, // composed before it is cut
        {u"Cé  "_qs, group, QByteArray("C\xE9")},               // blanks past the width are padding
        {u"C€réales 😀"_qs, groupCut, std::nullopt},
        {u"100.00"_qs, quality, QByteArray("100.0")},
        {u" 99.5"_qs, quality, QByteArray(" 99.5")},
        {u"12345.6"_qs, quality, QByteArray("12345")},
        {u"123456.0"_qs, quality, std::nullopt}, // a whole part too long is never cut
        {u"1234567"_qs, quality, std::nullopt},
        {u"-1.33333"_qs, quality, QByteArray("-1.33")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " into " + std::to_string(c.field.width));
        EXPECT_EQ(fieldBytes(c.text, c.field), c.stored);
        EXPECT_EQ(fitsField(c.text, c.field), c.stored.has_value());
        Record record(c.field.width);
        record.set(c.field, c.text);
        EXPECT_EQ(record.unfitText().has_value(), !c.stored);
        if (c.stored) {
            EXPECT_EQ(record.bytes(), c.stored->leftJustified(c.field.width, ' '));
        }
    }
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
