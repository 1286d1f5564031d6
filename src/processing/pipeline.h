#pragma once
// The derived-data pipeline: one entry point per event that changes the samples, each
// running its processing routines in their fixed order. Every path that stores samples
// calls the entry point of its event, and only that.
//
// Routines with failure handling of their own report through `report` and let the
// sequence go on; a failure of any other routine ends the sequence and propagates as a
// RuntimeError to the event, which reports it in its own words.
//
// Each entry point tells `steps` (when given) the name of every routine as it begins, so
// that a window can show how far a long recompute has come.

#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

#include <QString>
#include <functional>
#include <vector>

namespace strativa::Processing {

// Told the name of each processing step as it begins ("Soil contour data").
using StepObserver = std::function<void(const QString& step)>;

// A project file was read completely: the general question options from the site data,
// then the groundwater sequence, the soil sequence, and the soil gas and water-supply
// results, so that every derived list describes the loaded site (their readers bring the
// last two up to date again before each use).
void RecomputeAfterLoad(Project& project, const Reporter& report, const StepObserver& steps = {});
// The same for a caller without a display: the messages are returned, in order.
std::vector<QString> RecomputeAfterLoad(Project& project);

// The soil samples were stored (OK/Back or Sort of the soil sample window): the soil
// sequence, so no derived soil list is left describing earlier rows.
void RecomputeSoilData(Project& project, const Reporter& report, const StepObserver& steps = {});

// The groundwater samples were stored: the groundwater sequence.
void RecomputeGWData(Project& project, const Reporter& report, const StepObserver& steps = {});

// The soil gas samples were stored, or a reader is about to use the soil gas results:
// locations, representative values, contour data and maxima.
void RecomputeSoilGasData(Project& project, const Reporter& report, const StepObserver& steps = {});

// The water-supply-well samples were stored, or a reader is about to use their series:
// the sampling points and their series.
void RecomputeWSSData(Project& project, const Reporter& report, const StepObserver& steps = {});

// The ignore lists of the data adjustment window were stored: the sequences without the
// location sort, since ignoring values does not change locations.
void RecomputeAfterGWAdjustment(Project& project, const Reporter& report, const StepObserver& steps = {});
void RecomputeAfterSoilAdjustment(Project& project, const Reporter& report, const StepObserver& steps = {});

}  // namespace strativa::Processing
