/*
 * Builds the calculator window and passes its keys to one SurfaceCalculator shared by every
 * instance of the window. Each button leads to press(), which lets the calculator do the work and
 * then refreshes the display and the memory mark. OK hands the result to the register card's area
 * box chosen with serve() and closes the window, so serve() has to be called before OK; otherwise
 * box 0 is filled.
 */
#include "register/K7_CalculParc.h"

#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "platform/Dialogs.h"
#include "register/K7_ProposExplParc.h"

#include <QGridLayout>

namespace parcels {

namespace {

// The calculator keeps its state for the life of the process.
SurfaceCalculator &calculator()
{
    // Created on first use and not owned by a window, so closing the form loses neither totals nor
    // memory.
    static SurfaceCalculator instance;
    return instance;
}

} // namespace

K7_CalculParc::K7_CalculParc()
{
    setObjectName(Name.toString());
    setCaption(QStringLiteral("Verdane - Surfaces"));
    auto *layout = new QGridLayout(this);
    Label1 = new platform::Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral(" M"));
    Label1->hide();
    layout->addWidget(Label1, 0, 0);
    Text1 = new platform::TextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Locked against typing: the text changes through press() and Form_Load only.
    Text1->setLocked(true);
    Text1->setAlignment(Qt::AlignRight);
    layout->addWidget(Text1, 0, 1, 1, 2);
    layout->addWidget(key(QStringLiteral("Command22"), QStringLiteral("C"), CalculatorKey::Clear), 0, 3);

    const struct {
        const char *name;
        const char *caption;
        CalculatorKey pressed;
        int row, col;
    } keys[] = {
        {"Command17", "MRC", CalculatorKey::MemoryRecall, 1, 0},
        {"Command18", "M -", CalculatorKey::MemoryMinus, 1, 1},
        {"Command19", "M +", CalculatorKey::MemoryPlus, 1, 2},
        {"Command20", "%", CalculatorKey::Percent, 1, 3},
        {"Command16", "/", CalculatorKey::Divide, 2, 3},
        {"Command15", "*", CalculatorKey::Times, 3, 3},
        {"Command14", "-", CalculatorKey::Minus, 4, 3},
        {"Command11", ".", CalculatorKey::Point, 5, 1},
        {"Command12", "=", CalculatorKey::Equals, 5, 2},
        {"Command13", "+", CalculatorKey::Plus, 5, 3},
    };
    for (const auto &k : keys)
        layout->addWidget(key(QString::fromUtf8(k.name), QString::fromUtf8(k.caption), k.pressed), k.row, k.col);
    for (int digit = 0; digit <= 9; ++digit) {
        platform::CommandButton *button = Command0.add(digit, this);
        button->setCaption(QString::number(digit));
        if (digit == 0)
            layout->addWidget(button, 5, 0);
        else
            layout->addWidget(button, 4 - (digit - 1) / 3, (digit - 1) % 3);
    }
    Command0.connect(&platform::CommandButton::Click, this,
                     [this](int digit) { press(digitKey(digit)); });
    CommandEnr = new platform::CommandButton(this);
    CommandEnr->setObjectName(QStringLiteral("CommandEnr"));
    CommandEnr->setCaption(QStringLiteral("OK"));
    layout->addWidget(CommandEnr, 6, 0, 1, 4);
    connect(CommandEnr, &platform::CommandButton::Click, this, &K7_CalculParc::CommandEnr_Click);
}

platform::CommandButton *K7_CalculParc::key(const QString &name, const QString &caption,
                                            CalculatorKey pressed)
{
    auto *button = new platform::CommandButton(this);
    button->setObjectName(name);
    button->setCaption(caption);
    // The key is captured by value because the connection outlives this call.
    connect(button, &platform::CommandButton::Click, this, [this, pressed] { press(pressed); });
    return button;
}

void K7_CalculParc::Form_Load()
{
    app::KeepOnTop(this);
    // The shared calculator is told of each new opening, while the display starts blank whatever
    // total it still holds, until the first key is pressed.
    calculator().open();
    Text1->setText(QString());
}

void K7_CalculParc::press(CalculatorKey key)
{
    if (const std::optional<RegisterMessage> refusal = calculator().press(key))
        platform::msgBox(this, refusal->text.toString(), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, refusal->title.toString());
    // Refreshed after a refusal too, so the window shows the calculator's state in both cases.
    Text1->setText(calculator().display());
    Label1->setVisible(calculator().memoryShown());
}

void K7_CalculParc::CommandEnr_Click()
{
    // If no register card is found, the result is dropped and the window still closes.
    if (auto *card = app::screens().find<K7_ProposExplParc>())
        card->setAreaBox(m_targetBox, calculator().result());
    close();
}

} // namespace parcels
