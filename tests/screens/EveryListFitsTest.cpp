// Every registered screen, opened on the small farm once each list holds the
// longest item its editor accepts (and the widest storage place, third
// parties and equipment pairings): every combo box says what its text is
// stored as, or that it reaches no file; none offers an item that its
// field refuses, so that a farmer who picks the longest item can save; and
// whatever item is picked, no box shows more of a text than its field keeps,
// the whole text standing in the box's tool tip.
#include "FarmByScreens.h"
#include "RegisteredScreens.h"
#include "ScreenGallery.h"
#include "TypedBoxes.h"
#include "platform/ComboBox.h"
#include "platform/Form.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"
#include "storage/FileWrite.h"
#include "support/DataChangeWatch.h"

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
        const storage::TextField field{0, stored->fieldWidth, stored->cut};
        for (int i = 0; i < combo->ListCount(); ++i)
            if (!storage::fitsField(combo->List(i), field))
                faults.append(QStringLiteral("%1 offers \"%2\", which its field of %3 characters refuses")
                                  .arg(combo->objectName(), combo->List(i))
                                  .arg(stored->fieldWidth));
    }
    return faults;
}

// The field a box is bound to, where it cuts a longer text to its width.
std::optional<storage::TextField> cuttingField(const std::optional<platform::StoredText> &stored)
{
    if (!stored || stored->cut != storage::Cut::Text || stored->fieldWidth == 0)
        return std::nullopt;
    return storage::TextField{0, stored->fieldWidth, stored->cut};
}

// The boxes showing more of a text than their field keeps.
QStringList boxesShowingMore(const QWidget *screen)
{
    QStringList faults;
    const auto check = [&](const QWidget *box, const QString &text, const std::optional<platform::StoredText> &stored) {
        const std::optional<storage::TextField> field = cuttingField(stored);
        if (!field)
            return;
        if (storage::keptText(text, *field) != text)
            faults.append(QStringLiteral("%1 shows \"%2\", which its field of %3 characters cuts")
                              .arg(box->objectName(), text)
                              .arg(field->width));
    };
    for (const platform::TextBox *box : screen->findChildren<platform::TextBox *>())
        check(box, box->Text(), platform::storedTextOf(box));
    for (const platform::ComboBox *combo : screen->findChildren<platform::ComboBox *>())
        check(combo, combo->Text(), combo->stored());
    return faults;
}

// Each item longer than what its combo's field keeps picked in turn, as the
// farmer picks it, with what the screen's handlers then show: the faults.
QStringList cutItemFaults(QWidget *screen)
{
    QStringList faults = boxesShowingMore(screen);
    for (platform::ComboBox *combo : screen->findChildren<platform::ComboBox *>()) {
        const std::optional<storage::TextField> field = cuttingField(combo->stored());
        if (!field || !combo->isEnabled())
            continue;
        for (int i = 0; i < combo->ListCount(); ++i) {
            const QString item = combo->List(i);
            if (storage::keptText(item, *field) == item)
                continue;
            // Picked afresh, so that its handlers run even when it was chosen.
            combo->setListIndex(-1);
            combo->setListIndex(i);
            if (combo->toolTip() != item)
                faults.append(QStringLiteral("%1 shows \"%2\" picked without it whole in its tool tip")
                                  .arg(combo->objectName(), combo->Text()));
            faults += boxesShowingMore(screen);
        }
    }
    return faults;
}

// The checks find the boxes a handler fills whole through their line edits'
// own setters, past the platform's.
TEST(EveryListCheck, FindsABoxShowingMoreThanItsFieldKeeps)
{
    const QString place = u"Hangar des engrais du corps de ferme"_qs;
    platform::Form screen;
    const auto bound = [&](auto *box, const QString &name) {
        box->setObjectName(name);
        box->setStored(platform::storedIn({0, 20, storage::Cut::Text}));
        return box;
    };
    auto *places = bound(new platform::ComboBox(&screen), u"ComboEngr(12)"_qs);
    places->AddItem(place);
    auto *equipment = bound(new platform::ComboBox(&screen), u"ComboEngr(13)"_qs);
    auto *type = bound(new platform::TextBox(&screen), u"TextStockage(0)"_qs);
    EXPECT_THAT(cutItemFaults(&screen), ::testing::IsEmpty());
    EXPECT_EQ(places->Text(), u"Hangar des engrais d");

    QObject::connect(places, &platform::ComboBox::Click, &screen, [=] {
        equipment->lineEdit()->setText(place);
        static_cast<QLineEdit *>(type)->setText(place);
    });
    EXPECT_THAT(lines(cutItemFaults(&screen)),
                ::testing::UnorderedElementsAre(
                    "ComboEngr(13) shows \"Hangar des engrais du corps de ferme\", which its field of 20 characters cuts",
                    "TextStockage(0) shows \"Hangar des engrais du corps de ferme\", which its field of 20 characters cuts"));
}

TEST_P(EveryList, SaysWhatItStoresAndOffersNoItemItsFieldRefuses)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(lines(undeclaredLists(screen)), ::testing::IsEmpty());
    EXPECT_THAT(lines(refusedItems(screen)), ::testing::IsEmpty());
}

TEST_P(EveryList, ShowsOfAnItemPickedWhatItsFieldKeeps)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(lines(cutItemFaults(screen)), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryList, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

} // namespace
