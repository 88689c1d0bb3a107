#include "exchange/ZipArchive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// More entries than the end record's count can say: the writer adds the
// zip64 end record, and the directory is read whole from it.
TEST(ZipDirectory, ListsEveryEntryOfAnArchiveOfMoreThan65535Files)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"Grande.zip"_qs);
    constexpr int Count = 0x10000 + 2;
    {
        exchange::ZipWriter writer(path);
        for (int i = 0; i < Count; ++i)
            ASSERT_TRUE(writer.startFile(QString::number(i), 1, 0) && writer.write("x", 1)) << writer.systemError();
        ASSERT_TRUE(writer.close()) << writer.systemError();
    }
    const std::optional<std::vector<exchange::ZipListed>> listed = exchange::centralDirectory(path);
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), std::size_t(Count));
    for (const int i : {0, 0xFFFF, Count - 1}) {
        EXPECT_EQ((*listed)[std::size_t(i)].path, QString::number(i));
        EXPECT_EQ((*listed)[std::size_t(i)].size, 1);
    }
}
