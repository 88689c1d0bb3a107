// Every option button a person can click on a registered screen, as it
// opens or once it shows the frame holding the option, clicked with the
// mouse on the screen opened on the small farm, once and then once more now
// that it is chosen: each click runs its Click once, the option
// chosen as the handler reads it. And the check finds an option that ignores
// a click while chosen, and one that runs its Click twice for one click.
#include "RegisteredScreens.h"
#include "ScreenChecks.h"
#include "ScreenGallery.h"
#include "app/ScreenRegistry.h"
#include "platform/Form.h"
#include "platform/OptionButton.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <optional>
#include <vector>

namespace {

// Lets the screens a click closed go.
void settleClosedScreens()
{
    gallery::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The frames holding the option that the screen hides until it shows them on
// demand, outermost last; null when something else hides the option.
std::optional<std::vector<QWidget *>> hiddenFramesHolding(QWidget *option)
{
    std::vector<QWidget *> frames;
    if (option->isHidden())
        return std::nullopt;
    for (QWidget *part = option->parentWidget(); part && !part->isWindow(); part = part->parentWidget()) {
        if (!part->isHidden())
            continue;
        if (!qobject_cast<QGroupBox *>(part))
            return std::nullopt;
        frames.push_back(part);
    }
    return frames;
}

// Whether the person can click the option, as the screen shows it now or
// once it shows the frames holding it.
bool optionClickable(QWidget *option)
{
    return option->isEnabled() && hiddenFramesHolding(option).has_value();
}

// The frames holding the option shown, as the screen shows them on demand.
void showFramesHolding(QWidget *option)
{
    const std::vector<QWidget *> frames = hiddenFramesHolding(option).value_or(std::vector<QWidget *>{});
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
        (*frame)->show();
    if (!frames.empty())
        gallery::settle();
}

// An option of a screen: its name, and which of the options of that name it
// is, in the order of the screen's children.
struct OptionPlace {
    QString name;
    qsizetype rank;
};

platform::OptionButton *findOption(QWidget *screen, const OptionPlace &place)
{
    const QList<platform::OptionButton *> named = screen->findChildren<platform::OptionButton *>(place.name);
    return place.rank < named.size() ? named[place.rank] : nullptr;
}

std::vector<OptionPlace> clickableOptions(QWidget *screen)
{
    std::vector<OptionPlace> places;
    for (platform::OptionButton *option : screen->findChildren<platform::OptionButton *>()) {
        const QList<platform::OptionButton *> named =
            screen->findChildren<platform::OptionButton *>(option->objectName());
        if (optionClickable(option))
            places.push_back({option->objectName(), named.indexOf(option)});
    }
    return places;
}

// What the faults of an option say of the click.
QString clickName(const QString &screen, const OptionPlace &place, bool chosen)
{
    return QStringLiteral("%1 %2 (%3) clicked %4")
        .arg(screen, place.name)
        .arg(place.rank)
        .arg(chosen ? u"while chosen" : u"while not chosen");
}

// Each option the registered screen `name` lets the person click, as it
// opens or once it shows the frame holding it, on the screen opened afresh:
// clicked with the mouse, then once more if the screen is still open. The clicks that ran the option's Click
// other than once, or with the option not chosen, or left it not chosen.
QStringList optionClickFaults(const QString &name, int *clicked = nullptr)
{
    QWidget *opened = gallery::openScreen(name);
    if (!opened)
        return {name + QStringLiteral(" does not open")};
    const std::vector<OptionPlace> places = clickableOptions(opened);
    app::screens().unloadAll();
    settleClosedScreens();
    QStringList faults;
    for (const OptionPlace &place : places) {
        const QPointer<QWidget> screen = gallery::openScreen(name);
        for (int click = 0; click < 2; ++click) {
            QPointer<platform::OptionButton> option = screen && screen->isVisible() ? findOption(screen, place) : nullptr;
            if (!option || !optionClickable(option))
                break;
            showFramesHolding(option);
            const QString what = clickName(name, place, option->Value());
            int clicks = 0;
            bool chosenInClick = true;
            const QMetaObject::Connection counting =
                QObject::connect(option, &platform::OptionButton::Click, [&clicks, &chosenInClick, &option] {
                    ++clicks;
                    chosenInClick = chosenInClick && option->Value();
                });
            QTest::mouseClick(option, Qt::LeftButton);
            QObject::disconnect(counting);
            if (clicked)
                ++*clicked;
            if (clicks != 1)
                faults << what + QStringLiteral(": its Click ran %1 times").arg(clicks);
            else if (!chosenInClick)
                faults << what + QStringLiteral(": its Click ran with the option not chosen");
            settleClosedScreens();
            if (option && !option->Value() && screen && screen->isVisible())
                faults << what + QStringLiteral(": the option is not chosen after the click");
        }
        app::screens().unloadAll();
        settleClosedScreens();
    }
    return faults;
}

class EveryScreenOptionClick : public screens::EveryScreen {};

TEST_P(EveryScreenOptionClick, RunsTheOptionsClickOncePerClickChosenOrNot)
{
    int clicked = 0;
    EXPECT_THAT(screens::lines(optionClickFaults(QString::fromStdString(GetParam()), &clicked)),
                ::testing::IsEmpty());
    RecordProperty("clicks", clicked);
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScreenOptionClick, ::testing::ValuesIn(screens::registeredScreenNames()),
                         screens::testName);

// Options that fail as an option could: one that runs its Click only when
// the click selects it, and one that runs it for the selection and again
// for the click.
class SelectionOnlyOption : public platform::OptionButton {
public:
    explicit SelectionOnlyOption(QWidget *parent) : OptionButton(parent)
    {
        disconnect(this, &QAbstractButton::clicked, this, nullptr);
    }

protected:
    void nextCheckState() override { QRadioButton::nextCheckState(); }
};

class TwiceClickedOption : public platform::OptionButton {
public:
    using OptionButton::OptionButton;

protected:
    void nextCheckState() override { QRadioButton::nextCheckState(); }
};

// A screen of two options of that kind.
template <typename Option>
class OptionProbe : public platform::Form {
public:
    explicit OptionProbe(const QString &name)
    {
        setObjectName(name);
        auto *layout = new QVBoxLayout(this);
        for (int index : {0, 1}) {
            auto *option = new Option(this);
            option->setObjectName(QStringLiteral("Option(%1)").arg(index));
            option->setCaption(QString::number(index));
            layout->addWidget(option);
        }
        findChild<platform::OptionButton *>(u"Option(0)"_qs)->setValue(true);
    }
};

class OptionClickCheck : public screens::GalleryFarm {
protected:
    template <typename Option>
    static QStringList faults(const QString &name)
    {
        app::screens().add(name, [name] { return new OptionProbe<Option>(name); });
        return optionClickFaults(name);
    }
};

TEST_F(OptionClickCheck, FindsAnOptionThatIgnoresAClickWhileChosenAndOneThatRunsTwice)
{
    EXPECT_THAT(screens::lines(faults<platform::OptionButton>(u"OptionProbe"_qs)), ::testing::IsEmpty());
    EXPECT_THAT(screens::lines(faults<SelectionOnlyOption>(u"SelectionOnlyProbe"_qs)),
                ::testing::ElementsAre("SelectionOnlyProbe Option(0) (0) clicked while chosen: its Click ran 0 times",
                                       "SelectionOnlyProbe Option(0) (0) clicked while chosen: its Click ran 0 times",
                                       "SelectionOnlyProbe Option(1) (0) clicked while chosen: its Click ran 0 times"));
    EXPECT_THAT(screens::lines(faults<TwiceClickedOption>(u"TwiceClickedProbe"_qs)),
                ::testing::ElementsAre("TwiceClickedProbe Option(1) (0) clicked while not chosen: its Click ran 2 times"));
}

} // namespace
