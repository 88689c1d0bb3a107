/*
 * Keeps the farm's contact names and partner rows in memory and moves them to and from two files
 * that share one record layout. The contact list remembers a selected entry and two flags, which
 * decide whether a validated name is inserted, appended or held back for a modification question.
 * Partner rows follow another rule: a blank first row stands for an empty grid. Reading takes its
 * slot count from the caller, so the count has to be stored along with the lists.
 */
#include "register/FarmContacts.h"

#include "basic/Trim.h"
#include "register/BoxValues.h"
#include "register/FarmContactRecord.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace parcels {

namespace {

using C = FarmContactRecord;

storage::Record contactRecord(const QString &name, const QString &birthDate, const QString &spouse)
{
    storage::Record record(C::SlotLength);
    record.set(C::Name, name);
    record.set(C::BirthDate, birthDate);
    record.set(C::Zero50, 0);
    record.set(C::SpouseName, spouse);
    record.set(C::Zero132, 0);
    record.set(C::Reserved134, u"");
    return record;
}

} // namespace

// The picked flag is set even when no entry was hit, so its users test m_selected as well. Leaving
// edit mode makes the next validation add a name instead of replacing one.
void ContactList::press(std::optional<int> entry)
{
    m_selected = entry;
    m_picked = true;
    m_editMode = false;
}

std::optional<QString> ContactList::doubleClick(std::optional<int> entry)
{
    if (!entry || *entry < 0 || *entry >= m_names.size())
        return std::nullopt;
    m_selected = entry;
    m_picked = false;
    m_editMode = true;
    return basic::trimSpaces(m_names[*entry]);
}

bool ContactList::deletionKey() const
{
    return m_picked && m_selected && *m_selected >= 0 && *m_selected < m_names.size();
}

void ContactList::answerDeletion(bool yes)
{
    if (yes && deletionKey()) {
        m_names.removeAt(*m_selected);
        m_editMode = false;
    }
    m_picked = false;
    m_selected.reset();
}

// Names are compared trimmed and case-sensitively, but the text is stored as typed. The edit mode
// test comes before the duplicate search, so an entry can be validated under its own name. With A,
// B, C listed and B pressed, X gives A, X, B, C; with no entry pressed, X goes last.
ContactList::Outcome ContactList::validate(const QString &text)
{
    const QString name = basic::trimSpaces(text);
    if (name.isEmpty())
        return Outcome::EmptyName;
    if (m_editMode)
        return Outcome::AskModification;
    for (const QString &existing : m_names)
        if (basic::trimSpaces(existing) == name)
            return Outcome::DuplicateName;
    const bool insert = m_picked && m_selected && *m_selected >= 0 && *m_selected < m_names.size();
    if (insert)
        m_names.insert(*m_selected, text);
    else
        m_names.append(text);
    m_picked = false;
    m_selected.reset();
    return Outcome::Done;
}

// Either answer ends edit mode and drops the selection; on No the entry keeps its old text.
void ContactList::answerModification(bool yes, const QString &text)
{
    if (yes && m_selected && *m_selected >= 0 && *m_selected < m_names.size())
        m_names[*m_selected] = text;
    m_editMode = false;
    m_selected.reset();
}

void addPartner(std::vector<Partner> &rows, const Partner &partner)
{
    if (basic::trimSpaces(partner.name).isEmpty())
        return;
    // A blank first row is only a placeholder, so the new partner replaces it instead of following
    // it.
    if (rows.empty() || !basic::trimSpaces(rows.front().name).isEmpty())
        rows.push_back(partner);
    else
        rows.front() = partner;
}

void deletePartner(std::vector<Partner> &rows, int row)
{
    if (row < 0 || row >= int(rows.size()))
        return;
    if (rows.size() > 1)
        rows.erase(rows.begin() + row);
    else
        rows.front() = Partner{};
}

// The count comes from the identity file: no more slots are read than the
// file holds, whatever it says.
QStringList readContacts(int count)
{
    QStringList names;
    // The slot test stands before next(), so no further record is read once the count is reached;
    // a count of 0 reads none.
    for (storage::RecordReader reader(storage::subpath::FarmContacts, C::SlotLength);
         reader.slot() < count && reader.next();)
        names.append(trimmedField(reader.record(), C::Name));
    return names;
}

std::vector<Partner> readPartners(int count)
{
    std::vector<Partner> rows;
    for (storage::RecordReader reader(storage::subpath::FarmPartners, C::SlotLength);
         reader.slot() < count && reader.next();) {
        const storage::Record &record = reader.record();
        rows.push_back({trimmedField(record, C::Name), trimmedField(record, C::BirthDate),
                        trimmedField(record, C::SpouseName)});
    }
    return rows;
}

bool writeContacts(const QStringList &names)
{
    std::vector<storage::Record> records;
    for (const QString &name : names)
        records.push_back(contactRecord(name, QString(), QString()));
    return storage::rewriteRecordFile(storage::subpath::FarmContacts, C::SlotLength, records);
}

bool writePartners(const std::vector<Partner> &rows)
{
    const storage::RecordFile file(storage::subpath::FarmPartners, C::SlotLength);
    // Slots are numbered from 1, rows from 0. The first failed write ends the loop with the
    // earlier slots already written.
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!file.write(int(r) + 1, contactRecord(rows[r].name, rows[r].birthDate, rows[r].spouse)))
            return false;
    return true;
}

bool hasPartners(const std::vector<Partner> &rows)
{
    return !rows.empty() && !rows.front().name.isEmpty();
}

} // namespace parcels
