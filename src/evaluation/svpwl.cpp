/*
 * Builds the soil vapour and plastic water line risk rows, restores the user's saved columns onto
 * them, classifies each row per chemical and then downgrades exceedances. Rows are appended to a
 * 1-based array, and NumSVPWLRows is kept equal to its bound. Classification settles without a
 * plume test every case it can, then runs the remaining plume tests in parallel over a read-only
 * project. It then writes the classes in row order, taking the test results in the order the tests
 * were queued. ApplyPathwayEvaluation reads Class and Exceed, so it must follow ClassifyRows.
 */
#include "evaluation/svpwl.h"

#include "evaluation/classcodes.h"
#include "evaluation/plumetests.h"
#include "evaluation/recepttypeeval.h"
#include "evaluation/rowkeys.h"
#include "platform/runtasks.h"

#include <exception>
#include <vector>

namespace strativa {

namespace {

// The radius of the source rows and the actual vapour receptors; plastic water lines and potential
// receptors use kLineRadius.
constexpr float kActualRadius = 50.0f;
constexpr float kLineRadius = 10.0f;

struct RowShape {
    int kind;
    const char* type;
    int column;
    std::int16_t receptorClass;  // 1 actual, 2 potential
    float radius;
};

// Sets what every row of a shape shares, including each chemical's target level for the shape's
// column. VaporRow is 0 only for the plastic water line column, which is what keeps "/FSG" off
// those rows in DisplayClass.
SVPWLRiskRow NewRow(const RowShape& shape)
{
    SVPWLRiskRow row;
    row.RowKind = shape.kind;
    row.ReceptorType = QString::fromLatin1(shape.type);
    row.TLColumn = static_cast<std::int16_t>(shape.column);
    row.ReceptorClass = shape.receptorClass;
    row.VaporRow = shape.column == kPWLColumn ? 0 : 1;
    row.Radius = shape.radius;
    for (int c = 1; c <= NumChemicals; ++c)
        row.TL[c] = Consts().SoilTargetLevels(c, shape.column);
    return row;
}

// RedimPreserve grows the array by one, so earlier rows keep their indices and the new row sits at
// the new count.
void Append(Project& project, SVPWLRiskRow&& row)
{
    EvaluationResults& r = project.results;
    r.NumSVPWLRows += 1;
    r.SVPWLRows.RedimPreserve(r.NumSVPWLRows);
    r.SVPWLRows[r.NumSVPWLRows] = std::move(row);
}

// count, not the list's bound, decides how many receptors become rows.
template <class Receptor>
void AppendReceptors(Project& project, const RowShape& shape, const VbArray<Receptor>& list, int count)
{
    for (int i = 1; i <= count; ++i) {
        const Receptor& rec = list[i];
        SVPWLRiskRow row = NewRow(shape);
        row.Label = rec.ShortLabel;
        row.Description = rec.Description;
        row.Key = rec.Key;
        row.X1 = rec.X1;
        row.Y1 = rec.Y1;
        row.X2 = rec.X2;
        row.Y2 = rec.Y2;
        Append(project, std::move(row));
    }
}

// Indexes each kind and key to its first row, then applies the saved entries in order. An entry
// with no matching row (Find gives 0) is skipped.
void RestoreUserInputs(Project& project)
{
    EvaluationResults& r = project.results;
    FirstRowByKey rows;
    for (int i = 1; i <= r.NumSVPWLRows; ++i)
        rows.Add(r.SVPWLRows[i].RowKind, r.SVPWLRows[i].Key, i);
    const VbArray<SVPWLUserInput>& inputs = project.site.SVPWLUserInputs;
    for (int e = 1; e <= inputs.UBound(); ++e) {
        const int i = rows.Find(inputs[e].RowKind, inputs[e].Key);
        if (i == 0) continue;
        SVPWLRiskRow& row = r.SVPWLRows[i];
        row.CorrectiveActions = inputs[e].CorrectiveActions;
        row.CurrentRisk = inputs[e].CurrentRisk;
        row.ToTier3 = inputs[e].ToTier3;
        row.SampConfirm = inputs[e].SampConfirm;
    }
}

// A point of an actual receptor fails if the soil maximum lies within R, or if any fitted contour
// point within R is above T. It also fails if the value interpolated at the point, or at any of
// the 36 points on the circle of radius R around it, is above T. The checks stop at the first one
// that fails.
bool ActualPointFails(const Project& project, const SVPWLRiskRow& row, int c, PlanePoint p)
{
    const DerivedData& d = project.derived;
    const float R = row.Radius;
    const float T = row.TL[c];
    // Being near the maximum alone is enough here: plume tests only run when the maximum is
    // already above the target level.
    if (SingleDistance(p.x, p.y, d.SoilMaxima[c].X, d.SoilMaxima[c].Y) <= R) return true;
    const SoilContourDataSet& set = d.SoilContourData[c];
    for (int i = 1; i <= set.Count; ++i)
        if (SingleDistance(p.x, p.y, set.X[i], set.Y[i]) <= R && set.FitValue[i] > T) return true;
    if (InterpolatedValue(set, p.x, p.y) > T) return true;
    for (int j = 0; j <= 35; ++j) {
        const PlanePoint q = RingPoint(p, j, R);
        if (InterpolatedValue(set, q.x, q.y) > T) return true;
    }
    return false;
}

// Potential receptors (class 2) test only the interpolated value at the point itself.
bool PointFails(const Project& project, const SVPWLRiskRow& row, int c, PlanePoint p)
{
    if (row.ReceptorClass == 1) return ActualPointFails(project, row, c, p);
    return InterpolatedValue(project.derived.SoilContourData[c], p.x, p.y) > row.TL[c];
}

}  // namespace

void SVPWL::ClassifySoilVapourAndPWL(Project& project, const Processing::Reporter& report)
{
    // Runs first because ApplyPathwayEvaluation reads ReceptTypeEval.
    SVReceptTypeEvalReqr::EvaluateReceptorTypeRequirements(project, report);
    BuildAndClassifyRows(project);
    ApplyPathwayEvaluation(project);
}

void SVPWL::BuildAndClassifyRows(Project& project)
{
    BuildRiskRows(project);
    ClassifyRows(project);
}

void SVPWL::BuildRiskRows(Project& project)
{
    EvaluationResults& r = project.results;
    r.NumSVPWLRows = 0;
    // Clears earlier rows, so a rerun rebuilds the whole list.
    r.SVPWLRows.Redim(0);

    // Five source rows, one per target-level column. An AtSource row whose maximum is above its
    // level is classed "L" without a plume test.
    const RowShape source[] = {{RowKind::SourceCSR, "PCSR", kCSRColumn, 2, kActualRadius},
                               {RowKind::SourceCSNR, "PCSNR", kCSNRColumn, 2, kActualRadius},
                               {RowKind::SourceSSR, "PSSR", kSSRColumn, 2, kActualRadius},
                               {RowKind::SourceSSNR, "PSSNR", kSSNRColumn, 2, kActualRadius},
                               {RowKind::SourcePWL, "PPWL", kPWLColumn, 2, kActualRadius}};
    // One key per source row, in the same order, so saved entries can find the source rows again.
    const char* sourceKeys[] = {"SVPWLPCSRatSource", "SVPWLPCSNRatSource", "SVPWLPSSRatSource", "SVPWLPSSNRatSource",
                                "SVPWLPWLatSource"};
    for (int k = 0; k < 5; ++k) {
        SVPWLRiskRow row = NewRow(source[k]);
        row.AtSource = 1;
        row.Label = QStringLiteral("Source");
        row.Description = row.VaporRow == 1 ? QStringLiteral("SV") : QStringLiteral("Soil to PWL");
        row.Key = QString::fromLatin1(sourceKeys[k]);
        Append(project, std::move(row));
    }

    const SiteData& s = project.site;
    const struct {
        RowShape shape;
        const VbArray<VESReceptorRecord>& list;
        int count;
    } vapour[] = {
        {{RowKind::ACSR, "ACSR", kCSRColumn, 1, kActualRadius}, s.ACSRReceptors, s.NumACSRReceptors},
        {{RowKind::ACSNR, "ACSNR", kCSNRColumn, 1, kActualRadius}, s.ACSNRReceptors, s.NumACSNRReceptors},
        {{RowKind::ASSR, "ASSR", kSSRColumn, 1, kActualRadius}, s.ASSRReceptors, s.NumASSRReceptors},
        {{RowKind::ASSNR, "ASSNR", kSSNRColumn, 1, kActualRadius}, s.ASSNRReceptors, s.NumASSNRReceptors},
        {{RowKind::PCSR, "PCSR", kCSRColumn, 2, kLineRadius}, s.PCSRReceptors, s.NumPCSRReceptors},
        {{RowKind::PCSNR, "PCSNR", kCSNRColumn, 2, kLineRadius}, s.PCSNRReceptors, s.NumPCSNRReceptors},
        {{RowKind::PSSR, "PSSR", kSSRColumn, 2, kLineRadius}, s.PSSRReceptors, s.NumPSSRReceptors},
        {{RowKind::PSSNR, "PSSNR", kSSNRColumn, 2, kLineRadius}, s.PSSNRReceptors, s.NumPSSNRReceptors},
    };
    // The actual vapour receptors, the plastic water lines, the potential vapour receptors.
    for (int k = 0; k < 4; ++k)
        AppendReceptors(project, vapour[k].shape, vapour[k].list, vapour[k].count);
    AppendReceptors(project, {RowKind::PWL, "PWL", kPWLColumn, 1, kLineRadius}, s.PWLReceptorList, s.NumPWLReceptors);
    for (int k = 4; k < 8; ++k)
        AppendReceptors(project, vapour[k].shape, vapour[k].list, vapour[k].count);

    // Runs after every row exists, so the first-row index covers all of them.
    RestoreUserInputs(project);
}

void SVPWL::ClassifyRows(Project& project)
{
    EvaluationResults& r = project.results;
    const DerivedData& d = project.derived;
    // The class of a row and chemical that needs no plume test, or an empty text where the
    // plume test decides.
    const auto classWithoutPlume = [&](const SVPWLRiskRow& row, int c) -> QString {
        // The order decides. A negative level gives N/A even without soil data, then come NSC,
        // then N when the maximum does not exceed the level, then L at the source. Finally
        // TooFewData applies when the contour set has fewer than 3 points.
        if (row.TL[c] < 0) return SVPWLClass::NA;
        if (d.SoilMaxima[c].HasData == 0) return SVPWLClass::NSC;
        if (d.SoilMaxima[c].MaxValue <= row.TL[c]) return SVPWLClass::N;
        if (row.AtSource == 1) return SVPWLClass::L;
        if (d.SoilContourData[c].Count < 3) return SVPWLClass::TooFewData;
        return QString();
    };

    // The plume tests are the work: each row and chemical is tested on its own, on every
    // processor. A test that fails with an error keeps it, so that the rows are classified
    // in order up to that test and the error is raised there, as one pass in order would.
    struct PlumeTest {
        int c, i;
        bool inPlume = false;
        std::exception_ptr error;
    };
    // Tests are queued chemical by chemical, row by row, the same nesting as the writing loop
    // below.
    std::vector<PlumeTest> tests;
    for (int c = 1; c <= NumChemicals; ++c)
        for (int i = 1; i <= r.NumSVPWLRows; ++i)
            if (classWithoutPlume(r.SVPWLRows[i], c).isEmpty()) tests.push_back({c, i, false, nullptr});
    // Each task reads the project only through this const reference and writes only its own
    // PlumeTest.
    const Project& constProject = project;
    RunTasks(static_cast<int>(tests.size()), 0, [&](int t) {
        PlumeTest& test = tests[static_cast<std::size_t>(t)];
        try {
            test.inPlume = ReceptorInPlume(constProject, test.i, test.c);
        } catch (...) {
            test.error = std::current_exception();
        }
    });

    auto next = tests.cbegin();
    for (int c = 1; c <= NumChemicals; ++c)
        for (int i = 1; i <= r.NumSVPWLRows; ++i) {
            SVPWLRiskRow& row = r.SVPWLRows[i];
            // The same inputs give the same answer again, so an empty text marks exactly the pairs
            // that were queued, and next stays in step with them.
            QString cls = classWithoutPlume(row, c);
            if (cls.isEmpty()) {
                const PlumeTest& test = *next++;
                if (test.error) std::rethrow_exception(test.error);
                if (!test.inPlume)
                    cls = SVPWLClass::N;
                else
                    cls = row.ReceptorClass == 2 ? SVPWLClass::L : SVPWLClass::H;
            }
            row.Class[c] = cls;
            // Only L and H count as exceedances; N/A, NSC, N and TooFewData leave Exceed at 0.
            row.Exceed[c] = (cls == SVPWLClass::L || cls == SVPWLClass::H) ? 1 : 0;
        }
}

bool SVPWL::ReceptorInPlume(const Project& project, int rowIndex, int c)
{
    const SVPWLRiskRow& row = project.results.SVPWLRows[rowIndex];
    // Passes a fifth of the row's radius (10 for radius 50, 2 for radius 10) with the segment
    // ends, and judges each point with PointFails for this chemical.
    return AnySegmentPointFails(row.X1, row.Y1, row.X2, row.Y2, row.Radius / 5,
                                [&](PlanePoint p) { return PointFails(project, row, c, p); });
}

float SVPWL::InterpolateSoilConc(const Project& project, int chemical, float x, float y)
{
    return InterpolatedValue(project.derived.SoilContourData[chemical], x, y);
}

void SVPWL::ApplyPathwayEvaluation(Project& project)
{
    EvaluationResults& r = project.results;
    for (int i = 1; i <= r.NumSVPWLRows; ++i) {
        SVPWLRiskRow& row = r.SVPWLRows[i];
        for (int c = 1; c <= NumChemicals; ++c) {
            row.FinalExceed[c] = row.Exceed[c];
            row.FinalClass[c] = row.Class[c];
            // Only an exceedance can be released. It keeps L or H when its chemical's
            // ReceptTypeEval column at TLColumn is required, and otherwise becomes NPE with
            // FinalExceed 0.
            if (row.FinalExceed[c] == 1 && r.ReceptTypeEval[c].Column[row.TLColumn].Required == 0) {
                row.FinalExceed[c] = 0;
                row.FinalClass[c] = SVPWLClass::NPE;
            }
        }
    }
}

QString SVPWL::DisplayClass(const SVPWLRiskRow& row, int c, const VbArray<std::int32_t>& soilGasFailed)
{
    const QString& cls = row.FinalClass[c];
    // For example, H on a vapour row of a chemical whose soil gas failed shows "H/FSG", while on a
    // plastic water line row (VaporRow 0) it stays "H".
    if (row.VaporRow != 1 || soilGasFailed[c] != 1 || cls == SVPWLClass::NA) return cls;
    if (cls == SVPWLClass::NPE) return QStringLiteral("N /FSG");
    return cls + QStringLiteral("/FSG");
}

}  // namespace strativa
