#include "app/ScreenRegistry.h"
#include "fertplans/GrasslandHost.h"
#include "fertplans/K7_EnregSolPrairies.h"
#include "fertplans/Screens.h"
#include "fertplans/SoilTableDialog.h"
#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/TextBox.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"

#include <QTest>

using namespace fertplans;

namespace {

// A plan screen as the grassland table sees it.
class RecordingHost : public QWidget, public GrasslandHost {
public:
    void takeGrasslandChoice(const GrasslandChoice &choice) override { choices.push_back(choice); }
    std::vector<GrasslandChoice> choices;
};

const QByteArray FactoryGrasslandLine = "60,20,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                                        "80,60,40,20,0,0,0,0,0,0,0,0,0,0,0,"
                                        "100,100,60,40,20,0,0,0,0,0,0,0,0,0,0,"
                                        "80,30,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                                        "100,80,50,30,0,0,0,0,0,0,0,0,0,0,0,"
                                        "140,140,80,50,30,0,0,0,0,0,0,0,0,0,0\r\n";

} // namespace

class SoilDialogs : public ProgramFolderTest {
protected:
    SoilDialogs()
    {
        makeFolder(storage::subpath::CataloguesFolder);
        registerScreens();
    }
    ~SoilDialogs() override
    {
        for (QStringView name : {u"K7_EnregSolHumus", u"K7_EnregSolCoeffN", u"K7_EnregSolPrairies"})
            app::screens().unload(name);
    }

    static QWidget *open(QStringView name) { return app::screens().show(name); }
    template <typename Control = platform::TextBox>
    static Control *control(QWidget *screen, const QString &name)
    {
        auto *found = screen->findChild<Control *>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    static QStringList texts(QWidget *screen, const QStringList &names)
    {
        QStringList result;
        for (const QString &name : names)
            result << control(screen, name)->Text();
        return result;
    }
    static void click(QWidget *screen, const char *button)
    {
        emit control<platform::CommandButton>(screen, QString::fromLatin1(button))->Click();
    }
};

TEST_F(SoilDialogs, HumusTableOpensFromEitherSpellingAndSavesQuotedTextsAsTyped)
{
    writeBytes(storage::subpath::HumusMineralisationTable, "50,80,120,120,40,60,90,100,30,40,60,80\r\n");
    QWidget *humus = open(u"K7_EnregSolHumus");
    EXPECT_EQ(humus->windowTitle(), QStringLiteral("Verdane - Orvalandrie 3 - Plan prévisionnel - Sol"));
    EXPECT_EQ(texts(humus, {"TextA1", "TextA4", "TextB1", "TextC4"}), QStringList({"50", "120", "40", "80"}));

    // A refused key beeps and empties the whole box; digits then start anew.
    platform::TextBox *box = control(humus, "TextB2");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->Text(), QString());
    EXPECT_EQ(dialogs->beeps, 1);
    QTest::keyClicks(box, "07,5");
    EXPECT_EQ(box->Text(), QStringLiteral("5"));
    control(humus, "TextC4")->setText(QString());
    click(humus, "Command1");
    EXPECT_FALSE(humus->isVisible());
    EXPECT_EQ(readBytes(storage::subpath::HumusMineralisationTable),
              "\"50\",\"80\",\"120\",\"120\",\"40\",\"5\",\"90\",\"100\",\"30\",\"40\",\"60\",\"\"\r\n");
}

TEST_F(SoilDialogs, HumusTableWithoutFileShowsFactoryValuesAndCancelWritesNothing)
{
    writeBytes(storage::subpath::HumusMineralisationTable, "1,2,3\r\n");
    QWidget *humus = open(u"K7_EnregSolHumus");
    EXPECT_EQ(texts(humus, {"TextA1", "TextA3", "TextB4", "TextC1"}), QStringList({"50", "120", "100", "30"}));
    control(humus, "TextA1")->setText(QStringLiteral("999"));
    click(humus, "Command2");
    EXPECT_EQ(readBytes(storage::subpath::HumusMineralisationTable), "1,2,3\r\n");
}

TEST_F(SoilDialogs, ATableThatCannotBeWrittenKeepsItsDialogOpenWithTheEdits)
{
    QDir(path(storage::subpath::CataloguesFolder)).removeRecursively();
    QWidget *coefficients = open(u"K7_EnregSolCoeffN");
    coefficients->show();
    control(coefficients, "Text2A")->setText(QStringLiteral("0.75"));
    click(coefficients, "Command1");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(dialogs->messages[0].title, QStringLiteral("Coefficient d'utilisation de l'azote du sol"));
    EXPECT_TRUE(coefficients->isVisible());
    EXPECT_EQ(control(coefficients, "Text2A")->Text(), QStringLiteral("0.75"));
}

TEST_F(SoilDialogs, NitrogenCoefficientsShowDesignValuesAndRefuseValuesOutsideTheirRange)
{
    QWidget *coefficients = open(u"K7_EnregSolCoeffN");
    const QStringList order = {"Text1A", "Text1B", "Text2A", "Text2B", "Text3A", "Text3B"};
    EXPECT_EQ(texts(coefficients, order), QStringList({"0.9", "0.8", "0.8", "0.7", "0.7", "0.6"}));

    platform::TextBox *box = control(coefficients, "Text3A");
    box->clear();
    QTest::keyClicks(box, "0,75");
    EXPECT_EQ(box->Text(), QStringLiteral("0.75"));
    for (const char *kept : {"0.1", "1", "0.75"}) {
        box->setText(QString::fromLatin1(kept));
        emit box->LostFocus();
        EXPECT_EQ(box->Text(), QString::fromLatin1(kept));
    }
    for (const char *refused : {"0.09", "1.01", ""}) {
        box->setText(QString::fromLatin1(refused));
        emit box->LostFocus();
        EXPECT_EQ(box->Text(), QString()) << refused;
    }
    box->setText(QStringLiteral("0.5"));
    click(coefficients, "Command1");
    EXPECT_EQ(readBytes(storage::subpath::SoilNitrogenCoefficients), "\"0.9\",\"0.8\",\"0.8\",\"0.7\",\"0.5\",\"0.6\"\r\n");
}

TEST_F(SoilDialogs, GrasslandTableFirstOpeningWritesTheFactoryTableAndKeepsInitialTexts)
{
    RecordingHost host;
    K7_EnregSolPrairies *table = K7_EnregSolPrairies::showFor(&host, &host);
    EXPECT_EQ(readBytes(storage::subpath::GrasslandPloughingTable), FactoryGrasslandLine);
    EXPECT_EQ(texts(table, {"Text1", "Text3", "Text6", "Text131", "Text145"}), QStringList({"60", "0", "", "140", ""}));

    emit control<platform::Frame>(table, "FrameC101")->DblClick();
    ASSERT_EQ(host.choices.size(), 1u);
    const GrasslandChoice &choice = host.choices[0];
    EXPECT_EQ(QStringList({choice.n, choice.p, choice.k, choice.grasslandType, choice.ploughing}),
              QStringList({"140", "", "", "Prairies > 6 ans", "< 6 mois"}));
    EXPECT_FALSE(table->isVisible());
}

TEST_F(SoilDialogs, GrasslandTableShowsWholeNumbersAndReplacesAShortFile)
{
    QByteArray line = "12.5,0.4,0.5,,7";
    for (int slot = 6; slot <= 90; ++slot)
        line += ",1";
    writeBytes(storage::subpath::GrasslandPloughingTable, line + "\r\n");
    RecordingHost host;
    K7_EnregSolPrairies *table = K7_EnregSolPrairies::showFor(&host, &host);
    EXPECT_EQ(texts(table, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text101"}),
              QStringList({"13", "", "1", "", "7", "1"}));
    app::screens().unload(K7_EnregSolPrairies::Name);

    writeBytes(storage::subpath::GrasslandPloughingTable, line.left(line.size() - 2) + "\r\n"); // 89 values
    table = K7_EnregSolPrairies::showFor(&host, &host);
    EXPECT_EQ(readBytes(storage::subpath::GrasslandPloughingTable), FactoryGrasslandLine);
    EXPECT_EQ(control(table, "Text1")->Text(), QStringLiteral("60"));
}

TEST_F(SoilDialogs, GrasslandSaveStoresEveryBoxInSlotOrderAndChoicesGoToTheLastHost)
{
    RecordingHost entry;
    RecordingHost consultation;
    K7_EnregSolPrairies::showFor(&entry, &entry);
    K7_EnregSolPrairies *table = K7_EnregSolPrairies::showFor(&consultation, &consultation);
    control(table, "Text17")->setText(QStringLiteral("33")); // edited, not saved
    emit control<platform::Frame>(table, "FrameB2")->DblClick();
    EXPECT_TRUE(entry.choices.empty());
    ASSERT_EQ(consultation.choices.size(), 1u);
    EXPECT_EQ(consultation.choices[0].n, QStringLiteral("33"));
    EXPECT_EQ(consultation.choices[0].ploughing, QStringLiteral("6 mois à 2 ans"));
    app::screens().unload(K7_EnregSolPrairies::Name);

    table = K7_EnregSolPrairies::showFor(&entry, &entry);
    EXPECT_EQ(control(table, "Text17")->Text(), QStringLiteral("60"));
    control(table, "Text116")->setText(QStringLiteral("5"));
    emit table->ImageSuiteOui->Click();
    EXPECT_FALSE(table->isVisible());
    const QList<QByteArray> values = readBytes(storage::subpath::GrasslandPloughingTable).trimmed().split(',');
    ASSERT_EQ(values.size(), 90);
    EXPECT_EQ(values[60], "5");
    EXPECT_EQ(values[45], "80");
}
