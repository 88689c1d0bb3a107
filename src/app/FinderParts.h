#pragma once

#include <QChar>
#include <QStringList>

namespace app {

// What the commune finder and the postcode finder share.

// The items of the department list: "01" to "98".
QStringList departmentItems();

// A key typed into a search box: a small letter a to z becomes its capital.
QChar searchBoxKey(QChar typed);

} // namespace app
