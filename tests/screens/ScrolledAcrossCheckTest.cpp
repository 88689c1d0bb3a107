// The check of content scrolling across: it finds a window whose content is
// wider than the window, and nothing where the content fits across, even
// where it scrolls down.
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "platform/Form.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A window whose content needs at least `content`, scrolling where its
// screen is smaller.
std::unique_ptr<platform::Form> openedWith(QSize content)
{
    auto form = std::make_unique<platform::Form>();
    auto *inner = new QWidget;
    inner->setMinimumSize(content);
    form->setScrollingContent(inner);
    form->show();
    gallery::settle();
    return form;
}

TEST(ScrolledAcrossCheck, FindsContentWiderThanItsWindowAndNothingWhereItFitsAcross)
{
    EXPECT_THAT(screens::lines(gallery::scrolledAcrossFaults(openedWith({3000, 200}).get())),
                ElementsAre(HasSubstr("scrolling across")));
    EXPECT_THAT(screens::lines(gallery::scrolledAcrossFaults(openedWith({600, 200}).get())), IsEmpty());
    EXPECT_THAT(screens::lines(gallery::scrolledAcrossFaults(openedWith({600, 3000}).get())), IsEmpty());
}

} // namespace
