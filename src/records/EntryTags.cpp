/*
 * Matches the shared PickListName against a tag and clears it on a match; another tag stays
 * standing.
 */
#include "records/EntryTags.h"

#include "app/ProcessState.h"

namespace records::parts {

bool takeCatalogueTag()
{
    return takeTag(CatalogueTag);
}

bool takeTag(QStringView tag)
{
    QString &standing = app::state().PickListName;
    if (standing != tag)
        return false;
    standing.clear();
    return true;
}

} // namespace records::parts
