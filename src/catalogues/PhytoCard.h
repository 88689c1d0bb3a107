#pragma once

#include "catalogues/CardStock.h"
#include "storage/Record.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace catalogues {

// A row of GridMA: active substance, content, unit.
using SubstanceCells = std::array<QString, 3>;
// A row of GridPhyto: crop, dose, unit, buffer zone, re-entry, DAR, DRB,
// maximum applications, stage.
using UseCells = std::array<QString, 9>;

// Indices of TextPhytoNb.
enum PhytoNumberBox {
    PhytoAuthorisationBox = 0,
    PhytoDoseBox = 7,
    PhytoUnitPriceBox = 8,
    PhytoCostBox = 9,
    PhytoContentBox = 10,
    PhytoCountBox = 11,
    PhytoTotalBox = 12,
    PhytoStockBox = 13,
    PhytoSprayVolumeBox = 14,
};

// The boxes of a plant-protection card, by the names of the screen's
// controls; indices without a control stay empty.
struct PhytoCard {
    // 0 trade name, 2 invoice.
    std::array<QString, 3> TextPhyto;
    // 0 authorisation number, 2 to 6 the use entry boxes, then the dose,
    // price and purchase boxes (PhytoNumberBox).
    std::array<QString, 15> TextPhytoNb;
    // 0 maker, 1 formulation, 2 toxicity, 3 buffer zone, 8 unit, 9 stage,
    // 10 supplier, 11 prescriber, 12 storage place, 13 equipment, 14 crop.
    std::array<QString, 15> ComboPhyto;
    std::array<QString, 2> TextStockage; // storage type and location
    QString RichTextPhyto;               // the observation's plain text
    QString MaskEdBoxDate;
    QString TextMAJ;   // update date, shown only
    QString LabelDose; // dose unit, shown only
    bool CheckAbeille = false;
    QStringList ListRisk;
    QStringList ListCibles;
    // Both grids keep their row 1, empty or not.
    std::vector<SubstanceCells> GridMA{SubstanceCells{}};
    std::vector<UseCells> GridPhyto{UseCells{}};

    // Every box, list and grid emptied; the update date kept.
    void emptyBoxes();
};

// ImageOKMA and ImageOKCultures: a line whose first cell, trimmed, is not
// empty goes into row 1 while its first cell is empty, else to a new last
// row; false, and nothing added, otherwise.
bool addSubstanceLine(std::vector<SubstanceCells> &rows, const SubstanceCells &line);
bool addUseLine(std::vector<UseCells> &rows, const UseCells &line);
// GridMA and GridPhyto KeyDown on grid row `row` (1 for the first line):
// line 1 of the substances is emptied and stays; line 1 of the uses is
// removed when more lines follow; any later line is removed; the header is
// left alone.
void removeSubstanceLine(std::vector<SubstanceCells> &rows, int row);
void removeUseLine(std::vector<UseCells> &rows, int row);

// Leaving a number box: the cost per hectare once dose and unit price are
// both above 0, as "#######0.00"; nothing otherwise.
std::optional<QString> costPerHectare(QStringView dose, QStringView unitPrice);
// Leaving the content, use dose or dose box: its value as "#######0.000".
QString threeDecimalValue(QStringView text);

// The card of a stored product: texts trimmed, the update date and the
// substance contents as stored, numbers as plain text, and only the present
// entries (holding more than blanks and zero bytes), entry 1 on row 1.
PhytoCard phytoCardFromRecord(const storage::Record &record);

// The first use integer or package count that does not fit 16 bits, as
// typed; nothing when all fit (an empty or non-numeric cell gives 0).
std::optional<QString> firstOutOfRangeNumber(const PhytoCard &card);

// The record a save writes at `number` of a family: every box as typed cut
// to its field, the substance contents as plain numbers, the written
// entries (row 1 of a grid only when named), blank or zero unwritten ones
// with zero bytes in an unwritten use's buffer zone and stage. The card's
// numbers must fit (firstOutOfRangeNumber). The stock as `stock` moves it.
storage::Record phytoRecordFromCard(const PhytoCard &card, int number, QStringView familyLetter,
                                    QStringView workingDate, const StockMove &stock);

} // namespace catalogues
