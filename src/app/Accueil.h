#pragma once

#include "app/AccueilEntries.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <span>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace app {

// The home screen: the three columns of entries, the campaign selector, the
// tool images and the tools menu. Its load is the start-up, its activation
// cleans the parcel selection file, closing it is the shutdown.
class Accueil : public QWidget {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"Accueil";
    static constexpr QStringView DesignCaption = u"Verdane - Orvalandrie 3";

    Accueil();

    void TextPropos_Click(int index);
    void TextEnr_Click(int index);
    void TextCons_Click(int index);
    void LabelPrecSuiv_Click(int index);
    void ImageAide_Click();
    void ImageMail_Click();
    void ImageAcrobat_Click();
    void ImageRtf_Click();
    void ImageWeb_Click();
    void ImagePhoto_Click();
    void ImageCalendrier_Click();
    void ImageOutils_Click();
    void MenuFlotInit_Click();
    void MenuFlotInitFic_Click();
    void MenuOrvaMobileManuel_Click();
    void MenuORVA2_Click();

    QMenu *MenuFlotOutils() const { return m_toolsMenu; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    QWidget *entryColumn(const QString &arrayName, const QString &heading, const QString &headingName,
                         std::span<const HomeEntry> entries);
    QWidget *campaignSelector();
    QWidget *toolStrip();
    QToolButton *toolImage(const QString &name, const QString &toolTip, int standardIcon,
                           void (Accueil::*click)());
    void buildToolsMenu();
    void showCampaign();

    // Boxes and labels used as buttons, with what their click does.
    void onClick(QWidget *control, std::function<void()> click);
    QHash<QObject *, std::function<void()>> m_clicks;

    QLabel *m_campaign = nullptr;
    QToolButton *m_agendaIcon = nullptr;
    QMenu *m_toolsMenu = nullptr;
};

} // namespace app
