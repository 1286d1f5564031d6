// The fuzz build's stand-in for the AVX-512 lane sums, whose processor test the fuzzing
// compiler does not know: the portable form, which gives the same bits, runs instead.

#include "contour/lanesums.h"

namespace strativa::Contour::lanes {

bool HasAvx512()
{
    return false;
}

void SumAvx512(const Points& p, const double* dy2, float x, int lanes, float* out)
{
    SumPortable(p, dy2, x, lanes, out);
}

}  // namespace strativa::Contour::lanes
