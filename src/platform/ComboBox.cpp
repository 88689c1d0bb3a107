#include "platform/ComboBox.h"

#include "platform/ShownText.h"
#include "platform/TextGuard.h"
#include "platform/WheelManners.h"

#include <QCompleter>
#include <QLineEdit>

namespace platform {

ComboBox::ComboBox(QWidget *parent, Style style) : Control(parent)
{
    setModel(&m_items);
    ignoreWheelWithoutFocus(this);
    if (style == DropDownCombo) {
        // A line edit of our own makes the box editable without building its
        // drop-down list before it is first needed (setEditable builds it).
        auto *edit = new QLineEdit(this);
        setLineEdit(edit);
        // No completion and no item made from the text: the screens decide
        // what goes into the list. Deleting Qt's default completer, rather
        // than unsetting it, also spares it building a pop-up of its own.
        delete edit->completer();
        setInsertPolicy(NoInsert);
        connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::Change);
    }
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_quiet)
            emit Click();
    });
}

template <typename Edit>
void ComboBox::keepingText(Edit edit)
{
    const QString text = currentText();
    const int index = currentIndex();
    m_quiet = true;
    edit(index);
    if (isEditable() && currentText() != text)
        setEditText(text);
    m_quiet = false;
}

void ComboBox::AddItem(const QString &text, int index)
{
    keepingText([&](int chosen) {
        m_newIndex = m_items.add(text, index, m_sorted);
        // Qt chooses the first item of a list that was empty; Windows does not.
        if (chosen < 0)
            setCurrentIndex(-1);
    });
}

void ComboBox::AddItems(const QStringList &texts, const QList<qint32> &data)
{
    keepingText([&](int chosen) {
        const int last = m_items.addAll(texts, data, m_sorted);
        if (last >= 0)
            m_newIndex = last;
        if (chosen < 0)
            setCurrentIndex(-1);
    });
}

void ComboBox::replaceItems(const QStringList &texts, const QList<qint32> &data)
{
    const QString text = Text();
    Clear();
    AddItems(texts, data);
    setText(text);
}

void ComboBox::RemoveItem(int index)
{
    keepingText([&](int chosen) {
        m_items.remove(index);
        if (index == chosen)
            setCurrentIndex(-1);
    });
}

void ComboBox::Clear()
{
    keepingText([&](int) { m_items.clear(); });
    m_newIndex = -1;
    setText(QString());
}

void ComboBox::setList(int index, const QString &text)
{
    keepingText([&](int) { m_items.setText(index, text); });
}

void ComboBox::setStored(const StoredText &stored)
{
    m_stored = stored;
    if (isEditable())
        guardLineEdit(lineEdit(), stored);
}

void ComboBox::setUnbound()
{
    m_unbound = true;
    if (isEditable())
        markUnbound(lineEdit());
}

BoxBinding ComboBox::binding() const
{
    if (m_stored)
        return BoxBinding::Stored;
    return m_unbound ? BoxBinding::Unbound : BoxBinding::Undeclared;
}

void ComboBox::setListIndex(int index)
{
    setCurrentIndex(index >= 0 && index < ListCount() ? index : -1);
}

void ComboBox::setText(const QString &text)
{
    if (!isEditable()) {
        const auto found = m_items.findItems(text);
        setCurrentIndex(found.isEmpty() || text.isEmpty() ? -1 : found.front()->row());
        return;
    }
    if (text == currentText())
        return;
    m_quiet = true;
    setCurrentIndex(-1);
    setEditText(text);
    showFromStart(lineEdit());
    m_quiet = false;
    emit Change();
}

int ComboBox::SelStart() const
{
    return lineEdit() ? selStart(*lineEdit()) : 0;
}

void ComboBox::setSelStart(int start)
{
    if (lineEdit())
        platform::setSelStart(*lineEdit(), start);
}

int ComboBox::SelLength() const
{
    return lineEdit() ? selLength(*lineEdit()) : 0;
}

void ComboBox::setSelLength(int length)
{
    if (lineEdit())
        platform::setSelLength(*lineEdit(), length);
}

} // namespace platform
