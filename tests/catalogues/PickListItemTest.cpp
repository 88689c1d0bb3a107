/*
 * Checks for two record layouts that the listed fields together cover the full Length, so a field
 * resized or moved without its neighbours makes the test fail.
 */
#include "catalogues/CropNomenclatureRecord.h"
#include "catalogues/PickListItem.h"

#include <gtest/gtest.h>

TEST(PickListItem, FieldsCoverTheRecord)
{
    using P = catalogues::PickListItem;
    EXPECT_TRUE(storage::FieldSpans(P::Label, P::Code, P::Number, P::Detail, P::Reserved, P::Tag)
                    .tile(P::Length));
    using N = catalogues::CropNomenclatureRecord;
    EXPECT_TRUE(storage::FieldSpans(N::CropFamily, N::CropCode, N::CropColour, N::CropName,
                                    N::EligibleFlag, N::AidLetter)
                    .tile(N::Length));
}
