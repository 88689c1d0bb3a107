/*
 * Checks how a parcel card becomes the slash-separated line of K7Courant.txt and the small colour
 * file named after the islet and parcel numbers. The line is tested first on its own, then through
 * the call that writes both files, and last come the cases where that call returns a message
 * instead.
 */
#include "register/DrawingHandOff.h"

#include "support/ProgramFolderTest.h"

#include <QDir>

using namespace parcels;

namespace {

ParcelCard loadedCard()
{
    ParcelCard card;
    card.islet = u"003"_qs;
    card.parcelNo = u"007"_qs;
    card.text[cardtext::Name] = u"Grand Champ"_qs;
    card.areas[areabox::Gross] = u"12.5"_qs;
    card.crop[cropbox::Colour] = u"07"_qs;
    card.crop[cropbox::Code] = u"BTH"_qs;
    return card;
}

} // namespace

class DrawingHandOffTest : public ProgramFolderTest {
protected:
    DrawingHandOffTest() { makeFolder(u"Registre"); }
};

TEST_F(DrawingHandOffTest, LineOfTheHandOffFile)
{
    ParcelCard card = loadedCard();
    // The name is padded to 40 characters (11 letters and 29 blanks) and the area to three digits
    // and two decimals.
    EXPECT_EQ(drawingHandOffValue(card, 12),
              u"012/003/007/Grand Champ"_qs + QString(29, u' ') + u"/012.50/07/BTH"_qs);
    card.text[cardtext::Name] = QString(45, u'N');
    card.areas[areabox::Gross] = u"1250.5"_qs;
    // Those widths are minimums: a name of 45 letters, 1000 and 1250.50 go in uncut.
    EXPECT_EQ(drawingHandOffValue(card, 1000),
              u"1000/003/007/"_qs + QString(45, u'N') + u"/1250.50/07/BTH"_qs);

    card = loadedCard();
    ASSERT_FALSE(handOffParcel(card, true, 12));
    EXPECT_EQ(readBytes(u"Registre/K7Courant.txt"),
              "\"012/003/007/Grand Champ" + QByteArray(29, ' ') + "/012.50/07/BTH\"\r\n");
    EXPECT_EQ(readBytes(u"Registre/003_007.coulparc"), "\"07BTH\"\r\n");
}

TEST_F(DrawingHandOffTest, ParcelWithoutCropAndRefusals)
{
    ParcelCard card = loadedCard();
    card.crop[cropbox::Colour] = u"00"_qs;
    card.crop[cropbox::Code].clear();
    card.areas[areabox::Gross] = u"7"_qs;
    ASSERT_FALSE(handOffParcel(card, true, 2));
    EXPECT_TRUE(readBytes(u"Registre/K7Courant.txt").endsWith("/007.00/00/\"\r\n"));
    EXPECT_EQ(readBytes(u"Registre/003_007.coulparc"), "\"00XX\"\r\n");
    // The call changes the card it is given: the line keeps the empty code, while the colour file
    // and the card get XX.
    EXPECT_EQ(card.crop[cropbox::Code], u"XX");

    const std::optional<RegisterMessage> notLoaded = handOffParcel(card, false, 2);
    ASSERT_TRUE(notLoaded);
    EXPECT_EQ(notLoaded->text, u"Vous devez enregistrer la parcelle avant d'accéder aux Tracés");
    EXPECT_EQ(notLoaded->title, u"Tracé d'une parcelle");

    // The hand-off above left a K7Courant.txt behind, which would spoil the last check.
    QDir(path(u"Registre")).removeRecursively();
    makeFolder(u"Registre");
    card.text[cardtext::Name] = u"   "_qs;
    const std::optional<RegisterMessage> noName = handOffParcel(card, true, 2);
    ASSERT_TRUE(noName);
    EXPECT_EQ(noName->text, u"Vous devez déterminer un Ilôt et un Nom de Parcelle");
    EXPECT_EQ(noName->title, u"Images parcellaires");
    EXPECT_FALSE(exists(u"Registre/K7Courant.txt"));
}
