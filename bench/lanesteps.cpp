// The lane steps in the portable form: plain loops over the lanes, built with the options and
// the function versions of the portable lane sums.

#include "lanesteps.h"

#include "contour/kernel.h"

namespace strativa::lanesteps {

namespace lanes = Contour::lanes;

namespace {

// Sums one term per lane over all points for L lanes starting at dy2; dy2 holds lanes::kBlock
// squared Y differences per point, so point k's lanes begin at dy2 + k * kBlock.
template <int L, Step S>
inline void Plain(const lanes::Points& p, const double* __restrict dy2, float x, double* __restrict out)
{
    double s[L] = {};
    const double negated = -p.range;
    // Only the Rest step uses scale; the other steps sum q itself, its root, or q divided by
    // negated.
    const double scale = -1.0 / (p.range * p.range);
    for (std::size_t k = 0; k < p.count; ++k) {
        const float dx = x - p.x[k];
        // dx is taken in float, as the point's X is, and squared in double.
        const double dx2 = static_cast<double>(dx) * dx;
        const double* d2 = dy2 + k * lanes::kBlock;
        for (int l = 0; l < L; ++l) {
            const double q = dx2 + d2[l];
            double t = q;
            if constexpr (S == Step::Sqrt) t = __builtin_sqrt(q);
            if constexpr (S == Step::Divide) t = q / negated;
            if constexpr (S == Step::SqrtDivide) t = __builtin_sqrt(q) / negated;
            if constexpr (S == Step::Rest) {
                // The portable lane sums' term with -q / range^2 for the root.
                const float e = static_cast<float>(kernel::ExpUpTo700(static_cast<float>(q) * scale));
                // The running sum is rounded to float after every point, so it keeps float values
                // though it is held in double.
                s[l] = static_cast<float>(s[l] + static_cast<double>(e) * p.w[k]);
            } else {
                s[l] += t;
            }
        }
    }
    for (int l = 0; l < L; ++l)
        out[l] = s[l];
}

template <Step S>
void PlainRuns(const lanes::Points& p, const double* dy2, float x, int lanes, double* out)
{
    // Runs of 32 lanes, then the rest in granules, as the lane sums.
    int l = 0;
    // With lanes = 56, for example, one run of 32 starts at l = 0 and the switch then takes 24 at
    // l = 32.
    for (; l + 32 <= lanes; l += 32)
        Plain<32, S>(p, dy2 + l, x, out + l);
    switch (lanes - l) {
        case 24:
            Plain<24, S>(p, dy2 + l, x, out + l);
            break;
        case 16:
            Plain<16, S>(p, dy2 + l, x, out + l);
            break;
        case 8:
            Plain<8, S>(p, dy2 + l, x, out + l);
            break;
        // A remainder of 0 writes nothing more.
        default:
            break;
    }
}

using Steps = void (*)(const lanes::Points&, const double*, float, int, double*);

// GCC's target_clones builds an x86-64-v3 version and a default version of this function and picks
// one for the processor when the program loads.
__attribute__((target_clones("arch=x86-64-v3", "default"))) void PlainSteps(Step step, const lanes::Points& p,
                                                                            const double* dy2, float x, int lanes,
                                                                            double* out)
{
    // In the order of Step.
    static constexpr Steps steps[] = {PlainRuns<Step::Frame>, PlainRuns<Step::Sqrt>, PlainRuns<Step::Divide>,
                                      PlainRuns<Step::SqrtDivide>, PlainRuns<Step::Rest>};
    // The cast gives each step its position in the table, 0 for Frame up to 4 for Rest.
    steps[static_cast<int>(step)](p, dy2, x, lanes, out);
}

}  // namespace

void RunPortable(Step step, const lanes::Points& p, const double* dy2, float x, int lanes, double* out)
{
    PlainSteps(step, p, dy2, x, lanes, out);
}

void Run(Step step, const lanes::Points& p, const double* dy2, float x, int lanes, double* out)
{
    // The AVX-512 form runs only when lanes::HasAvx512() reports it; otherwise the portable loops
    // do.
    if (lanes::HasAvx512()) {
        RunAvx512(step, p, dy2, x, lanes, out);
    } else {
        RunPortable(step, p, dy2, x, lanes, out);
    }
}

}  // namespace strativa::lanesteps
