// Every registered screen, opened on the small farm: each box a person can
// type into, rich-text boxes included, says what its text is stored as, or
// that it reaches no file; a box bound to a stored text keeps out, whatever
// way the text comes, what its file cannot hold and more characters than its
// field, so that nothing typed is cut when it is saved.
#include "RegisteredScreens.h"
#include "ScreenGallery.h"
#include "TypedBoxes.h"
#include "platform/RichTextBox.h"
#include "platform/TextGuard.h"
#include "support/TextEntry.h"

#include <QLineEdit>

#include <gmock/gmock.h>

namespace {

using platform::BoxBinding;
using screens::EveryScreen;
using screens::lines;

// A quote, a letter of Central Europe and a Chinese character: none of the
// last two has a Windows-1252 byte, and a quoted value cannot hold the first.
const QString Foreign = u"Ab\"ł漢"_qs;

QStringList undeclaredBoxes(QWidget *screen)
{
    const QString fault = QStringLiteral(" says neither what it stores nor that it stores nothing");
    QStringList faults;
    for (const gallery::TypedBox &box : gallery::typedBoxes(screen))
        if (platform::bindingOf(box.editor) == BoxBinding::Undeclared)
            faults.append(box.name + fault);
    for (const platform::RichTextBox *box : gallery::typedRichTextBoxes(screen))
        if (box->binding() == BoxBinding::Undeclared)
            faults.append(box->objectName() + fault);
    return faults;
}

QString heldText(const QLineEdit *box)
{
    return box->text();
}
QString heldText(const platform::RichTextBox *box)
{
    return box->Text(); // each line end as the two characters the file holds
}

// What a bound box holds after each way of entering each text that it
// should not: the faults, one per box and text. A box stored in a field
// takes no more than the field's width, which it must say.
template <typename Box>
QStringList leaks(const QString &name, Box *editor, platform::StoredText stored)
{
    if (stored.store == storage::TextStore::Field && stored.width == 0)
        return {name + QStringLiteral(" is stored in a field but takes any length")};
    const QString digits = QString(stored.width + 3, u'7');
    const QString before = heldText(editor);
    QStringList faults;
    for (const QString &entered : {Foreign, digits}) {
        for (const auto &[path, enter] : {TextEntryPath{"paste", pasteText},
                                          TextEntryPath{"input method", commitInputMethod}}) {
            editor->setText(QString());
            enter(editor, entered);
            const QString held = heldText(editor);
            if (!storage::isStorable(held, stored.store) || (stored.width > 0 && held.size() > stored.width))
                faults.append(QStringLiteral("%1 holds \"%2\" once \"%3\" is entered by %4")
                                  .arg(name, held, entered, QString::fromUtf8(path)));
        }
    }
    editor->setText(before);
    return faults;
}

QStringList guardLeaks(QWidget *screen)
{
    QStringList faults;
    for (const gallery::TypedBox &box : gallery::typedBoxes(screen))
        if (const std::optional<platform::StoredText> stored = platform::storedTextOf(box.editor))
            faults += leaks(box.name, box.editor, *stored);
    for (platform::RichTextBox *box : gallery::typedRichTextBoxes(screen))
        if (const std::optional<platform::StoredText> stored = box->stored())
            faults += leaks(box->objectName(), box, *stored);
    return faults;
}

class EveryScreenBoxes : public EveryScreen {};

TEST_P(EveryScreenBoxes, AreBoundOrSayTheyStoreNothing)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(lines(undeclaredBoxes(screen)), ::testing::IsEmpty());
}

TEST_P(EveryScreenBoxes, KeepOutWhatTheirFieldCannotHold)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(lines(guardLeaks(screen)), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenBoxes, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

} // namespace
