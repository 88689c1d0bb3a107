#pragma once

#include "catalogues/ListEditorWindow.h"
#include "catalogues/PickListEditorState.h"

namespace catalogues {

// The editor of a short list that lives in the window while the user works:
// ImageOK rewrites the whole file and closes; the close box discards every
// change. One class for every whole-list member, each shown under its own
// screen name.
class PickListEditor : public ListEditorWindow<PickListEditorState> {
    Q_OBJECT

public:
    explicit PickListEditor(const PickListEditorMember &member);

    void List1_KeyDown(int keyCode, int shift);
    void ImageOKListe_Click();
    void ImageOK_Click();

protected:
    void Form_Load() override;
};

} // namespace catalogues
