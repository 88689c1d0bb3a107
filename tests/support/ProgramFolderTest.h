#pragma once

#include "platform/ScriptedDialogs.h"
#include "platform/Shell.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A test that runs in its own program folder, removed afterwards, empty but
// for the folder's identity (FolderIdentity.h) as its first save makes it,
// with scripted dialogs, which hold every question asked against the table
// of questions (Questions.h), and a shell that only records what it was
// asked to open. The screens it leaves
// open are unloaded before its folder goes.
class ProgramFolderTest : public ::testing::Test {
protected:
    ProgramFolderTest();
    ~ProgramFolderTest() override;

    QString path(QStringView subPath) const;
    // Writes raw bytes, creating the folders on the way.
    void writeBytes(QStringView subPath, const QByteArray &bytes) const;
    // The raw bytes of a file; empty when missing.
    QByteArray readBytes(QStringView subPath) const;
    bool exists(QStringView subPath) const;
    void makeFolder(QStringView subPath) const;

    // Where a child without privileges can reach it too (ChildProcess.h).
    QTemporaryDir m_folder;
    platform::ScopedScriptedDialogs dialogs;
    platform::ScopedRecordingShell shell;
};
