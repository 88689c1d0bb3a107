/*
 * Joins an address box, an add button and the browser widget. An address from the button or from a
 * pick in the list is completed first, then passes through browse to the widget; the start page
 * goes there as it stands. While the screen is open the combo's own list is the working copy of
 * the favourites, with no second list to keep in step.
 */
#include "web/K7_WebPage.h"

#include "app/ScreenHelpers.h"
#include "app/WebFavouritesFile.h"
#include "platform/TextGuard.h"
#include "web/WebBrowser.h"

#include <QGridLayout>
#include <QUrl>

namespace web {

K7_WebPage::K7_WebPage()
{
    setObjectName(Name.toString());
    setCaption(QStringLiteral("Verdane - Gestion de Parcelles - Liaisons Internet"));
    auto *layout = new QGridLayout(this);
    LabelAdresse = new platform::Label(this);
    LabelAdresse->setObjectName(QStringLiteral("LabelAdresse"));
    LabelAdresse->setCaption(QStringLiteral("Adresse"));
    ComboAdresse = new platform::ComboBox(this);
    ComboAdresse->setObjectName(QStringLiteral("ComboAdresse"));
    ComboAdresse->setStored(platform::quotedValue());
    CommandAdresse = new platform::CommandButton(this);
    CommandAdresse->setObjectName(QStringLiteral("CommandAdresse"));
    CommandAdresse->setCaption(QStringLiteral("Ajouter à la liste"));
    WebBrowser1 = new WebBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    layout->addWidget(LabelAdresse, 0, 0);
    layout->addWidget(ComboAdresse, 0, 1);
    layout->addWidget(CommandAdresse, 0, 2);
    layout->addWidget(WebBrowser1, 1, 0, 1, 3);
    // Spare width goes to the address box alone; the label and the button keep theirs.
    layout->setColumnStretch(1, 1);
    resize(960, 720);

    connect(CommandAdresse, &platform::CommandButton::Click, this,
            &K7_WebPage::CommandAdresse_Click);
    connect(ComboAdresse, &platform::ComboBox::Click, this, &K7_WebPage::ComboAdresse_Click);
}

void K7_WebPage::Form_Load()
{
    app::KeepOnTop(this);
    // A browser not shown yet has no process: it keeps this address and sends it when its process
    // starts.
    browse(StartPage.toString());
    for (const QString &address : app::WebFavouritesFile::read())
        ComboAdresse->AddItem(address);
}

void K7_WebPage::CommandAdresse_Click()
{
    const QString address = app::completeAddress(ComboAdresse->Text());
    ComboAdresse->setText(address);
    // The completed address is what the list gets, so the unload writes that form and not what was
    // typed.
    ComboAdresse->AddItem(address);
    browse(address);
}

// The list keeps the favourite as it was written.
void K7_WebPage::ComboAdresse_Click()
{
    browse(app::completeAddress(ComboAdresse->Text()));
}

// The whole list, changed or not; a file that cannot be written is let go.
void K7_WebPage::Form_Unload(int &)
{
    QStringList addresses;
    for (int index = 0; index < ComboAdresse->ListCount(); ++index)
        addresses.append(ComboAdresse->List(index));
    app::WebFavouritesFile::write(addresses);
}

void K7_WebPage::browse(const QString &address)
{
    // Once the engine has failed to load, the browser ignores the address and keeps its message.
    WebBrowser1->setUrl(QUrl(address));
}

} // namespace web
