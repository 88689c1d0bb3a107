#pragma once

// Fills the program folder with a small farm for looking at the screens: the
// factory catalogues, a farm identity, two islets of four parcels, the current
// campaign's crop plan with two parcels retained, a tractor and a seed drill,
// a seed and a fertiliser in stock, an operation of every kind on the wheat
// parcel, and two observation notes. The current
// campaign and the working date are the ones the records reset sets (today).
namespace gallery {

// The texts the farm stores: the gallery's, most shorter than their boxes
// allow, or the widest, where every stored text is as long as its box takes
// (names, makers, formulations, storage places, third parties, the
// conditions of the operations, an item of every list as long as its editor
// takes, the farm sheet's texts), its parcels of 40-character names, one of
// them growing the nomenclature's longest crop; it also keeps a sprayer, a
// spreader and a baler of 40-character names, each paired with the tractor,
// which the product cards name as their equipment. Both hold the same numbers
// and dates: four-digit stocks, seven-digit totals, dates in full.
enum class FarmTexts { Gallery, Widest };

bool writeFixtureFarm(FarmTexts texts = FarmTexts::Gallery);

} // namespace gallery
