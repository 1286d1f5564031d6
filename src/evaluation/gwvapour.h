#pragma once
// Groundwater vapour to enclosed space, from the soil gas data: one row for the potential
// vapour receptors taken together, a summary row of the actual ones, and a row per actual
// receptor (confined spaces and sanitary sewers, residential and non-residential), each
// classed for Benzene and Toluene.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"

namespace strativa::GWVaporRiskClass {

// Row kinds.
namespace Kind {
inline constexpr int PVR = 1, AVRs = 2, ACSR = 3, ACSNR = 4, ASSR = 5, ASSNR = 6;
}

// Rebuilds VaporRiskRows and restores the saved user columns. The caller has the soil gas
// data recomputed first (location sort, location values, contour data).
void ClassifyVaporReceptors(Project& project);

// The steps of a run, in order.
void ClassifyPotentialReceptor(Project& project);
void ClassifyActualReceptors(Project& project);
// An entry goes to the first row of its kind with the same label (exact) and every end
// point coordinate less than 0.1 ft away; Confirm Sampling then follows AllConfirmed.
void RestoreVaporRiskUserEntries(Project& project);

// The segment test of one soil gas chemical: true when, at a test point along the
// segment, the interpolated surface exceeds the level at the point or on five rings of
// 10 to 50 ft around it, or a location above the level lies within 50 ft.
bool TestReceptorSegment(const Project& project, int chemical, float x1, float y1, float x2, float y2);
bool InterpolatedAboveTL(const Project& project, int chemical, float x, float y);
bool SampleAboveTLWithin50Ft(const Project& project, int chemical, float x, float y);

// VaporRiskUserEntries becomes a copy of the user columns of every current row; more rows
// than a project keeps raise ListTooLong, the saved entries unchanged.
void SaveVaporRiskUserEntries(Project& project);

}  // namespace strativa::GWVaporRiskClass
