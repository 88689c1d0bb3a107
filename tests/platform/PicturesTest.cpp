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
    platform::selectPictureTheme(QStringLiteral("no-such-theme"));
    for (PictureRole role : platform::pictureRoles())
        EXPECT_FALSE(platform::themeHasPicture(role));
    expectOnePicturePerRole();
    EXPECT_EQ(platform::rolePicture(PictureRole::Save, 24).toImage(),
              QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(24, 24).toImage());
    platform::selectPictureTheme(platform::PictureTheme.toString());
}

TEST(Pictures, DecodedOncePerRoleAndSize)
{
    const QPixmap first = platform::rolePicture(PictureRole::Print, 24);
    EXPECT_EQ(platform::rolePicture(PictureRole::Print, 24).cacheKey(), first.cacheKey());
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
    EXPECT_EQ(image->Picture().cacheKey(), platform::rolePicture(PictureRole::Print, 24).cacheKey());

    QPixmap swatch(8, 8);
    swatch.fill(Qt::red);
    image->setSwatch(swatch);
    EXPECT_FALSE(image->Role().has_value());
    EXPECT_TRUE(image->isSwatch());
}

} // namespace
