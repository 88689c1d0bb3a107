#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace gallery {

// A view a farmer brings a screen to that its opening does not show (the
// crop list opens with no family chosen, its crops' codes only in view once
// one is), named after its screen and what was done, reached from the
// screen as it opened.
struct ReachedView {
    QString screen;
    QString name;
    std::function<void(QWidget *screen)> reach;
};
const std::vector<ReachedView> &reachedViews();

} // namespace gallery
