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
