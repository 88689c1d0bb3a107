#include "app/SaveRefusal.h"

#include "storage/StoredText.h"
#include "storage/Windows1252.h"

namespace app {

QString failedSaveText(QStringView writeFailed)
{
    const std::optional<storage::FieldText> refused = storage::takeRefusedText();
    if (!refused)
        return writeFailed.toString();
    if (const std::optional<QString> foreign = storage::firstUnencodableCharacter(refused->text))
        return QStringLiteral("La valeur %1 contient le caractère %2 que le fichier ne peut pas garder, "
                              "enregistrement impossible")
            .arg(refused->text, *foreign);
    return QStringLiteral("La valeur %1 ne tient pas dans son champ de %2 caractères, enregistrement impossible")
        .arg(refused->text)
        .arg(refused->field.width);
}

} // namespace app
