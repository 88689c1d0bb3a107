// The "Cultures" list of plan 2's parcel panel carries each crop of the
// campaign with its area as item data: the whole number nearest its running
// sum, rounded half to even at each parcel, on a crop plan its screens wrote.
#include "FarmByScreens.h"
#include "ProgramScreens.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "fertplans/K7_EnrPlan2.h"
#include "panel/ParcelSelectionPanel.h"
#include "platform/ListBox.h"
#include "support/ProgramFolderTest.h"

#include <QCoreApplication>

namespace {

class Plan2CropsTest : public ProgramFolderTest {
protected:
    Plan2CropsTest()
    {
        app::state() = {};
        registerProgramScreens();
        farmhand::firstRun();
    }
    ~Plan2CropsTest() override
    {
        for (const QString &name : app::screens().names())
            app::screens().unload(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(Plan2CropsTest, EachCropCarriesTheWholeNumberNearestItsRunningArea)
{
    farmhand::addParcel(u"Les Noues"_qs, u"1.40"_qs);
    farmhand::addParcel(u"Le Clos"_qs, u"1.40"_qs);
    farmhand::planEveryParcel({u"Céréales"_qs, u"Blé tendre de printemps"_qs, u"Blés"_qs});
    farmhand::addParcel(u"La Butte"_qs, u"3.20"_qs);
    farmhand::planEveryParcel({u"Céréales"_qs, u"Orge de printemps"_qs, u"Orges"_qs});

    auto *screen = farmhand::show<fertplans::K7_EnrPlan2>();
    screen->Panel->CommandParc_Click(3);
    const platform::ListBox *crops = screen->Panel->ListCult;
    QStringList shown;
    for (int i = 0; i < crops->ListCount(); ++i)
        shown << crops->List(i) + u' ' + QString::number(crops->ItemData(i));
    // Blé: 1, then the whole number nearest 2.40; Orge: 3.20 gives 3.
    EXPECT_EQ(shown, (QStringList{u"Blé tendre de printemps 2"_qs, u"Orge de printemps 3"_qs}));
}
