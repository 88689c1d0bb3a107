#pragma once

#include "catalogues/ComplementCatalogue.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/GridModel.h"
#include "platform/TextBox.h"

namespace platform {
class ListBox;
}

namespace catalogues {

// "Liste des compléments de récolte": the harvest complements, their card,
// their deletion and their printed list. Unlike most screens it does not
// stay above the other windows.
class K7_ProposComplRec : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_ProposComplRec";

    K7_ProposComplRec();

    const ComplementCatalogue &catalogue() const { return m_catalogue; }

    void List1_DblClick();
    void List1_KeyPress(int &keyAscii);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void ImageImpr_Click();
    void TextNb_LostFocus(int index);

    platform::ListBox *List1 = nullptr;
    platform::ControlArray<platform::TextBox> ComplText{QStringLiteral("ComplText")};
    platform::ControlArray<platform::TextBox> TextNb{QStringLiteral("TextNb")};
    platform::TextBox *TextObs = nullptr;
    // The printed list is composed here, never shown.
    platform::GridModel GridInter;

protected:
    void Form_Load() override;

private:
    QWidget *entryFrames();
    void showCard();
    void readCard();
    void showList();

    ComplementCatalogue m_catalogue;
};

} // namespace catalogues
