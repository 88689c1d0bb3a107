/*
 * Fills the drop-down lists of the work entries, opens the editors behind them and sets the width
 * each list is stored in. One numbering runs through it all: 0 is the operator, 1 the prescriber
 * and 2 to 7 the conditions, whose tables start at 0 and are read at index - 2. Lists are refilled
 * from the data files on each call, and editors receive their context through the shared process
 * state.
 */
#include "records/EntryLists.h"

#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "catalogues/AddressBook.h"
#include "catalogues/PickListFile.h"
#include "platform/ComboBox.h"
#include "platform/TextBox.h"
#include "platform/TextGuard.h"
#include "register/FarmContactRecord.h"
#include "register/FarmContacts.h"
#include "storage/DataPath.h"
#include "storage/SubPaths.h"

#include <QFileInfo>
#include <QList>

namespace records::parts {

namespace {

constexpr QStringView PrescriberCategory = u"Prescript";

// The operator's and the prescriber's editors; the conditions' follow.
constexpr ListEditor PeopleEditors[] = {
    {u"K7_ProposExplAdmin", u"", u""},
    {u"K7_ProposTiers", PrescriberCategory, u"PropTiers"},
};

// In the order of ComboEnr(2) to (7), which ConditionEditors must follow too, or an image would
// open the editor of another list.
constexpr QStringView ConditionLists[] = {
    storage::subpath::CropStageList,   storage::subpath::SoilStateList,  storage::subpath::WeatherList,
    storage::subpath::TemperatureList, storage::subpath::HygrometryList, storage::subpath::WindList,
};

// The third parties' names, numbered by their records, keeping the text.
void refillAddresses(platform::ComboBox *combo, const std::vector<catalogues::AddressBookEntry> &entries)
{
    // Names and numbers are filled in step, so that each name keeps the record number at its own
    // position.
    QStringList names;
    QList<qint32> numbers;
    for (const catalogues::AddressBookEntry &entry : entries) {
        names << entry.label;
        numbers << entry.recordNo;
    }
    combo->replaceItems(names, numbers);
}

} // namespace

const ListEditor ConditionEditors[6] = {
    {u"K7_PropPhytoStade", u"", u"PropEnrStade"}, {u"K7_PropEnrSol", u"", u"PropEnrSol"},
    {u"K7_PropEnrTemps", u"", u"PropEnrTemps"},   {u"K7_PropEnrTemp", u"", u"PropEnrTemp"},
    {u"K7_PropEnrHygro", u"", u"PropEnrHygro"},   {u"K7_PropEnrVent", u"", u"PropEnrVent"},
};

void showListEditor(const ListEditor &editor)
{
    app::ProcessState &state = app::state();
    // The category is set before the screen is shown, so that it is there while the screen opens;
    // the tag is set only once show returns. An empty value writes nothing, which leaves the one
    // from an earlier editor in place.
    if (!editor.category.isEmpty())
        state.PickFieldName = editor.category.toString();
    app::screens().show(editor.screen);
    if (!editor.tag.isEmpty())
        state.PickListName = editor.tag.toString();
}

void openListEditor(int index)
{
    // The index must be 0 to 7 and is not checked: 1 opens the prescribers' editor, 2 reads
    // ConditionEditors[0] and 7 reads ConditionEditors[5].
    showListEditor(index < 2 ? PeopleEditors[index] : ConditionEditors[index - 2]);
}

QStringList conditionLabels(int index)
{
    // Valid for 2 to 7 only, as the people's lists do not come from pick list files.
    return catalogues::readPickListLabels(ConditionLists[index - 2],
                                          catalogues::PickListRule::WholeFile);
}

void loadEntryLists(const platform::ControlArray<platform::ComboBox> &combos, Prescribers prescribers)
{
    // The eight combos must already have been added to the array.
    combos[0]->replaceItems(farmContactNames());
    if (prescribers == Prescribers::Live)
        refillAddresses(combos[1], catalogues::thirdPartiesOfCategory(PrescriberCategory, catalogues::ReadTo::FileEnd));
    else
        refillAddresses(combos[1], catalogues::everyThirdPartySlot());
    for (int index = 2; index <= 7; ++index)
        combos[index]->replaceItems(conditionLabels(index));
}

void refillThirdParties(platform::ComboBox *combo, QStringView category)
{
    refillAddresses(combo, catalogues::thirdPartiesOfCategory(category));
}

QStringList farmContactNames()
{
    // The whole division drops an incomplete last slot: three slots and a few bytes count as 3. A
    // file that does not exist has size 0, so no contact is asked for.
    const qint64 bytes = QFileInfo(storage::dataPath(storage::subpath::FarmContacts)).size();
    return parcels::readContacts(int(bytes / parcels::FarmContactRecord::SlotLength));
}

void limitWorkEntryLists(platform::ControlArray<platform::ComboBox> &combos,
                         platform::ComboBox *hour, platform::TextBox *observation,
                         const WorkBlock &work, storage::TextField first,
                         storage::TextField second)
{
    using platform::storedIn;
    // The position in this array is the ComboEnr index, so the order of the fields must not
    // change.
    const storage::TextField fields[] = {first,          second,         work.CropStage,
                                         work.SoilState, work.Weather,   work.Temperature,
                                         work.Hygrometry, work.Wind};
    // A record without a crop stage stores nothing of its stage box.
    for (int index = 0; index < 8; ++index)
        if (fields[index].width > 0)
            combos[index]->setStored(storedIn(fields[index]));
        else
            combos[index]->setUnbound();
    hour->setStored(storedIn(work.Hour));
    observation->setStored(storedIn(work.Observation));
}

} // namespace records::parts
