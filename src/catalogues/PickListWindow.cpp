/*
 * Builds the common body of the pick-list editors from a PickListEditorMember and gives their
 * subclasses the shared reactions. The constructor makes Frame1 first, since the caption, the
 * entry box and the confirmation images are its children; a subclass can then add its list with
 * addList() and show itself through placeOnTop(). Places come in twips and pass through placed().
 * The message helpers only beep and show a box: what becomes of the entry or the file is left to
 * the caller. The member is kept by reference, so it must outlive the window.
 */
#include "catalogues/PickListWindow.h"

#include "app/EntryKeys.h"
#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "catalogues/PickListItem.h"
#include "platform/Collation.h"
#include "platform/Dialogs.h"
#include "platform/TextGuard.h"
#include "platform/Twips.h"


namespace catalogues {

namespace {

const QColor WindowColour(255, 192, 128);
const QColor CaptionColour(255, 128, 0);

// The picture is sized by the width of the place alone, so the place is expected to be square, as
// both callers make it.
platform::ImageButton *confirmationImage(QWidget *parent, const QString &name, const QRect &place,
                                         platform::PictureRole role, QStringView hint)
{
    auto *image = new platform::ImageButton(parent);
    image->setObjectName(name);
    image->setGeometry(place);
    image->setAlignment(Qt::AlignCenter);
    image->setPicture(role, place.width());
    image->setToolTip(hint.toString());
    return image;
}

// An entry box is one line high.
constexpr int EntryHeight = 315;
// In twips, like every length handed to placed().
constexpr int CaptionHeight = 240;

} // namespace

bool listSortsBefore(QStringView a, QStringView b)
{
    // Strictly less: of two texts that collate as equal, neither comes before the other.
    // std::stable_sort requires this of its comparison.
    return platform::windowsCollate(a, b) < 0;
}

QRect PickListWindow::placed(int left, int top, int width, int height) const
{
    return {platform::pixelsFromTwips(QPoint(left, top), font()), platform::pixelsFromTwips(QSize(width, height), font())};
}

PickListWindow::PickListWindow(const PickListEditorMember &member) : m_member(member)
{
    const EditorPlaces &places = member.places;
    setObjectName(member.screenName.toString());
    setCaption(member.caption.toString());
    // The window colour alone: the boxes keep their own white.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColour);
    setPalette(colours);
    setAutoFillBackground(true);

    Frame1 = new platform::Frame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The frame starts at 0, 0 because it is placed relative to the window; the left and top of
    // places.window serve only in placeOnTop().
    Frame1->setGeometry(placed(0, 0, places.window.width, places.window.height));

    Label1 = new platform::Label(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(member.entryCaption.toString());
    Label1->setGeometry(placed(EntryLeft, EntryCaptionTop, places.entryWidth, CaptionHeight));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setForeColor(Qt::white);
    Label1->setBackColor(CaptionColour);

    Text1 = new platform::TextBox(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(placed(EntryLeft, EntryTop, places.entryWidth, EntryHeight));
    Text1->setStored(platform::storedIn(PickListItem::Label).upTo(member.entryLimit));
    // The three handlers go together: without entryFocusColours this class gives the entry box
    // neither the focus colours nor Enter acting as Tab.
    if (member.entryFocusColours) {
        connect(Text1, &platform::TextBox::GotFocus, this, &PickListWindow::Text1_GotFocus);
        connect(Text1, &platform::TextBox::LostFocus, this, &PickListWindow::Text1_LostFocus);
        connect(Text1, &platform::TextBox::KeyDown, this, &PickListWindow::Text1_KeyDown);
    }

    // Saving the list and putting the entry into it are told apart by their pictures.
    ImageOK = confirmationImage(Frame1, QStringLiteral("ImageOK"),
                                placed(places.okLeft, places.okTop, OkSize, OkSize),
                                platform::PictureRole::Save, member.okHint);
    // A left edge of 0 or less stands for "no such image". ImageOKListe then stays null, so a
    // subclass must check it before connecting to it.
    if (places.entryOkLeft > 0)
        ImageOKListe = confirmationImage(Frame1, QStringLiteral("ImageOKListe"),
                                         placed(places.entryOkLeft, EntryOkTop, EntryOkSize, EntryOkSize),
                                         platform::PictureRole::Validate, member.entryOkHint);
}

// Needs Frame1 and Text1, so a subclass may call it as soon as this constructor has run. Frame1
// owns the list; no field here keeps it, so the caller must hold on to the returned pointer.
platform::ListBox *PickListWindow::addList()
{
    auto *list = new platform::ListBox(Frame1);
    list->setObjectName(QStringLiteral("List1"));
    list->setGeometry(placed(ListLeft, ListTop, m_member.places.listWidth, ListHeight));
    list->setSorted(m_member.order == ListOrder::Sorted);
    // Items keep their trailing blanks; they would scroll the narrow lists sideways.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    // The entry box comes first in the tab order, the list next.
    setTabOrder(Text1, list);
    return list;
}

void PickListWindow::placeOnTop()
{
    // Frame1 received this same width and height at construction. The font has to be unchanged
    // since then, or frame and window are converted at different scales.
    const TwipsRect &place = m_member.places.window;
    setGeometry(placed(place.left, place.top, place.width, place.height));
    app::KeepOnTop(this);
}

void PickListWindow::refuse(EntryOutcome outcome)
{
    const EditorMessage message = entryMessage(outcome, m_member.caption);
    platform::beep();
    platform::msgBox(this, message.text, platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                     message.title);
}

bool PickListWindow::confirm(QStringView question, QStringView title)
{
    platform::beep();
    // Only an explicit Yes gives true; whatever else the box returns counts as a refusal.
    return platform::msgBox(this, question.toString(), platform::MsgButtons::YesNo,
                            platform::MsgIcon::Exclamation, title.toString(), 1)
           == platform::MsgAnswer::Yes;
}

void PickListWindow::reportWriteFailure(QStringView title)
{
    platform::beep();
    platform::msgBox(this, app::failedSaveText(WriteFailedText), platform::MsgButtons::Ok,
                     platform::MsgIcon::Critical, title.toString());
}

void PickListWindow::selectPressedItem(platform::ListBox *list, int x, int y)
{
    // The press comes in twips while indexAt() takes pixels. The list's own font gives the scale,
    // as this static function has no window to ask.
    const QModelIndex pressed = list->indexAt(platform::pixelsFromTwips(QPoint(x, y), list->font()));
    if (pressed.isValid())
        list->setListIndex(pressed.row());
}

void PickListWindow::Text1_GotFocus()
{
    app::FocusColours(Text1, true);
}

void PickListWindow::Text1_LostFocus()
{
    app::FocusColours(Text1, false);
}

void PickListWindow::Text1_KeyDown(int keyCode, int)
{
    app::EnterAsTab(Text1, keyCode);
}

} // namespace catalogues
