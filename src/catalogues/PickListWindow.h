#pragma once

#include "catalogues/EditorList.h"
#include "catalogues/PickListEditorMembers.h"
#include "catalogues/PickListMessages.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

namespace catalogues {

// What every pick-list editor window shares: the light orange window at its
// designed place, Frame1 filling it, the entry box Text1 under its caption
// Label1, and the two confirmation images. The member says where each one
// stands; an editor without ImageOKListe has none.
class PickListWindow : public platform::Form {
    Q_OBJECT

public:
    const PickListEditorMember &member() const { return m_member; }

    platform::Frame *Frame1 = nullptr;
    platform::Label *Label1 = nullptr;
    platform::TextBox *Text1 = nullptr;
    platform::ImageButton *ImageOK = nullptr;
    platform::ImageButton *ImageOKListe = nullptr;

protected:
    explicit PickListWindow(const PickListEditorMember &member);

    // A designed place in twips, in pixels of the window's font.
    QRect placed(int left, int top, int width, int height) const;

    // The list box of the list editors, at its designed place in Frame1.
    platform::ListBox *addList();

    // Keeps the window on top at its designed place and size.
    void placeOnTop();

    // A refused entry: beep, then the critical message of that outcome.
    void refuse(EntryOutcome outcome);
    // A question after a beep: yes/no, exclamation icon, "No" the default.
    bool confirm(QStringView question, QStringView title);
    // A file that could not be written, reported under the operation's title.
    void reportWriteFailure(QStringView title);

    // A press on the list selects the pressed item before the press is
    // handled; a press below the items leaves the selection alone.
    static void selectPressedItem(platform::ListBox *list, int x, int y);

private:
    void Text1_GotFocus();
    void Text1_LostFocus();
    void Text1_KeyDown(int keyCode, int shift);

    const PickListEditorMember &m_member;
};

// The order of the sorted lists: the platform's list collation.
bool listSortsBefore(QStringView a, QStringView b);

} // namespace catalogues
