#pragma once

#include "ReturnedFarm.h"
#include "exchange/ReturnedIntegration.h"
#include "exchange/ReturnedOperations.h"
#include "storage/RecordFile.h"
#include "support/ProgramFolderTest.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>

#include <gtest/gtest.h>

// A farm with one parcel 001_002 "Les Grands Champs" of blé in 2009, a few
// listed products, and a handheld folder to put returned files into.
class ReturnedFixture : public ProgramFolderTest {
protected:
    static constexpr qint16 Campaign = 2009;

    ReturnedFixture()
    {
        layDownReturnedFarm(Campaign);
        QDir().mkpath(encours());
    }

    QString encours() const { return path(u"Mobile/ORVAMobile/Encours"); }
    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile file(QDir(encours()).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    // Reads the returned files and integrates every valid operation.
    exchange::ReturnedFiles integrateAll() const
    {
        exchange::ReturnedFiles files = exchange::readReturnedFiles(encours());
        for (const exchange::ReturnedOperation &operation : files.operations)
            EXPECT_EQ(exchange::integrateOperation(operation).outcome, exchange::IntegrationOutcome::Integrated);
        return files;
    }
    static storage::Record slot(QStringView file, int length, int number)
    {
        return storage::RecordFile(file, length).read(number);
    }

    // Every file of the program folder but the handheld's, with its bytes.
    QMap<QString, QByteArray> dataFiles() const
    {
        QMap<QString, QByteArray> files;
        for (QDirIterator it(m_folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString file = it.next();
            if (!file.startsWith(path(u"Mobile"))) {
                QFile f(file);
                f.open(QIODevice::ReadOnly);
                files.insert(file, f.readAll());
            }
        }
        return files;
    }
};
