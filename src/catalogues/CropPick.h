#pragma once

#include <QImage>
#include <QString>

namespace catalogues {

// The crop that a double-click in the crop nomenclature hands over: the
// family entry selected, and the row as it shows (a colour chosen but not
// saved included).
struct PickedCrop {
    QString family;
    QString name;
    QString colourText;
    QString code; // 10 characters, trailing blanks kept
    QImage swatch;
};

// A screen that opens the crop nomenclature to choose a crop (the register,
// the seed catalogue, the crop plan) takes the pick into its own boxes.
class CropPickReceiver {
public:
    virtual ~CropPickReceiver() = default;
    virtual void receiveCrop(const PickedCrop &crop) = 0;
};

} // namespace catalogues
