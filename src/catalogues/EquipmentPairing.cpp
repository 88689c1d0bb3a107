/*
 * Finds the tractor pairing that a kept text stands for, although the field that kept it may have
 * cut it short. One pass over the pairing file collects both the pairing whose whole key is the
 * text and those whose key matches once cut. The choice is made after the pass, as a whole match
 * further down the file outranks every cut one.
 */
#include "catalogues/EquipmentPairing.h"

#include "basic/NumberText.h"
#include "basic/Trim.h"
#include "catalogues/EquipmentRecords.h"
#include "storage/DeletionMark.h"
#include "storage/RecordFile.h"
#include "storage/StoredText.h"
#include "storage/SubPaths.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace catalogues {

namespace {

using P = TractorPairRecord;

bool takesType(const PairingRule &rule, const QString &type)
{
    // Without a list of types the deletion mark must be tested; with one, a retired pairing drops
    // out because its mark is not among the type words.
    if (rule.types.empty())
        return !storage::hasDeletionMark(type);
    return std::ranges::find(rule.types, QStringView(type)) != rule.types.end();
}

QString pairingKey(const storage::Record &pair, PairingKey key)
{
    if (key == PairingKey::Name)
        return pair.trimmed(P::MatAssosNom);
    return pair.trimmed(P::MatAssosNom) + u' ' + pair.trimmed(P::MatAssosTract);
}

// What an operation takes of a pairing: its time per hectare and its costs.
bool sameFigures(const storage::Record &a, const storage::Record &b)
{
    // Costs are stored as text and compared as numbers, so "12.5" and "12.50" are the same; the
    // times are compared as stored.
    const auto value = [](const storage::Record &pair, storage::TextField cost) {
        return basic::parseNumber(pair.get(cost));
    };
    return a.get(P::MatAssosHeures) == b.get(P::MatAssosHeures) && a.get(P::MatAssosMn) == b.get(P::MatAssosMn)
           && value(a, P::MatAssosCoutH) == value(b, P::MatAssosCoutH)
           && value(a, P::MatAssosCoutHa) == value(b, P::MatAssosCoutHa);
}

} // namespace

PairingMatch findPairing(const QString &kept, const PairingRule &rule)
{
    const QString text = basic::trimSpaces(kept);
    std::optional<storage::Record> whole;
    // The keys the field cuts to the text, each with its last pairing: two
    // pairings of one key are told apart by their order, as whole keys are.
    std::vector<std::pair<QString, storage::Record>> cut;
    std::optional<storage::Record> lastCut;
    for (storage::RecordReader reader(storage::subpath::TractorPairs, P::SlotLength); reader.next();) {
        const storage::Record &pair = reader.record();
        if (!takesType(rule, pair.trimmed(P::MatAssosFamille)))
            continue;
        const QString key = pairingKey(pair, rule.key);
        if (key == text) {
            // A later pairing of the same key replaces the earlier one.
            whole = pair;
        } else if (basic::trimSpaces(storage::keptText(key, rule.keptIn)) == text) {
            // With a field of 8 characters, the text "Semoir A" matches both "Semoir A 3m" and
            // "Semoir A 4m".
            const auto same = std::ranges::find(cut, key, &std::pair<QString, storage::Record>::first);
            if (same == cut.end())
                cut.emplace_back(key, pair);
            else
                same->second = pair;
            // This may differ from the last element of `cut`: for keys read in the order K1, K2,
            // K1, `cut` ends with K2 while lastCut is the second K1.
            lastCut = pair;
        }
    }
    if (whole)
        return {whole, {}};
    // When nothing matched, `cut` is empty, all_of holds without reading lastCut, and the result
    // has neither a pairing nor alike keys. Pairings replaced by a later one of the same key no
    // longer count in the comparison.
    if (std::ranges::all_of(cut, [&](const auto &alike) { return sameFigures(alike.second, *lastCut); }))
        return {lastCut, {}};
    PairingMatch none;
    for (const auto &alike : cut)
        none.alike.append(alike.first);
    return none;
}

} // namespace catalogues
