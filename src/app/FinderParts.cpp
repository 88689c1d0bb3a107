#include "app/FinderParts.h"

#include "basic/FormatPicture.h"

namespace app {

QStringList departmentItems()
{
    QStringList items;
    for (int department = 1; department <= 98; ++department)
        items.append(basic::formatNumber(department, u"00"));
    return items;
}

QChar searchBoxKey(QChar typed)
{
    return typed >= u'a' && typed <= u'z' ? QChar(typed.unicode() - u'a' + u'A') : typed;
}

} // namespace app
