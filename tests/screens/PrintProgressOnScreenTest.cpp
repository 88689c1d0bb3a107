// The traceability sheets of the large farm, a thousand pages, printed to
// a PDF file on a real X server under a light window manager: the print's
// progress shows within half a second of the program's work after the
// click, says which page of how many goes, keeps the program's other
// windows from input, lets the sheets' window repaint, and "Annuler" stops
// the print at once with no file left in the folder chosen. Skipped, saying
// why, only where no X server can start.
#include "support/XServerTest.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

class PrintProgressOnScreenTest : public XServerTest {};

TEST_F(PrintProgressOnScreenTest, ALongPrintShowsItsProgressAndAnnulerStopsItLeavingNoFile)
{
    QTemporaryDir folder;
    OwnProcess check;
    check.setProcessEnvironment(m_session.environment());
    check.start(QStringLiteral(PRINT_PROGRESS_ON_SCREEN), {folder.path()});
    ASSERT_TRUE(check.waitForFinished(100000)) << check.errorString().toStdString();
    const QString output = QString::fromLocal8Bit(check.readAllStandardOutput());
    ASSERT_EQ(check.exitCode(), 0) << output.toStdString() << check.readAllStandardError().toStdString();
    std::map<QString, QString> told;
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts))
        told[line.section(u' ', 0, 0)] = line.section(u' ', 1);

    // Half a second of the program's own work; the wall clock, which the X
    // server and the window manager share with every other job of a loaded
    // machine, with a wide margin.
    const qint64 shownMs = told[u"shown_ms"_qs].toLongLong();
    EXPECT_GE(shownMs, 0) << "the progress never showed\n" << output.toStdString();
    EXPECT_LT(told[u"shown_cpu_ms"_qs].toLongLong(), 500) << output.toStdString();
    EXPECT_LT(shownMs, 3000) << output.toStdString();
    EXPECT_TRUE(QRegularExpression(u"^Impression en cours : page \\d+ sur 1000$"_qs).match(told[u"text"_qs]).hasMatch())
        << output.toStdString();
    EXPECT_EQ(told[u"modal"_qs], u"1");
    EXPECT_GE(told[u"repaints"_qs].toInt(), 3) << output.toStdString();
    const QStringList cancelled = told[u"cancelled_at"_qs].split(u' ');
    ASSERT_EQ(cancelled.size(), 2);
    EXPECT_GT(cancelled[0].toInt(), 0) << "Annuler was never clicked\n" << output.toStdString();
    EXPECT_LT(cancelled[0].toInt(), cancelled[1].toInt());
    EXPECT_LT(told[u"stopped_cpu_ms"_qs].toLongLong(), 500) << output.toStdString();
    EXPECT_LT(told[u"stopped_ms"_qs].toLongLong(), 3000) << output.toStdString();
    EXPECT_EQ(told[u"left"_qs], QString()) << output.toStdString();
}
