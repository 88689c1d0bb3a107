#include "platform/TextGuard.h"

#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// A validator rather than a key filter: the line edit runs it on every
// change, whichever way the text came.
class StoredTextValidator : public QValidator {
public:
    StoredTextValidator(StoredText stored, QObject *parent) : QValidator(parent), m_stored(stored) {}

    StoredText stored() const { return m_stored; }

    State validate(QString &input, int &position) const override
    {
        const QString stored = storage::storableText(input, m_stored.store);
        if (stored != input) {
            if (!storage::isStorable(input, m_stored.store))
                beep();
            position = int(storage::storableText(QStringView(input).left(position), m_stored.store).size());
            input = stored;
        }
        return m_stored.width > 0 && input.size() > m_stored.width ? Invalid : Acceptable;
    }

private:
    StoredText m_stored;
};

// Paragraph and line ends and embedded objects are the document's own
// structure, not characters of the text.
bool isStructure(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator
           || c == QChar::ObjectReplacementCharacter;
}

class DocumentGuard : public QObject {
public:
    DocumentGuard(QTextDocument *document, StoredText stored, std::function<bool()> byCode)
        : QObject(document), m_document(document), m_stored(stored), m_byCode(std::move(byCode))
    {
        connect(document, &QTextDocument::contentsChange, this, &DocumentGuard::takeOutRefused);
    }

private:
    void takeOutRefused(int from, int removed, int added)
    {
        if (m_removing)
            return;
        const QScopedValueRollback removing(m_removing, true);
        QTextCursor cursor(m_document);
        // A change may be told up to the document's last paragraph end,
        // which no edit reaches.
        int end = std::min(from + added, m_document->characterCount() - 1);
        int grown = added - removed;
        bool refused = false;
        for (int at = end - 1; at >= from; --at) {
            const QChar c = m_document->characterAt(at);
            if (isStructure(c) || storage::canHold(m_stored.store, c))
                continue;
            cursor.setPosition(at);
            cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            --end;
            --grown;
            refused = true;
        }
        if (m_stored.width > 0 && !m_byCode())
            refused = cutPastWidth(from, end, grown) || refused;
        if (refused)
            beep();
    }

    // The file's length of the text: each line end is CR LF (the plain text
    // has every paragraph and line end as \n).
    int storedLength() const
    {
        const QString plain = m_document->toPlainText();
        return int(storage::storableText(plain, m_stored.store).size() + plain.count(u'\n'));
    }

    // Takes back the end of what came in, no more than the text grew by,
    // until the text holds within the width.
    bool cutPastWidth(int from, int end, int grown)
    {
        int over = storedLength() - m_stored.width;
        int start = end;
        for (int taken = 0; over > 0 && taken < grown && start > from; ++taken) {
            --start;
            const QChar c = m_document->characterAt(start);
            over -= c == QChar::ParagraphSeparator || c == QChar::LineSeparator ? 2 : 1;
        }
        if (start == end)
            return false;
        QTextCursor cursor(m_document);
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return true;
    }

    QTextDocument *m_document;
    StoredText m_stored;
    std::function<bool()> m_byCode;
    bool m_removing = false;
};

constexpr char UnboundProperty[] = "unboundBox";
// The box's tool tip is the whole of a text it shows cut.
constexpr char WholeTextTipProperty[] = "wholeTextTip";

} // namespace

void guardLineEdit(QLineEdit *box, StoredText stored)
{
    box->setValidator(new StoredTextValidator(stored, box));
}

void guardDocument(QTextDocument *document, StoredText stored, std::function<bool()> byCode)
{
    new DocumentGuard(document, stored, std::move(byCode));
}

QString keptInBox(QWidget *box, const std::optional<StoredText> &stored, const QString &text)
{
    const QString kept = stored ? storage::keptText(text, storage::TextField{0, stored->fieldWidth, stored->cut}) : text;
    if (kept != text) {
        box->setToolTip(text);
        box->setProperty(WholeTextTipProperty, true);
    } else if (box->property(WholeTextTipProperty).toBool()) {
        box->setToolTip(QString());
        box->setProperty(WholeTextTipProperty, false);
    }
    return kept;
}

void markUnbound(QLineEdit *box)
{
    box->setProperty(UnboundProperty, true);
}

std::optional<StoredText> storedTextOf(const QLineEdit *box)
{
    if (const auto *guard = dynamic_cast<const StoredTextValidator *>(box->validator()))
        return guard->stored();
    return std::nullopt;
}

BoxBinding bindingOf(const QLineEdit *box)
{
    if (storedTextOf(box))
        return BoxBinding::Stored;
    return box->property(UnboundProperty).toBool() ? BoxBinding::Unbound : BoxBinding::Undeclared;
}

} // namespace platform
