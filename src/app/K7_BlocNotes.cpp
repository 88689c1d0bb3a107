/*
 * Builds a small RTF editor whose menu commands load, save and print the content of one rich text
 * box. The tool row acts on that box's selection: the combo gives a font size, the three labels
 * act as switches through toggle. The open and save commands share one dialog request and start
 * from m_fileName, which only a successful load fills and the new-document command empties.
 * Printing works from the plain text and so carries none of the formatting of single passages.
 */
#include "app/K7_BlocNotes.h"

#include "app/SaveRefusal.h"
#include "app/ScreenHelpers.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "platform/Dialogs.h"
#include "platform/MenuItem.h"
#include "storage/DataPath.h"
#include "storage/SubPaths.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace app {

namespace {

constexpr qreal DefaultSize = 10;
// The documents' extension, which the dialogs list them by.
constexpr QStringView RtfExtension = u".rtf";

// Opening passes true for mustExist, saving false, since a save may name a new file. An empty
// fileName proposes no document.
platform::FileRequest rtfRequest(const QString &fileName, bool mustExist)
{
    platform::FileRequest request;
    request.filter = QStringLiteral("Textes RTF|*") + RtfExtension.toString();
    request.initialFolder = storage::dataPath(storage::subpath::RtfFolder);
    request.fileName = fileName;
    request.mustExist = mustExist;
    return request;
}

// A name given without an extension takes the documents' one, as the
// Windows dialog gave it, so that "Ouvrir" lists the document.
QString withRtfExtension(const QString &fileName)
{
    // Only the last part of the path is tested, so a dot in a folder name does not count. "plan"
    // becomes "plan.rtf", while "plan.v2" already holds a dot and stays as it is.
    return QFileInfo(fileName).fileName().contains(u'.') ? fileName : fileName + RtfExtension.toString();
}

} // namespace

K7_BlocNotes::K7_BlocNotes()
{
    setObjectName(Name.toString());
    setCaption(QStringLiteral("Verdane - Orvalandrie 3 - Textes RTF"));
    auto *layout = new QVBoxLayout(this);
    struct Command {
        const char *name;
        const char *caption;
        void (K7_BlocNotes::*click)();
    };
    // One table serves both loops below. The name is also the key by which the second loop finds
    // the built menu item, so a command added here needs a name of its own and a click method
    // without parameters.
    const Command commands[] = {
        {"MenuNouveau", "Nouveau", &K7_BlocNotes::MenuNouveau_Click},
        {"MenuOuvrir", "Ouvrir", &K7_BlocNotes::MenuOuvrir_Click},
        {"MenuEnregistrer", "Enregistrer", &K7_BlocNotes::MenuEnregistrer_Click},
        {"MenuImprim", "Imprimer", &K7_BlocNotes::MenuImprim_Click},
        {"MenuFermer", "Fermer", &K7_BlocNotes::MenuFermer_Click},
    };
    QList<platform::MenuEntry> entries;
    for (const Command &command : commands) {
        platform::MenuEntry &entry = entries.emplace_back();
        entry.name = QString::fromLatin1(command.name);
        entry.caption = QString::fromLatin1(command.caption);
    }
    QMenuBar *menus = platform::buildMenuBar(entries, this);
    layout->setMenuBar(menus);
    for (const Command &command : commands)
        connect(menus->findChild<platform::MenuItem *>(QString::fromLatin1(command.name)),
                &platform::MenuItem::Click, this, command.click);

    // The frame must exist before the combo, the labels and the text box, which are created as its
    // children; switchLabel relies on it too.
    FrameObs = new platform::Frame(this);
    FrameObs->setObjectName(QStringLiteral("FrameObs"));
    auto *frameLayout = new QVBoxLayout(FrameObs);
    auto *tools = new QHBoxLayout;
    Combo1 = new platform::ComboBox(FrameObs);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (const char *size : {"8", "10", "12", "14", "16"})
        Combo1->AddItem(QString::fromLatin1(size));
    // The same size as DefaultSize, which Form_Load gives to the text; change both together or the
    // combo shows a size that is not in force.
    Combo1->setText(QStringLiteral("10"));
    // A font size for the selection, read as a number.
    Combo1->setUnbound();
    tools->addWidget(Combo1);
    Label1 = switchLabel(QStringLiteral("Label1"), QStringLiteral("G"));
    Label2 = switchLabel(QStringLiteral("Label2"), QStringLiteral("I"));
    Label3 = switchLabel(QStringLiteral("Label3"), QStringLiteral("S"));
    QFont italic = Label2->font();
    italic.setItalic(true);
    Label2->setFont(italic);
    QFont underlined = Label3->font();
    underlined.setUnderline(true);
    Label3->setFont(underlined);
    for (platform::Label *label : {Label1, Label2, Label3})
        tools->addWidget(label);
    tools->addStretch();
    frameLayout->addLayout(tools);
    txt = new platform::RichTextBox(FrameObs);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setUnbound(); // saved as a document file
    frameLayout->addWidget(txt);
    layout->addWidget(FrameObs);

    StatusBar1 = new platform::StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    using Panel = platform::StatusBar;
    for (const auto style : {Panel::Caps, Panel::Num, Panel::Ins, Panel::Date, Panel::Time})
        StatusBar1->AddPanel(style);
    layout->addWidget(StatusBar1);
    resize(640, 480);

    // Connected last, so nothing set up above can reach the click methods while the form is still
    // half built.
    connect(Combo1, &platform::ComboBox::Click, this, &K7_BlocNotes::Combo1_Click);
    connect(Label1, &platform::Label::Click, this, &K7_BlocNotes::Label1_Click);
    connect(Label2, &platform::Label::Click, this, &K7_BlocNotes::Label2_Click);
    connect(Label3, &platform::Label::Click, this, &K7_BlocNotes::Label3_Click);
}

platform::Label *K7_BlocNotes::switchLabel(const QString &name, const QString &caption)
{
    auto *label = new platform::Label(FrameObs);
    label->setObjectName(name);
    label->setCaption(caption);
    label->setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(20);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void K7_BlocNotes::Form_Load()
{
    KeepOnTop(this);
    txt->setSelFontSize(DefaultSize);
}

void K7_BlocNotes::Combo1_Click()
{
    txt->setSelFontSize(basic::parseNumber(Combo1->Text()));
}

// The label's border is the only record of the switch: no border means off. A click on a bordered
// label gives on = false, removes the border and calls apply(false), so whatever else changes the
// border also changes what the next click does.
void K7_BlocNotes::toggle(platform::Label *label, void (platform::RichTextBox::*apply)(bool))
{
    const bool on = label->BorderStyle() == platform::Label::NoBorder;
    label->setBorderStyle(on ? platform::Label::FixedSingle : platform::Label::NoBorder);
    (txt->*apply)(on);
}

void K7_BlocNotes::Label1_Click()
{
    toggle(Label1, &platform::RichTextBox::setSelBold);
}

void K7_BlocNotes::Label2_Click()
{
    toggle(Label2, &platform::RichTextBox::setSelItalic);
}

void K7_BlocNotes::Label3_Click()
{
    toggle(Label3, &platform::RichTextBox::setSelUnderline);
}

// The present text is dropped without a question, and the cleared name keeps the next dialog from
// proposing the former document.
void K7_BlocNotes::MenuNouveau_Click()
{
    txt->setTextRTF(QByteArray());
    m_fileName.clear();
}

void K7_BlocNotes::MenuOuvrir_Click()
{
    const std::optional<QString> chosen =
        platform::dialogs().openFile(this, rtfRequest(m_fileName, true));
    if (!chosen)
        return;
    // The name is taken over only after the load has succeeded. When reading fails, m_fileName
    // still names the document opened before.
    if (!txt->LoadFile(*chosen)) {
        platform::msgBox(this, QStringLiteral("Erreur lors de la lecture du fichier ") + *chosen,
                         platform::MsgButtons::Ok, platform::MsgIcon::None, QString());
        return;
    }
    m_fileName = *chosen;
}

// An existing file is replaced without a question. The document is the
// person's: a save that fails says so, the file left as it was.
void K7_BlocNotes::MenuEnregistrer_Click()
{
    const std::optional<QString> chosen =
        platform::dialogs().saveFile(this, rtfRequest(m_fileName, false));
    // A cancelled dialog and an empty name both end the command without a message. The empty name
    // must stop here, or withRtfExtension would turn it into a bare ".rtf".
    if (!chosen || chosen->isEmpty())
        return;
    const QString fileName = withRtfExtension(*chosen);
    if (txt->SaveFile(fileName))
        return;
    platform::msgBox(this,
                     failedSaveText(QStringLiteral("Le document n'a pas pu être enregistré dans le fichier %1, "
                                                        "qui reste tel qu'il était")
                                             .arg(fileName)),
                     platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                     QStringLiteral("Enregistrement du document"));
}

// The plain text, line after line, in the printer's font under the name of
// the document's base font; a line that would pass the foot of the page
// goes to the next one.
void K7_BlocNotes::MenuImprim_Click()
{
    const QString text = txt->Text();
    // Tested before the printer is chosen, so a text of nothing but spaces brings up no dialog.
    if (basic::trimSpaces(text).isEmpty())
        return;
    std::unique_ptr<platform::Printer> printer = choosePrinter(this);
    if (!printer) {
        setMousePointer(Default);
        return;
    }
    printer->setOrientation(platform::Printer::Orientation::Portrait);
    // The printer's own font is read first and only its name replaced, so size and style stay
    // those of the printer.
    platform::Printer::Font font = printer->font();
    font.name = txt->FontName();
    printer->setFont(font);
    int y = 0;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (y > 0 && y + printer->textHeight(0, line) > printer->ScaleHeight()) {
            printer->newPage();
            y = 0;
        }
        // printText returns the height it used, which places the next line.
        y += printer->printText(0, y, line);
    }
    // A document that cannot be ended is cancelled, so the print job is not left open.
    if (!printer->endDoc())
        printer->killDoc();
    setMousePointer(Default);
}

void K7_BlocNotes::MenuFermer_Click()
{
    close();
}

} // namespace app
