// The checks of what entering values does, of the room boxes keep and of
// what a box shows of an item picked with the mouse find each fault they
// list, in a small form built for it, and nothing in the same form without
// the fault.
#include "EntryChecks.h"
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "platform/ComboBox.h"
#include "platform/Form.h"
#include "platform/ShownText.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"

#include <QComboBox>
#include <QHBoxLayout>

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The parent owns the box through Qt, so callers only borrow the pointer. The object name matters:
// the fault lines expected below quote it, and characters sets the width of the field the box is
// stored in.
platform::TextBox *entryBoxIn(QWidget &parent, QBoxLayout &row, const QString &name, int characters)
{
    auto *box = new platform::TextBox(&parent);
    box->setObjectName(name);
    box->setStored(platform::quotedValue(characters));
    row.addWidget(box);
    return box;
}

// A box of that field alone in a part of the row, which the fault may
// narrow.
platform::TextBox *partBoxIn(platform::Form &form, QBoxLayout &row, const QString &name, int characters)
{
    auto *part = new QWidget(&form);
    // With a layout of its own and no margins, the box is exactly as wide as its part. A fixed
    // width set on parentWidget() therefore squeezes the box and nothing else, and the stretch
    // after the part takes the spare room of the row.
    auto *own = new QHBoxLayout(part);
    own->setContentsMargins(0, 0, 0, 0);
    row.addWidget(part);
    row.addStretch();
    return entryBoxIn(*part, *own, name, characters);
}

// One row of the table: build fills the form before it shows, with the fault only when faulty is
// true, check reads the form once shown, and line is a piece of the message expected, not the
// whole of it.
struct EntryFault {
    const char *kind;
    std::function<void(platform::Form &form, QBoxLayout &row, bool faulty)> build;
    std::function<QStringList(QWidget *form)> check;
    const char *line;
};

// The expected lines stop where the message goes on with something that depends on the font, such
// as a width after "cut in". The 50 px row can quote its width because the form fixes it.
const EntryFault EntryFaults[] = {
    {"a box that grows as a text is typed into it",
     [](platform::Form &form, QBoxLayout &row, bool faulty) {
         platform::TextBox *name = entryBoxIn(form, row, u"Name"_qs, 80);
         if (faulty)
             platform::keepShownTextWhole(name);
         // A neighbour on the right, which a box growing to its left would push along.
         entryBoxIn(form, row, u"Next"_qs, 40);
         row.addStretch();
     },
     [](QWidget *form) { return gallery::movedByEntryFaults(form); }, "TextBox Name given \""},
    {"a list that grows with the item added to it",
     [](platform::Form &form, QBoxLayout &row, bool faulty) {
         auto *list = new platform::ComboBox(&form, platform::ComboBox::DropDownList);
         list->setObjectName(u"List"_qs);
         list->setUnbound();
         row.addWidget(list);
         entryBoxIn(form, row, u"Next"_qs, 10);
         row.addStretch();
         // A list whose width followed its items once its window opened.
         if (faulty)
             QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list, [list] {
                 // Measures the last item, which is the new one when items are added at the end.
                 // Passing the list as the context ends the connection with it.
                 list->setMinimumWidth(list->fontMetrics().horizontalAdvance(list->itemText(list->count() - 1)) + 40);
             });
     },
     [](QWidget *form) { return gallery::movedByEntryFaults(form); }, "ComboBox List given the item"},
    {"a box squeezed to 50 px",
     [](platform::Form &form, QBoxLayout &row, bool faulty) {
         // Squeezed, it stands alone in a part of 50 px.
         platform::TextBox *equipment = partBoxIn(form, row, u"Equipment"_qs, 40);
         if (faulty)
             equipment->parentWidget()->setFixedWidth(50);
     },
     // Whole in the platform's font, as the same box is at its field's width.
     [](QWidget *form) { return gallery::boxRoomFaults(form, {u"Equipment"_qs}); },
     "TextBox Equipment: \"Texte du Val de Loire, lieu-dit la Croix\" cut in 50 px, shown whole in the platform's font"},
    {"a box narrower than a name as long as its field, its own text fitting",
     [](platform::Form &form, QBoxLayout &row, bool faulty) {
         platform::TextBox *note = partBoxIn(form, row, u"Note"_qs, 40);
         // The text in the expected line has 40 characters, the full width of the field, so a box
         // 17 px short of the width that keeps 40 cuts it.
         if (faulty)
             note->parentWidget()->setFixedWidth(platform::widthKeeping(*note, 40) - 17);
     },
     [](QWidget *form) { return gallery::boxRoomFaults(form, {u"Note"_qs}); },
     "TextBox Note: \"Texte du Val de Loire, lieu-dit la Croix\" cut in"},
    {"a box of a field longer than a name narrower than its field's widest text",
     [](platform::Form &form, QBoxLayout &row, bool faulty) {
         platform::TextBox *observation = partBoxIn(form, row, u"Observation"_qs, 60);
         // Both forms fix the width here: room for 45 characters with the fault, for 60 without.
         // The expected text is 60 characters long, so only the first cuts it.
         observation->parentWidget()->setFixedWidth(platform::widthKeeping(*observation, faulty ? 45 : 60));
     },
     [](QWidget *form) { return gallery::boxRoomFaults(form, {u"Observation"_qs}); },
     "TextBox Observation: \"Texte du Val de Loire, lieu-dit la Croix Blanche, près des H\" cut in"},
    {"a box that shows the end of a long text typed into it once left",
     [](platform::Form &form, QBoxLayout &row, bool faulty) {
         platform::TextBox *name = partBoxIn(form, row, u"Name"_qs, 40);
         // Narrow in both forms, so the text overflows either way and only the place of the cursor
         // decides which part shows. The expected text ends at "ch" because the field holds 40
         // characters.
         name->parentWidget()->setFixedWidth(120);
         // A screen's leave rule that puts the cursor back at the end.
         if (faulty)
             QObject::connect(name, &platform::TextBox::LostFocus, name, [name] { name->end(false); });
         entryBoxIn(form, row, u"Next"_qs, 10);
     },
     gallery::leftBoxFaults, "TextBox Name: \"Saisie du champ de la ferme Saisie du ch\" shown without its start"},
    {"a drop-down combo that shows an item picked with the mouse without its start",
     [](platform::Form &form, QBoxLayout &row, bool faulty) {
         // Qt's own combo leaves its cursor at the end of the item picked.
         const QString place = u"Hangar des engrais du Moulin de la Noues"_qs;
         QComboBox *combo = nullptr;
         if (faulty) {
             combo = new QComboBox(&form);
             // Only an editable combo has a line edit, and so a cursor that can scroll the start
             // of the item out of view.
             combo->setEditable(true);
             combo->addItem(place);
         } else {
             auto *own = new platform::ComboBox(&form);
             own->setUnbound();
             own->AddItem(place);
             combo = own;
         }
         // Name and width are set after the branch, so both combos differ in class alone. The
         // expected line begins at the name and leaves the class out.
         combo->setObjectName(u"Places"_qs);
         combo->setFixedWidth(100);
         row.addWidget(combo);
         row.addStretch();
     },
     gallery::pickedItemFaults, "Places: \"Hangar des engrais du Moulin de la Noues\" shown without its start"},
    {"a disabled box whose figures read grey on grey",
     [](platform::Form &form, QBoxLayout &row, bool faulty) {
         platform::TextBox *figure = entryBoxIn(form, row, u"Figure"_qs, 5);
         figure->setText(u"5.5"_qs);
         figure->setEnabled(false);
         const QString grey = u"QLineEdit { background: rgb(192, 192, 192) }"_qs;
         // Both forms share the grey background of 192. The fault adds disabled text at 170, only
         // 22 levels darker, while the other form keeps the text colour it would have anyway.
         figure->setStyleSheet(faulty ? grey + u" QLineEdit:disabled { color: rgb(170, 170, 170) }"_qs : grey);
         row.addStretch();
     },
     gallery::disabledTextFaults, "TextBox Figure: \"5.5\" drawn at a contrast of"},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of EntryFault.
// Failures then show the kind instead of the bytes of the struct.
void PrintTo(const EntryFault &fault, std::ostream *out)
{
    *out << fault.kind;
}

class EntryChecks : public ::testing::TestWithParam<EntryFault> {
protected:
    // Each call builds a new form, so the faulty and the sound run share nothing. The order
    // counts: the controls go in before the form shows, and the events settle before the check
    // measures. The form deletes its controls on return, when only strings are left.
    static std::vector<std::string> faultsIn(const EntryFault &fault, bool faulty)
    {
        platform::Form form;
        form.setObjectName(u"Form"_qs);
        auto *row = new QHBoxLayout(&form);
        fault.build(form, *row, faulty);
        form.show();
        gallery::settle();
        return screens::lines(fault.check(&form));
    }
};

TEST_P(EntryChecks, FindTheFaultAndNothingWithoutIt)
{
    // The faulty form may report other lines besides the expected one, but the sound form must
    // report none. The second half proves that the check reacts to the fault and not to the form.
    EXPECT_THAT(faultsIn(GetParam(), true), Contains(HasSubstr(GetParam().line)));
    EXPECT_THAT(faultsIn(GetParam(), false), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(KnownFaults, EntryChecks, ::testing::ValuesIn(EntryFaults),
                         [](const ::testing::TestParamInfo<EntryFault> &info) {
                             // The kinds are phrases with spaces and commas, which GoogleTest does
                             // not accept in a test name, so they go through testName with their
                             // index.
                             return screens::testName({info.param.kind, info.index});
                         });

// The livestock dialog's "/U" figures, in their disabled boxes on grey,
// read as the same boxes' enabled.
class LivestockDialog : public screens::EveryScreen {};

TEST_F(LivestockDialog, ShowsItsDisabledFiguresAsReadableAsEnabledOnes)
{
    QWidget *screen = gallery::openScreen(u"K7_EnrAmendOrgPrev01"_qs);
    ASSERT_NE(screen, nullptr);
    const QStringList figures{u"5.5"_qs, u"2.3"_qs, u"6"_qs, u"12"_qs};
    for (int row = 0; row < figures.size(); ++row) {
        // Rows 0 to 3 give the names Text111 to Text114, one for each figure.
        auto *perUnit = screen->findChild<platform::TextBox *>(QStringLiteral("Text11%1").arg(row + 1));
        ASSERT_NE(perUnit, nullptr);
        // An enabled box would make the contrast check below pass without testing anything.
        EXPECT_FALSE(perUnit->isEnabled());
        // Setting the text from code works on a disabled box, and gives the check figures to read.
        perUnit->setText(figures[row]);
    }
    gallery::settle();
    EXPECT_THAT(screens::lines(gallery::disabledTextFaults(screen)), IsEmpty());
}

} // namespace
