#pragma once

#include "catalogues/EditorList.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace catalogues {

// The postcode table K7codes_postaux.txt of the program folder: items
// separated by commas or line ends, each maybe in double quotes, a postcode
// then the town names that follow it. An item whose leading number is above
// 0 is a postcode. The finder reads no more than this many items.
inline constexpr int PostcodeItems = 78100;

// A row of the result grid GridCP.
struct PostcodeMatch {
    QString postcode; // "C P": five digits at least
    QString town;     // "Ville", as in the table
};

// A postcode as shown: its number with at least five digits ("01000").
QString normalisedPostcode(double number);

// The postcodes whose normalised form begins with the department item, in
// file order, each with the town item that comes first after it.
std::vector<PostcodeMatch> postcodesOfDepartment(QStringView departmentItem);

// Every item, postcode or town, that begins with the trimmed search text,
// case and accents counting, with the postcode last read before it (its own
// for a postcode), in the order of the matched items. An empty text finds
// nothing.
std::vector<PostcodeMatch> townsBeginning(const QString &searchText,
                                          const SortsBefore &sortsBefore);

} // namespace catalogues
