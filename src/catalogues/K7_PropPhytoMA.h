#pragma once

#include "catalogues/PickListWindow.h"
#include "catalogues/SubstanceEditorState.h"
#include "platform/ComboBox.h"
#include "platform/FlexGrid.h"

namespace catalogues {

// The active substances with their family letters, edited in a grid in
// memory; ImageOK rewrites the file from the grid and closes, the close box
// discards every change.
class K7_PropPhytoMA : public PickListWindow {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_PropPhytoMA";

    K7_PropPhytoMA();

    void ComboFamille_GotFocus();
    void ComboFamille_KeyPress(int &keyAscii);
    void GridMA_DblClick();
    void GridMA_KeyDown(int keyCode, int shift);
    void ImageOKListe_Click();
    void ImageOK_Click();

    platform::FlexGrid *GridMA = nullptr;
    platform::ComboBox *ComboFamille = nullptr;

protected:
    void Form_Load() override;

private:
    void showGrid();
    void showEntry();

    SubstanceEditorState m_state;
};

} // namespace catalogues
