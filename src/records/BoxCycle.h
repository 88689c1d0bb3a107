#pragma once

#include <functional>

namespace platform {
class TextBox;
}

namespace records {

// The cycle every box handler of a record screen runs: the screen's boxes
// read into its entry, the entry's rule, the boxes shown again.
struct BoxCycle {
    std::function<void()> read;
    std::function<void()> show;

    void apply(const std::function<void()> &rule) const;
    // Leaving a number box: its focus colours go, then the cycle.
    void numberBoxLeft(platform::TextBox *box, const std::function<void()> &rule) const;
    // Leaving a time box: its focus colours go, then the cycle; a total the
    // rule refuses beeps and the box takes the focus back.
    void timeBoxLeft(platform::TextBox *box, const std::function<bool()> &rule) const;
};

} // namespace records
