#pragma once

#include "platform/ComboBox.h"

#include <QStringList>

namespace platform {

// The drive list box. A Linux machine has no drive letters: the list offers
// the places a backup can go, the user's home folder first, then every
// mounted volume that can be written (removable drives included), each shown
// with its volume name in brackets, and last "Autre dossier...", which asks
// for any folder and offers it from then on. Change runs when another place
// is chosen.
class DriveList : public ComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget *parent = nullptr);

    // Replaces the places offered (tests give their own folders).
    void setPlaces(const QStringList &places);
    // The folder of the chosen entry; empty when none.
    QString place() const;

signals:
    void Change();

private:
    void chosen();

    QStringList m_places;
    int m_chosenIndex = -1;
};

} // namespace platform
