#pragma once
// The contour levels of the two plume maps: six fixed default levels per chemical and
// eight rows typed by the user, each with a tick box. The level state of every chemical
// lives while the window is open; the ticks travel in the site data as bit masks (bit j,
// value 2^j, for default level j or user row j) and the typed texts as stored texts. The
// soil map works in mg/kg, the groundwater map in ug/L; the logic is the same.
//
// The window drives the frame's boxes through LevelBoxes: SetContourLevelChecks fills
// them for a chemical, GetSelectedContourLevels stores them back. Before a plot the boxes
// pass ValidateUserContourLevels, are stored, and ContourLevelList gives the sorted levels
// that SplitLevels divides into those within the interpolated values and those without.

#include "contour/boxfault.h"
#include "model/sitedata.h"
#include "runtime/vbarray.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace strativa::PlumeLevels {

enum class PlumeMap { Soil, Groundwater };

inline constexpr int kNumChems = 7;          // chemicals 1..7; element 0 unused
inline constexpr int kNumDefaultLevels = 6;  // default levels 0..5
inline constexpr int kNumUserRows = 8;       // user rows 0..7, numbered 1..8 in messages

// State of a default level's box: ticked or not, or disabled because the level does not
// apply to the chemical ("NA", value -1).
inline constexpr std::int16_t kNotTicked = 0;
inline constexpr std::int16_t kTicked = 1;
inline constexpr std::int16_t kNotApplicable = 2;

// The caption and value of default level `level` (0..5) of chemical `chem` (1..7): "NA"
// and -1 where the level does not apply. Any other index raises error 9.
QString DefaultLevelText(PlumeMap map, int level, int chem);
float DefaultLevelValue(PlumeMap map, int level, int chem);

// The unit in captions and notes: "mg/kg" or "ug/L".
QString LevelUnit(PlumeMap map);

// The chemical names of the plume maps' list and captions, chemicals 1..7 ("TEH-D" and
// "TEH-WO" short); any other index raises error 9.
QString PlumeChemLabel(int chem);

// The captions of the level frame and the data range frame once chemical `chem` is chosen:
// "Contour Levels (mg/kg): Benzene", "Data Ranges: Benzene".
QString LevelFrameCaption(PlumeMap map, int chem);
QString DataRangeFrameCaption(int chem);

// The level state of every chemical while the window is open (first index the level or
// row, second the chemical 0..7; chemical 0 unused).
struct LevelSelection {
    VbArray2<QString> DefaultText{kNumDefaultLevels - 1, kNumChems};
    VbArray2<float> DefaultValue{kNumDefaultLevels - 1, kNumChems};
    VbArray2<std::int16_t> DefaultState{kNumDefaultLevels - 1, kNumChems};
    VbArray2<std::int16_t> UserState{kNumUserRows - 1, kNumChems};  // 1 ticked, 0 not
    VbArray2<QString> UserText{kNumUserRows - 1, kNumChems};        // trimmed of blanks
};

// The level frame's boxes as the window shows them for one chemical.
struct LevelBoxes {
    std::array<QString, kNumDefaultLevels> DefaultCaption;
    std::array<bool, kNumDefaultLevels> DefaultEnabled{};
    std::array<bool, kNumDefaultLevels> DefaultTicked{};
    std::array<bool, kNumUserRows> UserTicked{};
    std::array<QString, kNumUserRows> UserText;
};

// The default table with the ticks of the two masks (elements 1..7, one per chemical). A
// bit of a level that does not apply is ignored; bits above the last level or row too.
LevelSelection DefaultContourLevels(PlumeMap map, const VbArray<std::int32_t>& defaultMask,
                                    const VbArray<std::int32_t>& userMask);

// The boxes that show chemical `chem`'s state.
LevelBoxes SetContourLevelChecks(const LevelSelection& selection, int chem);

// The boxes stored into chemical `chem`'s state: a disabled default box gives
// kNotApplicable whatever its tick; user texts are trimmed of blanks.
void GetSelectedContourLevels(LevelSelection& selection, int chem, const LevelBoxes& boxes);

// The refusal of the boxes before a plot, nothing when they may be contoured. The ticked
// user rows are checked in order 1..8 and the first fault is reported with its row (0..7;
// kNoLevelBox when no level is ticked at all); an unticked row is not looked at. Without a
// ticked user row a ticked default box suffices. A ticked text beyond the single-precision
// range is the overflow (error 6), with its row and the limit.
inline constexpr int kNoLevelBox = -1;
std::optional<BoxFault> UserContourLevelFault(const LevelBoxes& boxes);

// The same as a message; an overflow is raised as error 6 with its row and the limit.
std::optional<QString> ValidateUserContourLevels(const LevelBoxes& boxes);

// The levels of chemical `chem` to contour: the ticked default values, then the ticked
// user values, sorted ascending. Equal values stay separate levels.
std::vector<float> ContourLevelList(const LevelSelection& selection, int chem);

// The sorted levels divided against the smallest and largest interpolated value: those
// from zmin to zmax (both included) are plotted with their text as label; the others are
// skipped with a note, in the order of the list.
struct LevelSplit {
    std::vector<float> PlottedValues;
    QStringList PlottedTexts;
    std::vector<float> SkippedValues;
    QStringList SkippedNotes;
};
LevelSplit SplitLevels(PlumeMap map, const std::vector<float>& sortedLevels, float zmin, float zmax);

// The user texts of the site data into the selection (every chemical and row, trimmed).
// Run after DefaultContourLevels, which took the ticks.
void RestoreContourSettings(PlumeMap map, const SiteData& site, LevelSelection& selection);

// The selection into the site data: both masks rebuilt from the states (a bit for
// kTicked only) and every user text stored with its double quotes replaced and one
// trailing blank. The window stores the boxes on show first.
void SaveContourSettings(PlumeMap map, const LevelSelection& selection, SiteData& site);

// The selection of the map as the site data hold it: DefaultContourLevels with the site's
// masks, then RestoreContourSettings.
LevelSelection OpeningSelection(PlumeMap map, const SiteData& site);

}  // namespace strativa::PlumeLevels
