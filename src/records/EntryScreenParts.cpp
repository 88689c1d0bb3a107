/*
 * Builds the widgets that the entry screens share, fills their combo boxes and opens the editors
 * of their lists. Two tables drive the work: ListEditors is indexed by the ImagePlus number,
 * ConditionLists by the ComboEnr number less 2, so the order of their rows must follow the
 * numbering of the controls. openListEditor passes values to the editor screens through the shared
 * process state, and loadEntryLists reads the lists again without losing what the boxes show.
 */
#include "records/EntryScreenParts.h"

#include "app/DocumentImages.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/FormatPicture.h"
#include "catalogues/AddressBook.h"
#include "catalogues/PickListFile.h"
#include "platform/ComboBox.h"
#include "platform/Dialogs.h"
#include "platform/Frame.h"
#include "platform/ImageButton.h"
#include "platform/Label.h"
#include "register/FarmContactRecord.h"
#include "register/FarmContacts.h"
#include "storage/DataPath.h"
#include "storage/SubPaths.h"

#include <QFileInfo>
#include <QHBoxLayout>

namespace records::entryscreen {

namespace {

// Serves both as the category handed to the editor and as the filter of loadEntryLists, so that
// the two stay on the same third parties.
constexpr QStringView PrescriberCategory = u"Prescript";

// ComboEnr(2) to ComboEnr(7) and their pick lists.
constexpr QStringView ConditionLists[] = {
    subpath::CropStageList,   subpath::SoilStateList,  subpath::WeatherList,
    subpath::TemperatureList, subpath::HygrometryList, subpath::WindList,
};

// What ImagePlus(0) to ImagePlus(7) show, the third-party category they
// hand over first, the tag each leaves behind, and their tool tips as they
// stand.
struct ListEditor {
    QStringView screen;
    QStringView category; // empty: none
    QStringView tag;      // empty: none
    QStringView toolTip;
};
// The row number is the image's index: row 1 belongs to ImagePlus(1) and is the one row with a
// category. Row 0 has neither category nor tag.
constexpr ListEditor ListEditors[] = {
    {u"K7_ProposExplAdmin", u"", u"", u"Modification de la liiste des Intervenants"},
    {u"K7_ProposTiers", PrescriberCategory, u"PropTiers", u"Modification de la liiste des Prescripteurs"},
    {u"K7_PropPhytoStade", u"", u"PropEnrStade", u"Modification de la liiste des Stades de culture"},
    {u"K7_PropEnrSol", u"", u"PropEnrSol", u"Modification de la liiste des Etats du sol"},
    {u"K7_PropEnrTemps", u"", u"PropEnrTemps", u"Modification de la liiste des Temps"},
    {u"K7_PropEnrTemp", u"", u"PropEnrTemp", u"Modification de la liiste des Températures"},
    {u"K7_PropEnrHygro", u"", u"PropEnrHygro", u"Modification de la liiste Hygrométrie"},
    {u"K7_PropEnrVent", u"", u"PropEnrVent", u"Modification de la liiste des Vents"},
};

// `data` runs parallel to `items` and may be shorter or empty; items beyond its end get no data.
void refill(platform::ComboBox *combo, const QStringList &items, const QList<qint32> &data = {})
{
    // Read before Clear and put back last, so that refilling does not lose the user's entry.
    const QString text = combo->Text();
    combo->Clear();
    for (int i = 0; i < items.size(); ++i) {
        combo->AddItem(items[i]);
        // The data goes to the index the combo reports for the new item, not to `i`.
        if (i < data.size())
            combo->setItemData(combo->NewIndex(), data[i]);
    }
    combo->setText(text);
}

// The division drops an incomplete record at the end of the file, and a file that does not exist
// has size 0 and so gives 0 records.
int wholeContactRecords()
{
    return int(QFileInfo(storage::dataPath(subpath::FarmContacts)).size()
               / parcels::FarmContactRecord::SlotLength);
}

} // namespace

// The parent owns the label, so the caller must not delete it.
platform::Label *caption(const QString &text, QWidget *parent)
{
    auto *label = new platform::Label(parent);
    label->setCaption(text);
    return label;
}

platform::Frame *frame(const QString &name, const QString &title, QWidget *parent)
{
    auto *shown = new platform::Frame(parent);
    shown->setObjectName(name);
    shown->setCaption(title);
    return shown;
}

QStringList halfHours()
{
    QStringList items;
    for (int step = 0; step < 48; ++step) {
        // Step 0 gives 360 minutes, "06:00"; step 36 gives 1440, which wraps to 0, "00:00"; step
        // 47 gives 1770, which wraps to 330, "05:30".
        const int minutes = (6 * 60 + step * 30) % (24 * 60);
        items << basic::formatNumber(minutes / 60, u"00") + u':'
                     + basic::formatNumber(minutes % 60, u"00");
    }
    return items;
}

QWidget *documentStrip(QWidget *screen, QWidget *parent, const QString &helpDocument)
{
    auto *consult = frame(QStringLiteral("FrameConsult"), QString(), parent);
    auto *images = new QHBoxLayout(consult);
    using app::DocumentImage;
    // The images stand in the strip in the order of this table.
    const struct {
        DocumentImage image;
        QStringView toolTip;
    } documents[] = {
        {DocumentImage::ImageWeb, u"Adresses Internet Explorer"},
        {DocumentImage::ImageRtf, u"Documents texte"},
        {DocumentImage::ImageAcrobat, u"Documents d'information PDF"},
        {DocumentImage::ImageAide, u"Manuel d'utilisation"},
    };
    for (const auto &document : documents) {
        platform::ImageButton *image =
            app::documentImage(screen, consult, document.image, helpDocument);
        image->setToolTip(document.toolTip.toString());
        images->addWidget(image);
    }
    return consult;
}

platform::ImageButton *plusImage(platform::ControlArray<platform::ImageButton> &images, int index,
                                 const QString &toolTip, QWidget *parent)
{
    return platform::withPicture(images.add(index, parent), toolTip, platform::PictureRole::Add, 16);
}

// `index` picks both the control and its row in ListEditors, so it must lie between 0 and 7.
platform::ImageButton *listEditorImage(platform::ControlArray<platform::ImageButton> &images,
                                       int index, QWidget *parent)
{
    return plusImage(images, index, ListEditors[index].toolTip.toString(), parent);
}

void openListEditor(int index)
{
    app::ProcessState &state = app::state();
    const ListEditor &editor = ListEditors[index];
    // Without a category, PickFieldName keeps whatever it held before.
    if (!editor.category.isEmpty())
        state.PickFieldName = editor.category.toString();
    app::screens().show(editor.screen);
    // Set after the show call, so that the tag is what stands in PickListName when this returns,
    // for takeTag to match.
    if (!editor.tag.isEmpty())
        state.PickListName = editor.tag.toString();
}

void loadEntryLists(const platform::ControlArray<platform::ComboBox> &combos)
{
    refill(combos[0], parcels::readContacts(wholeContactRecords()));
    QStringList names;
    QList<qint32> numbers;
    for (const catalogues::AddressBookEntry &entry :
         catalogues::thirdPartiesOfCategory(PrescriberCategory)) {
        // Both lists grow in the same pass, which keeps each label beside its record number;
        // refill then stores that number as the item's data.
        names << entry.label;
        numbers << entry.recordNo;
    }
    refill(combos[1], names, numbers);
    // ComboEnr(2) takes ConditionLists[0] and ComboEnr(7) takes ConditionLists[5].
    for (int index = 2; index <= 7; ++index)
        refill(combos[index], catalogues::readPickListLabels(ConditionLists[index - 2],
                                                             catalogues::PickListRule::WholeFile));
}

void critical(QWidget *screen, QStringView text, QStringView title)
{
    platform::beep();
    platform::msgBox(screen, text.toString(), platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                     title.toString());
}

} // namespace records::entryscreen
