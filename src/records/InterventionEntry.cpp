#include "records/InterventionEntry.h"

#include "basic/FormatPicture.h"
#include "basic/NumberText.h"
#include "basic/WholeNumbers.h"

#include <cmath>

namespace records {

namespace {

double valueOf(const QString &text)
{
    return basic::parseNumber(text);
}

QString money(double value)
{
    return basic::formatNumber(value, u"0.00");
}

// Shows `minutes` as hours "0" and minutes "00" in a pair of time boxes.
void showTime(QString &hours, QString &minutes, double wholeMinutes)
{
    const double h = std::floor(wholeMinutes / 60);
    hours = basic::formatNumber(h, u"0");
    minutes = basic::formatNumber(wholeMinutes - 60 * h, u"00");
}

} // namespace

double InterventionWork::surface() const
{
    return valueOf(boxes.numbers[box::Surface]);
}

void InterventionWork::totalFromTimePerHa(double surface)
{
    const double perHa = 60 * valueOf(boxes.times[box::HoursPerHa])
                         + valueOf(boxes.times[box::MinutesPerHa]);
    const double total = basic::roundHalfEven(perHa * surface);
    showTime(boxes.times[box::TotalHours], boxes.times[box::TotalMinutes], total);
    remembered = {valueOf(boxes.times[box::TotalHours]), valueOf(boxes.times[box::TotalMinutes])};
}

void InterventionWork::costOn(double surface)
{
    boxes.numbers[box::Cost] = money(valueOf(boxes.numbers[box::CostPerHa]) * surface);
}

void InterventionWork::pickImplement(const QStringList &row)
{
    const auto cell = [&](int column) { return row.value(column); };
    boxes.title = cell(1);
    boxes.equipment = cell(2);
    boxes.times[box::HoursPerHa] = cell(3);
    boxes.times[box::MinutesPerHa] = cell(4);
    boxes.numbers[box::UnitCost] = cell(5);
    boxes.numbers[box::CostPerHa] = cell(6);
    const double s = surface();
    if (irrigation) {
        boxes.numbers[box::QuantityPerHa] = cell(4);
        boxes.numbers[box::Quantity] = money(valueOf(cell(4)) * s);
    }
    costOn(s);
    if (!irrigation)
        totalFromTimePerHa(s);
}

void InterventionWork::numberBoxLeft(int k, const QString &cultivatedTotal)
{
    auto &n = boxes.numbers;
    n[k] = money(valueOf(n[k]));
    const double s = surface();
    const auto costsFromQuantity = [&] {
        n[box::CostPerHa] = money(valueOf(n[box::UnitCost]) * valueOf(n[box::QuantityPerHa]));
        costOn(s);
    };
    if (k == box::QuantityPerHa) {
        n[box::Quantity] = money(s * valueOf(n[box::QuantityPerHa]));
        costsFromQuantity();
    } else if (k == box::Quantity) {
        // On a zero surface there is no quantity per hectare to derive.
        if (s != 0)
            n[box::QuantityPerHa] = money(valueOf(n[box::Quantity]) / s);
        costsFromQuantity();
    } else if (k == box::Surface && s != valueOf(cultivatedTotal)) {
        costOn(s);
        totalFromTimePerHa(s);
    }
}

bool InterventionWork::timeBoxLeft(int k)
{
    auto &t = boxes.times;
    if (k == box::TotalMinutes && valueOf(t[k]) > 59) {
        t[k].clear();
        return false;
    }
    t[box::TotalHours] = basic::formatNumber(valueOf(t[box::TotalHours]), u"0");
    t[box::TotalMinutes] = basic::formatNumber(valueOf(t[box::TotalMinutes]), u"00");
    const TotalTime typed{valueOf(t[box::TotalHours]), valueOf(t[box::TotalMinutes])};
    if (k == box::TotalHours || typed == remembered)
        return true;
    // A total that a 16-bit count of minutes cannot hold, or that no surface
    // can share out, changes nothing else.
    const double minutes = 60 * typed.hours + typed.minutes;
    const double s = surface();
    if (minutes > MaxTypedMinutes || s == 0)
        return true;
    remembered = typed;
    showTime(t[box::HoursPerHa], t[box::MinutesPerHa], basic::roundHalfEven(minutes / s));
    auto &n = boxes.numbers;
    n[box::Cost] = money(minutes * valueOf(n[box::UnitCost]) / 60);
    n[box::CostPerHa] = money(valueOf(n[box::Cost]) / s);
    return true;
}

void InterventionWork::clearEntry()
{
    const QString surfaceText = boxes.numbers[box::Surface];
    boxes = {};
    boxes.numbers[box::Surface] = surfaceText;
}

} // namespace records
