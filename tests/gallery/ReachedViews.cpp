#include "ReachedViews.h"

#include "catalogues/K7_ProposPhytos.h"
#include "platform/ListBox.h"
#include "platform/OptionButton.h"

#include <QWidget>

namespace gallery {

const std::vector<ReachedView> &reachedViews()
{
    static const std::vector<ReachedView> views{
        {u"K7_ProposCultures"_qs, u"K7_ProposCultures - Céréales"_qs,
         [](QWidget *screen) {
             // Choosing a family fills the crops' grid.
             if (auto *families = screen->findChild<platform::ListBox *>(u"List1"_qs))
                 families->setListIndex(0);
         }},
        {u"K7_ProposPhytos"_qs, u"K7_ProposPhytos - Herbicides"_qs,
         [](QWidget *screen) {
             // A family chosen lists its products; a double click loads one's
             // card, its stock and purchases in their boxes.
             auto *phytos = static_cast<catalogues::K7_ProposPhytos *>(screen);
             phytos->OptionPhyto[0]->click();
             phytos->List1->setListIndex(0);
             phytos->List1_DblClick();
         }},
    };
    return views;
}

} // namespace gallery
