/*
 * Builds the home screen, runs the start-up steps when it loads and ends the process when it
 * unloads. Three columns of clickable entries are made from tables, and a click looks its index up
 * in the same table to find the screen to show. Below them, a strip of pictures opens documents,
 * programs and a tools menu. Start-up and shutdown exchange settings through the shared
 * application state and the parameters file, so the order of the steps in Form_Load matters.
 */
#include "home/Accueil.h"

#include "app/CampaignSelector.h"
#include "app/DocumentImages.h"
#include "app/FarmIdentityFile.h"
#include "app/ParametersFile.h"
#include "app/ProcessState.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "home/RecordsReset.h"
#include "home/StartUp.h"
#include "home/StartUpQuestions.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "storage/FolderIdentity.h"
#include "storage/SubPaths.h"

#include <QApplication>
#include <QGridLayout>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace home {

namespace {

// Shows the screen of the first entry with this index; an index that is not in the table does
// nothing.
void showEntry(std::span<const HomeEntry> entries, int index)
{
    for (const HomeEntry &entry : entries) {
        if (entry.index == index) {
            app::screens().show(entry.screen);
            return;
        }
    }
}

} // namespace

Accueil::Accueil()
{
    setObjectName(Name.toString());
    // The tool strip first, its pictures decoded on another core while the
    // columns are built.
    platform::PicturesAhead pictures;
    QWidget *strip = toolStrip();
    pictures.decode();
    auto *layout = new QGridLayout(this);
    // The first two columns span rows 0 and 1. The third takes row 0 alone, which leaves the cell
    // below it for the campaign selector; the strip runs under them across the three columns.
    layout->addWidget(entryColumn(TextPropos, QStringLiteral("PROPOSITIONS"), QStringLiteral("LabelPropos"),
                                  CatalogueEntries),
                      0, 0, 2, 1);
    layout->addWidget(entryColumn(TextEnr, QStringLiteral("ENREGISTREMENTS"), QStringLiteral("LabeleEnr"),
                                  RecordEntries),
                      0, 1, 2, 1);
    layout->addWidget(entryColumn(TextCons, QStringLiteral("CONSULTATIONS"), QStringLiteral("LabelCons"),
                                  ConsultationEntries),
                      0, 2);
    layout->addWidget(app::campaignSelector(LabelPrecSuiv, LabelCampagne), 1, 2,
                      Qt::AlignRight | Qt::AlignBottom);
    layout->addWidget(strip, 2, 0, 1, 3);
    buildToolsMenu();
    // One connection serves a whole array of boxes; the handler is told which box by the index it
    // was added under.
    TextPropos.connect(&platform::TextBox::Click, this, &Accueil::TextPropos_Click);
    TextEnr.connect(&platform::TextBox::Click, this, &Accueil::TextEnr_Click);
    TextCons.connect(&platform::TextBox::Click, this, &Accueil::TextCons_Click);
    LabelPrecSuiv.connect(&platform::Label::Click, this, &Accueil::LabelPrecSuiv_Click);
}

// Fills the given control array with one box per entry, under the entry's own index, so that the
// click handlers can find the entry again. The column is made without a parent and gets one when
// the constructor adds it to its layout.
QWidget *Accueil::entryColumn(platform::ControlArray<platform::TextBox> &array, const QString &heading,
                              const QString &headingName, std::span<const HomeEntry> entries)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    auto *label = new platform::Label(column);
    label->setObjectName(headingName);
    label->setCaption(heading);
    QFont headingFont = label->font();
    headingFont.setBold(true);
    label->setFont(headingFont);
    layout->addWidget(label);

    for (const HomeEntry &entry : entries) {
        platform::TextBox *box = array.add(entry.index, column);
        box->setText(entry.caption.toString());
        // Locked, without frame or focus, the text box looks and acts like a link: it takes clicks
        // but no typing, and the tab key passes it by.
        box->setLocked(true);
        box->setFrame(false);
        box->setFocusPolicy(Qt::NoFocus);
        box->setCursor(Qt::PointingHandCursor);
        // The smaller font and the indent are set before the width is computed below, which
        // depends on both. A subtitle whose text measures 150 pixels gets 150 + 24 + 0 + 4 = 178.
        if (entry.subtitle) {
            QFont small = box->font();
            small.setPointSizeF(small.pointSizeF() * 0.8);
            box->setFont(small);
            box->setTextMargins(24, 0, 0, 0);
        }
        // The entry is as wide as its caption (the box keeps two pixels each
        // side of its text).
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(box->text()) + box->textMargins().left()
                             + box->textMargins().right() + 4);
        layout->addWidget(box);
    }
    // The stretch takes the spare height, which keeps the entries together at the top.
    layout->addStretch();
    return column;
}

// The picture is made without a parent; the strip's layout gives it one. The click is a method of
// this class, connected to this screen.
platform::ImageButton *Accueil::toolImage(const QString &name, const QString &toolTip,
                                          platform::PictureRole picture, void (Accueil::*click)())
{
    platform::ImageButton *image = platform::imageButton(nullptr, name, toolTip, picture);
    connect(image, &platform::ImageButton::Click, this, click);
    return image;
}

QWidget *Accueil::toolStrip()
{
    auto *strip = new QWidget;
    auto *layout = new QHBoxLayout(strip);
    layout->addWidget(app::documentImage(this, strip, app::DocumentImage::ImageAide, QStringLiteral("Manuel_ORVA3.pdf")));
    layout->addWidget(toolImage(QStringLiteral("ImageMail"), QStringLiteral("Mail"),
                                platform::PictureRole::Mail, &Accueil::ImageMail_Click));
    for (app::DocumentImage image : {app::DocumentImage::ImageAcrobat, app::DocumentImage::ImageRtf, app::DocumentImage::ImageWeb})
        layout->addWidget(app::documentImage(this, strip, image));
    layout->addWidget(toolImage(QStringLiteral("ImagePhoto"), QStringLiteral("Images parcellaires"),
                                platform::PictureRole::Photo, &Accueil::ImagePhoto_Click));
    ImageCalendrier = toolImage(QStringLiteral("ImageCalendrier"), QString(),
                                platform::PictureRole::Agenda, &Accueil::ImageCalendrier_Click);
    // A hidden widget normally gives up its place in a layout. Retaining its size keeps the gap
    // open until setVisible decides whether the picture appears.
    QSizePolicy keepsItsRoom = ImageCalendrier->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    ImageCalendrier->setSizePolicy(keepsItsRoom);
    ImageCalendrier->hide();
    layout->addWidget(ImageCalendrier);
    layout->addStretch();
    layout->addWidget(toolImage(QStringLiteral("ImageOutils"), QStringLiteral("Outils"),
                                platform::PictureRole::ToolsMenu, &Accueil::ImageOutils_Click));
    return strip;
}

void Accueil::buildToolsMenu()
{
    MenuFlotOutils = new QMenu(this);
    MenuFlotOutils->setObjectName(QStringLiteral("MenuFlotOutils"));
    // Adds one named action to the given menu, which is also the context of the connection: once
    // the menu is destroyed, the click function is no longer called.
    const auto entry = [](QMenu *menu, const QString &name, const QString &caption,
                          std::function<void()> click) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        QObject::connect(action, &QAction::triggered, menu, click);
    };
    // Makes a click function that shows a screen. It keeps a view of the name, not a copy, so the
    // name must live as long as the menu, as the string literals below do.
    const auto showing = [](QStringView screen) { return [screen] { app::screens().show(screen); }; };
    entry(MenuFlotOutils, QStringLiteral("MenuFlotInit"),
          QStringLiteral("Réinitialisation totale (Propositions et Enregistrements)"),
          [this] { MenuFlotInit_Click(); });
    entry(MenuFlotOutils, QStringLiteral("MenuFlotInitFic"), QStringLiteral("Réinitialisation des Enregistrements"),
          [this] { MenuFlotInitFic_Click(); });
    MenuFlotOutils->addSeparator()->setObjectName(QStringLiteral("MenuSepar"));
    entry(MenuFlotOutils, QStringLiteral("MenuSaveFic"), QStringLiteral("Sauvegarde des Fichiers"),
          showing(u"K7_Sauvegarde"));
    entry(MenuFlotOutils, QStringLiteral("MenuRecup"), QStringLiteral("Récupération des Fichiers"),
          showing(u"K7_Recup"));
    MenuFlotOutils->addSeparator()->setObjectName(QStringLiteral("MenuSepar2"));
    // The entries up to the next separator go into this submenu, being added to `mobile` and not
    // to the tools menu.
    QMenu *mobile = MenuFlotOutils->addMenu(QStringLiteral("Vers Mobile"));
    mobile->setObjectName(QStringLiteral("MenuOrvaMobile"));
    entry(mobile, QStringLiteral("MenuTransPCVersMobile"), QStringLiteral("Transfert PC vers Mobile"),
          showing(u"K7_MobileTransfert"));
    entry(mobile, QStringLiteral("MenuTransMobileVersPC"), QStringLiteral("Transfert Mobile vers PC"),
          showing(u"K7_MobileLecture"));
    entry(mobile, QStringLiteral("MenuOrvaMobileManuel"), QStringLiteral("Manuel d'utilisation ORVA Mobile"),
          [this] { MenuOrvaMobileManuel_Click(); });
    entry(mobile, QStringLiteral("MenuTransPCVersMobileORVA2"),
          QStringLiteral("Transfert PC vers Mobile (Orvalandrie 2)"), showing(u"MobileTransfertVista"));
    entry(mobile, QStringLiteral("MenuConsMobile"), QStringLiteral("Historique du Mobile"), showing(u"ConsMobile"));
    MenuFlotOutils->addSeparator()->setObjectName(QStringLiteral("MenuSepar3"));
    entry(MenuFlotOutils, QStringLiteral("MenuORVA2"), QStringLiteral("Lancer Orvalandrie 2"),
          [this] { MenuORVA2_Click(); });
    entry(MenuFlotOutils, QStringLiteral("MenuFlotRecupORVA2"),
          QStringLiteral("Récupération des Fichiers de Orvalandrie version 2"), showing(u"K7_RecupORVA2"));
}

// The start-up: every step runs whatever became of the ones before, unless
// another program uses the program folder.
void Accueil::Form_Load()
{
    showStorageNotices();
    // Leaving here skips the remaining steps, the agenda flag included, so no note is looked for
    // by this load.
    if (!checkProgramFolder(this, DesignCaption.toString()))
        return;
    recordDecimalSeparator();
    setWorkingDateAndCampaign();
    moveLooseDocuments();
    askFirstRunQuestions(this);
    // Run a second time because the questions come in between: the steps below work with the date
    // and campaign as they stand after the answers.
    setWorkingDateAndCampaign();
    app::readParametersFile();
    app::readHoldingCaption();
    // Comes after readHoldingCaption, since the window caption is built from the HoldingCaption of
    // the shared state.
    showCampaignAndFarm();
    m_agendaToLookFor = true;
}

void Accueil::setVisible(bool visible)
{
    Form::setVisible(visible);
    // The notes are read while the window system puts the window on the
    // screen, before its first paint: the agenda's picture has its room in
    // the strip, shown or not, so that showing it moves nothing.
    if (visible && std::exchange(m_agendaToLookFor, false))
        ImageCalendrier->setVisible(noteDueToday());
}

void Accueil::showCampaign()
{
    app::showCurrentCampaign(LabelCampagne);
}

void Accueil::showCampaignAndFarm()
{
    showCampaign();
    // Built afresh from the design caption, so calling this again replaces the farm's part instead
    // of adding it twice.
    setCaption(DesignCaption.toString() + app::state().HoldingCaption);
}

void Accueil::Form_Activate()
{
    // Runs at each activation of the window, thus also on coming back to it from another screen,
    // and not just at start-up.
    cleanSelectionFile();
}

// The shutdown: the parameters file, the folder's identity where this version
// has made none in it yet (the mark that it ran here), then the end of the
// process, without the other screens' closing actions.
void Accueil::Form_Unload(int &)
{
    // Written before the exit is requested, while the shared state is still there to be saved.
    app::writeParametersFile();
    storage::identifyFolderAsTheProgramEnds();
    // This asks the event loop to stop and then returns; the process ends once control is back in
    // the code that started the loop.
    QCoreApplication::exit(0);
}

// The table must be the one the constructor gave to this array: an index has a meaning only within
// its own column. The same holds for the next two handlers.
void Accueil::TextPropos_Click(int index)
{
    showEntry(CatalogueEntries, index);
}

void Accueil::TextEnr_Click(int index)
{
    showEntry(RecordEntries, index);
}

void Accueil::TextCons_Click(int index)
{
    showEntry(ConsultationEntries, index);
}

void Accueil::LabelPrecSuiv_Click(int index)
{
    // The index of the clicked label is itself the argument of the step, so the labels' numbering
    // decides which way the campaign moves.
    app::stepCampaign(index);
}

void Accueil::ImageMail_Click()
{
    // A mailto address with no recipient asks the system's mail program for a blank message.
    platform::shell().openUrl(QUrl(QStringLiteral("mailto:")));
}

void Accueil::ImagePhoto_Click()
{
    app::startProgramOfProgramFolder(storage::subpath::MapProgram);
}

void Accueil::ImageCalendrier_Click()
{
    // Set before the screen is shown, so that the request is already in the shared state when the
    // screen opens.
    app::state().AgendaRequest = 1;
    app::screens().show(u"K7_ConsObs");
}

void Accueil::ImageOutils_Click()
{
    // Opens at the mouse pointer and returns at once; the choice arrives later through the
    // actions' connections.
    MenuFlotOutils->popup(QCursor::pos());
}

void Accueil::MenuFlotInit_Click()
{
    // Nothing is reset unless confirmTwice returns true. The questions and the title come from the
    // same constant, so the user sees one wording throughout.
    if (confirmTwice(this, TotalReinitialisation))
        reinitialise(this, reinitialiseEverything, TotalReinitialisation.title);
}

void Accueil::MenuFlotInitFic_Click()
{
    // Same path as the total reset, but with the function and the texts for the records; the two
    // must be changed together, or the user would confirm one reset and get the other.
    if (confirmTwice(this, RecordsReinitialisation))
        reinitialise(this, RecordsReset, RecordsReinitialisation.title);
}

void Accueil::MenuOrvaMobileManuel_Click()
{
    ShowHelpDocument(this, QStringLiteral("Manuel_ORVAMobile.pdf"));
}

void Accueil::MenuORVA2_Click()
{
    app::startProgramOfProgramFolder(storage::subpath::PreviousVersionProgram);
}

} // namespace home
