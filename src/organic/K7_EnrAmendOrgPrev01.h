#pragma once

#include "organic/ManurePick.h"
#include "platform/Form.h"

#include <QHash>

namespace app {
class CalendarFrame;
}
namespace platform {
class CommandButton;
class ImageButton;
class Label;
class ListBox;
class MaskEdBox;
class TextBox;
} // namespace platform

namespace organic {

// The livestock line dialog: a species, one of its manure products, the
// number of animals and their pasture share give the line's livestock units,
// nutrients to spread, nitrogen left on pasture and matter to spread. Its
// view mode (K7_EnrAmendOrgPrev01Visu) shows a saved line, read-only.
class K7_EnrAmendOrgPrev01 : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrAmendOrgPrev01";
    enum class Mode { Entry, View };

    explicit K7_EnrAmendOrgPrev01(Mode mode = Mode::Entry);

    platform::TextBox *box(QStringView name) const { return m_boxes.value(name.toString()); }

    void List1_Click();
    void List2_DblClick();
    void Text101_LostFocus();
    void Text102_LostFocus();
    void ImageSuiteOui_Click();

    platform::ListBox *List1 = nullptr;
    platform::ListBox *List2 = nullptr;
    platform::Label *Label114bis = nullptr;
    platform::MaskEdBox *MaskEdBox1 = nullptr;
    platform::CommandButton *CommandDate = nullptr;
    platform::ImageButton *ImageSuiteOui = nullptr;
    app::CalendarFrame *FrameCalendrier = nullptr;

protected:
    void Form_Load() override;

private:
    QWidget *compositionGrid();
    QWidget *sideColumn();
    platform::TextBox *addBox(const QString &name, QWidget *parent);
    double number(QStringView name) const;
    void computeFigures();
    void showLine();

    Mode m_mode;
    QHash<QString, platform::TextBox *> m_boxes;
    ManurePick m_pick;
    double m_ugbCoefficient = 0;
};

class K7_EnrAmendOrgPrev01Visu : public K7_EnrAmendOrgPrev01 {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_EnrAmendOrgPrev01Visu";
    K7_EnrAmendOrgPrev01Visu() : K7_EnrAmendOrgPrev01(Mode::View) {}
};

} // namespace organic
