// Every registered screen, opened on the small farm once each list holds the
// longest item its editor accepts (and the widest storage place, third
// parties and equipment pairings): every combo box says what its text is
// stored as, or that it reaches no file; and none offers an item that its
// field refuses, so that a farmer who picks the longest item can save.
#include "FarmByScreens.h"
#include "RegisteredScreens.h"
#include "ScreenGallery.h"
#include "TypedBoxes.h"
#include "platform/ComboBox.h"
#include "storage/FileWrite.h"
#include "support/DataChangeWatch.h"
#include "support/QStringPrinting.h"

#include <gmock/gmock.h>

namespace {

using platform::BoxBinding;
using screens::lines;

class EveryList : public screens::EveryScreen {
protected:
    EveryList()
    {
        DataChangeWatch changes(m_folder.path());
        // The lists' many saves are never read back after a power cut: their
        // flushes to disk, each waiting for what every other program wrote,
        // would make the test's time the disk's.
        const storage::SkipDiskFlushScope noFlush;
        farmhand::lengthenEveryList();
        EXPECT_EQ(changes.changesOutsideSaves(), QStringList()) << "the list editors changed them outside a save";
    }
};

QStringList undeclaredLists(QWidget *screen)
{
    QStringList faults;
    for (const platform::ComboBox *combo : screen->findChildren<platform::ComboBox *>())
        if (!gallery::disabledOnItsOwn(combo) && combo->binding() == BoxBinding::Undeclared)
            faults.append(combo->objectName() + QStringLiteral(" says neither what it stores nor that it stores nothing"));
    return faults;
}

// The parcel card's maximum inputs are read as numbers: whatever item is
// picked, the save stores its value in three digits.
bool readAsNumber(const platform::ComboBox *combo)
{
    return combo->objectName().startsWith(u"ComboMax(");
}

// The items a combo box bound to a field offers that the field would not
// take: the faults, one per item.
QStringList refusedItems(QWidget *screen)
{
    QStringList faults;
    for (const platform::ComboBox *combo : screen->findChildren<platform::ComboBox *>()) {
        const std::optional<platform::StoredText> stored = combo->stored();
        if (!stored || stored->store != storage::TextStore::Field || stored->width == 0 || readAsNumber(combo))
            continue;
        const storage::TextField field{0, stored->width, stored->cut};
        for (int i = 0; i < combo->ListCount(); ++i)
            if (!storage::fitsField(combo->List(i), field))
                faults.append(QStringLiteral("%1 offers \"%2\", which its field of %3 characters refuses")
                                  .arg(combo->objectName(), combo->List(i))
                                  .arg(stored->width));
    }
    return faults;
}

TEST_P(EveryList, SaysWhatItStoresAndOffersNoItemItsFieldRefuses)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(lines(undeclaredLists(screen)), ::testing::IsEmpty());
    EXPECT_THAT(lines(refusedItems(screen)), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryList, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

} // namespace
