#include "app/SaveRefusal.h"

#include "storage/Save.h"
#include "storage/StoredText.h"
#include "storage/Windows1252.h"

namespace app {

QString unfitValueText(const storage::FieldText &refused)
{
    if (const std::optional<QString> foreign = storage::firstUnencodableCharacter(refused.text))
        return QStringLiteral("La valeur %1 contient le caractère %2 que le fichier ne peut pas garder")
            .arg(refused.text, *foreign);
    return QStringLiteral("La valeur %1 ne tient pas dans son champ de %2 caractères")
        .arg(refused.text)
        .arg(refused.field.width);
}

QString failedSaveText(QStringView writeFailed)
{
    if (const std::optional<storage::RefusedWrite> refusedWrite = storage::takeRefusedWrite())
        return QStringLiteral("L'enregistrement n'a pas pu être fait à cause d'une erreur interne du programme "
                              "(le disque n'est pas en cause) : le fichier %1 n'a pas été modifié")
            .arg(refusedWrite->path);
    const std::optional<storage::FieldText> refused = storage::takeRefusedText();
    if (!refused)
        return writeFailed.toString();
    return unfitValueText(*refused) + QStringLiteral(", enregistrement impossible");
}

} // namespace app
