#include "ReachedViews.h"

#include "platform/ListBox.h"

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
    };
    return views;
}

} // namespace gallery
