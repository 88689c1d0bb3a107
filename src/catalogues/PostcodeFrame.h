#pragma once

#include "platform/Frame.h"

#include <vector>

namespace platform {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class TextBox;
} // namespace platform

namespace catalogues {

struct PostcodeMatch;

// FrameCP, "Codes Postaux": finds a postcode by department or a town by
// the start of its name in the postcode table; a double-click on a row
// hands its postcode and town to the screen through Chosen.
class PostcodeFrame : public platform::Frame {
    Q_OBJECT

public:
    explicit PostcodeFrame(QWidget *parent);

    // ImageCP Click: opens the finder, or closes it when open.
    void toggle();

    void ComboCP_Click();
    void TextCP_KeyPress(int &keyAscii);
    void GridCP_DblClick();
    void CommandCP_Click();

    platform::TextBox *TextCP = nullptr;
    platform::ComboBox *ComboCP = nullptr;
    platform::FlexGrid *GridCP = nullptr;
    platform::CommandButton *CommandCP = nullptr;

signals:
    void Chosen(const QString &postcode, const QString &town);

private:
    // The header and one empty row when nothing matched.
    void showMatches(const std::vector<PostcodeMatch> &matches);
};

} // namespace catalogues
