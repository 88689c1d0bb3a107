/*
 * Builds the widgets around a record screen's entry and sets their opening state. frameScreen
 * prepares the form and makes the calendar that openRecordScreen later fills and hides, so it has
 * to run first. buttonFrame assembles the button strip and takes its document images from
 * documentStrip; frame and caption are small makers used by other functions here. New widgets get
 * a Qt parent, which deletes them with itself, so callers hold plain pointers.
 */
#include "records/ScreenFrames.h"

#include "app/CampaignSelector.h"
#include "app/DateBox.h"
#include "app/DocumentImages.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/MaskEdBox.h"
#include "platform/MonthView.h"
#include "storage/DateText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace records::parts {

app::CalendarFrame *frameScreen(platform::Form *screen, QWidget *content,
                                const QString &helpDocument)
{
    screen->setScrollingContent(content);
    auto *calendar = new app::CalendarFrame(screen);
    calendar->adjustSize();
    calendar->move(10, 60);
    // Key preview lets the form see keys typed while a box inside it has the focus; without it F1
    // would be missed there.
    screen->setKeyPreview(true);
    // The lambda copies helpDocument, since the caller's string may be gone by the time a key is
    // pressed.
    QObject::connect(screen, &platform::Form::KeyDown, screen, [screen, helpDocument](int keyCode, int) {
        app::ShowHelpDocumentOnF1(screen, keyCode, helpDocument);
    });
    return calendar;
}

void openRecordScreen(platform::Form *screen, const QString &designCaption,
                      platform::Label *campaignLabel, platform::MaskEdBox *date,
                      app::CalendarFrame *calendar)
{
    app::KeepOnTop(screen);
    screen->setCaption(app::farmCaption(designCaption));
    app::showCurrentCampaign(campaignLabel);
    date->setText(app::state().WorkingDate);
    // The date box and the calendar start from the same working date text, parsed here for the
    // calendar.
    calendar->MonthView->setValue(storage::dateFromText(app::state().WorkingDate));
    calendar->hide();
}

platform::Label *caption(const QString &text, QWidget *parent)
{
    auto *label = new platform::Label(parent);
    label->setCaption(text);
    return label;
}

platform::Frame *frame(const QString &name, const QString &title, QWidget *parent)
{
    auto *shown = new platform::Frame(parent);
    shown->setObjectName(name);
    shown->setCaption(title);
    return shown;
}

// Row 0 takes the caption and row 1 the box, so calls with different columns line up. The parent
// is for the caption alone; the box comes already made.
void addCaptioned(QGridLayout *grid, int column, const QString &text, QWidget *box, QWidget *parent)
{
    grid->addWidget(caption(text, parent), 0, column);
    grid->addWidget(box, 1, column);
}

QWidget *buttonFrame(QWidget *screen, platform::ControlArray<platform::Label> &arrows,
                     platform::Label *&campaignLabel, QWidget *mapImages,
                     const QString &helpDocument)
{
    auto *shown = new QWidget(screen);
    shown->setObjectName(QStringLiteral("FrameBoutons"));
    auto *layout = new QHBoxLayout(shown);
    layout->addWidget(app::campaignSelector(arrows, campaignLabel));
    // Adding mapImages to this layout makes the new strip its Qt parent, whatever it was before.
    layout->addWidget(mapImages);
    layout->addWidget(documentStrip(screen, shown, helpDocument));
    return shown;
}

QWidget *documentStrip(QWidget *screen, QWidget *parent, const QString &helpDocument)
{
    platform::Frame *consult = frame(QStringLiteral("FrameConsult"), QString(), parent);
    auto *images = new QHBoxLayout(consult);
    using app::DocumentImage;
    const struct {
        DocumentImage image;
        QStringView toolTip;
    } documents[] = {
        {DocumentImage::ImageWeb, u"Adresses Internet Explorer"},
        {DocumentImage::ImageRtf, u"Documents texte"},
        {DocumentImage::ImageAcrobat, u"Documents d'information PDF"},
        {DocumentImage::ImageAide, u"Manuel d'utilisation"},
    };
    for (const auto &document : documents) {
        platform::ImageButton *image =
            app::documentImage(screen, consult, document.image, helpDocument);
        image->setToolTip(document.toolTip.toString());
        images->addWidget(image);
    }
    return consult;
}

// The new grid is handed back through the reference, while the return value is the frame to lay
// out.
platform::Frame *gridFrame(QWidget *parent, const QString &title, platform::FlexGrid *&grid,
                           const std::function<void()> &dblClick, const QString &gridName)
{
    platform::Frame *shown = frame(QStringLiteral("FrameInter"), title, parent);
    auto *layout = new QVBoxLayout(shown);
    grid = new platform::FlexGrid(shown);
    grid->setObjectName(gridName);
    grid->setMinimumHeight(110);
    layout->addWidget(grid);
    // With parent as the connection's context, dblClick is no longer called once parent is
    // destroyed.
    QObject::connect(grid, &platform::FlexGrid::DblClick, parent, dblClick);
    return shown;
}

} // namespace records::parts
