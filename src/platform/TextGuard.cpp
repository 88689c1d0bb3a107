#include "platform/TextGuard.h"

#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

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
    DocumentGuard(QTextDocument *document, storage::TextStore store)
        : QObject(document), m_document(document), m_store(store)
    {
        connect(document, &QTextDocument::contentsChange, this, &DocumentGuard::takeOutRefused);
    }

private:
    void takeOutRefused(int from, int, int added)
    {
        if (m_removing)
            return;
        const QScopedValueRollback removing(m_removing, true);
        QTextCursor cursor(m_document);
        bool removed = false;
        for (int at = from + added - 1; at >= from; --at) {
            const QChar c = m_document->characterAt(at);
            if (isStructure(c) || storage::canHold(m_store, c))
                continue;
            cursor.setPosition(at);
            cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            removed = true;
        }
        if (removed)
            beep();
    }

    QTextDocument *m_document;
    storage::TextStore m_store;
    bool m_removing = false;
};

constexpr char UnboundProperty[] = "unboundBox";

} // namespace

void guardLineEdit(QLineEdit *box, StoredText stored)
{
    box->setValidator(new StoredTextValidator(stored, box));
}

void guardDocument(QTextDocument *document, storage::TextStore store)
{
    new DocumentGuard(document, store);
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
