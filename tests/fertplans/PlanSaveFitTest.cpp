// A plan whose save meets a text or figure too long for its field is refused
// whole, naming it: no file of the farm changes.
#include "platform/ComboBox.h"
#include "platform/ImageButton.h"
#include "platform/OptionButton.h"
#include "support/FitRefusal.h"

#include "Plan2ScreenFixture.h"

#include <functional>

using namespace fertplans;

namespace {

class PlanSaveFitTest;
using PlanSaveCase = ScreenSaveCase<PlanSaveFitTest>;

class PlanSaveFitTest : public EnrPlan2Screen, public ::testing::WithParamInterface<PlanSaveCase> {
public:
    using EnrPlan2Screen::choose;
    using EnrPlan2Screen::leave;
    using EnrPlan2Screen::open;
};

const PlanSaveCase saves[] = {
    {"Plan2LineUnits",
     [](PlanSaveFitTest &t) -> std::function<void()> {
         // 99 units of N a tonne at 2000 t/ha: 198000 per hectare.
         plan2::addManure(plan2::cattle(), 1, u"Fumier bovin"_qs, u"Fumier et fientes"_qs,
                          {u"99"_qs, u"2"_qs, u"8"_qs});
         Plan2Form *form = t.open()->Plan;
         PlanSaveFitTest::leave(form, 0, u"70"_qs);
         form->OptionChoix[1]->setValue(true);
         PlanSaveFitTest::choose(form, 1);
         PlanSaveFitTest::leave(form, 4, u"2000"_qs);
         emit form->ImageSuiteOui[0]->Click();
         return [form] { emit form->ImageSuiteOui[1]->Click(); };
     },
     5},
};

} // namespace

TEST_P(PlanSaveFitTest, ATextOrFigureItsFieldCannotHoldRefusesTheWholeSave)
{
    expectFitRefusal(*this, GetParam(), m_folder.path(), dialogs->messages);
}

INSTANTIATE_TEST_SUITE_P(Plans, PlanSaveFitTest, ::testing::ValuesIn(saves), ScreenSaveCaseName{});
