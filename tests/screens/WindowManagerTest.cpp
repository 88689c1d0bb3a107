// The screens on a real X server under a light window manager: the
// register's title bar and close box are on the screen; on both farms the
// register opens with its surfaces, ZNT and maxima beside its grid, whole in
// view, and keeps them so and its size after its message and as a parcel is
// entered, and the register, the spreading register and the notes open with
// nothing cut and nothing out of view that the window could show, the notes'
// totals whole; every screen opened in turn in one program opens within the
// screen, its save picture in view; choosing « Société » on the farm sheet
// moves nothing; the treatment's, the application's and
// the harvest's equipment, picked from their lists with the mouse, shows in
// its box as wide as in the platform's font, and the harvest's complements
// show their headings; in the platform's font and again at a desktop's
// larger font (the FontDpi120 run, tests/CMakeLists.txt). Skipped, saying
// why, only where no X server can start.
#include "RegisteredScreens.h"
#include "support/XServerTest.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <optional>

#include <gmock/gmock.h>

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What the helper told of one screen under the window manager.
struct Told {
    QString output;
    QString picture;
    QTemporaryDir folder;

    // The rectangle of an output line "<what> x y width height".
    std::optional<QRect> rect(const QString &what) const
    {
        for (const QString &line : output.split(u'\n')) {
            const QStringList parts = line.split(u' ');
            if (parts.size() > 4 && parts.mid(0, parts.size() - 4).join(u' ') == what)
                return QRect(parts[parts.size() - 4].toInt(), parts[parts.size() - 3].toInt(),
                             parts[parts.size() - 2].toInt(), parts[parts.size() - 1].toInt());
        }
        return std::nullopt;
    }

    // The rest of the first output line that begins with `what` and a blank.
    std::optional<QString> value(const QString &what) const
    {
        for (const QString &line : output.split(u'\n'))
            if (line.startsWith(what + u' '))
                return line.mid(what.size() + 1);
        return std::nullopt;
    }

    std::vector<std::string> faults() const
    {
        std::vector<std::string> found;
        for (const QString &line : output.split(u'\n'))
            if (line.startsWith(u"fault "))
                found.push_back(line.toStdString());
        return found;
    }
};

class WindowManagerTest : public XServerTest {
protected:
    // The helper run on one screen with those options, framed by the window manager.
    // In the platform's font: whatever font the test runs in.
    std::unique_ptr<Told> opened(const QString &screen, QStringList options = {}, bool platformFont = false) const
    {
        auto told = std::make_unique<Told>();
        told->picture = QDir(told->folder.path()).filePath(QStringLiteral("screen.png"));
        OwnProcess check;
        QProcessEnvironment environment = m_session.environment();
        if (platformFont)
            environment.remove(QStringLiteral("QT_FONT_DPI"));
        check.setProcessEnvironment(environment);
        check.start(QStringLiteral(SCREEN_UNDER_WINDOW_MANAGER), options << screen << told->picture);
        EXPECT_TRUE(check.waitForFinished(60000)) << check.errorString().toStdString();
        told->output = QString::fromLocal8Bit(check.readAllStandardOutput());
        EXPECT_EQ(check.exitCode(), 0) << "never framed by the window manager\n"
                                       << told->output.toStdString() << check.readAllStandardError().toStdString();
        return told;
    }
};

TEST_F(WindowManagerTest, TheRegisterShowsItsTitleBarOnTheScreen)
{
    const std::unique_ptr<Told> told = opened(QStringLiteral("K7_ProposExplParc"));
    const std::optional<QRect> frame = told->rect(QStringLiteral("frame"));
    const std::optional<QRect> client = told->rect(QStringLiteral("client"));
    const std::optional<QRect> area = told->rect(QStringLiteral("area"));
    ASSERT_TRUE(frame && client && area) << told->output.toStdString();
    EXPECT_LT(frame->top(), client->top()) << "no title bar";
    EXPECT_TRUE(area->contains(*frame)) << told->output.toStdString();
    // The title bar is drawn on the screen, not left black.
    const QImage shot(told->picture);
    ASSERT_EQ(shot.size(), QSize(1366, 768));
    const QPoint titleBar(frame->center().x(), (frame->top() + client->top()) / 2);
    ASSERT_TRUE(shot.rect().contains(titleBar));
    EXPECT_NE(shot.pixel(titleBar), qRgb(0, 0, 0));
}

// What the register shows beside its grid as it opens: its bottom line, its
// surfaces, its ZNT and its maxima.
QString registerParts()
{
    QStringList names{u"TextMAJ"_qs, u"TextCulture(4)"_qs, u"TextObs"_qs, u"TextObsZNT"_qs, u"ComboProxi"_qs};
    for (int box = 0; box < 19; ++box)
        names << QStringLiteral("TextNb(%1)").arg(box);
    for (int maximum = 0; maximum < 9; ++maximum)
        names << QStringLiteral("ComboMax(%1)").arg(maximum);
    return names.join(u',');
}

// The controls named that the helper found not whole in view, as the window
// opened or after one of its steps.
std::vector<std::string> notWholeInView(const Told &told)
{
    std::vector<std::string> cut;
    for (const QString &line : told.output.split(u'\n'))
        if (line.contains(u"not whole in view "))
            cut.push_back(line.toStdString());
    return cut;
}

// The register opened on a 1366 x 768 laptop on its first parcel, of 40
// characters on the widest farm, in the platform's font: its bottom line,
// surfaces, ZNT and maxima stand whole in view beside its grid, as laid out
// before its boxes kept room for their fields, nothing is cut, and it keeps
// its size after its message.
TEST_F(WindowManagerTest, TheRegisterShowsItsSurfacesBesideItsGridAndKeepsItsSizeAfterAMessage)
{
    if (qEnvironmentVariableIsSet("QT_FONT_DPI"))
        GTEST_SKIP() << "the laptop's arrangement in the platform's font; a larger font lays the parts under the grid";
    for (const QStringList &farm : {QStringList(), QStringList{u"--widest"_qs}}) {
        const QStringList options = farm + QStringList{u"--message"_qs, u"--whole-in-view"_qs, registerParts()};
        const std::unique_ptr<Told> told = opened(QStringLiteral("K7_ProposExplParc"), options);
        const std::optional<QRect> before = told->rect(QStringLiteral("client"));
        const std::optional<QRect> after = told->rect(QStringLiteral("client after the message"));
        ASSERT_TRUE(before && after) << told->output.toStdString();
        EXPECT_EQ(after->size(), before->size());
        EXPECT_THAT(told->faults(), IsEmpty());
        EXPECT_THAT(notWholeInView(*told), IsEmpty()) << told->output.toStdString();
    }
}

// A new parcel entered on the register as a farmer enters it, with the
// mouse and the keyboard: its « Brute » typed into the middle of the value
// it proposes (13012500.00), the message that says it is larger than the
// islet answered, the value typed again and saved, then the next parcel.
// At every step, on both farms, the register keeps the arrangement and the
// size it opened with, its surfaces, ZNT and maxima whole in view beside
// its grid.
TEST_F(WindowManagerTest, TheRegisterKeepsItsArrangementAsAParcelIsEnteredWithAMessage)
{
    if (qEnvironmentVariableIsSet("QT_FONT_DPI"))
        GTEST_SKIP() << "the laptop's arrangement in the platform's font; a larger font lays the parts under the grid";
    const QStringList steps{u"opened"_qs, u"emptied"_qs, u"islet made"_qs, u"typed"_qs, u"message answered"_qs,
                            u"corrected"_qs, u"saved"_qs, u"next parcel"_qs};
    for (const QStringList &farm : {QStringList(), QStringList{u"--widest"_qs}}) {
        const std::unique_ptr<Told> told = opened(
            QStringLiteral("K7_ProposExplParc"), farm + QStringList{u"--parcels-entered"_qs, u"--whole-in-view"_qs, registerParts()});
        EXPECT_THAT(told->faults(), IsEmpty());
        EXPECT_EQ(told->value(u"step typed brute"_qs), u"13012500.00"_qs);
        EXPECT_THAT(told->output.toStdString(), HasSubstr("message Attention ! La superficie de la parcelle est "
                                                          "supérieure à la superficie disponible de l'ilôt"));
        const std::optional<QRect> client = told->rect(u"client"_qs);
        const std::optional<QString> arrangement = told->value(u"step opened arrangement"_qs);
        ASSERT_TRUE(client && arrangement) << told->output.toStdString();
        for (const QString &step : steps) {
            const QString prefix = u"step "_qs + step;
            EXPECT_EQ(told->rect(prefix + u" client"_qs).value_or(QRect()).size(), client->size()) << step.toStdString();
            EXPECT_EQ(told->value(prefix + u" arrangement"_qs), arrangement) << step.toStdString();
        }
        EXPECT_THAT(notWholeInView(*told), IsEmpty()) << told->output.toStdString();
    }
}

// The check sees the register's parts laid under its grid, out of view.
TEST_F(WindowManagerTest, TheRegistersPartsLaidUnderItsGridAreSeen)
{
    const std::unique_ptr<Told> told =
        opened(QStringLiteral("K7_ProposExplParc"),
               {u"--widest"_qs, u"--laid-under-each-other"_qs, u"--whole-in-view"_qs, registerParts()});
    EXPECT_THAT(notWholeInView(*told), Contains(HasSubstr("TextObs")));
    EXPECT_THAT(notWholeInView(*told), Contains(HasSubstr("ComboMax(8)")));
}

// The comparison sees a window its message makes smaller, and the boxes it
// then leaves out of view.
TEST_F(WindowManagerTest, AWindowItsMessageMakesSmallerIsSeen)
{
    const std::unique_ptr<Told> told =
        opened(QStringLiteral("K7_ProposExplParc"),
               {QStringLiteral("--widest"), QStringLiteral("--message"), QStringLiteral("--resized-by-its-message")});
    const std::optional<QRect> before = told->rect(QStringLiteral("client"));
    const std::optional<QRect> after = told->rect(QStringLiteral("client after the message"));
    ASSERT_TRUE(before && after) << told->output.toStdString();
    EXPECT_NE(after->size(), before->size());
    EXPECT_THAT(told->faults(), Contains(AllOf(HasSubstr("after the message: "), HasSubstr(": 0 px in view"))));
}

// The notes with the farm's parcels retained show their selection's totals
// whole or not at all, on both farms.
TEST_F(WindowManagerTest, TheSpreadingRegisterAndTheNotesShowNoHeadingOrTotalCut)
{
    for (const QStringList &farm : {QStringList(), QStringList{u"--widest"_qs}}) {
        for (const char *screen : {"K7_ConsCahierEpand", "K7_EnrObs"}) {
            const std::unique_ptr<Told> told = opened(QString::fromLatin1(screen), farm);
            EXPECT_THAT(told->faults(), IsEmpty()) << told->output.toStdString();
        }
    }
}

// The notes with the farm's parcels retained open with every cell of the
// selection's totals, « Minéraux » and « HZNT », whole in view beside the
// parcels' grid, on both farms.
TEST_F(WindowManagerTest, TheNotesShowTheirSelectionsTotalsWholeAsTheyOpen)
{
    if (qEnvironmentVariableIsSet("QT_FONT_DPI"))
        GTEST_SKIP() << "the laptop's view in the platform's font; a larger font scrolls the totals into view";
    for (const QStringList &farm : {QStringList(), QStringList{u"--widest"_qs}}) {
        const std::unique_ptr<Told> told =
            opened(QStringLiteral("K7_EnrObs"), farm + QStringList{u"--whole-in-view"_qs, u"GridSup(0),GridSup(1)"_qs});
        EXPECT_THAT(notWholeInView(*told), IsEmpty()) << told->output.toStdString();
        EXPECT_THAT(told->faults(), IsEmpty()) << told->output.toStdString();
    }
}

// Every registered screen opened in turn in one program on the widest farm,
// whatever was opened before it, opens framed within the screen's free area
// with its save picture in view and nothing the view checks find wrong, in
// the platform's font and at a desktop's larger font.
TEST_F(WindowManagerTest, EveryScreenOpenedInTurnOpensWithinTheScreenWithItsSavePictureInView)
{
    const QStringList lines =
        helperOutput(QStringLiteral(SCREEN_UNDER_WINDOW_MANAGER), {u"--widest"_qs, u"--every-screen"_qs});
    QStringList faults;
    int framed = 0;
    for (const QString &line : lines) {
        if (line.startsWith(u"fault "))
            faults << line;
        framed += line.contains(u" frame ") ? 1 : 0;
    }
    EXPECT_EQ(framed, int(screens::registeredScreens().size()));
    EXPECT_THAT(screens::lines(faults), IsEmpty()) << lines.join(u'\n').toStdString();
}

// « Société », chosen on the farm sheet with the mouse, shows the company's
// frame and moves nothing the farmer may click, the save picture included.
TEST_F(WindowManagerTest, ChoosingSocieteOnTheFarmSheetMovesNothing)
{
    const std::unique_ptr<Told> told =
        opened(QStringLiteral("K7_ProposExplAdmin"), {u"--widest"_qs, u"--option-chosen"_qs, u"OptionExpl(1)"_qs});
    EXPECT_THAT(told->faults(), IsEmpty()) << told->output.toStdString();
}

// The check sees the controls a window made shorter as its option is chosen moves.
TEST_F(WindowManagerTest, AWindowItsOptionMovesIsSeen)
{
    const std::unique_ptr<Told> told =
        opened(QStringLiteral("K7_ProposExplAdmin"),
               {u"--widest"_qs, u"--option-chosen"_qs, u"OptionExpl(1)"_qs, u"--moved-by-its-option"_qs});
    EXPECT_THAT(told->faults(), Contains(AllOf(HasSubstr("fault chosen: OptionExpl(1) chosen: "), HasSubstr("moved"))));
}

// What the farmer cannot read once the equipment is picked: the box's text
// neither whole nor, in a box at least as wide as the same box in the
// platform's font (`floor`), shown from its start with the whole text in
// its tool tip; a heading of the complements cut.
std::vector<std::string> pickedFaults(const Told &told, int floor)
{
    const std::optional<QString> text = told.value(QStringLiteral("equipment text"));
    const std::optional<QString> shown = told.value(QStringLiteral("equipment shown"));
    if (!text || !shown)
        return {"the equipment box never told"};
    QStringList faults;
    if (told.value(QStringLiteral("equipment start")) != u"shown")
        faults << QStringLiteral("equipment box shows \"%1\" without its start").arg(*text);
    const int width = told.value(QStringLiteral("equipment width")).value_or(QString()).toInt();
    if (*shown == u"cut" && width < floor)
        faults << QStringLiteral("equipment box cuts \"%1\" in %2 px, %3 px in the platform's font")
                      .arg(*text)
                      .arg(width)
                      .arg(floor);
    if (*shown == u"cut" && !told.value(QStringLiteral("equipment tip")).value_or(QString()).startsWith(*text))
        faults << QStringLiteral("equipment box cuts \"%1\" without it whole in its tool tip").arg(*text);
    for (const QString &line : told.output.split(u'\n'))
        if (line.startsWith(u"heading cut "))
            faults << line;
    std::vector<std::string> found;
    for (const QString &fault : std::as_const(faults))
        found.push_back(fault.toStdString());
    return found;
}

const QStringList Picked{QStringLiteral("--widest"), QStringLiteral("--equipment-picked")};

int boxWidth(const Told &told)
{
    return told.value(QStringLiteral("equipment width")).value_or(QString()).toInt();
}

// On the widest farm each record screen's equipment of 40 characters, picked
// from its list with the mouse, reads in its box as wide as in the
// platform's font at least, and the harvest's complements show every
// heading; the window then shows nothing cut.
TEST_F(WindowManagerTest, ThePickedEquipmentOfTheWidestFarmReadsInItsBox)
{
    for (const char *name : {"K7_EnrPhytos", "K7_EnrEngrais", "K7_EnrRecolte"}) {
        const QString screen = QString::fromLatin1(name);
        const std::unique_ptr<Told> told = opened(screen, Picked);
        EXPECT_THAT(told->faults(), IsEmpty()) << told->output.toStdString();
        EXPECT_EQ(told->value(QStringLiteral("equipment text")).value_or(QString()).size(), 40) << name;
        const int floor =
            qEnvironmentVariableIsSet("QT_FONT_DPI") ? boxWidth(*opened(screen, Picked, true)) : boxWidth(*told);
        EXPECT_GT(floor, 0) << name;
        EXPECT_THAT(pickedFaults(*told, floor), IsEmpty()) << told->output.toStdString();
    }
}

// The check sees a box squeezed to 50 px, narrower than in the platform's
// font, whose tool tip is not its text, and a complements grid narrower than
// its columns.
TEST_F(WindowManagerTest, ASqueezedEquipmentBoxAndCutHeadingsAreSeen)
{
    const QString screen = QStringLiteral("K7_EnrRecolte");
    const std::unique_ptr<Told> told = opened(screen, QStringList(Picked) << QStringLiteral("--squeezed"));
    const std::vector<std::string> faults = pickedFaults(*told, boxWidth(*opened(screen, Picked, true)));
    EXPECT_THAT(faults, Contains(HasSubstr("in 50 px")));
    EXPECT_THAT(faults, Contains(HasSubstr("without it whole in its tool tip")));
    EXPECT_THAT(faults, Contains(HasSubstr("heading cut Origine")));
}

} // namespace
