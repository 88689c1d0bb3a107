#include "support/WriteFaultSweep.h"

#include "storage/WriteFault.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

std::map<QString, QByteArray> folderContents(const QString &root)
{
    std::map<QString, QByteArray> contents;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        contents[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
    }
    return contents;
}

int expectEveryWriteFailureUndone(const QString &root, const std::function<bool()> &save,
                                  WriteFailure failure)
{
    for (int failing = 1; failing < 1000; ++failing) {
        const auto before = folderContents(root);
        bool saved = false;
        int attempted = 0;
        {
            storage::WriteFaultScope fault(failing, failure == WriteFailure::FullDisk
                                                        ? std::numeric_limits<int>::max()
                                                        : failing);
            saved = save();
            attempted = fault.writesAttempted();
        }
        if (attempted < failing) {
            EXPECT_TRUE(saved) << "the save without a failing write";
            return attempted;
        }
        EXPECT_FALSE(saved) << "write " << failing;
        EXPECT_EQ(folderContents(root), before) << "write " << failing;
    }
    ADD_FAILURE() << "the save never completed";
    return 0;
}
