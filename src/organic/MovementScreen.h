/*
 * One form serves four screens: a kind letter and a view flag are given at construction, and four
 * thin subclasses supply nothing but those two values and a name. The text boxes sit in a hash and
 * are reached by name, while the other controls are public pointers or control arrays. Event
 * handlers are ordinary public methods, so other code can call them directly as well as connect to
 * them.
 */
#pragma once

#include "organic/ManurePick.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"

#include <QHash>

namespace app {
class CalendarFrame;
}
namespace platform {
class ComboBox;
class CommandButton;
class FlexGrid;
class Frame;
class ImageButton;
class Label;
class ListBox;
class MaskEdBox;
class TextBox;
} // namespace platform

namespace organic {

// The organic matter entry and output screens and their read-only views:
// one family, told apart by the movement's kind ('E' entry from a supplier,
// 'S' output to a client, with its spreading lines) and whether it records
// a movement or shows a saved one.
class MovementScreen : public platform::Form {
    Q_OBJECT

public:
    MovementScreen(QChar kind, bool view);

    // QHash::value returns a null pointer for a name that was not added, so a misspelt name gives
    // no error here and the caller must be sure of it before using the result.
    platform::TextBox *box(QStringView name) const { return m_boxes.value(name.toString()); }

    void Party_Click();
    void List1_Click();
    void List2_DblClick();
    void Text1_LostFocus();
    void Text2_LostFocus();
    void ImageSuiteOui_Click();
    // The spreading lines of an output.
    void Command4_Click();
    void Grid1_DblClick();
    void Grid1_KeyDown(int keyCode, int shift);
    void SpreadAmount_LostFocus(QStringView left, QStringView other);
    void SpreadUnit_LostFocus(QStringView name);
    void ImageSuiteOuiEpand_Click();
    void ImageSuiteNonEpand_Click();

    // These pointers start null and mean nothing until a control has been built and assigned.
    platform::ListBox *List1 = nullptr;
    platform::ListBox *List2 = nullptr;
    platform::ComboBox *Party = nullptr; // ComboFournisseur or ComboClient
    platform::MaskEdBox *MaskEdBox1 = nullptr;
    platform::MaskEdBox *MaskEdBox2 = nullptr;
    platform::CommandButton *CommandDate = nullptr;
    platform::CommandButton *Command4 = nullptr;
    platform::Label *Label6 = nullptr;
    platform::Label *Label10 = nullptr;
    platform::Frame *Frame4 = nullptr;
    platform::FlexGrid *Grid1 = nullptr;
    platform::FlexGrid *Grid2 = nullptr;
    platform::ImageButton *ImageSuiteOui = nullptr;
    platform::ControlArray<platform::ImageButton> ImagePlus{QStringLiteral("ImagePlus")};
    app::CalendarFrame *FrameCalendrier = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QWidget *productFrame();
    QWidget *partyFrame();
    QWidget *spreadingPart();
    QWidget *spreadingFrame();
    platform::TextBox *addBox(const QString &name, QWidget *parent, int width = 80);
    double number(QStringView name) const;
    void refillParties();
    void computeTotals();
    void showSpreadingTotals();
    void showMovement();

    // Neither this nor m_view has an initialiser here, so the constructor must set both; m_view
    // would otherwise hold an indeterminate value.
    QChar m_kind;
    bool m_view;
    QHash<QString, platform::TextBox *> m_boxes;
    int m_shownNumber = 0;
    ManurePick m_pick;
    int m_editedRow = 0;
};

// It adds no state or behaviour, so a change in MovementScreen reaches all four screens. Q_OBJECT
// gives it a class name and meta-object of its own.
class K7_EnrAmendOrgPrev02 : public MovementScreen {
    Q_OBJECT
public:
    // This must be kept equal to the class name by hand, as nothing here ties the two together.
    static constexpr QStringView Name = u"K7_EnrAmendOrgPrev02";
    K7_EnrAmendOrgPrev02() : MovementScreen(u'E', false) {}
};

class K7_EnrAmendOrgPrev03 : public MovementScreen {
    Q_OBJECT
public:
    static constexpr QStringView Name = u"K7_EnrAmendOrgPrev03";
    K7_EnrAmendOrgPrev03() : MovementScreen(u'S', false) {}
};

// Same kind letter as K7_EnrAmendOrgPrev02, so only the view flag tells the two apart inside the
// shared code.
class K7_EnrAmendOrgPrev02Visu : public MovementScreen {
    Q_OBJECT
public:
    static constexpr QStringView Name = u"K7_EnrAmendOrgPrev02Visu";
    K7_EnrAmendOrgPrev02Visu() : MovementScreen(u'E', true) {}
};

class K7_EnrAmendOrgPrev03Visu : public MovementScreen {
    Q_OBJECT
public:
    static constexpr QStringView Name = u"K7_EnrAmendOrgPrev03Visu";
    K7_EnrAmendOrgPrev03Visu() : MovementScreen(u'S', true) {}
};

} // namespace organic
