/*
 * Keeps written bytes in a map from each run's offset to its bytes. A write finds the runs it
 * overlaps or touches, then adds a run, grows one in place, or joins several into one; a read
 * copies over its buffer the parts that fall within it.
 */
#include "storage/HeldRuns.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace storage {

namespace {

qint64 runEnd(const std::pair<const qint64, QByteArray> &run)
{
    return run.first + run.second.size();
}

} // namespace

void HeldRuns::write(qint64 offset, QByteArrayView bytes)
{
    const qint64 end = offset + bytes.size();
    // The first run the write overlaps or touches, then the last.
    auto first = m_runs.upper_bound(offset);
    if (first != m_runs.begin() && runEnd(*std::prev(first)) >= offset)
        --first;
    auto last = first;
    // Touching counts: with runs 0 to 4 and 10 to 14, a write from 4 to 10 takes in both.
    while (last != m_runs.end() && last->first <= end)
        ++last;
    if (first == last) {
        m_runs.emplace(offset, bytes.toByteArray());
        return;
    }
    if (std::next(first) == last && first->first <= offset) {
        // Over or after one run, as records written one after the other:
        // that run grows in place.
        QByteArray &run = first->second;
        // For a run from 10 to 15 and 8 bytes at 12, 3 bytes are overwritten from index 2 and 5
        // appended.
        const qint64 inside = std::min<qint64>(end, runEnd(*first)) - offset;
        std::memcpy(run.data() + (offset - first->first), bytes.data(), std::size_t(inside));
        run.append(bytes.sliced(inside));
        return;
    }
    const qint64 start = std::min(offset, first->first);
    QByteArray joined(std::max(end, runEnd(*std::prev(last))) - start, '\0');
    for (auto run = first; run != last; ++run)
        std::memcpy(joined.data() + (run->first - start), run->second.constData(), std::size_t(run->second.size()));
    // Copied after the runs, so that the new bytes win.
    std::memcpy(joined.data() + (offset - start), bytes.data(), std::size_t(bytes.size()));
    // Erased first: emplace would insert nothing where the first run already has the key `start`.
    m_runs.erase(first, last);
    m_runs.emplace(start, std::move(joined));
}

qint64 HeldRuns::end() const
{
    return m_runs.empty() ? 0 : runEnd(*m_runs.rbegin());
}

void HeldRuns::layOver(qint64 offset, char *data, qint64 length) const
{
    const qint64 end = offset + length;
    auto run = m_runs.upper_bound(offset);
    // The run before may reach past `offset`; if not, `from < to` fails.
    if (run != m_runs.begin())
        --run;
    for (; run != m_runs.end() && run->first < end; ++run) {
        const qint64 from = std::max(offset, run->first);
        const qint64 to = std::min(end, runEnd(*run));
        if (from < to)
            std::memcpy(data + (from - offset), run->second.constData() + (from - run->first), std::size_t(to - from));
    }
}

} // namespace storage
