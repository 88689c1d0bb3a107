#pragma once

#include "home/StartUp.h"
#include "storage/SaveUndo.h"
#include "storage/StartCheck.h"

#include "support/WriteFaultSweep.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

// Leaves the program folder with a journal its start keeps, and gives it:
// that of an intervention on two parcels killed at its last write, put back,
// then brought back once interventions on one and on three parcels changed
// its files. `saveIntervention` saves one on the parcels numbered from 1 to
// the number it is given.
inline QByteArray keptJournal(const std::function<void(int parcels)> &saveIntervention)
{
    EXPECT_FALSE(runInChild([&] { saveIntervention(2); }, writesBeforeTheJournal() + journalOnTheDisk(4) + 4));
    QFile left(storage::saveJournalPath());
    EXPECT_TRUE(left.open(QIODevice::ReadOnly));
    const QByteArray journal = left.readAll();
    left.close();
    EXPECT_EQ(storage::checkProgramFolderAtStart().save, storage::InterruptedSave::PutBack);
    saveIntervention(1);
    saveIntervention(3);
    QFile back(storage::saveJournalPath());
    EXPECT_TRUE(back.open(QIODevice::WriteOnly));
    back.write(journal);
    back.close();
    EXPECT_TRUE(home::checkProgramFolder(nullptr, QString()));
    EXPECT_EQ(storage::waitingJournal().save, storage::InterruptedSave::FileChanged);
    return journal;
}
