#pragma once

#include "catalogues/ListEditorWindow.h"
#include "catalogues/TaggedEditorState.h"

namespace catalogues {

// The editor of a list tagged by family letter: every add, modification and
// deletion goes to the file at once, tagged with the first letter of the
// family word current at the write. ImageOK does what the member says.
class TaggedPickListEditor : public ListEditorWindow<TaggedEditorState> {
    Q_OBJECT

public:
    explicit TaggedPickListEditor(const PickListEditorMember &member);

    void List1_KeyDown(int keyCode, int shift);
    void ImageOKListe_Click();
    void ImageOK_Click();

protected:
    void Form_Load() override;
};

} // namespace catalogues
