#pragma once

#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace panel {
class ParcelSelectionPanel;
}
namespace platform {
class FlexGrid;
class ImageButton;
class TextBox;
} // namespace platform

namespace reports {

// The journal index "Historique": the operations of the current campaign on
// the parcels retained in its panel, newest first, one category or all; a
// double-click opens one in the correction screen of its kind.
class K7_ConsJournal : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ConsJournal";

    K7_ConsJournal();

    void BuildJournalList();
    void chooseCategory(const QString &kindWord);
    void LabelPrecSuiv_Click(int index);
    void GridJournal_DblClick();
    void ImageImpr_Click();

    // The menu's kind word, empty for all categories.
    const QString &CategoryFilter() const { return m_categoryFilter; }

    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;
    platform::Label *Label1 = nullptr;
    platform::TextBox *TextNb = nullptr;
    platform::FlexGrid *GridJournal = nullptr;
    platform::ImageButton *ImageImpr = nullptr;
    panel::ParcelSelectionPanel *Panel = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *buttonBar();
    void addCategoryMenu();
    void prepareGrid();

    QString m_categoryFilter;
};

// Closes every correction screen that is open, without saving.
void closeCorrectionScreens();

} // namespace reports
