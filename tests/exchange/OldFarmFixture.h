#pragma once

#include <QByteArray>

// Slots of the previous version's files built from their documented offsets.
struct OldParcel {
    QByteArray islet;
    QByteArray name = "Parcelle";
    QByteArray department = "35";
    QByteArray commune = "238";
    QByteArray gross = "1.5";
    QByteArray cultivable = "1.25";
};

QByteArray oldParcelSlot(const OldParcel &parcel);

// A crop state: its parcel's slot followed by the campaign and the crop.
struct OldCropState {
    OldParcel parcel;
    QByteArray campaign = "2005";
    QByteArray crop = "Bl\xe9 tendre"; // Windows-1252, as the old files
    QByteArray family = "C\xe9r\xe9" "ales";
};

QByteArray oldCropStateSlot(const OldCropState &state);

// An intervention of the previous version.
struct OldIntervention {
    QByteArray date = "12/03/2005";
    QByteArray cropState = "1";
    QByteArray costPerHa;
    QByteArray cost = "75";
    QByteArray hours = "1";
    QByteArray minutes = "30";
};

QByteArray oldInterventionSlot(const OldIntervention &intervention);

// A sowing of the previous version.
struct OldSowing {
    QByteArray seed = "3";
    QByteArray costPerHa = "30";
    QByteArray cost = "75";
};

QByteArray oldSowingSlot(const OldSowing &sowing);

// A fertiliser or manure application of the previous version.
struct OldFertilisation {
    QByteArray cropState = "1";
    QByteArray quantityPerHa = "400";
};

QByteArray oldFertilisationSlot(const OldFertilisation &fertilisation);

// A plant-protection treatment of the previous version.
struct OldTreatment {
    QByteArray cropState = "1";
    QByteArray product = "Opus";
    QByteArray quantityPerHa = "1.5";
    QByteArray unitPrice = "20";
    QByteArray costPerHa = "60";
    QByteArray cost = "300";
};

QByteArray oldTreatmentSlot(const OldTreatment &treatment);

// An entry of the previous version's journal.
QByteArray oldJournalSlot(const QByteArray &kind, qint32 recordNo);
