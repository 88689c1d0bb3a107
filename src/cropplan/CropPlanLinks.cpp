/*
 * Holds the fixed table of declaration lists and maps the tag a screen left behind to the reload
 * it calls for.
 */
#include "cropplan/CropPlanLinks.h"

#include "storage/SubPaths.h"

namespace cropplan {

namespace {

// The position is the index declarationList takes: 2 gives the CAD entry.
constexpr DeclarationList DeclarationLists[] = {
    {storage::subpath::DeclarationGroupList, u"K7_PropDeclarAFGN", u"AFGN"},
    {storage::subpath::DeclarationPhaeList, u"K7_PropDeclarPHAE", u"PHAE"},
    {storage::subpath::DeclarationCadList, u"K7_PropDeclarCAD", u"CAD"},
    {storage::subpath::DeclarationBioList, u"K7_PropDeclarBIO", u"BIO"},
};

} // namespace

const DeclarationList &declarationList(int index)
{
    return DeclarationLists[index];
}

ActivationReload activationReload(const QString &pickListName)
{
    if (pickListName == RegisterReturnTag)
        return ActivationReload::Rebuild;
    // Tags must match exactly, case included; an empty or unknown one ends in None.
    for (const DeclarationList &list : DeclarationLists)
        if (pickListName == list.tag)
            return ActivationReload::DeclarationLists;
    return ActivationReload::None;
}

} // namespace cropplan
