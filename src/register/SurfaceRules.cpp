/*
 * Keeps a parcel's area boxes consistent when one of them is left. leaveAreaBox first rewrites the
 * box left, then adjusts the boxes depending on it, then checks the limits; each step reads the
 * texts the previous one wrote, so their order matters.
 */
#include "register/SurfaceRules.h"

#include "register/BoxValues.h"

namespace parcels {

namespace {

// Copies box `from` into every box of [first, last] holding more than it.
void capBoxes(AreaBoxes &boxes, int first, int last, int from)
{
    for (int i = first; i <= last; ++i)
        if (boxValue(boxes[from]) < boxValue(boxes[i]))
            boxes[i] = boxes[from];
}

bool isletTooSmall(const AreaBoxes &boxes, const QString &islet,
                   const std::vector<IsletRow> &islets)
{
    const double isletNo = boxValue(islet);
    // Numbers are compared, not texts. An islet missing from the list counts as large enough.
    for (const IsletRow &row : islets)
        if (boxValue(row.isletNo) == isletNo && boxValue(row.available) < boxValue(boxes[areabox::Gross]))
            return true;
    return false;
}

} // namespace

std::optional<RegisterMessage> leaveAreaBox(AreaBoxes &boxes, int k, const QString &islet,
                                            bool editingExistingParcel,
                                            const std::vector<IsletRow> &islets)
{
    using namespace areabox;
    const auto value = [&boxes](int i) { return boxValue(boxes[i]); };
    boxes[k] = normalisedArea(boxes[k]);
    if (value(Gross) < value(Cultivable))
        boxes[Cultivable] = boxes[Gross];

    // This check comes before the recomputation, so its warning leaves the dependent boxes as they
    // were, except Cultivable, already capped above.
    if (k == Gross || k == Cultivable) {
        if (!editingExistingParcel && isletTooSmall(boxes, islet, islets))
            return IsletCapacityWarning;
        if (k == Gross) {
            capBoxes(boxes, Cultivable, Last, Gross);
            boxes[Uncultivated].clear();
            boxes[PastureOutsideSpe].clear();
        }
    }
    if (k == Uncultivated) {
        boxes[Cultivable] = areaText(value(Gross) - value(Uncultivated));
        capBoxes(boxes, OutsideZnt, Last, Cultivable);
        boxes[PastureOutsideSpe].clear();
    }
    if (k == Cultivable) {
        boxes[Uncultivated] = areaText(value(Gross) - value(Cultivable));
        // Zero boxes are filled as well as larger ones lowered: with Cultivable at 8, a box at 0
        // or 9 becomes 8 and one at 5 stays.
        for (int i = OutsideZnt; i <= Last; ++i) {
            if (value(Cultivable) < value(i) || value(i) == 0)
                boxes[i] = boxes[Cultivable];
        }
        boxes[PastureOutsideSpe].clear();
    }
    if (k == Spe) {
        capBoxes(boxes, FirstSpreading, LastSpreading, Spe);
        boxes[PastureOutsideSpe].clear();
    }
    if (k == PastureOutsideSpe && value(PastureOutsideSpe) > 0
        && value(Gross) < value(Spe) + value(PastureOutsideSpe))
        return PastureWarning;
    // Still needed after a change of Gross, which caps the boxes to Gross only: with Gross 10 and
    // Cultivable 7, a box at 9 passes the cap and warns here.
    for (int i = OutsideZnt; i <= Last; ++i)
        if (value(Cultivable) < value(i))
            return CultivableWarning;
    return std::nullopt;
}

} // namespace parcels
