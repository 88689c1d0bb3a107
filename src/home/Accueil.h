#pragma once

#include "app/HomeScreen.h"
#include "home/AccueilEntries.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "platform/TextBox.h"

#include <span>

class QMenu;

namespace home {

// The home screen: the three columns of entries, the campaign selector, the
// tool images and the tools menu. Its load is the start-up, its activation
// cleans the parcel selection file, closing it is the shutdown.
class Accueil : public platform::Form, public app::HomeScreen {
    Q_OBJECT

public:
    static constexpr QStringView Name = app::HomeScreenName;
    static constexpr QStringView DesignCaption = u"Verdane - Orvalandrie 3";

    Accueil();

    void setVisible(bool visible) override;

    void TextPropos_Click(int index);
    void TextEnr_Click(int index);
    void TextCons_Click(int index);
    void LabelPrecSuiv_Click(int index);
    void ImageMail_Click();
    void ImagePhoto_Click();
    void ImageCalendrier_Click();
    void ImageOutils_Click();
    void MenuFlotInit_Click();
    void MenuFlotInitFic_Click();
    void MenuOrvaMobileManuel_Click();
    void MenuORVA2_Click();

    void showCampaign() override;
    void showCampaignAndFarm() override;

    platform::ControlArray<platform::TextBox> TextPropos{QStringLiteral("TextPropos")};
    platform::ControlArray<platform::TextBox> TextEnr{QStringLiteral("TextEnr")};
    platform::ControlArray<platform::TextBox> TextCons{QStringLiteral("TextCons")};
    platform::ControlArray<platform::Label> LabelPrecSuiv{QStringLiteral("LabelPrecSuiv")};
    platform::Label *LabelCampagne = nullptr;
    platform::ImageButton *ImageCalendrier = nullptr;
    QMenu *MenuFlotOutils = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int &cancel) override;

private:
    QWidget *entryColumn(platform::ControlArray<platform::TextBox> &array, const QString &heading,
                         const QString &headingName, std::span<const HomeEntry> entries);
    QWidget *toolStrip();
    platform::ImageButton *toolImage(const QString &name, const QString &toolTip,
                                     platform::PictureRole picture, void (Accueil::*click)());
    void buildToolsMenu();

    // Set by the load: the notes are read once the window shows.
    bool m_agendaToLookFor = false;
};

} // namespace home
