/*
 * Fits contour weights through the Contour module, either one set at a time or as a batch.
 * FitContourSets screens the sets, solves the fittable ones in one shared call, then walks the
 * sets again in the same order, pairing each fittable set with its result through a running index.
 * Solver messages go to the reporter, and an out-of-memory outcome becomes std::bad_alloc.
 */
#include "processing/weightfit.h"

#include "contour/fit.h"
#include "model/constants.h"
#include "runtime/format.h"

#include <QStringList>
#include <exception>
#include <new>

namespace strativa::Processing {

namespace {

// Memory that ran out in a solve is no failure of the fit: it passes on to the event, as
// it does out of every handled routine.
void PassOnOutOfMemory(const Contour::SolveOutcome& outcome)
{
    // Rethrowing as bad_alloc lets RunHandled pass the error on instead of reporting it as a
    // message.
    if (outcome.error && outcome.error->number() == err::OutOfMemory) throw std::bad_alloc();
}

}  // namespace

void FitContourWeights(int n, const VbArray<float>& X, const VbArray<float>& Y, const VbArray<float>& values,
                       VbArray<float>& weights, float& range, const Reporter& report)
{
    const Contour::SolveOutcome outcome =
        Contour::FitWeights(static_cast<std::int16_t>(n), X, Y, values, range, weights);
    PassOnOutOfMemory(outcome);
    // The solver's message, if any, is reported, and the weights already written stay.
    if (const std::optional<QString> message = outcome.Message(); message && report) report(*message);
}

namespace {

bool Fitted(const ContourFit& fit)
{
    // Sets of 0 to 2 points, or of more than kMaxFitPoints, are not solved.
    return fit.n > 2 && fit.n <= Contour::kMaxFitPoints;
}

}  // namespace

void FitContourSets(const std::vector<ContourFit>& fits, const Reporter& report)
{
    QStringList tooLarge;
    std::vector<Contour::FitInput> inputs;
    for (const ContourFit& fit : fits) {
        if (fit.n > Contour::kMaxFitPoints) tooLarge << TooManyPointsLine(fit.parameter, fit.n);
        if (Fitted(fit)) inputs.push_back({static_cast<std::int16_t>(fit.n), fit.X, fit.Y, fit.values});
    }
    // All oversize sets go out in one message, before any solve.
    if (!tooLarge.isEmpty() && report) report(tooLarge.join(QLatin1Char('\n')));

    // inputs holds only the fittable sets, in order, so next pairs each of them with its result.
    std::vector<Contour::FitResult> results = Contour::FitWeightsShared(inputs);
    std::size_t next = 0;
    for (const ContourFit& fit : fits) {
        if (!Fitted(fit)) {
            // An unfitted set gets weights sized to n, and its range is left untouched.
            fit.weights->Redim(fit.n);
            continue;
        }
        Contour::FitResult& result = results[next++];
        // The range is written before the failure check, so a failed set can still receive a
        // range.
        if (result.range) *fit.range = *result.range;
        if (result.failure) {
            fit.weights->Redim(fit.n);
            // The rethrow leaves every later set untouched.
            std::rethrow_exception(result.failure);
        }
        PassOnOutOfMemory(result.outcome);
        *fit.weights = std::move(result.weights);
        if (const std::optional<QString> message = result.outcome.Message(); message && report) report(*message);
    }
}

QString TooManyPointsLine(const QString& parameter, int count)
{
    const QString pattern = QStringLiteral("###,###,##0");
    return QStringLiteral("%1: %2 data points; at most %3 can be contoured.")
        .arg(parameter, Format(static_cast<double>(count), pattern),
             Format(static_cast<double>(Contour::kMaxFitPoints), pattern));
}

QString ParameterName(int k, int parameters)
{
    // Parameter 8 is free product only for nine-parameter kinds. Any other k past the chemicals,
    // such as 8 of the soil's 8, is the sum of BTEX.
    if (k <= NumChemicals) return Consts().ChemNames[k];
    if (k == 8 && parameters == 9) return QStringLiteral("Free Product");
    return QStringLiteral("Sum of BTEX");
}

}  // namespace strativa::Processing
