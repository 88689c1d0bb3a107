#pragma once

#include "storage/FailedCall.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace exchange {

// One line of Journal2.txt: an operation on one parcel recorded on the
// handheld, as the integration takes it.
struct ReturnedJournalRow {
    QString date;
    QString parcelKey; // "001_004"
    QString parcelName;
    QString kind; // "Inter", "Semis", "Engrais" or a plant-protection family word
    QString crop;
    int number = 0;   // the handheld's operation number, 1 to 32767
    int campaign = 0;
    // The crop-plan slot of the parcel in its campaign with the row's crop
    // (the first one); 0 when the parcel grows another crop there.
    int cropPlanSlot = 0;
};

struct ReturnedIntervention {
    QString title;
    int hoursPerHa = 0;
    int minutesPerHa = 0;
    QString surfaceText; // as returned
    double surface = 0;
    int totalMinutes = 0; // minutes per hectare x surface, whole minutes
    QString observation;
};

struct ReturnedSowing {
    QString family;
    QString crop;
    QString variety;
    double surface = 0;
    double quantityPerHa = 0;
    QString densityPerHa;
    QString densityPerM2;
    QString densityPerMetre;
    QString observation;
};

struct ReturnedApplication {
    // The manure species group (index in ManureSpeciesGroups); none: a
    // mineral fertiliser.
    std::optional<std::size_t> species;
    QString product; // the catalogue's name
    int productNo = 0;
    QString quantityPerHaText;
    QString quantityText;
    double quantityPerHa = 0;
    double quantity = 0;
    std::array<QString, 3> npkText; // N, P, K per hectare as returned ("" reads 0)
    QString observation;
};

struct ReturnedTreatment {
    QString family; // a PhytoFamily word
    QString product;
    int productNo = 0;
    double quantityPerHa = 0;
    double quantity = 0;
    QString observation;
};

// A journal row with its detail rows (those of its kind and number), valid
// and ready to integrate. Only the vector of its kind is filled.
struct ReturnedOperation {
    ReturnedJournalRow journal;
    std::vector<ReturnedIntervention> interventions; // the first matching row only
    std::vector<ReturnedSowing> sowings;
    std::vector<ReturnedApplication> applications;
    std::vector<ReturnedTreatment> treatments;
    // SHA-256 (hex) of the journal line and its detail lines as repaired: what
    // Enreg/K7MobileRecus.fic keeps once the operation is integrated.
    QString fingerprint;
};

struct ReturnedRefusal {
    ReturnedJournalRow journal;
    QString reason;
};

// "Refusée : 12/04/2009 001_002 Inter n° 12 (date invalide)".
QString refusalLine(const ReturnedRefusal &refusal);

// What the screen's review grids show, one text list per row in the grid's
// columns.
struct ReturnedGrids {
    std::vector<QStringList> journal;
    std::vector<QStringList> interventions;
    std::vector<QStringList> sowings;
    std::vector<QStringList> fertilisations;
    std::vector<QStringList> treatments;
};

// A returned file as the run read it, so that the OK button deletes only
// files left unchanged since.
struct ReadFile {
    QString path;
    QByteArray bytes;
};

struct ReturnedFiles {
    bool journalFound = false; // Journal2.txt present and readable
    ReturnedGrids grids;
    std::vector<ReturnedOperation> operations; // valid and not yet integrated
    std::vector<ReturnedRefusal> refusals;
    int alreadyIntegrated = 0;
    std::vector<ReadFile> files;
    // The returned file the system refused to read (its medium gone, a read
    // error): then nothing else is given.
    std::optional<storage::FailedCall> unread;
};

// Reads the handheld's returned files in `encoursFolder` and checks every
// journal row against the data files before anything is written: a real
// date, a parcel of its campaign's crop plan, a number from 1 to 32767, a
// known kind with its detail rows, numbers where numbers go (a decimal comma
// counts), surfaces and per-hectare quantities above 0, minutes 0 to 59, a
// listed product. Writes nothing.
ReturnedFiles readReturnedFiles(const QString &encoursFolder);

// The fingerprints of the rows integrated so far.
QStringList readReceivedFingerprints();

// True when the folder holds a journal row valid or not that has not been
// integrated yet, or a returned file that could not be read, which may.
bool holdsUnintegratedRows(const QString &encoursFolder);

} // namespace exchange
