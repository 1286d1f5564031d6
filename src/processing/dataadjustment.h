#pragma once
// The logic of the data adjustment window, over its grid text: one row per sample in
// location-then-date order, the identification columns, and one Use/Ignore cell per
// chemical column (mode 1 groundwater: chemicals and free product, ignore lists 1..8;
// mode 2 soil: chemicals, ignore lists 1..7). Samples are matched to ignore-list keys as
// exact, case-sensitive texts.

#include "model/project.h"
#include "platform/gridtext.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "processing/reporter.h"
#include "runtime/vbarray.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace strativa::DataAdjustment {

inline constexpr std::int16_t kGroundwater = 1;
inline constexpr std::int16_t kSoil = 2;
inline constexpr int kColumns = 12;

struct ModeLayout {
    QString formTitle;
    QString noDataMessage;
    int lists;      // ignore lists 1..lists
    int fixedCols;  // the identification columns
    QStringList headers;
};
// The layout of mode 1 or 2; any other mode raises error 5.
const ModeLayout& Layout(std::int16_t mode);

int SampleCount(const SiteData& site, std::int16_t mode);

// CellStatus(j, r), chemical column j and grid row r: "Use", or "Ignore" in the first row
// (in grid order) whose sample's key is a key of list j.
VbArray2<QString> MarkIgnoredCells(const Project& project, std::int16_t mode);

// Lays out and fills the grid: headers, identification columns, CellStatus; the current
// cell at row 1, first chemical column.
void LoadGrid(GridText& grid, const Project& project, std::int16_t mode, const VbArray2<QString>& cellStatus);

// Rebuilds the mode's ignore lists from the grid: the key of every row whose cell reads
// exactly "Ignore", in grid order, once per row.
void StoreIgnoreLists(const GridText& grid, Project& project, std::int16_t mode);

// The recompute after new ignore lists (without a location sort).
void Recompute(Project& project, std::int16_t mode, const Processing::Reporter& report,
               const Processing::StepObserver& steps = {});

}  // namespace strativa::DataAdjustment
