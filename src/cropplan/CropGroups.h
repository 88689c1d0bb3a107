#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace cropplan {

// A crop group: a name given to parcels of the crop plan, created for one
// crop, in a 90-byte pick-list slot of Enreg/K7AssolGroupes.fic. Slots are
// never reused; a deleted group keeps its slot, blank.
struct CropGroup {
    int slot = 0;
    QString name; // trimmed Label
    QString crop; // trimmed Detail
};

// The groups among slots 1 to the counter, by name without regard to case;
// blank slots and slots never written are no group.
std::vector<CropGroup> readCropGroups();

// Writes a new group at counter + 1 for `crop`, then the counter. An empty
// name writes nothing; a name or crop longer than 40 characters is cut. The
// slot number must stay a 16-bit value.
enum class GroupCreation { Done, GroupsFull, WriteFailed };
GroupCreation createCropGroup(const QString &name, const QString &crop);

// Blanks the group's slot; the counter keeps its value.
bool deleteCropGroup(int slot);

// The live parcels of `campaign` that carry the group: islet "000", parcel
// "000", three blanks and the parcel name, in ascending order.
QStringList parcelsOfGroup(qint16 campaign, const QString &groupName);

inline constexpr QStringView GroupsFullText =
    u"Le fichier des groupes culturaux est complet : aucun groupe ne peut plus y être créé";
inline constexpr QStringView GroupWriteFailedText =
    u"Le fichier des groupes culturaux n'a pas pu être écrit";
inline constexpr QStringView GroupDeletionQuestion = u"Confirmation de la suppression";
inline constexpr QStringView GroupDeletionTitle = u"Suppression d'un Groupe cultural";
// The groups screen's caption for the crop it was opened for.
QString cropGroupsCaption(const QString &crop);

} // namespace cropplan
