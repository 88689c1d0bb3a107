#include "platform/ComboBox.h"

#include "platform/Form.h"
#include "platform/ShownText.h"
#include "platform/TextGuard.h"
#include "platform/WheelManners.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The text a box without items is sized for, as Qt sizes one; a box still
// shows as much where its layout is short of room.
const QString ShortText(7, u'x');

// One palette for every box of the same colours: the style keeps what it
// drew by the palette's key, which a box's own palette (a disabled box's,
// one of its colours) makes new for each box and at each opening.
const QPalette &alikePalette(const QPalette &palette)
{
    static QList<QPalette> known;
    const auto alike = std::find(known.cbegin(), known.cend(), palette);
    if (alike != known.cend())
        return *alike;
    known.append(palette);
    return known.constLast();
}

} // namespace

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
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &typed) {
            keptInBox(this, m_stored, typed);
            emit Change();
        });
        // A character typed right after a pick goes after the item.
        lineEdit()->installEventFilter(this);
        // As its list closes, Qt selects a picked item whole, its cursor at
        // its end, which would show the end: it shows from its start.
        connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
            if (m_pickedShownFromStart && now > 0 && now == lineEdit()->text().size())
                lineEdit()->setCursorPosition(0);
        });
    }
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        // An item picked shows what its field keeps, before the handlers read it.
        showKeptItem();
        if (!m_quiet)
            emit Click();
    });
    // The box's width follows its items until its window opens; an item
    // added later that is wider than the box shows elided, whole in the tool
    // tip.
    const auto itemsChanged = [this] {
        if (Form::layoutFixed(*this))
            return;
        m_itemWidths.reset();
        updateGeometry();
    };
    for (auto change : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&m_items, change, this, itemsChanged);
    connect(&m_items, &QAbstractItemModel::dataChanged, this, itemsChanged);
    connect(&m_items, &QAbstractItemModel::modelReset, this, itemsChanged);
}

int ComboBox::widthShowing(int text) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize contents(text, std::max(fontMetrics().height(), 14) + 2);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this).width();
}

const ComboBox::ItemWidths &ComboBox::itemWidths() const
{
    if (!m_itemWidths) {
        ItemWidths widths;
        const QFontMetrics metrics = fontMetrics();
        for (int index = 0; index < m_items.count(); ++index) {
            const QString text = m_items.text(index);
            const int width = metrics.horizontalAdvance(text);
            widths.any = std::max(widths.any, width);
            if (showsWhole(text))
                widths.number = std::max(widths.number, width);
        }
        m_itemWidths = widths;
    }
    return *m_itemWidths;
}

QSize ComboBox::sizeHint() const
{
    // As wide as its longest item, as Qt would make it, but after every
    // change of the items rather than once.
    QSize hint = QComboBox::sizeHint();
    hint.setWidth(widthShowing(std::max(itemWidths().any, fontMetrics().horizontalAdvance(ShortText))));
    return hint;
}

QSize ComboBox::minimumSizeHint() const
{
    const int shortText = fontMetrics().horizontalAdvance(ShortText);
    QSize hint = QComboBox::minimumSizeHint();
    hint.setWidth(std::min(sizeHint().width(), widthShowing(std::max(shortText, itemWidths().number))));
    return hint;
}

int ComboBox::textRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style's label keeps a pixel each side of the text.
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
}

bool ComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_itemWidths.reset();
    // A text the box cannot show whole shows whole in its tool tip, unless
    // the screen gave the box a tip of its own.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString text = currentText();
        if (!text.isEmpty() && fontMetrics().horizontalAdvance(text) > textRoom())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, this);
        else
            QToolTip::hideText();
        return true;
    }
    return Control::event(event);
}

void ComboBox::showPopup()
{
    QAbstractItemView *list = view();
    list->setMinimumWidth(list->sizeHintForColumn(modelColumn()) + 2 * list->frameWidth()
                          + list->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

void ComboBox::paintEvent(QPaintEvent *)
{
    // As Qt paints the box, a drop-down list's text ended in "…" where it
    // is wider than its field; a drop-down combo's line edit shows its own.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.palette = alikePalette(option.palette);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (!isEditable())
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, textRoom());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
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
    // Qt writes the chosen item whole into the box again, even when it was
    // chosen already.
    showKeptItem();
}

void ComboBox::showKeptItem()
{
    if (!isEditable() || currentIndex() < 0)
        return;
    setEditText(keptInBox(this, m_stored, m_items.text(currentIndex())));
    // Picked, even in the box that has the focus, the item shows from its
    // start; what is typed next goes after it.
    lineEdit()->setCursorPosition(0);
    m_pickedShownFromStart = true;
}

void ComboBox::typeAfterAPick(const QKeyEvent &key)
{
    if (!std::exchange(m_pickedShownFromStart, false))
        return;
    if (!key.text().isEmpty() && key.text().front().isPrint() && !lineEdit()->hasSelectedText()
        && lineEdit()->cursorPosition() == 0)
        lineEdit()->end(false);
}

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit()) {
        const bool focusMoved = (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
                                && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason;
        if (event->type() == QEvent::KeyPress)
            typeAfterAPick(*static_cast<QKeyEvent *>(event));
        // Clicked, or entered otherwise than back from its list, the box
        // takes what is typed where its cursor stands.
        else if (event->type() == QEvent::MouseButtonPress || focusMoved)
            m_pickedShownFromStart = false;
    }
    return Control::eventFilter(watched, event);
}

void ComboBox::receiveKeyPress(QKeyEvent *event)
{
    if (isEditable())
        typeAfterAPick(*event);
    Control::receiveKeyPress(event);
}

void ComboBox::setText(const QString &text)
{
    if (!isEditable()) {
        const auto found = m_items.findItems(text);
        setCurrentIndex(found.isEmpty() || text.isEmpty() ? -1 : found.front()->row());
        return;
    }
    const QString kept = keptInBox(this, m_stored, text);
    if (kept == currentText())
        return;
    m_quiet = true;
    setCurrentIndex(-1);
    setEditText(kept);
    // A text the screen sets as an item is picked shows from its start too.
    if (m_pickedShownFromStart)
        lineEdit()->setCursorPosition(0);
    else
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
