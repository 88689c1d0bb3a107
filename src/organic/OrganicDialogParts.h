#pragma once

#include <functional>

class QBoxLayout;
class QWidget;

namespace app {
class CalendarFrame;
}
namespace platform {
class CommandButton;
class ImageButton;
class MaskEdBox;
class TextBox;
} // namespace platform

namespace organic {

// What the organic dialogs that record share: the save image at their foot,
// the calendar frame of the date box, the number boxes' key filter.
struct EntryFoot {
    platform::ImageButton *save = nullptr;
    app::CalendarFrame *calendar = nullptr;
};
EntryFoot addEntryFoot(QWidget *screen, QBoxLayout *layout, platform::CommandButton *dateButton,
                       platform::MaskEdBox *date, const std::function<void()> &saveClick);
void filterNumberKeys(platform::TextBox *box);

} // namespace organic
