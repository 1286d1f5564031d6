#pragma once
// The derived sum-of-BTEX slot of the soil samples (double precision) and of the
// groundwater samples (single precision).

#include "processing/ignoremarks.h"
#include "runtime/numbertext.h"
#include "runtime/rounding.h"

#include <type_traits>

namespace strativa {

// The sum-of-BTEX slot of samples 1..count: first "N" (code 0, value -999); then, when
// the sum of the BTEX values (slots 1..4) that count is above 0, code 1, the sum as text
// in the general form of its precision and the sum as a single. A number counts as
// entered, a below-detection value at half its detection value; the terms are summed in
// double and every partial sum is rounded to Sum (error 6 past the single range).
template <class Sum, class Sample>
void SetSumOfBTEX(VbArray<Sample>& samples, int count, const VbArray<IgnoreList>& lists, int slot)
{
    const IgnoreMarks marks = IgnoreMarks::Of(samples, count, lists, 4);
    for (int i = 1; i <= count; ++i) {
        Sample& s = samples[i];
        s.ConcCode[slot] = 0;
        s.ConcText[slot] = QStringLiteral("N");
        s.ConcValue[slot] = -999;
        Sum sum = 0;
        for (int k = 1; k <= 4; ++k) {
            const std::int16_t code = s.ConcCode[k];
            if (!marks.Counts(code, k, i)) continue;
            const double value = s.ConcValue[k];
            const double term = code == 1 ? value : value / 2;
            if constexpr (std::is_same_v<Sum, float>)
                sum = CSng(static_cast<double>(sum) + term);
            else
                sum = sum + term;
        }
        if (sum > 0) {
            s.ConcCode[slot] = 1;
            if constexpr (std::is_same_v<Sum, float>)
                s.ConcText[slot] = SingleText(sum);
            else
                s.ConcText[slot] = DoubleText(sum);
            s.ConcValue[slot] = CSng(sum);
        }
    }
}

}  // namespace strativa
