// A report's banner too long for its line, as on the widest farm, goes on
// below at 7 points with its runs of blanks whole on every line it takes:
// the general journal's PDF reads the banner piece after piece, each as the
// banner holds it, a run of blanks where a line breaks.
#include "FixtureFarm.h"
#include "ProgramScreens.h"
#include "app/FarmIdentityFile.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "platform/ImageButton.h"
#include "reports/K7_ConsJournalGeneral.h"
#include "support/PdfChecks.h"
#include "support/ProgramFolderTest.h"

#include <QTest>

#include <algorithm>

namespace {

// What keeps the lines from reading as the banner: each line a piece of the
// banner as it stands, its runs of blanks whole, the pieces one after the
// other with a run of blanks between two, nothing of the banner left out.
QStringList bannerFaults(const QString &banner, const QStringList &lines)
{
    QStringList faults;
    qsizetype at = 0;
    for (const QString &line : lines) {
        const qsizetype start = at;
        while (at < banner.size() && banner[at] == u' ')
            ++at;
        if (at == start && at > 0)
            faults << u"\"%1\" goes on where no run of blanks is"_qs.arg(line);
        if (banner.mid(at, line.size()) != line) {
            faults << u"\"%1\" reads where the banner holds \"%2\""_qs.arg(line, banner.mid(at, line.size()));
            return faults;
        }
        at += line.size();
    }
    if (!banner.mid(at).trimmed().isEmpty())
        faults << u"\"%1\" is not read"_qs.arg(banner.mid(at));
    return faults;
}

TEST(BannerLines, AreFaultedWhereARunOfBlanksIsLostOrAPieceIsMissing)
{
    const QString banner = u"Verdane  Orvalandrie3     JOURNAL   EARL du Pré"_qs;
    EXPECT_EQ(bannerFaults(banner, {u"Verdane  Orvalandrie3"_qs, u"JOURNAL   EARL du Pré"_qs}), QStringList{});
    const struct {
        const char *fault;
        QStringList lines;
    } faulty[] = {
        {"a run of blanks lost", {u"Verdane Orvalandrie3"_qs, u"JOURNAL   EARL du Pré"_qs}},
        {"a run of blanks lost at the end", {u"Verdane  Orvalandrie3     JOURNAL EARL du Pré"_qs}},
        {"a piece missing", {u"Verdane  Orvalandrie3"_qs}},
        {"a break within a word", {u"Verdane  Orvaland"_qs, u"rie3     JOURNAL   EARL du Pré"_qs}},
    };
    for (const auto &c : faulty)
        EXPECT_NE(bannerFaults(banner, c.lines), QStringList{}) << c.fault;
}

class PrintedBanner : public ProgramFolderTest {
protected:
    PrintedBanner()
    {
        registerProgramScreens();
        EXPECT_TRUE(gallery::writeFixtureFarm(gallery::FarmTexts::Widest));
    }
    ~PrintedBanner() override { app::screens().unload(reports::K7_ConsJournalGeneral::Name); }
};

TEST_F(PrintedBanner, TheWidestFarmsJournalKeepsItsBannersRunsOfBlanksOnEveryLine)
{
    auto *journal = app::screens().show<reports::K7_ConsJournalGeneral>();
    const QString pdf = path(u"journal.pdf");
    dialogs->answerPdfPrinter(pdf);
    QTest::mouseClick(journal->ImageImpr, Qt::LeftButton);

    const app::FarmIdentity identity = app::readFarmIdentity();
    const QString banner = u"Verdane  Orvalandrie3     JOURNAL GENERAL ET RESULTATS   "_qs + identity.item(1) + u"  "_qs
                           + identity.item(3) + u"  "_qs + identity.item(20) + u"  "_qs + identity.item(4)
                           + u"    Siret : "_qs + identity.item(19) + u"   Campagne "_qs
                           + QString::number(app::state().CurrentCampaign);
    int pages = 0;
    for (QStringList lines = pdfLines(pdf, 1); !lines.isEmpty(); lines = pdfLines(pdf, ++pages + 1)) {
        SCOPED_TRACE(pages + 1);
        // The banner's lines, down to the date line.
        const auto dateLine = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
                                  return line.startsWith(app::state().WorkingDate);
                              }) - lines.begin();
        ASSERT_TRUE(dateLine > 1 && dateLine < lines.size())
            << "the banner goes on below, then the date line: " << lines.join(u'\n').toStdString();
        EXPECT_EQ(bannerFaults(banner, lines.mid(0, dateLine)), QStringList{});
    }
    EXPECT_EQ(pages, 2); // the journal, then its recap
}

} // namespace
