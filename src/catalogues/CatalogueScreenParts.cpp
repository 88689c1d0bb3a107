#include "catalogues/CatalogueScreenParts.h"

#include "platform/ComboBox.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"

namespace catalogues {

void refill(platform::ComboBox *combo, const QStringList &items, const std::vector<qint16> &data)
{
    if (!combo)
        return;
    const QString text = combo->Text();
    combo->Clear();
    for (int i = 0; i < items.size(); ++i) {
        combo->AddItem(items[i]);
        if (i < static_cast<int>(data.size()))
            combo->setItemData(combo->NewIndex(), data[static_cast<std::size_t>(i)]);
    }
    combo->setText(text);
}

platform::Label *label(const QString &caption, QWidget *parent)
{
    auto *shown = new platform::Label(parent);
    shown->setCaption(caption);
    return shown;
}

bool confirmed(QWidget *screen, QStringView question, QStringView title)
{
    platform::beep();
    return platform::msgBox(screen, question.toString(), platform::MsgButtons::YesNo,
                            platform::MsgIcon::Exclamation, title.toString(),
                            1) == platform::MsgAnswer::Yes;
}

void refused(QWidget *screen, QStringView text, QStringView title)
{
    platform::beep();
    platform::msgBox(screen, text.toString(), platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                     title.toString());
}

} // namespace catalogues
