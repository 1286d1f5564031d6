#pragma once
// The list of possible deficiencies in the entered data: soil gas locations with too few
// valid samples, monitoring wells without samples, water well survey answers that
// contradict the receptors entered and, for granular bedrock, missing or doubtful T and
// G/Sentry well assignments. Section titles start at the left margin, findings with two
// blanks.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

#include <QStringList>

namespace strativa::Deficiencies {

// Every section, in order; the lines 1..n (element 0 empty). Recomputes the soil gas
// locations and their values and, for granular bedrock, the granular receptor table with
// its classes and user columns.
VbArray<QString> GetDeficiencies(Project& project, const Processing::Reporter& report);

// The sections, each appending to `lines`.
void CheckSoilGasData(Project& project, QStringList& lines, const Processing::Reporter& report);
void CheckGroundwaterMWData(const Project& project, QStringList& lines);
void CheckWaterWellSurveys(const Project& project, QStringList& lines);
void CheckTAndGWells(Project& project, QStringList& lines);

}  // namespace strativa::Deficiencies
