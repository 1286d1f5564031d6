// The lane sums in AVX-512, for the processors that have it.

#include "contour/lanesums_avx512.h"

namespace strativa::Contour::lanes {

bool HasAvx512()
{
    // Every extension the code above is compiled for (F, BW, CD, DQ, VL), with the system's support.
    static const bool has = __builtin_cpu_supports("x86-64-v4");
    return has;
}

__attribute__((target("arch=x86-64-v4"))) void SumAvx512(const Points& p, const double* dy2, float x, int lanes,
                                                         float* out)
{
    wide::SumLanes<wide::ExactRoots>(p, dy2, x, lanes, out);
}

}  // namespace strativa::Contour::lanes
