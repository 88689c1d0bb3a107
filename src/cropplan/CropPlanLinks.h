#pragma once

#include <QString>
#include <QStringView>

namespace cropplan {

// The four declaration lists of the entry frame, each edited by its own
// pick-list editor, which the crop plan screen shows before setting the tag.
struct DeclarationList {
    QStringView file;
    QStringView editor;
    QStringView tag;
};
const DeclarationList &declarationList(int index); // 0 to 3

// Caller tags the crop plan screen sets for the screens it opens.
inline constexpr QStringView SummaryFromCropPlanTag = u"EnrAssol";
inline constexpr QStringView CropPickTag = u"Assolement";
inline constexpr QStringView GroupPickTag = u"ASSOL";
inline constexpr QStringView RegisterReturnTag = u"AssolParc";

// What the crop plan screen does when it becomes active again, by the tag
// left in PickListName. Both reloads clear the tag; any other tag stays.
enum class ActivationReload { None, Rebuild, DeclarationLists };
ActivationReload activationReload(const QString &pickListName);

inline constexpr QStringView CropPlanCaption = u"Verdane - Orvalandrie 3 - Assolement en cours";
inline constexpr QStringView CropPlanHelp = u"20-Enreg_Assol.pdf";
inline constexpr QStringView DeclarationCaption =
    u"Verdane - Orvalandrie 3 - Déclarations de Surfaces";
inline constexpr QStringView DeclarationHelp = u"37-Cons_Declar.pdf";

} // namespace cropplan
