#pragma once

#include "support/XServerSession.h"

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

    const XServerSession m_session;
};
