/*
 * Guards a save click against recording the same entry twice. entryState walks the widgets below
 * the screen and feeds names and values into one SHA-256 digest. EntrySave::click takes that
 * digest before the checks run and compares it with the one kept after the last successful
 * recording; equal digests lead to the question.
 */
#include "records/EntrySave.h"

#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace records::parts {

namespace {

class StateHash {
public:
    void add(const QString &text)
    {
        // The length first, so that no two sequences of texts hash alike.
        const qsizetype size = text.size();
        // "ab","c" and "a","bc" hold the same characters, but the lengths 2,1 and 1,2 keep their
        // digests apart.
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(text.utf16()), size * 2));
    }
    QByteArray result() const { return m_hash.result(); }

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

// The cells alone do not tell a 2x3 grid from a 3x2 one, so addControl hashes the dimensions
// first.
void addGrid(StateHash &hash, const platform::FlexGrid &grid)
{
    for (int row = 0; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            hash.add(grid.TextMatrix(row, col));
}

void addList(StateHash &hash, const QAbstractItemView &list)
{
    const QAbstractItemModel *model = list.model();
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(); ++row)
        hash.add(model->index(row, 0).data().toString());
}

// What one control holds of its own, after its name: nothing for a frame, a
// label or the line edit inside a combo box, which its combo box says.
void addControl(StateHash &hash, const QWidget *control)
{
    const auto named = [&](const QString &value) {
        hash.add(control->objectName());
        hash.add(value);
    };
    const auto *line = qobject_cast<const QLineEdit *>(control);
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    // The first matching branch wins, so the specific types stand before the general item view.
    if (const auto *grid = qobject_cast<const platform::FlexGrid *>(control)) {
        named(QString::number(grid->Rows()) + u'x' + QString::number(grid->Cols()));
        addGrid(hash, *grid);
    } else if (const auto *combo = qobject_cast<const QComboBox *>(control)) {
        named(combo->currentText());
    } else if (line && !qobject_cast<const QComboBox *>(line->parentWidget())) {
        named(line->text());
    } else if (button && button->isCheckable()) {
        // A button that cannot be checked holds no state and adds nothing.
        named(button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(control)) {
        named(plain->toPlainText());
    } else if (const auto *rich = qobject_cast<const QTextEdit *>(control)) {
        named(rich->toPlainText());
    } else if (const auto *list = qobject_cast<const QAbstractItemView *>(control)) {
        named(QString::number(list->currentIndex().row()));
        addList(hash, *list);
    }
}

} // namespace

QByteArray entryState(const QWidget *screen)
{
    StateHash hash;
    // The search is recursive, and the order of the children enters the digest along with their
    // values.
    for (const QWidget *control : screen->findChildren<const QWidget *>())
        addControl(hash, control);
    return hash.result();
}

// The title is kept as a view, so its text must outlive this object.
EntrySave::EntrySave(QWidget *screen, QStringView title, std::function<bool()> check,
                     std::function<bool()> record)
    : m_screen(screen), m_title(title), m_check(std::move(check)), m_record(std::move(record))
{
}

void EntrySave::click()
{
    // Taken before the checks, which may rewrite a box (a date they refuse
    // is emptied).
    const QByteArray before = entryState(m_screen);
    // A refusal leaves m_recorded as it was.
    if (!m_check())
        return;
    // An empty m_recorded equals no digest, so the first click records without the question.
    if (m_recorded == before
        && platform::msgBox(m_screen, RecordAgainQuestion.toString(), platform::MsgButtons::YesNo,
                            platform::MsgIcon::Exclamation, m_title.toString(), 1)
               != platform::MsgAnswer::Yes)
        return;
    // The digest is taken again because recording may change the boxes; after a failure it is
    // dropped, so that a retry is not questioned.
    if (m_record())
        m_recorded = entryState(m_screen);
    else
        m_recorded.reset();
}

} // namespace records::parts
