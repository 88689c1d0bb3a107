#pragma once

#include <QString>

#include <vector>

namespace catalogues {

// One crop of the nomenclature file, every whole slot in file order.
struct NomenclatureCrop {
    int slot = 0;
    QString family; // trimmed
    QString name;   // trimmed
    QString code;   // as stored, 10 characters
    qint16 colour = 0;
};
std::vector<NomenclatureCrop> readNomenclature();

} // namespace catalogues
