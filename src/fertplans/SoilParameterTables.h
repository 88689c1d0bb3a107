#pragma once

#include <QString>

#include <array>
#include <optional>
#include <span>

// The three soil parameter tables of the forecast plan, each one line of
// values in its own file under the catalogues folder.
namespace fertplans {

// Humus mineralisation: twelve values, class major (forte, moyenne, faible),
// previous-crop type minor. Texts, as the editor shows and writes them.
using HumusTableTexts = std::array<QString, 12>;
// The factory table, the boxes A1 to A4, B1 to B4, C1 to C4: as numbers for
// the first run to write, as texts for the editor.
std::span<const int> factoryHumusTable();
HumusTableTexts factoryHumusTableTexts();
// Quoted (editor) and bare (factory) values read alike; nothing when the file
// is missing or holds fewer than twelve values.
std::optional<HumusTableTexts> readHumusTable();
bool writeHumusTable(const HumusTableTexts &texts);
// The table a calculation uses: the file's, or the factory table when the
// file cannot give twelve values, as its editor shows then.
HumusTableTexts humusTableForCalculation();

// Soil nitrogen utilisation coefficients: six values, rows Bon, Moyen,
// Médiocre, each with its two crop groups.
using NitrogenCoefficientTexts = std::array<QString, 6>;
NitrogenCoefficientTexts designNitrogenCoefficients();
std::optional<NitrogenCoefficientTexts> readNitrogenCoefficients();
bool writeNitrogenCoefficients(const NitrogenCoefficientTexts &texts);
bool nitrogenCoefficientAccepted(const QString &text);

// Grassland ploughing contributions: 90 values, slot 45h + 15t + 5n + c
// (half, grassland type, nutrient, time class from 1).
inline constexpr int GrasslandSlots = 90;
using GrasslandTable = std::array<double, GrasslandSlots>;
GrasslandTable factoryGrasslandTable();
std::optional<GrasslandTable> readGrasslandTable();
bool writeGrasslandTable(const GrasslandTable &table);
int grasslandSlot(int half, int type, int nutrient, int timeClass);

} // namespace fertplans
