/*
 * Supplies the parts that recording dialogs share: a save image wired to the caller's action, a
 * hidden calendar opened by the date button, and a key filter for number boxes.
 */
#include "organic/OrganicDialogParts.h"

#include "app/DateBox.h"
#include "app/EntryKeys.h"
#include "platform/CommandButton.h"
#include "platform/ImageButton.h"
#include "platform/MaskEdBox.h"
#include "platform/TextBox.h"

#include <QBoxLayout>

namespace organic {

EntryFoot addEntryFoot(QWidget *screen, QBoxLayout *layout, platform::CommandButton *dateButton,
                       platform::MaskEdBox *date, const std::function<void()> &saveClick)
{
    EntryFoot foot;
    foot.save = platform::imageButton(screen, QStringLiteral("ImageSuiteOui"),
                                      QStringLiteral("Enregistrement"), platform::PictureRole::Save);
    QObject::connect(foot.save, &platform::ImageButton::Click, screen, saveClick);
    layout->addWidget(foot.save, 0, Qt::AlignRight);
    // Kept out of the layout, so showing it does not push the other controls aside.
    foot.calendar = new app::CalendarFrame(screen);
    foot.calendar->hide();
    // The pointer is copied because foot is a local that is gone when the click comes; date must
    // still exist then.
    QObject::connect(dateButton, &platform::CommandButton::Click, screen,
                     [calendar = foot.calendar, date] { calendar->showFor(date); });
    return foot;
}

void filterNumberKeys(platform::TextBox *box)
{
    // The key stays a reference, so a change made to it by the filter reaches the sender of the
    // signal.
    QObject::connect(box, &platform::TextBox::KeyPress, box,
                     [box](int &key) { app::FilterNumberKey(box, key); });
}

} // namespace organic
