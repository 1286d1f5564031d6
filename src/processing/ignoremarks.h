#pragma once
// Ignore marks: for every parameter with an ignore list and every key in it, the first
// sample in list order whose SampleKey equals the key (exact, case-sensitive) is ignored
// for that parameter. Later samples with the same key are not, and a key that matches
// no sample has no effect. Each routine that excludes ignored values computes the marks
// afresh when it starts.

#include "model/samples.h"
#include "runtime/vbarray.h"

#include <QString>
#include <functional>
#include <vector>

namespace strativa {

class IgnoreMarks {
public:
    // keyOf(i) is the key of sample i, 1..count; lists 1..lastSlot are applied.
    IgnoreMarks(int count, const std::function<const QString&(int)>& keyOf, const VbArray<IgnoreList>& lists,
                int lastSlot);

    template <class Sample>
    static IgnoreMarks Of(const VbArray<Sample>& samples, int count, const VbArray<IgnoreList>& lists, int lastSlot)
    {
        return IgnoreMarks(
            count, [&samples](int i) -> const QString& { return samples[i].SampleKey; }, lists, lastSlot);
    }

    // Slots past the last list are never marked.
    bool Marked(int slot, int sample) const;

    // A value counts for a slot when it is a number or below detection and not ignored.
    bool Counts(std::int16_t code, int slot, int sample) const
    {
        return (code == 1 || code == 2) && !Marked(slot, sample);
    }

private:
    std::vector<std::vector<char>> marks_;  // [slot][sample]
};

}  // namespace strativa
