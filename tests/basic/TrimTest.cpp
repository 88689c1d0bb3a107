/*
 * Checks that trimming strips space characters only, leaving tabs and null characters in place.
 */
#include "basic/Trim.h"

#include <gtest/gtest.h>

using namespace basic;

TEST(Trim, RemovesBlanksOnly)
{
    const QString nul(1, QChar(0));
    // The last space goes, then the tab stops the trim.
    EXPECT_EQ(trimSpaces(QStringLiteral("  a") + nul + QStringLiteral(" \t ")),
              QStringLiteral("a") + nul + QStringLiteral(" \t"));
    EXPECT_EQ(trimLeadingSpaces(QStringLiteral("  ab  ")), u"ab  ");
    EXPECT_EQ(trimTrailingSpaces(QStringLiteral("  ab  ")), u"  ab");
    EXPECT_EQ(trimSpaces(QStringLiteral("    ")), u"");
    EXPECT_EQ(trimSpaces(QString(2, QChar(0))), QString(2, QChar(0)));
}
