/*
 * Searches the postcode table by reading it from the start at each call; nothing is kept in memory
 * between two searches. Both searches rely on the order of the file, where a postcode comes before
 * its towns, and carry the last postcode along as they read.
 */
#include "catalogues/PostcodeTable.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "storage/SubPaths.h"
#include "storage/TextValueFile.h"

#include <algorithm>

namespace catalogues {

namespace {

// The table holds two items a line at most, some 40 bytes: a file beyond
// this is damaged.
constexpr storage::FileBound PostcodeTableBound{16 << 20, PostcodeItems};

// Each item of the table in order, with its leading number (0 for a town).
template <typename Use>
void readItems(Use use)
{
    // Reading stops at the item limit, at the end of the file or at the first item that cannot be
    // read; the items already handed over stay in the result.
    storage::TextValueReader reader(storage::subpath::PostCodes, PostcodeTableBound);
    QString item;
    for (int read = 0; read < PostcodeItems && !reader.atEnd() && reader.read(item); ++read)
        use(item, basic::parseNumber(item));
}

} // namespace

QString normalisedPostcode(double number)
{
    return basic::formatNumber(number, u"00000");
}

std::vector<PostcodeMatch> postcodesOfDepartment(QStringView departmentItem)
{
    std::vector<PostcodeMatch> rows;
    readItems([&](const QString &item, double number) {
        if (number > 0) {
            const QString postcode = normalisedPostcode(number);
            // The department item is compared whole with two characters: 1000 becomes "01000",
            // which belongs to "01".
            if (postcode.left(2) == departmentItem)
                rows.push_back({postcode, {}});
        } else if (!rows.empty() && rows.back().town.isEmpty()) {
            // Only the first town fills the row. With 1000, A, B, 2000, C and department "01", B
            // and C find the town already set and the result is the single row 01000, A.
            rows.back().town = item;
        }
    });
    return rows;
}

std::vector<PostcodeMatch> townsBeginning(const QString &searchText, const SortsBefore &sortsBefore)
{
    const QString wanted = basic::trimSpaces(searchText);
    // Every item starts with an empty text, so without this test the whole table would be listed.
    if (wanted.isEmpty())
        return {};
    struct Found {
        QString item;
        double postcode;
    };
    std::vector<Found> found;
    double postcode = 0;
    // The postcode is updated before the comparison, so a matching postcode item is paired with
    // itself and not with the one before.
    readItems([&](const QString &item, double number) {
        if (number > 0)
            postcode = number;
        if (item.startsWith(wanted))
            found.push_back({item, postcode});
    });
    // Stable, so towns of the same name stay in file order.
    std::stable_sort(found.begin(), found.end(),
                     [&](const Found &a, const Found &b) { return sortsBefore(a.item, b.item); });
    std::vector<PostcodeMatch> rows;
    rows.reserve(found.size());
    for (const Found &match : found)
        rows.push_back({normalisedPostcode(match.postcode), match.item});
    return rows;
}

} // namespace catalogues
