// Every picture of a registered screen, opened on the small farm, is an
// image button whose click acts as leaving the text box holding the focus
// would, first: a box of the picture's window given the focus, whose leave
// rule refuses every text, is left once as each picture the person can
// click, as the screen opens or with each of its hidden frames shown, is
// clicked with the mouse, and the picture's Click then does not run, nor
// anything the screen does for it. And the check finds a picture
// that is no image button, and one whose click skips the leave.
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <map>
#include <memory>

namespace {

// A box holding the focus of its window, whose leave rule refuses every
// text, counting how often it was left.
class RefusingBox {
public:
    explicit RefusingBox(QWidget *window) : m_box(new platform::TextBox(window))
    {
        m_box->setObjectName(QStringLiteral("RefusingBox"));
        m_box->show();
        QObject::connect(m_box, &platform::TextBox::LostFocus, m_box, [this] {
            ++m_leaves;
            m_box->refuseLeave();
        });
    }
    ~RefusingBox() { delete m_box; }
    RefusingBox(const RefusingBox &) = delete;
    RefusingBox &operator=(const RefusingBox &) = delete;

    // The focus given without raising a leave on the box the screen had
    // focused, so that none of the screen's own rules runs.
    void takeFocus()
    {
        QApplication::setActiveWindow(nullptr);
        m_box->setFocus();
    }
    int leaves() const { return m_leaves; }

private:
    platform::TextBox *m_box;
    int m_leaves = 0;
};

// The boxes given the focus, one for each window of the pictures.
using RefusingBoxes = std::map<QWidget *, std::unique_ptr<RefusingBox>>;

// Each picture of `part` the person can click on the screen as it shows,
// clicked with a refusing box of its window holding the focus.
QStringList clickFaults(const QWidget *screen, const QWidget *part, RefusingBoxes &boxes)
{
    QStringList faults;
    for (platform::ImageButton *picture : part->findChildren<platform::ImageButton *>()) {
        if (!picture->isEnabled() || !picture->isVisibleTo(screen))
            continue;
        std::unique_ptr<RefusingBox> &box = boxes[picture->window()];
        if (!box)
            box = std::make_unique<RefusingBox>(picture->window());
        box->takeFocus();
        const int leaves = box->leaves();
        int clicks = 0;
        const QMetaObject::Connection counting =
            QObject::connect(picture, &platform::ImageButton::Click, [&clicks] { ++clicks; });
        QTest::mouseClick(picture, Qt::LeftButton);
        QObject::disconnect(counting);
        const QString name = gallery::controlName(picture);
        if (box->leaves() != leaves + 1)
            faults << QStringLiteral("%1: clicked, the box holding the focus left %2 times")
                          .arg(name)
                          .arg(box->leaves() - leaves);
        if (clicks != 0)
            faults << QStringLiteral("%1: its Click ran where leaving the box was refused").arg(name);
    }
    return faults;
}

// The pictures of the screen that are no image buttons, and the clicks of
// its pictures, as it opens and with each of its hidden frames shown in
// turn, that ran no leave first or ran their Click all the same.
QStringList pictureClickFaults(QWidget *screen)
{
    QStringList faults;
    for (const QLabel *label : screen->findChildren<QLabel *>())
        if (!label->pixmap().isNull() && !qobject_cast<const platform::ImageButton *>(label))
            faults << QStringLiteral("%1: a picture that is no image button").arg(gallery::controlName(label));
    RefusingBoxes boxes;
    faults += clickFaults(screen, screen, boxes);
    faults += gallery::withEachHiddenFrame(screen, [&](QWidget *frame) { return clickFaults(screen, frame, boxes); });
    return faults;
}

class EveryScreenPictureClick : public screens::EveryScreen {};

TEST_P(EveryScreenPictureClick, LeavesTheFocusedBoxFirst)
{
    QWidget *screen = gallery::openScreen(QString::fromStdString(GetParam()));
    ASSERT_NE(screen, nullptr) << GetParam() << " does not open";
    EXPECT_THAT(screens::lines(pictureClickFaults(screen)), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenPictureClick, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

// A picture that raises its Click on the release without the platform's
// leave.
class LeavelessPicture : public platform::ImageButton {
public:
    using ImageButton::ImageButton;

protected:
    void mouseReleaseEvent(QMouseEvent *) override { emit Click(); }
};

// A screen of a picture of each kind: an image button, a label showing a
// picture and a picture that skips the leave.
class PictureProbe : public platform::Form {
public:
    explicit PictureProbe(const QString &name)
    {
        setObjectName(name);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(platform::imageButton(this, QStringLiteral("ImageSuiteOui"), QStringLiteral("Enregistrement"),
                                                platform::PictureRole::Save));
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Picture"));
        label->setPixmap(platform::rolePicture(platform::PictureRole::Print, 24));
        layout->addWidget(label);
        auto *leaveless = new LeavelessPicture(this);
        leaveless->setObjectName(QStringLiteral("ImageImpr"));
        layout->addWidget(platform::withPicture(leaveless, QStringLiteral("Imprimer"), platform::PictureRole::Print));
    }
};

class PictureClickCheck : public screens::GalleryFarm {};

TEST_F(PictureClickCheck, FindsAPictureThatIsNoImageButtonAndOneWhoseClickSkipsTheLeave)
{
    const QString name = QStringLiteral("PictureProbe");
    app::screens().add(name, [name] { return new PictureProbe(name); });
    QWidget *screen = gallery::openScreen(name);
    ASSERT_NE(screen, nullptr);
    EXPECT_THAT(screens::lines(pictureClickFaults(screen)),
                ::testing::UnorderedElementsAre("QLabel Picture: a picture that is no image button",
                                                "platform::ImageButton ImageImpr: clicked, the box holding the focus left 0 times",
                                                "platform::ImageButton ImageImpr: its Click ran where leaving the box was refused"));
}

} // namespace
