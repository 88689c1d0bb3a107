#pragma once

#include "records/WorkTime.h"

#include <QString>
#include <QStringList>

#include <array>

namespace records {

// Every box text of the screens of a sowing, a treatment or an application,
// on entry and in correction alike; each screen uses the boxes it has.
struct InputForm {
    QString frameCaption;            // FrameEnr, in correction
    QString campaign;                // TextCampagne, in correction
    QString date;                    // MaskEdBoxDate
    std::array<QString, 3> names;    // TextEnr(0) to (2)
    std::array<QString, 14> numbers; // TextNb(0) to (13), the indices of box::
    TimeBoxes times;                 // TextNbEnrTps(0) to (3)
    QString unitPrice;               // TextNbPxUnit
    std::array<QString, 2> productCosts; // TextNbTot(0), (1): per hectare, on the surface
    std::array<QString, 2> globals;  // TextNbGlob(0), (1): product and equipment
    QString stock;                   // TextStock: what the product keeps after the operation
    QString equipment;               // TextMatos
    QString operatorName;            // ComboEnr(0)
    QString prescriber;              // ComboEnr(1)
    QString hour;                    // ComboHeure
    // ComboEnr(2) to (7): stage, soil, weather, temperature, hygrometry, wind.
    std::array<QString, 6> conditions;
    QString observation;             // TextObs
    // A sowing: TextGnis, CheckCipan, CheckIrrig.
    QString gnis;
    bool catchCrop = false;
    bool irrigation = false;
    // An application: TextCompo(0) to (11), the units per hectare of N, P,
    // K, CaO, So, Mg, Bo, Mn, Zn, Cu, Mo, Fe; on entry (12) to (14) the
    // organic N, P, K of the campaign and (15) to (17) all its N, P, K, this
    // application included. CheckEnfoui.
    std::array<QString, 18> units;
    bool buried = false;
    // A treatment: TextU, the dose's unit; ComboEnr(8)'s text and items,
    // ListRisk's items, ImageAbeille shown, and the tank-mix number
    // CheckMelange shows ticked above 0.
    QString unit;
    QString target;
    QStringList targets;
    QStringList risks;
    bool bee = false;
    int mixSequence = 0;

    bool operator==(const InputForm &) const = default;
};

} // namespace records
