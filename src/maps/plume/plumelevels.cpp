/*
 * Holds the level logic of the soil and groundwater plume maps: the default level tables, the tick
 * state of each chemical's default levels and user rows, and how these states round-trip through
 * the site's stored masks and texts. OpeningSelection builds a selection from the stored masks and
 * user texts. SetContourLevelChecks and GetSelectedContourLevels move one chemical between the
 * selection and the frame's boxes. UserContourLevelFault checks the boxes before ContourLevelList
 * gathers the ticked values in ascending order and SplitLevels divides them into plotted and
 * skipped against the interpolated range. SaveContourSettings writes the masks and texts back.
 */
#include "maps/plume/plumelevels.h"

#include "model/storedtext.h"
#include "runtime/errors.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"
#include "runtime/text.h"

#include <algorithm>
#include <limits>

namespace strativa::PlumeLevels {
namespace {

using LevelRow = std::array<const char*, kNumDefaultLevels>;

// Captions of the default levels, chemicals 1..7; the values are the numbers they show.
constexpr std::array<LevelRow, kNumChems> kSoilLevels{{
    {"0.54", "1.16", "1.8", "2.19", "2.32", "4.38"},         // Benzene
    {"42", "48", "75", "96", "120", "150"},                  // Toluene
    {"15", "43", "79", "124", "158", "248"},                 // Ethylbenzene
    {"NA", "NA", "NA", "NA", "NA", "NA"},                    // Xylenes
    {"3800", "10500", "47500", "74000", "95000", "148000"},  // TEH-Diesel
    {"NA", "NA", "NA", "NA", "NA", "NA"},                    // TEH-Waste Oil
    {"7.6", "21", "95", "148", "190", "296"},                // Naphthalene
}};

// The same layout as the soil table; "NA" marks a level the chemical lacks, and that level becomes
// kNotApplicable.
constexpr std::array<LevelRow, kNumChems> kGWLevels{{
    {"5", "290", "1540", "3080", "4780", "9550"},                    // Benzene
    {"1000", "7300", "20190", "40390", "52280", "104910"},           // Toluene
    {"700", "3700", "46000", "91930", "118970", "238000"},           // Ethylbenzene
    {"10000", "73000", "NA", "NA", "NA", "NA"},                      // Xylenes
    {"1200", "75000", "2200000", "4400000", "5700000", "11400000"},  // TEH-Diesel
    {"400", "40000", "NA", "NA", "NA", "NA"},                        // TEH-Waste Oil
    {"150", "4440", "8880", "11400", "22800", "NA"},                 // Naphthalene
}};

const char* Caption(PlumeMap map, int level, int chem)
{
    // level is 0-based and chem 1-based, matching row chem - 1 of the table; anything outside
    // either range raises a subscript error.
    if (level < 0 || level >= kNumDefaultLevels || chem < 1 || chem > kNumChems) Raise(err::SubscriptOutOfRange);
    const auto& table = map == PlumeMap::Soil ? kSoilLevels : kGWLevels;
    return table[static_cast<std::size_t>(chem - 1)][static_cast<std::size_t>(level)];
}

bool BitSet(std::int32_t mask, int bit)
{
    // Bit j of a mask stands for level or row j; mask 5 (binary 101) has bits 0 and 2 set.
    const std::int32_t value = std::int32_t{1} << bit;
    return (mask & value) == value;
}

// These pick the soil or the groundwater copy of a stored array, so loading and saving touch only
// the map being edited.
VbArray<std::int32_t>& DefaultMaskOf(PlumeMap map, SiteData& site)
{
    return map == PlumeMap::Soil ? site.SoilPlumeDefaultLevelMask : site.GWPlumeDefaultLevelMask;
}
VbArray<std::int32_t>& UserMaskOf(PlumeMap map, SiteData& site)
{
    return map == PlumeMap::Soil ? site.SoilPlumeUserLevelMask : site.GWPlumeUserLevelMask;
}
VbArray2<QString>& UserLevelsOf(PlumeMap map, SiteData& site)
{
    return map == PlumeMap::Soil ? site.SoilPlumeUserLevels : site.GWPlumeUserLevels;
}
const VbArray2<QString>& UserLevelsOf(PlumeMap map, const SiteData& site)
{
    return map == PlumeMap::Soil ? site.SoilPlumeUserLevels : site.GWPlumeUserLevels;
}

}  // namespace

QString DefaultLevelText(PlumeMap map, int level, int chem)
{
    return QString::fromLatin1(Caption(map, level, chem));
}

float DefaultLevelValue(PlumeMap map, int level, int chem)
{
    const QString text = DefaultLevelText(map, level, chem);
    // "NA" gives -1, a value that is never listed, because such a level's state is kNotApplicable.
    return text == QLatin1String("NA") ? -1.0f : ToSingle(text);
}

QString LevelUnit(PlumeMap map)
{
    return map == PlumeMap::Soil ? QStringLiteral("mg/kg") : QStringLiteral("ug/L");
}

QString PlumeChemLabel(int chem)
{
    static const std::array<const char*, kNumChems> kLabels{"Benzene", "Toluene", "Ethylbenzene", "Xylenes",
                                                            "TEH-D",   "TEH-WO",  "Naphthalene"};
    // chem is 1-based; any value outside 1..kNumChems raises a subscript error.
    if (chem < 1 || chem > kNumChems) Raise(err::SubscriptOutOfRange);
    return QString::fromLatin1(kLabels[static_cast<std::size_t>(chem - 1)]);
}

QString LevelFrameCaption(PlumeMap map, int chem)
{
    return QStringLiteral("Contour Levels (%1): ").arg(LevelUnit(map)) + PlumeChemLabel(chem);
}

QString DataRangeFrameCaption(int chem)
{
    return QStringLiteral("Data Ranges: ") + PlumeChemLabel(chem);
}

LevelSelection DefaultContourLevels(PlumeMap map, const VbArray<std::int32_t>& defaultMask,
                                    const VbArray<std::int32_t>& userMask)
{
    LevelSelection s;
    for (int chem = 1; chem <= kNumChems; ++chem) {
        for (int j = 0; j < kNumDefaultLevels; ++j) {
            s.DefaultText(j, chem) = DefaultLevelText(map, j, chem);
            s.DefaultValue(j, chem) = DefaultLevelValue(map, j, chem);
            // "NA" wins over the mask, so a stored bit for an NA level is ignored; a level that is
            // neither NA nor masked keeps the state LevelSelection starts with.
            if (s.DefaultText(j, chem) == QLatin1String("NA"))
                s.DefaultState(j, chem) = kNotApplicable;
            else if (BitSet(defaultMask[chem], j))
                s.DefaultState(j, chem) = kTicked;
        }
        // Here user rows take only their tick; their texts come from RestoreContourSettings.
        for (int j = 0; j < kNumUserRows; ++j)
            if (BitSet(userMask[chem], j)) s.UserState(j, chem) = 1;
    }
    return s;
}

LevelBoxes SetContourLevelChecks(const LevelSelection& selection, int chem)
{
    LevelBoxes boxes;
    for (int j = 0; j < kNumDefaultLevels; ++j) {
        const std::int16_t state = selection.DefaultState(j, chem);
        // Enabled depends only on NA and ticked only on kTicked, so an NA level shows disabled and
        // unticked.
        boxes.DefaultEnabled[j] = state != kNotApplicable;
        boxes.DefaultTicked[j] = state == kTicked;
        boxes.DefaultCaption[j] = selection.DefaultText(j, chem);
    }
    for (int j = 0; j < kNumUserRows; ++j) {
        boxes.UserTicked[j] = selection.UserState(j, chem) != 0;
        boxes.UserText[j] = selection.UserText(j, chem);
    }
    return boxes;
}

void GetSelectedContourLevels(LevelSelection& selection, int chem, const LevelBoxes& boxes)
{
    for (int j = 0; j < kNumDefaultLevels; ++j) {
        std::int16_t state = kNotTicked;
        // A disabled box reads back as kNotApplicable even if ticked, which keeps NA levels out of
        // ContourLevelList.
        if (!boxes.DefaultEnabled[j])
            state = kNotApplicable;
        else if (boxes.DefaultTicked[j])
            state = kTicked;
        selection.DefaultState(j, chem) = state;
    }
    for (int j = 0; j < kNumUserRows; ++j) {
        selection.UserState(j, chem) = boxes.UserTicked[j] ? 1 : 0;
        // User texts are trimmed on the way in, so stored and listed values carry no surrounding
        // blanks.
        selection.UserText(j, chem) = Trim(boxes.UserText[j]);
    }
}

std::optional<BoxFault> UserContourLevelFault(const LevelBoxes& boxes)
{
    bool chosen = false;
    // Only ticked user rows are checked, in row order; the first bad one returns its 0-based row,
    // so that box can be selected, while the message numbers rows from 1.
    for (int j = 0; j < kNumUserRows; ++j) {
        if (!boxes.UserTicked[j]) continue;
        const QString t = Trim(boxes.UserText[j]);
        const QString row = QString::number(j + 1);
        const auto fault = [j](const QString& message) { return BoxFault{j, message, false}; };
        if (t.isEmpty()) return fault(QStringLiteral("No Contour Level Specified by User for row %1.").arg(row));
        if (!IsNumeric(t)) {
            return fault(
                QStringLiteral("User Specified Contour Level, %1, cannot be evaluated as a number, please re-enter.")
                    .arg(row));
        }
        const std::optional<float> value = SingleValue(t);
        // Beyond the single range: below it the level is not above 0, above it an overflow.
        if (!value && !t.startsWith(QLatin1Char('-'))) {
            return BoxFault{j,
                            QStringLiteral("User Specified Contour Level, %1, must be at most %2.")
                                .arg(row, SingleText(std::numeric_limits<float>::max())),
                            true};
        }
        // This also catches a numeric text too negative to fit a float, as well as any value of 0
        // or below, such as "0" or "-3".
        if (!value || *value <= 0.0f)
            return fault(QStringLiteral("User Specified Contour Level, %1, must be greater than 0.").arg(row));
        chosen = true;
    }
    // With no ticked user row, any ticked default box is enough; when nothing at all is ticked,
    // the fault is kNoLevelBox.
    if (!chosen) chosen = std::any_of(boxes.DefaultTicked.begin(), boxes.DefaultTicked.end(), [](bool t) { return t; });
    if (!chosen) return BoxFault{kNoLevelBox, QStringLiteral("No Levels have been specified for contouring."), false};
    return std::nullopt;
}

std::optional<QString> ValidateUserContourLevels(const LevelBoxes& boxes)
{
    const std::optional<BoxFault> fault = UserContourLevelFault(boxes);
    if (!fault) return std::nullopt;
    // An overflow is thrown as the fault's error instead of being returned; every other fault
    // comes back as text for the caller to show.
    if (fault->overflow) throw fault->Error();
    return fault->message;
}

std::vector<float> ContourLevelList(const LevelSelection& selection, int chem)
{
    std::vector<float> levels;
    for (int j = 0; j < kNumDefaultLevels; ++j)
        if (selection.DefaultState(j, chem) == kTicked) levels.push_back(selection.DefaultValue(j, chem));
    for (int j = 0; j < kNumUserRows; ++j)
        if (selection.UserState(j, chem) != 0) levels.push_back(ToSingle(Trim(selection.UserText(j, chem))));
    std::stable_sort(levels.begin(), levels.end());
    return levels;
}

LevelSplit SplitLevels(PlumeMap map, const std::vector<float>& sortedLevels, float zmin, float zmax)
{
    const QString unit = LevelUnit(map);
    LevelSplit split;
    // The range is inclusive: a value equal to zmin or zmax is plotted. With zmin 10 and zmax 500,
    // levels 5, 100 and 1540 give 5 skipped as below, 100 plotted and 1540 skipped as above, each
    // list keeping the input order.
    for (const float v : sortedLevels) {
        const QString text = SingleText(v);
        if (v < zmin) {
            split.SkippedValues.push_back(v);
            split.SkippedNotes.append(text + QStringLiteral(" (%1) less than minimum interpolated value.").arg(unit));
        } else if (v > zmax) {
            split.SkippedValues.push_back(v);
            split.SkippedNotes.append(text +
                                      QStringLiteral(" (%1) greater than maximum interpolated value.").arg(unit));
        } else {
            split.PlottedValues.push_back(v);
            split.PlottedTexts.append(text);
        }
    }
    return split;
}

void RestoreContourSettings(PlumeMap map, const SiteData& site, LevelSelection& selection)
{
    const VbArray2<QString>& stored = UserLevelsOf(map, site);
    // Only the user texts come back from the site; the ticks were already set from the masks by
    // DefaultContourLevels.
    for (int chem = 1; chem <= kNumChems; ++chem)
        for (int j = 0; j < kNumUserRows; ++j)
            selection.UserText(j, chem) = Trim(stored(j, chem));
}

void SaveContourSettings(PlumeMap map, const LevelSelection& selection, SiteData& site)
{
    VbArray2<QString>& stored = UserLevelsOf(map, site);
    VbArray<std::int32_t>& defaultMask = DefaultMaskOf(map, site);
    VbArray<std::int32_t>& userMask = UserMaskOf(map, site);
    for (int chem = 1; chem <= kNumChems; ++chem) {
        for (int j = 0; j < kNumUserRows; ++j)
            stored(j, chem) = GridTools::ReplaceDoubleQuotes(selection.UserText(j, chem)) + QLatin1Char(' ');
        std::int32_t levels = 0;
        for (int j = 0; j < kNumDefaultLevels; ++j)
            if (selection.DefaultState(j, chem) == kTicked) levels += std::int32_t{1} << j;
        std::int32_t rows = 0;
        for (int j = 0; j < kNumUserRows; ++j)
            if (selection.UserState(j, chem) == 1) rows += std::int32_t{1} << j;
        defaultMask[chem] = levels;
        userMask[chem] = rows;
    }
}

LevelSelection OpeningSelection(PlumeMap map, const SiteData& site)
{
    const bool soil = map == PlumeMap::Soil;
    LevelSelection selection =
        DefaultContourLevels(map, soil ? site.SoilPlumeDefaultLevelMask : site.GWPlumeDefaultLevelMask,
                             soil ? site.SoilPlumeUserLevelMask : site.GWPlumeUserLevelMask);
    // The texts must come after DefaultContourLevels, which starts a fresh selection and would
    // otherwise discard them.
    RestoreContourSettings(map, site, selection);
    return selection;
}

}  // namespace strativa::PlumeLevels
