// Every registered screen's window arranged as it opens, on both farms and
// in the font the run starts in (the platform's, and QT_FONT_DPI=120 in the
// FontDpi120 run), as the table of arrangements says (arrangements.txt): a
// pass of the room search removed or changed shows as the screens it moves.
#include "Arrangements.h"
#include "RegisteredScreens.h"

#include <QFile>

#include <gmock/gmock.h>

namespace {

using gallery::FarmTexts;

// The table's lines of the farm and font of those found, by screen.
QHash<QString, QString> tableLines(const QStringList &found)
{
    QFile table(QStringLiteral(ARRANGEMENTS_TABLE));
    EXPECT_TRUE(table.open(QIODevice::ReadOnly)) << ARRANGEMENTS_TABLE;
    const QString farmAndFont = found.value(0).section(u':', 0, 0).section(u' ', 1);
    QHash<QString, QString> lines;
    for (const QString &line : QString::fromUtf8(table.readAll()).split(u'\n')) {
        if (!line.startsWith(u'#') && line.section(u':', 0, 0).section(u' ', 1) == farmAndFont)
            lines.insert(line.section(u' ', 0, 0), line);
    }
    return lines;
}

class ArrangementTable : public ProgramFolderTest, public ::testing::WithParamInterface<FarmTexts> {};

TEST_P(ArrangementTable, EveryScreenOpensArrangedAsTheTableSays)
{
    ASSERT_TRUE(gallery::writeFixtureFarm(GetParam()));
    screens::registeredScreens();
    const QStringList found = gallery::arrangementLines(GetParam());
    QHash<QString, QString> table = tableLines(found);
    QStringList moved;
    for (const QString &line : found) {
        const QString kept = table.take(line.section(u' ', 0, 0));
        if (kept != line)
            moved << line + QStringLiteral("   (the table: ") + (kept.isEmpty() ? QStringLiteral("none") : kept) + u')';
    }
    for (const QString &line : std::as_const(table))
        moved << QStringLiteral("no such screen: ") + line;
    EXPECT_THAT(screens::lines(moved), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Farms, ArrangementTable, ::testing::Values(FarmTexts::Gallery, FarmTexts::Widest),
                         [](const ::testing::TestParamInfo<FarmTexts> &info) {
                             return info.param == FarmTexts::Widest ? "Widest" : "Gallery";
                         });

} // namespace
