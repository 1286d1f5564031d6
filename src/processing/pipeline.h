#pragma once
// The derived-data pipeline: one entry point per event that changes the samples, each
// running its processing routines in their fixed order. Every path that stores samples
// calls the entry point of its event, and only that.
//
// Routines with failure handling of their own report through `report` and let the
// sequence go on; a failure of any other routine ends the sequence and propagates as a
// RuntimeError to the event, which reports it in its own words.

#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

#include <QString>
#include <vector>

namespace strativa::Processing {

// A project file was read completely: the general question options from the site data,
// then the groundwater sequence, the soil sequence, and the soil gas and water-supply
// results, so that every derived list describes the loaded site (their readers bring the
// last two up to date again before each use).
void RecomputeAfterLoad(Project& project, const Reporter& report);
// The same for a caller without a display: the messages are returned, in order.
std::vector<QString> RecomputeAfterLoad(Project& project);

// The soil samples were stored (OK/Back or Sort of the soil sample window): the soil
// sequence, so no derived soil list is left describing earlier rows.
void RecomputeSoilData(Project& project, const Reporter& report);

// The groundwater samples were stored: the groundwater sequence.
void RecomputeGWData(Project& project, const Reporter& report);

// The soil gas samples were stored, or a reader is about to use the soil gas results:
// locations, representative values, contour data and maxima.
void RecomputeSoilGasData(Project& project, const Reporter& report);

// The water-supply-well samples were stored, or a reader is about to use their series:
// the sampling points and their series.
void RecomputeWSSData(Project& project, const Reporter& report);

// The ignore lists of the data adjustment window were stored: the sequences without the
// location sort, since ignoring values does not change locations.
void RecomputeAfterGWAdjustment(Project& project, const Reporter& report);
void RecomputeAfterSoilAdjustment(Project& project, const Reporter& report);

}  // namespace strativa::Processing
