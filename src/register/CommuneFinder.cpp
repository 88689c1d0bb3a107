/*
 * Searches the commune reference file from its first slot and returns the matches as rows of code
 * and name. Both searches share searchCommunes and differ only in the test they pass to it; each
 * call reads the file anew.
 */
#include "register/CommuneFinder.h"

#include "basic/Trim.h"
#include "register/BoxValues.h"
#include "register/CommuneCodeRecord.h"
#include "storage/RecordFile.h"
#include "storage/SubPaths.h"

namespace parcels {

namespace {

// The test receives the reader's current record and is called at once, so the lambdas may capture
// local variables by reference.
template <typename Match>
std::vector<CommuneMatch> searchCommunes(Match matches)
{
    using C = CommuneCodeRecord;
    std::vector<CommuneMatch> found;
    for (storage::RecordReader reader(storage::subpath::CommuneCodes, C::SlotLength);
         reader.slot() < CommuneSlots && reader.next();) {
        const storage::Record &record = reader.record();
        if (matches(record))
            found.push_back({communeCodeText(record.get(C::DepartmentNo), record.get(C::CommuneNo)),
                             basic::trimSpaces(record.get(C::Name))});
    }
    return found;
}

} // namespace

QString communeCodeText(qint16 departmentNo, qint16 communeNo)
{
    return twoDigits(departmentNo) + u' ' + threeDigits(communeNo);
}

std::vector<CommuneMatch> communesOfDepartment(QStringView departmentItem)
{
    // The number at the start of the item's text is what counts; text without one searches for
    // department 0.
    const double department = boxValue(departmentItem.toString());
    return searchCommunes([department](const storage::Record &record) {
        return record.get(CommuneCodeRecord::DepartmentNo) == department;
    });
}

std::vector<CommuneMatch> communesNamed(const QString &searchText)
{
    const QString wanted = basic::trimSpaces(searchText);
    // The length is taken before trimming, so a trailing blank narrows the search: "PARIS "
    // compares six characters and finds PARIS but not PARISOT, whose first six are "PARISO".
    const qsizetype length = searchText.size();
    return searchCommunes([&](const storage::Record &record) {
        return basic::trimSpaces(record.get(CommuneCodeRecord::Name)).left(length) == wanted;
    });
}

} // namespace parcels
