// The purchase date of a seed, fertiliser or plant-protection card is checked
// when the OK picture or the save picture takes it: the pictures take no
// focus, so the box may never have been left.
#include "FixtureFarm.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/FlexGrid.h"
#include "platform/ImageButton.h"
#include "platform/MaskEdBox.h"
#include "platform/TextBox.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QLineEdit>

namespace {

// Each of the three cards is opened on a fixture farm, given an impossible date and sent a
// picture's Click; the emptied box, the stock grid's row count and the folder's contents then show
// that nothing was taken.
class PurchaseDateTest : public ProgramFolderTest {
protected:
    PurchaseDateTest() { EXPECT_TRUE(gallery::writeFixtureFarm()); }

    static platform::MaskEdBox *dateBox(QWidget *screen)
    {
        // The first box whose name begins so is taken, whatever follows the prefix; null if there
        // is none, which the test asserts against.
        for (platform::MaskEdBox *box : screen->findChildren<platform::MaskEdBox *>())
            if (box->objectName().startsWith(u"MaskEdBoxDate"))
                return box;
        return nullptr;
    }
    static void click(QWidget *screen, const QString &image)
    {
        auto *button = screen->findChild<platform::ImageButton *>(image);
        // A failed assertion leaves only this helper, so the test itself runs on to its
        // expectations.
        ASSERT_NE(button, nullptr) << image.toStdString();
        emit button->Click();
    }
};

} // namespace

TEST_F(PurchaseDateTest, AnImpossibleDateIsRefusedByTheOkPictureAndTheSave)
{
    for (const QString &name : {u"K7_ProposSem"_qs, u"K7_ProposEngraisMineraux"_qs, u"K7_ProposPhytos"_qs}) {
        SCOPED_TRACE(name.toStdString());
        QWidget *screen = gallery::openScreen(name);
        ASSERT_NE(screen, nullptr);
        platform::MaskEdBox *date = dateBox(screen);
        ASSERT_NE(date, nullptr);
        auto *grid = screen->findChild<platform::FlexGrid *>(u"GridStock"_qs);
        ASSERT_NE(grid, nullptr);
        const int rows = grid->Rows();

        for (const QString &image : {u"ImageOKAchat"_qs, u"ImageSuiteOui"_qs}) {
            const auto before = folderContents(m_folder.path());
            // The date fits the mask, but February 2024 ends on the 29th, so only a calendar check
            // can refuse it. It is typed again for the second picture because the first refusal
            // empties the box.
            date->setText(u"31/02/2024"_qs);
            date->setFocus();
            click(screen, image);
            EXPECT_EQ(date->Text(), u"__/__/____") << image.toStdString();
            EXPECT_EQ(grid->Rows(), rows) << image.toStdString();
            EXPECT_EQ(folderContents(m_folder.path()), before) << image.toStdString();
        }
        app::screens().unload(name);
    }
}
