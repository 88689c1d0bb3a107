#include "app/SaveRefusal.h"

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
    const std::optional<storage::FieldText> refused = storage::takeRefusedText();
    if (!refused)
        return writeFailed.toString();
    return unfitValueText(*refused) + QStringLiteral(", enregistrement impossible");
}

} // namespace app
