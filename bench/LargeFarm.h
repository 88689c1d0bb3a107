#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// A synthetic large farm for the benchmarks: the register, the crop plan of
// every campaign, equipment cards, catalogue products, observation notes,
// interventions, sowings, treatments and charges with their journal entries,
// harvests, fertiliser applications, the spreading register, forecast plans,
// livestock lines and organic matter movements, written into a program
// folder through the program's own writers (and the record layouts where no
// writer exists yet). The same sizes always give the
// same bytes, whatever the day, so figures compare from run to run.
namespace largefarm {

struct LargeFarmSize {
    int parcels = 500;         // ten to an islet
    int campaigns = 20;        // every parcel in every campaign
    int equipmentCards = 300;  // over the eight equipment types
    int products = 400;        // a quarter each: seeds, manures, fertilisers, plant protection
    int notes = 20000;         // observation notes, spread over the campaigns
    // Interventions, then sowings, treatments and charges (one entry in six
    // each), on whole-farm runs of parcels from the last campaign back, one
    // journal entry each, near the 32,767 a journal can number.
    int journalEntries = 30000;
    // Harvests and fertiliser applications, spread over the parcels and the
    // campaigns in turn (the applications half mineral, half cattle manure).
    int harvests = 10000;
    int applications = 40000;
    // Spreading register lines, one product's movements after another's
    // (the forecast plans add their own).
    int registerLines = 50000;
    // Forecast fertilisation plans (plan 2), as many in every campaign.
    int forecastPlans = 200;
    // Livestock lines and organic matter movements, spread over the campaigns.
    int livestockLines = 200;
    int manureMovements = 400;
};

// The first campaign; the last is the current one.
inline constexpr qint16 FirstCampaign = 2007;
// The working date the farm is written and used with.
inline constexpr QStringView WorkingDate = u"17/12/2026";

inline qint16 lastCampaign(const LargeFarmSize &size)
{
    return qint16(FirstCampaign + size.campaigns - 1);
}

// A farm of every kind of record but a few of each, built in a blink: what
// every benchmark works on in its smoke run. Four products of each kind, as
// some benchmarks pick one of a family.
inline constexpr LargeFarmSize SmallFarm{.parcels = 12,
                                         .campaigns = 3,
                                         .equipmentCards = 16,
                                         .products = 64,
                                         .notes = 30,
                                         .journalEntries = 60,
                                         .harvests = 36,
                                         .applications = 96,
                                         .registerLines = 120,
                                         .forecastPlans = 6,
                                         .livestockLines = 6,
                                         .manureMovements = 12};

// From now on every farm the process builds or uses is the small one,
// whatever size is asked: the smoke run of the benchmarks.
void useSmallFarms();

// The counts of `size` that grow with a farm (its parcels, journal entries,
// harvests, fertiliser applications and register lines) made `growth` times
// larger, as far as their files number them: the crop plan numbers its
// records, every parcel in every campaign, in 16 bits, and the journal its
// entries; the farm's harvests, applications and register lines carry no
// such number (its 40,000 applications are already past 16 bits). The
// campaigns, equipment, catalogues and notes stay as they are.
LargeFarmSize grownSize(const LargeFarmSize &size, int growth);

// Makes `programFolder` (existing, empty) the process's program folder,
// writes the factory data and the farm, its size grown by `growth`, into it,
// and leaves the process state on the last campaign with the working date
// above. False when a write failed.
bool buildLargeFarm(const QString &programFolder, const LargeFarmSize &size = {}, int growth = 1);

// Sets the process state the farm is used with (current campaign, working
// date), for a process that switches folders.
void useLargeFarm(const QString &programFolder, const LargeFarmSize &size = {});

// A purchase-line file of `count` lines of 4 packages of 25 bought on
// 01/02/2024, line n under the item key keyOf(n), and its counter.
bool writePurchaseLines(QStringView lineFile, QStringView counterFile, int count,
                        const std::function<QString(int)> &keyOf);

} // namespace largefarm
