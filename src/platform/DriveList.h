#pragma once

#include "platform/ComboBox.h"

#include <QStringList>

namespace platform {

// What names the medium that holds `place`, so that two sticks can be told
// apart: its label, else its device with its maker's model where the system
// tells one, then its size ("CLE_A, 7.45 Go", "Cruzer Blade /dev/sdb1,
// 14.6 Go"); empty where no medium holds it.
QString mediumOf(const QString &place);

// The drive list box. A Linux machine has no drive letters: the list offers
// the places a backup can go, the user's home folder first, then every
// mounted volume that can be written (removable drives included) in an order
// that does not move as media come and go, each shown with its medium in
// brackets (mediumOf), and last "Autre dossier...", which asks for any folder
// and offers it from then on. Change runs when another place is chosen.
class DriveList : public ComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget *parent = nullptr);

    // Replaces the places offered (tests give their own folders), those of
    // `volumes` being the roots of mounted volumes.
    void setPlaces(const QStringList &places, const QStringList &volumes = {});
    // The folder of the chosen entry; empty when none.
    QString place() const;
    // True when the chosen entry was listed as a mounted volume that is no
    // longer mounted there (a removable drive taken out since): its folder,
    // if any is left, lies on another disk.
    bool placeUnmounted() const;

signals:
    void Change();

private:
    void chosen();

    QStringList m_places;
    QStringList m_volumes;
    int m_chosenIndex = -1;
};

} // namespace platform
