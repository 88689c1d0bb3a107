// A plan 1 keeps its manure as the first 40 characters of the manure's label
// (the species, a blank, the card's name). Consulted again, the plan finds
// the manure by them, and a new quantity computes as under a short name; two
// manures whose labels begin with the same 40 characters could not be told
// apart, and the save refuses them.
#include "FarmByScreens.h"
#include "ProgramScreens.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "fertplans/K7_ConsPlan1.h"
#include "fertplans/K7_EnrPlan1.h"
#include "fertplans/Plan1Form.h"
#include "platform/ComboBox.h"
#include "platform/ImageButton.h"
#include "platform/TextBox.h"
#include "storage/CountFile.h"
#include "storage/SubPaths.h"
#include "support/ProgramFolderTest.h"
#include "support/WriteFaultSweep.h"

#include <QCoreApplication>

namespace {

using fertplans::Plan1Form;

const QString Group = u"Céréales"_qs;

class Plan1ManureTest : public ProgramFolderTest {
protected:
    Plan1ManureTest()
    {
        app::state() = {};
        registerProgramScreens();
        farmhand::firstRun();
        farmhand::addParcel(u"Les Grands Champs"_qs, u"12.50"_qs);
        farmhand::planEveryParcel({u"Céréales"_qs, u"Blé tendre de printemps"_qs, Group});
    }
    ~Plan1ManureTest() override
    {
        for (const QString &name : app::screens().names())
            app::screens().unload(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Cattle manures of those names, 5 N, 5 P2O5 and 20 K2O a unit: with
    // the card's "Autre" coefficient of 0.25, 12 a hectare bring 15, 60 and
    // 240.
    static void addManures(const QStringList &names)
    {
        for (const QString &name : names)
            farmhand::addManure(0, name, {u"5"_qs, u"5"_qs, u"20"_qs});
    }

    // Plan 1 of the parcel, the manure picked in its list, 12 a hectare.
    static fertplans::K7_EnrPlan1 *enterPlan(const QString &manure)
    {
        auto *screen = farmhand::show<fertplans::K7_EnrPlan1>();
        farmhand::retainGroup(screen->Panel, Group);
        Plan1Form *form = screen->Plan;
        EXPECT_TRUE(farmhand::pickItem(form->ComboMo, manure)) << manure.toStdString();
        form->ComboMo_Click();
        leave(form, 7, u"12"_qs);
        return screen;
    }

    static void leave(Plan1Form *form, int box, const QString &text)
    {
        form->TextNb[box]->setText(text);
        form->TextNb_LostFocus(box);
    }
    // N, P and K of the manure's previous years.
    static QString organic(const Plan1Form *form)
    {
        return form->TextNb[8]->Text() + u'/' + form->TextNb[9]->Text() + u'/' + form->TextNb[10]->Text();
    }
};

} // namespace

TEST_F(Plan1ManureTest, ALabelLongerThanThePlanKeepsIsFoundAgainAsAShortOne)
{
    const QStringList names = {u"Fumier"_qs, u"Fumier composté de bovins sur litière"_qs};
    addManures(names);
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        fertplans::K7_EnrPlan1 *entry = enterPlan(names[i]);
        EXPECT_EQ(organic(entry->Plan), u"15/60/240");
        emit entry->Plan->ImageSuiteOui[0]->Click();
        EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().text.toStdString();
        EXPECT_EQ(storage::readCount(storage::subpath::ForecastPlan1Counter), i + 1);
        app::screens().unload(fertplans::K7_EnrPlan1::Name);

        auto *consulted = farmhand::show<fertplans::K7_ConsPlan1>();
        Plan1Form *form = consulted->Plan;
        ASSERT_TRUE(form->chosenManure());
        EXPECT_EQ(form->manures()[std::size_t(*form->chosenManure())].listName, names[i]);
        leave(form, 7, u"24"_qs);
        EXPECT_EQ(organic(form), u"30/120/480");
        app::screens().unload(fertplans::K7_ConsPlan1::Name);
    }
}

TEST_F(Plan1ManureTest, TwoLabelsBeginningWithTheSameFortyCharactersAreNamedAndNothingIsWritten)
{
    addManures({u"Fumier composté de bovins sur litière A"_qs, u"Fumier composté de bovins sur litière B"_qs});
    fertplans::K7_EnrPlan1 *entry = enterPlan(u"Fumier composté de bovins sur litière B"_qs);
    const auto before = folderContents(m_folder.path());
    emit entry->Plan->ImageSuiteOui[0]->Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              u"Les amendements organiques \"Bovins Fumier composté de bovins sur litière B\" et \"Bovins Fumier "
              u"composté de bovins sur litière A\" commencent par les mêmes 40 caractères, les seuls que le plan "
              u"garde : il ne retrouverait pas celui qui est choisi, enregistrement impossible");
    EXPECT_EQ(folderContents(m_folder.path()), before);
    EXPECT_TRUE(entry->isVisible());
}
