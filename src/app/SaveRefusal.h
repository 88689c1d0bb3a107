#pragma once

#include <QString>
#include <QStringView>

namespace app {

// The text a failed save shows. When a value its field could not hold whole
// stopped the save (the record files refuse such a record, writing nothing),
// the refusal names the value and its field:
//   "La valeur 99998990000 ne tient pas dans son champ de 10 caractères,
//    enregistrement impossible";
// otherwise the save's own text for a write that failed.
QString failedSaveText(QStringView writeFailed);

} // namespace app
