/*
 * Asks for the picture of each role with the icon theme in place and again without it, then
 * follows the pictures into the image buttons that show them. The chosen theme and the decoded
 * pictures outlast a test, so tests that need the theme select it first, and the one that takes it
 * away puts it back. Pixels are compared where two pictures must look alike or differ, cache keys
 * where they must be the very same pixmap.
 */
#include "platform/ImageButton.h"
#include "platform/Pictures.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

using platform::PictureRole;

// Every role has a picture, and no two roles look alike.
void expectOnePicturePerRole()
{
    const auto roles = platform::pictureRoles();
    for (PictureRole role : roles)
        EXPECT_FALSE(platform::rolePicture(role, 24).isNull())
            << platform::pictureIconName(role).toStdString();
    // b starts after a, so a pair is compared once and a picture never with itself: four roles
    // would give six comparisons. Images are compared because cache keys would differ even for two
    // equal drawings.
    for (std::size_t a = 0; a < roles.size(); ++a)
        for (std::size_t b = a + 1; b < roles.size(); ++b)
            EXPECT_NE(platform::rolePicture(roles[a], 24).toImage(),
                      platform::rolePicture(roles[b], 24).toImage())
                << platform::pictureIconName(roles[a]).toStdString() << " and "
                << platform::pictureIconName(roles[b]).toStdString();
}

TEST(Pictures, EveryRoleHasItsOwnPictureFromTheTheme)
{
    platform::selectPictureTheme(platform::PictureTheme.toString());
    for (PictureRole role : platform::pictureRoles())
        EXPECT_TRUE(platform::themeHasPicture(role)) << platform::pictureIconName(role).toStdString();
    expectOnePicturePerRole();
}

TEST(Pictures, WithoutTheThemeEveryRoleHasItsOwnStandardPicture)
{
    // No theme answers to this name, so themeHasPicture must be false for every role, which shows
    // that the pictures compared next come from the style.
    platform::selectPictureTheme(QStringLiteral("no-such-theme"));
    for (PictureRole role : platform::pictureRoles())
        EXPECT_FALSE(platform::themeHasPicture(role));
    expectOnePicturePerRole();
    EXPECT_EQ(platform::rolePicture(PictureRole::Save, 24).toImage(),
              QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(24, 24).toImage());
    // Reached even when a check above fails, since EXPECT does not leave the test; later tests
    // would otherwise start without the theme.
    platform::selectPictureTheme(platform::PictureTheme.toString());
}

TEST(Pictures, DecodedOncePerRoleAndSize)
{
    const QPixmap first = platform::rolePicture(PictureRole::Print, 24);
    // An equal key means the same pixmap data: a second decoding would give equal pixels under a
    // new key.
    EXPECT_EQ(platform::rolePicture(PictureRole::Print, 24).cacheKey(), first.cacheKey());
    // A cache kept by role alone would hand back the 24 pixel picture here.
    EXPECT_EQ(platform::rolePicture(PictureRole::Print, 20).size(), QSize(20, 20));
}

TEST(Pictures, AnImageButtonKnowsTheRoleOfItsPicture)
{
    QWidget parent;
    platform::ImageButton *image =
        platform::imageButton(&parent, QStringLiteral("ImageImpr"), QStringLiteral("Imprimer"),
                              PictureRole::Print);
    EXPECT_EQ(image->objectName(), QStringLiteral("ImageImpr"));
    EXPECT_EQ(image->toolTip(), QStringLiteral("Imprimer"));
    EXPECT_EQ(image->Role(), PictureRole::Print);
    // The button was given no size, so its picture is the one of 24 pixels.
    EXPECT_EQ(image->Picture().cacheKey(), platform::rolePicture(PictureRole::Print, 24).cacheKey());

    QPixmap swatch(8, 8);
    swatch.fill(Qt::red);
    image->setSwatch(swatch);
    EXPECT_FALSE(image->Role().has_value());
    EXPECT_TRUE(image->isSwatch());
}

// Decoded on another core, the pictures a screen's image buttons take when
// the decoding ends are those of their roles; a button that took a swatch
// meanwhile keeps it.
TEST(Pictures, ImageButtonsTakeThePicturesDecodedAheadWhenTheDecodingEnds)
{
    platform::selectPictureTheme(platform::PictureTheme.toString());
    // Only the theme's pictures are decoded ahead; the style's are drawn when asked.
    if (!platform::themeHasPicture(PictureRole::Mail))
        GTEST_SKIP() << "the " << platform::PictureTheme.toString().toStdString() << " icon theme is not installed";
    const std::vector<PictureRole> roles{PictureRole::Mail, PictureRole::Agenda, PictureRole::Photo};
    QWidget parent;
    std::vector<platform::ImageButton *> images;
    platform::ImageButton *swatched = nullptr;
    {
        // The end of this block destroys ahead, which ends the decoding and hands the buttons
        // their pictures; until then they hold null ones, even after decode().
        platform::PicturesAhead ahead;
        for (PictureRole role : roles)
            images.push_back(platform::imageButton(&parent, QString(), QString(), role, 32));
        swatched = platform::imageButton(&parent, QString(), QString(), PictureRole::Map);
        ahead.decode();
        for (const platform::ImageButton *image : images)
            EXPECT_TRUE(image->Picture().isNull());
        QPixmap swatch(8, 8);
        swatch.fill(Qt::red);
        swatched->setSwatch(swatch);
    }
    for (std::size_t i = 0; i < roles.size(); ++i) {
        EXPECT_EQ(images[i]->Role(), roles[i]);
        EXPECT_EQ(images[i]->Picture().cacheKey(), platform::rolePicture(roles[i], 32).cacheKey());
    }
    EXPECT_TRUE(swatched->isSwatch());
    EXPECT_EQ(swatched->Picture().size(), QSize(8, 8));
    // The same pictures as decoded here, once the decoded ones are forgotten.
    std::vector<QImage> ahead;
    // Copied as images first, because selecting the theme again, even the same one, forgets the
    // decoded pictures.
    for (PictureRole role : roles)
        ahead.push_back(platform::rolePicture(role, 32).toImage());
    platform::selectPictureTheme(platform::PictureTheme.toString());
    for (std::size_t i = 0; i < roles.size(); ++i)
        EXPECT_EQ(platform::rolePicture(roles[i], 32).toImage(), ahead[i]) << int(roles[i]);
}

} // namespace
