#pragma once

#include "platform/Control.h"
#include "platform/ListItems.h"
#include "platform/TextGuard.h"

#include <QComboBox>

#include <optional>

namespace platform {

// The combo box, in its two styles: the drop-down combo, whose text may be
// typed and lie outside the list, and the drop-down list, whose text is
// always the chosen item's. Click runs when the chosen item changes, picked
// in the list or set by code through ListIndex; Change only when the text of
// a drop-down combo is typed or set by code through Text. Adding,
// removing and renaming items run nothing and leave the text alone.
//
// A box takes the width its layout gives it, as wide as its longest item
// as its window opens where there is room, down to the width of a short text
// (or of its widest number, which never shows cut) where there is not: a
// list of long items never pushes its window past the screen, and an item
// added once the window is open moves nothing (Form::layoutFixed). A text wider than the box shows
// its start, a drop-down list's ending in "…", and whole in the box's tool
// tip; the drop-down opens as wide as its widest item, which it shows whole.
// A drop-down combo bound to a field shows of an item picked or a text set
// what the field keeps, whole in the tool tip (TextGuard.h keptInBox); an
// item picked shows from its start, even in the box that has the focus, and
// what is typed next goes after it.
class ComboBox : public Control<ComboBox, QComboBox> {
    Q_OBJECT

public:
    enum Style { DropDownCombo = 0, DropDownList = 2 };

    explicit ComboBox(QWidget *parent = nullptr, Style style = DropDownCombo);

    Style ComboStyle() const { return isEditable() ? DropDownCombo : DropDownList; }

    // See ListItems::add; NewIndex is where the last item went.
    void AddItem(const QString &text, int index = -1);
    // The texts, each with its ItemData where `data` holds one, added as
    // AddItem would add them one by one, in one change of the list.
    void AddItems(const QStringList &texts, const QList<qint32> &data = {});
    // Empties the list and fills it again with AddItems, keeping the text as
    // Clear then Text would put it back.
    void replaceItems(const QStringList &texts, const QList<qint32> &data = {});
    // Removing the chosen item leaves none chosen; the text stays.
    void RemoveItem(int index);
    // Empties the list and the text.
    void Clear();
    int ListCount() const { return m_items.count(); }
    int NewIndex() const { return m_newIndex; }

    QString List(int index) const { return m_items.text(index); }
    void setList(int index, const QString &text);
    qint32 ItemData(int index) const { return m_items.itemData(index); }
    void setItemData(int index, qint32 value) { m_items.setItemData(index, value); }

    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted) { m_sorted = sorted; }

    // -1 when no item is chosen. Choosing an item shows its text; -1 empties
    // the text.
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);

    // Setting the text of a drop-down combo chooses no item; a drop-down
    // list takes only the text of one of its items, which it then chooses,
    // or "" for none.
    QString Text() const { return currentText(); }
    void setText(const QString &text);

    // Declares what the text is stored as (TextGuard.h): what typing may
    // bring in, and what the file keeps of a longer item picked from the
    // list. A drop-down list only ever holds its items.
    void setStored(const StoredText &stored);
    // Declares that the text reaches no file (TextGuard.h markUnbound).
    void setUnbound();
    // What the screen declared, for checking every screen's lists.
    BoxBinding binding() const;
    std::optional<StoredText> stored() const { return m_stored; }

    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The drop-down opens as wide as its widest item, however narrow the box.
    void showPopup() override;

signals:
    void Change();
    void Click();
    void GotFocus();
    void LostFocus();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int keyCode, int shift);

protected:
    bool event(QEvent *event) override;
    // The line edit's keys and clicks, which a drop-down combo sees before
    // its line edit, and the keys that reach the combo itself.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void receiveKeyPress(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The pixels the box's field gives its text.
    int textRoom() const;
    // The width of the box that gives `text` pixels to its text.
    int widthShowing(int text) const;
    // The widest of the items, and of those that show whole (numbers), in
    // pixels, worked out again after a change of the items or the font.
    struct ItemWidths {
        int any = 0;
        int number = 0;
    };
    const ItemWidths &itemWidths() const;

    // A drop-down combo's chosen item, as its field keeps it.
    void showKeptItem();
    // A character typed right after a pick goes after the item.
    void typeAfterAPick(const QKeyEvent &key);
    // Runs a change that raises neither Click nor Change, keeping the text.
    template <typename Edit>
    void keepingText(Edit edit);

    ListItems m_items;
    std::optional<StoredText> m_stored;
    bool m_unbound = false;
    bool m_sorted = false;
    int m_newIndex = -1;
    bool m_quiet = false;
    // An item picked shows from its start until the person types after it,
    // places the cursor or moves the focus.
    bool m_pickedShownFromStart = false;
    mutable std::optional<ItemWidths> m_itemWidths;
};

} // namespace platform
