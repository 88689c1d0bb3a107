#pragma once

#include <QString>

namespace fertplans {

// What a double-click on a cell of the grassland ploughing table hands to
// the plan screen that showed the table: the cell's N, P and K texts as
// shown, its grassland type and the time from ploughing to sowing.
struct GrasslandChoice {
    QString n;
    QString p;
    QString k;
    QString grasslandType;
    QString ploughing;
};

// A plan screen that shows the grassland ploughing table and takes a cell
// chosen there into its grassland boxes.
class GrasslandHost {
public:
    virtual void takeGrasslandChoice(const GrasslandChoice &choice) = 0;

protected:
    ~GrasslandHost() = default;
};

} // namespace fertplans
