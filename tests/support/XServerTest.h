#pragma once

#include "support/XServerSession.h"

#include <QStringList>

#include <gtest/gtest.h>

// A test on an X server of its own under its window manager: skipped, saying
// why, where no X server can start; failed where the window manager does not
// manage the screen.
class XServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_session.why().isEmpty())
            GTEST_SKIP() << m_session.why().toStdString();
        ASSERT_TRUE(m_session.fault().isEmpty()) << m_session.fault().toStdString();
    }

    // The lines a helper program writes on its output, run on the server
    // with those arguments, once it has ended; a helper that does not end,
    // or ends otherwise than well, fails the test.
    QStringList helperOutput(const QString &program, const QStringList &arguments) const
    {
        OwnProcess helper;
        helper.setProcessEnvironment(m_session.environment());
        helper.start(program, arguments);
        EXPECT_TRUE(helper.waitForFinished(60000)) << helper.errorString().toStdString();
        EXPECT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
        return QString::fromUtf8(helper.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    const XServerSession m_session;
};
