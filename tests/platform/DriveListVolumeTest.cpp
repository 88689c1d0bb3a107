#include "platform/DriveList.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::DriveList;

// A place listed as a mounted volume is gone once nothing is mounted there
// any more, whether its folder went with it or stayed on the disk below.
TEST(DriveListVolumeTest, AVolumeNoLongerMountedIsSaidSo)
{
    QTemporaryDir folder;
    const QString stayed = folder.path();
    const QString went = folder.filePath(QStringLiteral("CLE"));
    const struct {
        const char *name;
        QString place;
        bool volume;
        bool unmounted;
    } cases[] = {
        {"the root, mounted", QStringLiteral("/"), true, false},
        {"a folder left where a drive was", stayed, true, true},
        {"a drive's folder gone", went, true, true},
        {"a plain folder", stayed, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DriveList list;
        list.setPlaces({c.place}, c.volume ? QStringList{c.place} : QStringList{});
        list.setListIndex(0);
        EXPECT_EQ(list.placeUnmounted(), c.unmounted);
    }
}
