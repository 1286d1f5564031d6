#pragma once
// The choice of the T and G/Sentry monitoring wells of a granular receptor and chemical: the
// well grid with its marks, the running selection's toggle and caption, and the boxes the
// selection map is drawn at. The choices themselves are the flags of the one receptor table;
// nothing here keeps a copy of them.

#include "evaluation/results.h"
#include "maps/common/mapextents.h"

#include <QString>
#include <cstdint>

namespace strativa {

class GridText;
struct DerivedData;
struct MWPointChemRecord;

namespace WellSelect {

// The running selection: none, the T wells or the G/Sentry wells (the roles' codes).
inline constexpr std::int32_t kNotActive = 0;

// The grid's chemicals: every chemical but the last (Naphthalene gets no wells here).
inline constexpr int kChemicals = NumChemicals - 1;

// A well's cell for one chemical: "NVS" without a value; else the latest value as typed,
// then "/T" when the chemical was ever detected there, then "G" after "/T" (or "/G" alone)
// when the latest value does not exceed the receptor's level plus 0.01 taken as single.
QString WellMark(const MWPointChemRecord& k, float targetLevel);

// The grid's columns (the well, then the chemicals), each 1,500 twips wide and centred, and
// the heading row of three lines, `headingHeight` twips high.
void InitializeGrdMWInfo(GridText& grid, int headingHeight);

// One row per monitoring well with its marks by the receptor's levels; a site without wells
// keeps one empty row.
void LoadMWGrid(GridText& grid, const DerivedData& derived, const GWIReceptorRecord& receptor);

// The receptor as the receptor list shows it: "label:description".
QString ReceptorItem(const GWIReceptorRecord& receptor);

// The line above the map: " Not Active " while no selection runs, else the running role
// with the receptor item and the chemical's name.
QString SelectionCaption(std::int32_t mode, const QString& receptorItem, const QString& chemName);

// The flag of the running role (T for 1, G/Sentry for 2) of a well and chemical, flipped;
// the other role's flag is not touched. Returns the new flag; a mode without a role changes
// nothing and returns 0.
std::int32_t ToggleRunningRole(GWIReceptorRecord& receptor, std::int32_t mode, int well, int chem);

// The colour of a well's label while a selection runs: red when the running role holds the
// well, else black.
std::int32_t LabelColour(const GWIReceptorRecord& receptor, std::int32_t mode, int well, int chem);

// The box of the monitoring wells, each side at least 25 ft about its centre; 0 to 100 ft on
// both axes when the site has no wells.
ExtentsRecord WellBox(const DerivedData& derived);

// Where well label i (from 1) starts, before a drawing moves it to its well: each label 200
// twips right of and below the one before it, from the template's corner.
struct LabelCorner {
    double Left = 0, Top = 0;
};
LabelCorner CascadeCorner(const LabelCorner& templateCorner, int i);

}  // namespace WellSelect
}  // namespace strativa
