#pragma once

// Fills the program folder with a small farm for looking at the screens: the
// factory catalogues, a farm identity, two islets of four parcels, the current
// campaign's crop plan with two parcels retained, a tractor and a seed drill,
// a seed and a fertiliser in stock, an operation of every kind on the wheat
// parcel, and two observation notes. The current
// campaign and the working date are the ones the records reset sets (today).
namespace gallery {

bool writeFixtureFarm();

} // namespace gallery
