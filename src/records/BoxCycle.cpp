/*
 * Runs a box handler's rule between a read of the screen's boxes and their showing, using the two
 * functions the screen supplies.
 */
#include "records/BoxCycle.h"

#include "app/EntryKeys.h"
#include "platform/TextBox.h"
#include "records/RecordScreenParts.h"

namespace records {

void BoxCycle::apply(const std::function<void()> &rule) const
{
    read();
    rule();
    show();
}

void BoxCycle::numberBoxLeft(platform::TextBox *box, const std::function<void()> &rule) const
{
    app::FocusColours(box, false);
    apply(rule);
}

void BoxCycle::timeBoxLeft(platform::TextBox *box, const std::function<bool()> &rule) const
{
    app::FocusColours(box, false);
    read();
    const bool accepted = rule();
    // Shown even after a refusal, so the box is refused with the entry's current values on screen.
    show();
    if (!accepted)
        parts::refuseTimeBox(box);
}

} // namespace records
