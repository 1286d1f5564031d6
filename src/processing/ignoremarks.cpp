/*
 * Builds the [slot][sample] ignore marks in one pass per list, using a key-to-first-sample map
 * that is built once and shared by all lists.
 */
#include "processing/ignoremarks.h"

#include <QHash>

namespace strativa {

IgnoreMarks::IgnoreMarks(int count, const std::function<const QString&(int)>& keyOf, const VbArray<IgnoreList>& lists,
                         int lastSlot)
{
    // The first sample of each key, found once for all lists.
    QHash<QString, int> firstWithKey;
    firstWithKey.reserve(count);
    // Inserting from the last sample to the first overwrites each key's entry, so the lowest index
    // wins: with key "A" at samples 5 and 2, the entry ends as 2.
    for (int i = count; i >= 1; --i)
        firstWithKey.insert(keyOf(i), i);  // walking back, the first of each key stays

    // Row 0 and column 0 are padding, so slots and samples index directly from 1.
    marks_.assign(static_cast<std::size_t>(lastSlot) + 1, std::vector<char>(static_cast<std::size_t>(count) + 1, 0));
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const IgnoreList& list = lists[slot];
        for (int k = 1; k <= list.Count; ++k) {
            const auto found = firstWithKey.constFind(list.SampleKeys[k]);
            if (found != firstWithKey.constEnd())
                marks_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(*found)] = 1;
        }
    }
}

bool IgnoreMarks::Marked(int slot, int sample) const
{
    // A slot or sample outside the stored ranges, 0 and negatives included, reads as not marked.
    if (slot < 1 || static_cast<std::size_t>(slot) >= marks_.size()) return false;
    const std::vector<char>& m = marks_[static_cast<std::size_t>(slot)];
    return sample >= 1 && static_cast<std::size_t>(sample) < m.size() && m[static_cast<std::size_t>(sample)] != 0;
}

}  // namespace strativa
