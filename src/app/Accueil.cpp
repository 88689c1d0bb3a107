/*
 * Builds the home screen in code and runs the program's start-up from its constructor. Entry boxes
 * and campaign arrows have no click signal of their own, so an event filter turns mouse releases
 * into stored callbacks, while the tool buttons and menu actions use Qt signals. Both ways end in
 * the click methods or straight in the screen registry, which opens screens by name. The current
 * campaign lives in the process state, shared with the rest of the program, and the label here
 * only displays it. Closing the window writes the parameters file and ends the process.
 */
#include "app/Accueil.h"

#include "app/ProcessState.h"
#include "app/RecordsReset.h"
#include "app/ScreenHelpers.h"
#include "app/ScreenRegistry.h"
#include "app/StartUp.h"
#include "app/StartUpQuestions.h"
#include "platform/Shell.h"
#include "storage/SubPaths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace app {

namespace {

// Looks the entry up by its own index field, not by its position in the table, so entries can be
// reordered freely. An index that no entry carries opens nothing.
void showEntry(std::span<const HomeEntry> entries, int index)
{
    for (const HomeEntry &entry : entries) {
        if (entry.index == index) {
            screens().show(entry.screen);
            return;
        }
    }
}

// Gives each control of a group its own object name: "TextPropos" and 3 make "TextPropos(3)".
QString indexed(const QString &name, int index)
{
    return name + u'(' + QString::number(index) + u')';
}

} // namespace

// The first two columns span two grid rows; the third takes only the upper one, which leaves the
// cell below it for the campaign selector. Form_Load has to come last, as it writes to the
// campaign label and the agenda icon that campaignSelector and toolStrip create.
Accueil::Accueil()
{
    setObjectName(Name.toString());
    auto *layout = new QGridLayout(this);
    layout->addWidget(entryColumn(QStringLiteral("TextPropos"), QStringLiteral("PROPOSITIONS"),
                                  QStringLiteral("LabelPropos"), CatalogueEntries),
                      0, 0, 2, 1);
    layout->addWidget(entryColumn(QStringLiteral("TextEnr"), QStringLiteral("ENREGISTREMENTS"),
                                  QStringLiteral("LabeleEnr"), RecordEntries),
                      0, 1, 2, 1);
    layout->addWidget(entryColumn(QStringLiteral("TextCons"), QStringLiteral("CONSULTATIONS"),
                                  QStringLiteral("LabelCons"), ConsultationEntries),
                      0, 2);
    layout->addWidget(campaignSelector(), 1, 2, Qt::AlignRight | Qt::AlignBottom);
    layout->addWidget(toolStrip(), 2, 0, 1, 3);
    buildToolsMenu();
    Form_Load();
}

QWidget *Accueil::entryColumn(const QString &arrayName, const QString &heading,
                              const QString &headingName, std::span<const HomeEntry> entries)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    auto *label = new QLabel(heading);
    label->setObjectName(headingName);
    QFont headingFont = label->font();
    headingFont.setBold(true);
    label->setFont(headingFont);
    layout->addWidget(label);

    // The array name also decides which click method the boxes call. Any name other than the first
    // two falls through to TextCons_Click, so a further column needs a case of its own here.
    void (Accueil::*click)(int) = arrayName == u"TextPropos" ? &Accueil::TextPropos_Click
                                  : arrayName == u"TextEnr"  ? &Accueil::TextEnr_Click
                                                             : &Accueil::TextCons_Click;
    for (const HomeEntry &entry : entries) {
        auto *box = new QLineEdit(entry.caption.toString());
        box->setObjectName(indexed(arrayName, entry.index));
        // Read-only, frameless and without focus, the line edit behaves like a clickable label: no
        // caret appears in it and the Tab key passes it by.
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFocusPolicy(Qt::NoFocus);
        box->setCursor(Qt::PointingHandCursor);
        if (entry.subtitle) {
            QFont small = box->font();
            small.setPointSizeF(small.pointSizeF() * 0.8);
            box->setFont(small);
            box->setContentsMargins(24, 0, 0, 0);
        }
        // The index is captured by value because the callback runs long after the loop variable is
        // gone.
        onClick(box, [this, click, index = entry.index] { (this->*click)(index); });
        layout->addWidget(box);
    }
    layout->addStretch();
    return column;
}

QWidget *Accueil::campaignSelector()
{
    auto *selector = new QWidget;
    auto *layout = new QHBoxLayout(selector);
    const QString arrows[] = {QStringLiteral("<<"), QStringLiteral(">>")};
    const QString tips[] = {QStringLiteral("Campagne précédente"), QStringLiteral("Campagne suivante")};
    for (int index : {0, 1}) {
        auto *label = new QLabel(arrows[index]);
        label->setObjectName(indexed(QStringLiteral("LabelPrecSuiv"), index));
        label->setToolTip(tips[index]);
        label->setCursor(Qt::PointingHandCursor);
        onClick(label, [this, index] { LabelPrecSuiv_Click(index); });
        // The label is added between the two arrows. The first round puts "<<" at position 0, the
        // second appends the campaign at 1 and then ">>" at 2. The label stays empty until
        // showCampaign fills it.
        if (index == 1) {
            m_campaign = new QLabel;
            m_campaign->setObjectName(QStringLiteral("LabelCampagne"));
            layout->addWidget(m_campaign);
        }
        layout->insertWidget(index == 0 ? 0 : 2, label);
    }
    return selector;
}

// These are real buttons, so their clicked signal calls the method directly and they need no entry
// in the event filter's table.
QToolButton *Accueil::toolImage(const QString &name, const QString &toolTip, int standardIcon,
                                void (Accueil::*click)())
{
    auto *image = new QToolButton;
    image->setObjectName(name);
    image->setToolTip(toolTip);
    image->setIcon(style()->standardIcon(QStyle::StandardPixmap(standardIcon)));
    image->setAutoRaise(true);
    // Images never take the focus from the entry being typed.
    image->setFocusPolicy(Qt::NoFocus);
    connect(image, &QToolButton::clicked, this, click);
    return image;
}

QWidget *Accueil::toolStrip()
{
    auto *strip = new QWidget;
    auto *layout = new QHBoxLayout(strip);
    layout->addWidget(toolImage(QStringLiteral("ImageAide"), QStringLiteral("Manuel d'utilisation"),
                                QStyle::SP_DialogHelpButton, &Accueil::ImageAide_Click));
    layout->addWidget(toolImage(QStringLiteral("ImageMail"), QStringLiteral("Mail"),
                                QStyle::SP_DialogYesButton, &Accueil::ImageMail_Click));
    layout->addWidget(toolImage(QStringLiteral("ImageAcrobat"),
                                QStringLiteral("Documents d'information PDF"), QStyle::SP_FileIcon,
                                &Accueil::ImageAcrobat_Click));
    layout->addWidget(toolImage(QStringLiteral("ImageRtf"), QStringLiteral("Documents texte"),
                                QStyle::SP_FileDialogDetailedView, &Accueil::ImageRtf_Click));
    layout->addWidget(toolImage(QStringLiteral("ImageWeb"), QStringLiteral("Adresses Internet Explorer"),
                                QStyle::SP_DriveNetIcon, &Accueil::ImageWeb_Click));
    layout->addWidget(toolImage(QStringLiteral("ImagePhoto"), QStringLiteral("Images parcellaires"),
                                QStyle::SP_DirIcon, &Accueil::ImagePhoto_Click));
    m_agendaIcon = toolImage(QStringLiteral("ImageCalendrier"), QString(),
                             QStyle::SP_MessageBoxInformation, &Accueil::ImageCalendrier_Click);
    // Hidden from the start; Form_Load shows it when noteDueToday returns true.
    m_agendaIcon->hide();
    layout->addWidget(m_agendaIcon);
    layout->addStretch();
    layout->addWidget(toolImage(QStringLiteral("ImageOutils"), QStringLiteral("Outils"),
                                QStyle::SP_FileDialogListView, &Accueil::ImageOutils_Click));
    return strip;
}

void Accueil::buildToolsMenu()
{
    m_toolsMenu = new QMenu(this);
    m_toolsMenu->setObjectName(QStringLiteral("MenuFlotOutils"));
    // The menu is the context object of the connection, so the callback is dropped together with
    // the menu, which itself belongs to this window.
    const auto entry = [](QMenu *menu, const QString &name, const QString &caption,
                          std::function<void()> click) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        QObject::connect(action, &QAction::triggered, menu, click);
    };
    // The returned callback keeps only a view of the screen name, not a copy. Pass string
    // literals, which last as long as the program; a temporary string would be gone by the time
    // the entry is clicked.
    const auto showing = [](QStringView screen) { return [screen] { screens().show(screen); }; };
    entry(m_toolsMenu, QStringLiteral("MenuFlotInit"),
          QStringLiteral("Réinitialisation totale (Propositions et Enregistrements)"),
          [this] { MenuFlotInit_Click(); });
    entry(m_toolsMenu, QStringLiteral("MenuFlotInitFic"), QStringLiteral("Réinitialisation des Enregistrements"),
          [this] { MenuFlotInitFic_Click(); });
    m_toolsMenu->addSeparator()->setObjectName(QStringLiteral("MenuSepar"));
    entry(m_toolsMenu, QStringLiteral("MenuSaveFic"), QStringLiteral("Sauvegarde des Fichiers"),
          showing(u"K7_Sauvegarde"));
    entry(m_toolsMenu, QStringLiteral("MenuRecup"), QStringLiteral("Récupération des Fichiers"),
          showing(u"K7_Recup"));
    m_toolsMenu->addSeparator()->setObjectName(QStringLiteral("MenuSepar2"));
    QMenu *mobile = m_toolsMenu->addMenu(QStringLiteral("Vers Mobile"));
    mobile->setObjectName(QStringLiteral("MenuOrvaMobile"));
    // The submenu and the action that represents it in the parent menu are two objects. Both carry
    // the name, so a search by name finds either.
    mobile->menuAction()->setObjectName(QStringLiteral("MenuOrvaMobile"));
    entry(mobile, QStringLiteral("MenuTransPCVersMobile"), QStringLiteral("Transfert PC vers Mobile"),
          showing(u"K7_MobileTransfert"));
    entry(mobile, QStringLiteral("MenuTransMobileVersPC"), QStringLiteral("Transfert Mobile vers PC"),
          showing(u"K7_MobileLecture"));
    entry(mobile, QStringLiteral("MenuOrvaMobileManuel"), QStringLiteral("Manuel d'utilisation ORVA Mobile"),
          [this] { MenuOrvaMobileManuel_Click(); });
    m_toolsMenu->addSeparator()->setObjectName(QStringLiteral("MenuSepar3"));
    entry(m_toolsMenu, QStringLiteral("MenuORVA2"), QStringLiteral("Lancer Orvalandrie 2"),
          [this] { MenuORVA2_Click(); });
    entry(m_toolsMenu, QStringLiteral("MenuFlotRecupORVA2"),
          QStringLiteral("Récupération des Fichiers de Orvalandrie version 2"), showing(u"K7_RecupORVA2"));
}

// Callbacks are kept by control, so a second call for the same control replaces the first one's
// action.
void Accueil::onClick(QWidget *control, std::function<void()> click)
{
    m_clicks.insert(control, std::move(click));
    control->installEventFilter(this);
}

// Acts on the release of the left button only; the event type is tested before the cast, which is
// valid for mouse events alone. Returning true keeps the handled release from the control itself,
// while everything else takes its normal course.
bool Accueil::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (const auto click = m_clicks.constFind(watched); click != m_clicks.cend()) {
            (*click)();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Accueil::showCampaign()
{
    m_campaign->setText(QString::number(state().CurrentCampaign));
}

// The start-up: every step runs whatever became of the ones before.
void Accueil::Form_Load()
{
    recordDecimalSeparator();
    setWorkingDateAndCampaign();
    moveLooseDocuments();
    askFirstRunQuestions(this);
    // Runs again once the first-run questions are over. The label is filled only after the
    // parameters file has been read as well, so it shows the campaign as all these steps leave it.
    setWorkingDateAndCampaign();
    readParametersFile();
    showCampaign();
    readHoldingCaption();
    // The two texts are joined without a separator, and only after readHoldingCaption has run.
    setWindowTitle(DesignCaption.toString() + state().HoldingCaption);
    m_agendaIcon->setVisible(noteDueToday());
}

// Runs each time the window becomes active, so also on coming back from another window, not just
// at the start.
void Accueil::Form_Activate()
{
    cleanSelectionFile();
}

// The shutdown: the parameters file, then the end of the process, without the
// other screens' closing actions.
void Accueil::Form_Unload()
{
    writeParametersFile();
    // This only tells the event loop to stop; the call returns, and closeEvent still goes on to
    // accept the event.
    QCoreApplication::exit(0);
}

void Accueil::changeEvent(QEvent *event)
{
    // Qt sends this event both when the window gains and when it loses activation; the second test
    // keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QWidget::changeEvent(event);
}

void Accueil::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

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
    // A reference into the process state, so the change holds for the whole program at once. From
    // 2024, index 0 gives 2023 and any other index 2025. At either end of the 16-bit range the
    // click leaves the value alone instead of wrapping round.
    qint16 &campaign = state().CurrentCampaign;
    if (index == 0 && campaign > std::numeric_limits<qint16>::min())
        --campaign;
    else if (index != 0 && campaign < std::numeric_limits<qint16>::max())
        ++campaign;
    showCampaign();
}

void Accueil::ImageAide_Click()
{
    ShowHelpDocument(this, QStringLiteral("Manuel_ORVA3.pdf"));
}

void Accueil::ImageMail_Click()
{
    // With no address after the colon, the recipient is left to be filled in by the user in the
    // mail program.
    platform::shell().openUrl(QUrl(QStringLiteral("mailto:")));
}

void Accueil::ImageAcrobat_Click()
{
    OpenPdfDocument(this);
}

void Accueil::ImageRtf_Click()
{
    screens().show(u"K7_BlocNotes");
}

void Accueil::ImageWeb_Click()
{
    screens().show(u"K7_WebPage");
}

void Accueil::ImagePhoto_Click()
{
    startProgramOfProgramFolder(subpath::MapProgram);
}

void Accueil::ImageCalendrier_Click()
{
    // Set before the screen is shown, so the request is already in place while that screen loads.
    state().AgendaRequest = 1;
    screens().show(u"K7_ConsObs");
}

void Accueil::ImageOutils_Click()
{
    // popup returns at once without waiting for a choice; the chosen entry comes in later through
    // its triggered connection.
    m_toolsMenu->popup(QCursor::pos());
}

void Accueil::MenuFlotInit_Click()
{
    // Nothing is reset unless confirmTwice returns true. This entry covers catalogues and records
    // alike, whereas the next one is for the records alone.
    if (confirmTwice(this, TotalReinitialisation))
        reinitialiseEverything();
}

void Accueil::MenuFlotInitFic_Click()
{
    if (confirmTwice(this, RecordsReinitialisation))
        RecordsReset();
}

void Accueil::MenuOrvaMobileManuel_Click()
{
    ShowHelpDocument(this, QStringLiteral("Manuel_ORVAMobile.pdf"));
}

void Accueil::MenuORVA2_Click()
{
    startProgramOfProgramFolder(subpath::PreviousVersionProgram);
}

} // namespace app
