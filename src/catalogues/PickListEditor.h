#pragma once

#include "catalogues/PickListEditorState.h"
#include "catalogues/PickListWindow.h"

namespace catalogues {

// The editor of a short list that lives in the window while the user works:
// ImageOK rewrites the whole file and closes; the close box discards every
// change. One class for every whole-list member, each shown under its own
// screen name.
class PickListEditor : public PickListWindow {
    Q_OBJECT

public:
    explicit PickListEditor(const PickListEditorMember &member);

    void List1_MouseDown(int button, int shift, int x, int y);
    void List1_DblClick();
    void List1_KeyDown(int keyCode, int shift);
    void ImageOKListe_Click();
    void ImageOK_Click();

    platform::ListBox *List1 = nullptr;

protected:
    void Form_Load() override;

private:
    void showState();

    PickListEditorState m_state;
};

} // namespace catalogues
