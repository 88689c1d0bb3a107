/*
 * Builds the rows and frames that the record screens are put together from: date, people,
 * conditions, equipment with times and costs, and observation with its two buttons. Each function
 * creates the controls, hands them back through the caller's pointers or control arrays, and
 * returns or fills a layout. The control indices fixed here are those that the lists and the leave
 * rules rely on. Boxes are created empty of data, and filling them is left to other code.
 */
#include "records/EntryRows.h"

#include "app/DateBox.h"
#include "basic/FormatPicture.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/MaskEdBox.h"
#include "platform/SideBySide.h"
#include "platform/TextBox.h"
#include "records/ScreenFrames.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace records::parts {

namespace {

constexpr int DateBoxWidth = 100;

// Read by image index, 0 to 7, in the same order as the lists the images stand beside.
constexpr QStringView ListEditorTips[] = {
    u"Modification de la liiste des Intervenants",
    u"Modification de la liiste des Prescripteurs",
    u"Modification de la liiste des Stades de culture",
    u"Modification de la liiste des Etats du sol",
    u"Modification de la liiste des Temps",
    u"Modification de la liiste des Températures",
    u"Modification de la liiste Hygrométrie",
    u"Modification de la liiste des Vents",
};
// The intervention screen's own tip for its wind list.
constexpr int WindEditorImage = 7;
constexpr QStringView InterventionWindTip = u"Modification de la liiste des Ventes";

} // namespace

// The list starts at 06:00 and wraps past midnight: step 35 gives 1410 minutes, 23:30, step 36
// gives 1440, which the remainder turns into 00:00, and the last step, 47, gives 05:30.
QStringList halfHours()
{
    QStringList items;
    for (int step = 0; step < 48; ++step) {
        const int minutes = (6 * 60 + step * 30) % (24 * 60);
        items << basic::formatNumber(minutes / 60, u"00") + u':'
                     + basic::formatNumber(minutes % 60, u"00");
    }
    return items;
}

void addDateBox(QHBoxLayout *row, QWidget *parent, platform::MaskEdBox *&box,
                platform::CommandButton *&button, app::CalendarFrame *const &calendar,
                const QString &label, int index)
{
    // A negative index means a single date box, named without a number; index 2 gives
    // "MaskEdBoxDate(2)".
    const QString suffix = index < 0 ? QString() : QStringLiteral("(%1)").arg(index);
    row->addWidget(caption(label, parent));
    box = new platform::MaskEdBox(parent);
    box->setObjectName(QStringLiteral("MaskEdBoxDate") + suffix);
    box->setMaximumWidth(DateBoxWidth);
    app::bindDateBox(box, app::DateBoxEnter::NoAction);
    row->addWidget(box);
    button = new platform::CommandButton(parent);
    button->setObjectName(QStringLiteral("CommandDate") + suffix);
    button->setCaption(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Calendrier"));
    button->setMaximumWidth(30);
    row->addWidget(button);
    // A copy of the pointer, so that the click keeps this box even if the caller's variable is
    // given another one later.
    platform::MaskEdBox *target = box;
    // The calendar is held by reference to the caller's pointer, so it may be created after this
    // row. That pointer must outlive the button and be set by the time of the first click.
    QObject::connect(button, &platform::CommandButton::Click, parent,
                     [&calendar, target] { calendar->showFor(target); });
}

QWidget *conditionsFrame(QWidget *parent, platform::ControlArray<platform::ComboBox> &combos,
                         platform::ComboBox *&hour,
                         platform::ControlArray<platform::ImageButton> &images, EditorTips tips)
{
    auto *shown = frame(QStringLiteral("FrameMeteo"), QString(), parent);
    auto *layout = new QGridLayout(shown);
    layout->addWidget(caption(QStringLiteral("  Heure"), shown), 0, 0);
    hour = new platform::ComboBox(shown);
    hour->setObjectName(QStringLiteral("ComboHeure"));
    hour->AddItems(halfHours());
    layout->addWidget(hour, 0, 1);

    const QString conditions[] = {
        QStringLiteral(" Stade culture"), QStringLiteral(" Etat du sol"),
        QStringLiteral(" Temps"),         QStringLiteral(" Température"),
        QStringLiteral(" Hygrométrie"),   QStringLiteral(" Vent"),
    };
    // Three conditions to a row, each taking three columns (caption, list, image) after the hour's
    // two. Index 4 goes to row 0, column 8, and index 5 starts row 1 at column 2. Only the list
    // columns stretch.
    for (int index = 2; index <= 7; ++index) {
        const int row = (index - 2) / 3;
        const int column = 2 + ((index - 2) % 3) * 3;
        layout->addWidget(caption(conditions[index - 2], shown), row, column);
        // Creates ComboEnr(2) to (7); the operator and the prescriber, 0 and 1, come from
        // peopleRow. Both are needed before the lists are loaded.
        layout->addWidget(combos.add(index, shown), row, column + 1);
        layout->setColumnStretch(column + 1, 1);
        layout->addWidget(listEditorImage(images, index, shown, tips), row, column + 2);
    }
    return shown;
}

void addWorkTimeAndCosts(QHBoxLayout *row, QWidget *parent,
                         platform::ControlArray<platform::TextBox> &times,
                         platform::ControlArray<platform::TextBox> &numbers)
{
    constexpr int TimeBoxWidth = 50;
    constexpr int NumberBoxWidth = 80;
    const QString timeCaptions[] = {QStringLiteral(" Temps/ha"), QStringLiteral(" Temps total")};
    for (int pair = 0; pair < 2; ++pair) {
        row->addWidget(caption(timeCaptions[pair], parent));
        // The first pair is boxes 0 and 1, the time per hectare, and the second is boxes 2 and 3,
        // the total. In each pair the hours come before the minutes.
        for (int index : {2 * pair, 2 * pair + 1}) {
            platform::TextBox *box = times.add(index, parent);
            box->setMaximumWidth(TimeBoxWidth);
            // Whole numbers of 16 bits; the total minutes take 2 digits.
            box->setMaxLength(index == 3 ? 2 : 5);
            box->setUnbound();
            // Only the total can be typed here; the time per hectare starts disabled.
            box->setEnabled(pair == 1);
            row->addWidget(box);
        }
    }
    const QString costs[] = {QStringLiteral(" Coût horaire"), QStringLiteral(" Coût/ha"),
                             QStringLiteral(" Coût Total")};
    // Adds number boxes 0 to 2, all disabled. Box 3, the surface, is not created here, so the
    // caller has to add it to the same array before a rule reads it.
    for (int index = 0; index < 3; ++index) {
        row->addWidget(caption(costs[index], parent));
        platform::TextBox *box = numbers.add(index, parent);
        box->setEnabled(false);
        box->setMaximumWidth(NumberBoxWidth);
        row->addWidget(box);
    }
}

// The equipment box and its picture are created by the caller and only placed here. The row is
// made of two parts, the named equipment and the work figures, and the first takes the spare
// width.
void addEquipmentRow(QWidget *frame, const QString &captionText, platform::TextBox *equipment, QWidget *picture,
                     platform::ControlArray<platform::TextBox> &times,
                     platform::ControlArray<platform::TextBox> &numbers)
{
    auto *row = new platform::SideBySide(frame);
    // Returns the layout of a new widget; the widget itself is reached again through
    // parentWidget(). Controls created on the frame move to that widget when they are added to its
    // layout.
    const auto part = [frame] {
        auto *shown = new QWidget(frame);
        auto *line = new QHBoxLayout(shown);
        line->setContentsMargins(0, 0, 0, 0);
        return line;
    };
    QHBoxLayout *named = part();
    named->addWidget(caption(captionText, frame));
    named->addWidget(equipment, 1);
    named->addWidget(picture);
    row->addWidget(named->parentWidget(), 1);
    QHBoxLayout *work = part();
    addWorkTimeAndCosts(work, work->parentWidget(), times, numbers);
    row->addWidget(work->parentWidget());
}

// The row has no parent when it is returned, so the caller must add it to a layout, which then
// owns it. The controls themselves already belong to the parent widget.
QHBoxLayout *peopleRow(QWidget *parent, platform::ControlArray<platform::ComboBox> &combos,
                       platform::ControlArray<platform::ImageButton> &images)
{
    auto *row = new QHBoxLayout;
    const QString captions[] = {QStringLiteral(" Intervenant"), QStringLiteral(" Prescripteur")};
    for (int index : {0, 1}) {
        row->addWidget(caption(captions[index], parent));
        row->addWidget(combos.add(index, parent), 1);
        row->addWidget(listEditorImage(images, index, parent));
    }
    return row;
}

QHBoxLayout *observationRow(platform::Form &screen, QWidget *parent, platform::TextBox *&observation,
                            platform::ImageButton *&save, platform::ImageButton *&cancel,
                            const std::function<void()> &saveClick,
                            const std::function<void()> &cancelClick)
{
    auto *row = new QHBoxLayout;
    row->addWidget(caption(QStringLiteral(" Observation"), parent));
    observation = new platform::TextBox(parent);
    observation->setObjectName(QStringLiteral("TextObs"));
    row->addWidget(observation, 1);
    save = platform::imageButton(parent, QStringLiteral("ImageSuiteOui"),
                                 QStringLiteral("Enregistrement"), platform::PictureRole::Save);
    cancel = platform::imageButton(parent, QStringLiteral("ImageSuiteNon"),
                                   QStringLiteral("Annulation"), platform::PictureRole::Cancel);
    row->addWidget(save);
    row->addWidget(cancel);
    // Both buttons stand at the far end of the row, so the screen is asked to keep them in view.
    screen.keepInView(save, Qt::AlignRight);
    screen.keepInView(cancel, Qt::AlignRight);
    // The parent is the receiver, so the clicks stop with it. The two functions are copied into
    // the connections, but whatever they refer to must live as long as the parent.
    QObject::connect(save, &platform::ImageButton::Click, parent, saveClick);
    QObject::connect(cancel, &platform::ImageButton::Click, parent, cancelClick);
    return row;
}

// Adds the image under the given index, so that index must still be free in the array. Callers
// with a text of their own use this directly, and the list images go through listEditorImage.
platform::ImageButton *plusImage(platform::ControlArray<platform::ImageButton> &images, int index,
                                 const QString &toolTip, QWidget *parent)
{
    return platform::withPicture(images.add(index, parent), toolTip, platform::PictureRole::Add, 16);
}

platform::ImageButton *listEditorImage(platform::ControlArray<platform::ImageButton> &images,
                                       int index, QWidget *parent, EditorTips tips)
{
    // The index must be 0 to 7, as it is used unchecked in the table. Index 7 takes the other text
    // only with the Intervention tips; with any other choice it reads the table like the rest.
    const QStringView tip = tips == EditorTips::Intervention && index == WindEditorImage
                                ? InterventionWindTip
                                : ListEditorTips[index];
    return plusImage(images, index, tip.toString(), parent);
}

} // namespace records::parts
