#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace parcels {

// The communes a search reads: slots 1 to this number of K7InseeCom.fic.
inline constexpr int CommuneSlots = 36681;

// A row of the result grid GridCP.
struct CommuneMatch {
    QString code; // "INSEE": department "00", a blank, commune "000"
    QString name; // "Ville", trimmed
};

// "01 053" for department 1, commune 53.
QString communeCodeText(qint16 departmentNo, qint16 communeNo);

// The communes of one department, in slot order.
std::vector<CommuneMatch> communesOfDepartment(QStringView departmentItem);

// The communes whose trimmed name begins with the trimmed search text, the
// name cut to the search text's length as typed; case counts. An empty text
// finds every commune.
std::vector<CommuneMatch> communesNamed(const QString &searchText);

} // namespace parcels
