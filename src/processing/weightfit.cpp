#include "processing/weightfit.h"

#include "contour/fit.h"

namespace strativa::Processing {

void FitContourWeights(int n, const VbArray<float>& X, const VbArray<float>& Y, const VbArray<float>& values,
                       VbArray<float>& weights, float& range, const Reporter& report)
{
    const Contour::SolveOutcome outcome =
        Contour::FitWeights(static_cast<std::int16_t>(n), X, Y, values, range, weights);
    if (const std::optional<QString> message = outcome.Message(); message && report) report(*message);
}

}  // namespace strativa::Processing
