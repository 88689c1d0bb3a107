/*
 * Runs the commune searches, by department and by name, against a small file of fixed-length
 * records that the fixture writes into the program folder before each test. The searches find that
 * file by themselves, so a test changes their data by changing the file. Two helpers of the search
 * screen, the department list and the key conversion, are checked alongside.
 */
#include "register/CommuneFinder.h"

#include "app/FinderParts.h"
#include "register/CommuneCodeRecord.h"
#include "storage/Record.h"
#include "support/ProgramFolderTest.h"

#include <QFile>

#include <tuple>

using namespace parcels;

class CommuneFinderTest : public ProgramFolderTest {
protected:
    CommuneFinderTest()
    {
        const std::tuple<int, int, const char16_t *> communes[] = {
            {1, 4, u"AMBERIEU-EN-BUGEY"}, {1, 53, u"BOURG-EN-BRESSE"}, {1, 54, u"BOURG"},
            {2, 1, u"ABBECOURT"},         {20, 4, u"AJACCIO"},         {97, 101, u"LES ABYMES"},
        };
        QByteArray bytes;
        // Records are laid end to end in table order, and the tests rely on it: (1, 53) is the
        // second record of department 1, hence matches[1].
        for (const auto &[department, commune, name] : communes) {
            storage::Record record(CommuneCodeRecord::SlotLength);
            record.set(CommuneCodeRecord::DepartmentNo, qint16(department));
            record.set(CommuneCodeRecord::CommuneNo, qint16(commune));
            record.set(CommuneCodeRecord::Name, name);
            bytes += record.bytes();
        }
        writeBytes(u"K7InseeCom.fic", bytes);
    }

    static QStringList names(const std::vector<CommuneMatch> &matches)
    {
        QStringList list;
        for (const CommuneMatch &match : matches)
            list.append(match.name);
        return list;
    }
};

TEST_F(CommuneFinderTest, DepartmentSearch)
{
    const std::vector<CommuneMatch> matches = communesOfDepartment(u"01");
    ASSERT_EQ(matches.size(), 3u);
    // Two digits, a blank, then three digits: 1 and 53 give "01 053".
    EXPECT_EQ(matches[1].code, u"01 053");
    EXPECT_EQ(matches[1].name, u"BOURG-EN-BRESSE");
    EXPECT_EQ(communesOfDepartment(u"97")[0].code, u"97 101");
    EXPECT_TRUE(communesOfDepartment(u"98").empty());
    const QStringList items = app::departmentItems();
    EXPECT_EQ(items.size(), 98);
    EXPECT_EQ(items.front(), u"01");
    EXPECT_EQ(items.back(), u"98");
}

TEST_F(CommuneFinderTest, NameSearch)
{
    EXPECT_EQ(names(communesNamed(u"BOURG"_qs)),
              (QStringList{u"BOURG-EN-BRESSE"_qs, u"BOURG"_qs}));
    // The search is by prefix, and a trailing blank counts: "BOURG " no longer fits
    // "BOURG-EN-BRESSE" but still finds "BOURG".
    EXPECT_EQ(names(communesNamed(u"BOURG "_qs)), QStringList{u"BOURG"_qs});
    EXPECT_EQ(communesNamed(u""_qs).size(), 6u);
    EXPECT_TRUE(communesNamed(u"bourg"_qs).empty());
    EXPECT_TRUE(communesNamed(u"AJACCIO-PLAGE"_qs).empty());
    EXPECT_EQ(app::searchBoxKey(u'b'), u'B');
    EXPECT_EQ(app::searchBoxKey(u'é'), u'é'); // an accented letter stays small and finds nothing
    EXPECT_EQ(app::searchBoxKey(u'7'), u'7');
}

TEST_F(CommuneFinderTest, MissingFileFindsNothing)
{
    QFile::remove(path(u"K7InseeCom.fic"));
    EXPECT_TRUE(communesNamed(u""_qs).empty());
    EXPECT_TRUE(communesOfDepartment(u"01").empty());
}
