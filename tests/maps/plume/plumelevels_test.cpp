/*
 * Checks the plume map contour-level logic: the fixed table of default levels for each map and
 * chemical, the bit masks that record which default levels and user rows are ticked, the boxes a
 * window shows and reads back for one chemical, the checks on typed levels, the sorted level list
 * and its split into plotted and skipped levels, and saving through the project file. A
 * LevelSelection comes from DefaultContourLevels or OpeningSelection. It moves to and from
 * LevelBoxes one chemical at a time through SetContourLevelChecks and GetSelectedContourLevels,
 * and SaveContourSettings writes it into SiteData. Chemicals run 1..kNumChems, default levels
 * 0..kNumDefaultLevels-1 and user rows 0..kNumUserRows-1.
 */
#include "maps/plume/plumelevels.h"

#include "model/projectfile/projectfiletest.h"
#include "model/projectfile/projectwriter.h"
#include "support/raised.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strativa::test {
namespace {

using namespace PlumeLevels;

// Builds a mask array indexed by chemical number in which only `chem` gets `mask`. The other
// entries keep their initial value, which the tests below treat as having no bits set, so a case
// can check that nothing leaks to another chemical.
VbArray<std::int32_t> Masks(int chem, std::int32_t mask)
{
    VbArray<std::int32_t> masks(kNumChems);
    masks[chem] = mask;
    return masks;
}

// Gives the map's name for trace and failure messages only.
const char* Name(PlumeMap map)
{
    return map == PlumeMap::Soil ? "soil" : "groundwater";
}

TEST(PlumeLevelsTest, DefaultTableGivesCaptionsAndValuesWithNAWhereALevelDoesNotApply)
{
    struct Case {
        PlumeMap map;
        int chem, level;
        const char* text;
        float value;
    };
    // The caption "NA" always pairs with the value -1, marking a level that does not apply to that
    // chemical on that map. For example, soil chemical 4 has no level at all, and groundwater
    // chemical 7 loses only level 5.
    const Case cases[] = {
        {PlumeMap::Soil, 1, 0, "0.54", 0.54f},
        {PlumeMap::Soil, 5, 2, "47500", 47500.0f},
        {PlumeMap::Soil, 7, 5, "296", 296.0f},
        {PlumeMap::Soil, 4, 0, "NA", -1.0f},
        {PlumeMap::Soil, 6, 5, "NA", -1.0f},
        {PlumeMap::Groundwater, 1, 0, "5", 5.0f},
        {PlumeMap::Groundwater, 5, 5, "11400000", 11400000.0f},
        {PlumeMap::Groundwater, 4, 1, "73000", 73000.0f},
        {PlumeMap::Groundwater, 4, 2, "NA", -1.0f},
        {PlumeMap::Groundwater, 7, 4, "22800", 22800.0f},
        {PlumeMap::Groundwater, 7, 5, "NA", -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.map)) + " chem " + std::to_string(c.chem) + " level " +
                     std::to_string(c.level));
        // The library takes (map, level, chem), while Case lists chem before level, so the
        // arguments are reordered here on purpose.
        EXPECT_EQ(DefaultLevelText(c.map, c.level, c.chem), QString::fromLatin1(c.text));
        EXPECT_EQ(DefaultLevelValue(c.map, c.level, c.chem), c.value);
    }

    // The number of levels that apply, chemicals 1..7.
    const std::vector<int> soil{6, 6, 6, 0, 6, 0, 6}, gw{6, 6, 6, 2, 6, 2, 5};
    // With all-zero masks no level is ticked, so each applicable level reports kNotTicked and each
    // NA level reports something else. Counting kNotTicked therefore counts the applicable levels:
    // for groundwater chemical 4 that is 2, so levels 2..5 are NA.
    for (PlumeMap map : {PlumeMap::Soil, PlumeMap::Groundwater}) {
        const LevelSelection s =
            DefaultContourLevels(map, VbArray<std::int32_t>(kNumChems), VbArray<std::int32_t>(kNumChems));
        for (int chem = 1; chem <= kNumChems; ++chem) {
            int applicable = 0;
            for (int j = 0; j < kNumDefaultLevels; ++j)
                applicable += s.DefaultState(j, chem) == kNotTicked ? 1 : 0;
            EXPECT_EQ(applicable, (map == PlumeMap::Soil ? soil : gw)[chem - 1]) << Name(map) << " chem " << chem;
        }
    }
    // Level 6 is one past the last default level, and chemical 0 is below the first chemical; both
    // are refused with SubscriptOutOfRange rather than read out of bounds.
    EXPECT_EQ(RaisedNumber([] { DefaultLevelText(PlumeMap::Soil, 6, 1); }), err::SubscriptOutOfRange);
    EXPECT_EQ(RaisedNumber([] { DefaultLevelText(PlumeMap::Soil, 0, 0); }), err::SubscriptOutOfRange);
}

// The unit in the caption follows the map: mg/kg for soil and ug/L for groundwater. The data-range
// caption carries no unit.
TEST(PlumeLevelsTest, FrameCaptionsNameTheChosenChemicalInTheMapsUnit)
{
    EXPECT_EQ(LevelFrameCaption(PlumeMap::Soil, 1), QStringLiteral("Contour Levels (mg/kg): Benzene"));
    EXPECT_EQ(LevelFrameCaption(PlumeMap::Groundwater, 6), QStringLiteral("Contour Levels (ug/L): TEH-WO"));
    EXPECT_EQ(DataRangeFrameCaption(5), QStringLiteral("Data Ranges: TEH-D"));
    EXPECT_EQ(DataRangeFrameCaption(7), QStringLiteral("Data Ranges: Naphthalene"));
    // Chemical 8 is one past kNumChems.
    EXPECT_EQ(RaisedNumber([] { PlumeChemLabel(8); }), err::SubscriptOutOfRange);
}

// Bit j of a default mask stands for default level j, and bit r of a user mask for user row r. A
// bit is read back only where the level applies and the position exists, so saving yields only the
// bits that survive. With -1, six default bits and eight user bits survive, saving as 63 and 255.
TEST(PlumeLevelsTest, MasksTickLevelsThatApplyAndStatesGiveBackTheTickedBitsOnly)
{
    struct Case {
        const char* name;
        PlumeMap map;
        int chem;
        std::int32_t defaultMask, userMask;
        // In these cases 0 is unticked, 1 ticked and 2 not applicable. For instance, groundwater
        // chemical 4 with mask 63 shows {1,1,2,2,2,2} and saves 3.
        std::vector<std::int16_t> states;  // default levels 0..5
        std::vector<int> userTicked;       // rows 0..7
        std::int32_t savedDefault, savedUser;
    };
    const Case cases[] = {
        {"levels 0 and 2, rows 1 and 8",
         PlumeMap::Groundwater,
         1,
         5,
         129,
         {1, 0, 1, 0, 0, 0},
         {1, 0, 0, 0, 0, 0, 0, 1},
         5,
         129},
        {"bits of NA levels ignored",
         PlumeMap::Groundwater,
         4,
         63,
         0,
         {1, 1, 2, 2, 2, 2},
         {0, 0, 0, 0, 0, 0, 0, 0},
         3,
         0},
        {"no soil xylenes level", PlumeMap::Soil, 4, 63, 2, {2, 2, 2, 2, 2, 2}, {0, 1, 0, 0, 0, 0, 0, 0}, 0, 2},
        {"naphthalene level 5 NA", PlumeMap::Groundwater, 7, 32, 0, {0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {"bits past the last ignored",
         PlumeMap::Soil,
         2,
         64 | 2,
         256 | 4,
         {0, 1, 0, 0, 0, 0},
         {0, 0, 1, 0, 0, 0, 0, 0},
         2,
         4},
        {"every bit set", PlumeMap::Soil, 1, -1, -1, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, 63, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelSelection s = DefaultContourLevels(c.map, Masks(c.chem, c.defaultMask), Masks(c.chem, c.userMask));
        for (int j = 0; j < kNumDefaultLevels; ++j)
            EXPECT_EQ(s.DefaultState(j, c.chem), c.states[j]) << "level " << j;
        for (int j = 0; j < kNumUserRows; ++j)
            EXPECT_EQ(s.UserState(j, c.chem), c.userTicked[j]) << "row " << j;
        // The other chemicals' masks do not leak into this one.
        const int other = c.chem == 1 ? 2 : 1;
        EXPECT_EQ(s.UserState(0, other), 0);

        SiteData site = ResetSite();
        SaveContourSettings(c.map, s, site);
        // Each map has its own pair of mask arrays in SiteData; SaveContourSettings must write
        // only those of `c.map`.
        const auto& defaults = c.map == PlumeMap::Soil ? site.SoilPlumeDefaultLevelMask : site.GWPlumeDefaultLevelMask;
        const auto& users = c.map == PlumeMap::Soil ? site.SoilPlumeUserLevelMask : site.GWPlumeUserLevelMask;
        EXPECT_EQ(defaults[c.chem], c.savedDefault);
        EXPECT_EQ(users[c.chem], c.savedUser);
        EXPECT_EQ(defaults[other], 0);
    }
}

TEST(PlumeLevelsTest, BoxesShowAChemicalAndStoreItBackWithoutTouchingTheOthers)
{
    // Soil benzene with default level 0 (mask 1) and user row 2 (mask 4) ticked.
    LevelSelection s = DefaultContourLevels(PlumeMap::Soil, Masks(1, 1), Masks(1, 4));
    // UserText returns a writable reference into the selection, so a typed value can be planted
    // before the boxes are filled.
    s.UserText(2, 1) = QStringLiteral("12");

    // SetContourLevelChecks copies one chemical's states, captions and texts into the boxes,
    // enabling only the levels that apply.
    LevelBoxes benzene = SetContourLevelChecks(s, 1);
    EXPECT_EQ(benzene.DefaultCaption[0], QStringLiteral("0.54"));
    EXPECT_TRUE(benzene.DefaultTicked[0] && benzene.DefaultEnabled[0]);
    EXPECT_TRUE(benzene.UserTicked[2]);
    EXPECT_EQ(benzene.UserText[2], QStringLiteral("12"));

    // Soil xylenes has no applicable level, so every default box comes out disabled, unticked and
    // captioned NA.
    const LevelBoxes xylenes = SetContourLevelChecks(s, 4);
    for (int j = 0; j < kNumDefaultLevels; ++j) {
        EXPECT_FALSE(xylenes.DefaultEnabled[j]);
        EXPECT_FALSE(xylenes.DefaultTicked[j]);
        EXPECT_EQ(xylenes.DefaultCaption[j], QStringLiteral("NA"));
    }

    // Benzene edited, then Toluene chosen, edited and stored; Benzene comes back as left.
    benzene.DefaultTicked[0] = false;
    benzene.DefaultTicked[3] = true;
    // The surrounding blanks are trimmed on the way back into the selection, as the "7.5" read
    // back below shows.
    benzene.UserText[2] = QStringLiteral("  7.5 ");
    benzene.UserTicked[5] = true;
    // Benzene's edits must be stored before another chemical is shown; GetSelectedContourLevels
    // writes only the chemical it is given.
    GetSelectedContourLevels(s, 1, benzene);
    LevelBoxes toluene = SetContourLevelChecks(s, 2);
    toluene.DefaultTicked[1] = true;
    GetSelectedContourLevels(s, 2, toluene);

    // Reloading benzene after toluene was stored proves that each chemical keeps its own states
    // and texts.
    const LevelBoxes back = SetContourLevelChecks(s, 1);
    EXPECT_FALSE(back.DefaultTicked[0]);
    EXPECT_TRUE(back.DefaultTicked[3]);
    EXPECT_TRUE(back.UserTicked[5]);
    EXPECT_EQ(back.UserText[2], QStringLiteral("7.5"));
    EXPECT_EQ(s.DefaultState(1, 2), kTicked);

    // A disabled box never stores a tick, so its bit is never saved.
    LevelBoxes forced = xylenes;
    // The box is ticked while disabled, as if forced; GetSelectedContourLevels leaves a
    // not-applicable level as it was.
    forced.DefaultTicked[0] = true;
    GetSelectedContourLevels(s, 4, forced);
    EXPECT_EQ(s.DefaultState(0, 4), kNotApplicable);
}

TEST(PlumeLevelsTest, ValidationReportsTheFirstFaultyTickedRowOrNoLevelAtAll)
{
    struct Row {
        int index;
        bool ticked;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        bool defaultTicked;
        std::optional<QString> message;
    };
    // This message appears when no default box and no user row is ticked, whatever the unticked
    // rows hold.
    const QString none = QStringLiteral("No Levels have been specified for contouring.");
    const Case cases[] = {
        {"nothing ticked", {}, false, none},
        {"unticked rows with texts", {{0, false, "5"}, {1, false, "abc"}}, false, none},
        {"one default ticked", {}, true, std::nullopt},
        {"one valid user row", {{4, true, " 2.5E3 "}}, false, std::nullopt},
        {"grouping commas", {{0, true, "1,000"}}, false, std::nullopt},
        {"blank first row", {{0, true, "   "}}, false, QStringLiteral("No Contour Level Specified by User for row 1.")},
        {"letters in row 3",
         {{2, true, "abc"}},
         false,
         QStringLiteral("User Specified Contour Level, 3, cannot be evaluated as a number, please re-enter.")},
        {"zero", {{5, true, "0"}}, true, QStringLiteral("User Specified Contour Level, 6, must be greater than 0.")},
        {"negative",
         {{7, true, "-4"}},
         false,
         QStringLiteral("User Specified Contour Level, 8, must be greater than 0.")},
        {"below the smallest single",
         {{1, true, "1E-60"}},
         false,
         QStringLiteral("User Specified Contour Level, 2, must be greater than 0.")},
        {"first fault in row order",
         {{1, true, "5"}, {3, true, "x"}, {6, true, ""}},
         true,
         QStringLiteral("User Specified Contour Level, 4, cannot be evaluated as a number, please re-enter.")},
        {"unticked fault ignored", {{0, false, "x"}, {1, true, "3"}}, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelBoxes boxes;
        boxes.DefaultEnabled.fill(true);
        // Only default box 2 varies, and all default boxes are enabled so that a tick there counts
        // as a level. The "zero" case shows that a faulty ticked user row is still reported even
        // when a default is ticked.
        boxes.DefaultTicked[2] = c.defaultTicked;
        for (const Row& r : c.rows) {
            boxes.UserTicked[r.index] = r.ticked;
            boxes.UserText[r.index] = QString::fromLatin1(r.text);
        }
        // std::nullopt means the boxes are accepted. A message names the row 1-based (index 2
        // gives row "3"), and rows are checked in order so the first fault wins: in "first fault
        // in row order" row 4 is reported before the blank row 7. Text 1E-60 is too small for a
        // single, so it is refused as not above 0.
        EXPECT_EQ(ValidateUserContourLevels(boxes), c.message);
    }
}

// A level beyond a single: the overflow keeps the runtime's words and adds the row and the
// limit; below the negative limit it is a level not above 0. The refused row is named for
// the window to select, none when no level is ticked.
TEST(PlumeLevelsTest, FaultNamesTheRowAndALevelBeyondASingleIsAnOverflowWithItsLimit)
{
    // `box` is the index a window would select for the refused row; kNoLevelBox stands for no row,
    // used when nothing is ticked.
    const struct {
        int row;
        const char* text;
        int box;
        QString message;
        bool overflow;
    } cases[] = {
        {0, "1E39", 0, QStringLiteral("User Specified Contour Level, 1, must be at most 3.402823E+38."), true},
        {5, " 1E+39 ", 5, QStringLiteral("User Specified Contour Level, 6, must be at most 3.402823E+38."), true},
        {2, "-1E+39", 2, QStringLiteral("User Specified Contour Level, 3, must be greater than 0."), false},
        {7, "x", 7,
         QStringLiteral("User Specified Contour Level, 8, cannot be evaluated as a number, please re-enter."), false},
        {-1, "", kNoLevelBox, QStringLiteral("No Levels have been specified for contouring."), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LevelBoxes boxes;
        boxes.DefaultEnabled.fill(true);
        // Row -1 ticks no user row, and every default stays unticked though enabled, which gives
        // the no-level fault.
        if (c.row >= 0) {
            boxes.UserTicked[c.row] = true;
            boxes.UserText[c.row] = QString::fromLatin1(c.text);
        }
        // UserContourLevelFault returns the fault as data. ValidateUserContourLevels below returns
        // the same message, or raises in the overflow case.
        const std::optional<BoxFault> fault = UserContourLevelFault(boxes);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->box, c.box);
        EXPECT_EQ(fault->message, c.message);
        EXPECT_EQ(fault->overflow, c.overflow);
        // An overflow keeps the runtime's number and words ("6 Overflow: ") in front of the
        // message. ValidateUserContourLevels raises err::Overflow instead of returning it, whereas
        // -1E+39 is treated as a level not above 0 and is not an overflow.
        if (c.overflow) {
            EXPECT_EQ(fault->Message(ErrorForm::NumberBlankText), QStringLiteral("6 Overflow: ") + c.message);
            EXPECT_EQ(RaisedNumber([&] { ValidateUserContourLevels(boxes); }), err::Overflow);
        } else {
            EXPECT_EQ(ValidateUserContourLevels(boxes), c.message);
        }
    }
}

TEST(PlumeLevelsTest, LevelListIsSortedWithHugeValuesAndKeepsEqualLevels)
{
    struct Case {
        const char* name;
        std::vector<int> defaults;  // ticked default levels of Toluene (soil)
        std::vector<const char*> user;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"defaults only, in box order", {5, 0, 3}, {}, {42.0f, 96.0f, 150.0f}},
        {"default and user equal", {0}, {"42"}, {42.0f, 42.0f}},
        {"user rows out of order", {}, {"300", "0.5", "75"}, {0.5f, 75.0f, 300.0f}},
        {"huge values", {1}, {"3E38", "1E12", "2E12", "1.5E12"}, {48.0f, 1.0e12f, 1.5e12f, 2.0e12f, 3.0e38f}},
        {"typed twice", {}, {"7", "7", "1"}, {1.0f, 7.0f, 7.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All-zero masks leave every level of toluene (chemical 2) unticked, so the case alone
        // decides what is ticked.
        LevelSelection s =
            DefaultContourLevels(PlumeMap::Soil, VbArray<std::int32_t>(kNumChems), VbArray<std::int32_t>(kNumChems));
        for (int j : c.defaults)
            s.DefaultState(j, 2) = kTicked;
        for (std::size_t r = 0; r < c.user.size(); ++r) {
            // A user state of 1 ticks the row; its text is parsed only because of that tick.
            s.UserState(static_cast<int>(r), 2) = 1;
            s.UserText(static_cast<int>(r), 2) = QString::fromLatin1(c.user[r]);
        }
        // An unticked row does not count, whatever it holds.
        s.UserText(7, 2) = QStringLiteral("1");
        // The list merges the ticked default values with the ticked user values and sorts them
        // ascending. Equal values are kept, so {0} with "42" gives 42 twice, and default levels 5,
        // 0 and 3 give 42, 96, 150 whatever their box order.
        EXPECT_EQ(ContourLevelList(s, 2), c.expected);
    }
}

TEST(PlumeLevelsTest, SplitPlotsLevelsFromMinimumToMaximumAndNotesTheOthers)
{
    const std::vector<float> levels{0.5f, 1.0f, 1.16f, 1.16f, 4.0f, 47500.0f, 1.0e12f};
    // Minimum 1 and maximum 4 are inclusive, so both ends are plotted. Values outside the range
    // are skipped with a note in the map's unit, and 1e12 is written "1E+12".
    const LevelSplit soil = SplitLevels(PlumeMap::Soil, levels, 1.0f, 4.0f);
    EXPECT_EQ(soil.PlottedValues, (std::vector<float>{1.0f, 1.16f, 1.16f, 4.0f}));
    EXPECT_EQ(soil.PlottedTexts, (QStringList{"1", "1.16", "1.16", "4"}));
    EXPECT_EQ(soil.SkippedValues, (std::vector<float>{0.5f, 47500.0f, 1.0e12f}));
    EXPECT_EQ(soil.SkippedNotes, (QStringList{"0.5 (mg/kg) less than minimum interpolated value.",
                                              "47500 (mg/kg) greater than maximum interpolated value.",
                                              "1E+12 (mg/kg) greater than maximum interpolated value."}));

    // Below- and above-range notes interleave in the order of the list.
    const LevelSplit gw = SplitLevels(PlumeMap::Groundwater, {5.0f, 290.0f, 9550.0f}, 100.0f, 200.0f);
    // No groundwater level lies within 100..200. The notes keep the list's order, not grouped by
    // side.
    EXPECT_TRUE(gw.PlottedValues.empty());
    EXPECT_EQ(gw.SkippedNotes, (QStringList{"5 (ug/L) less than minimum interpolated value.",
                                            "290 (ug/L) greater than maximum interpolated value.",
                                            "9550 (ug/L) greater than maximum interpolated value."}));
}

TEST(PlumeLevelsTest, SettingsSurviveSaveAndReopenThroughTheProjectFile)
{
    for (PlumeMap map : {PlumeMap::Soil, PlumeMap::Groundwater}) {
        SCOPED_TRACE(Name(map));
        SiteData site = ResetSite();
        // OpeningSelection reads the map's saved masks and texts from the site; a freshly reset
        // site gives nothing ticked.
        LevelSelection s = OpeningSelection(map, site);
        LevelBoxes boxes = SetContourLevelChecks(s, 1);
        boxes.DefaultTicked[0] = boxes.DefaultTicked[2] = true;
        boxes.UserTicked[0] = boxes.UserTicked[7] = true;
        boxes.UserText[0] = QStringLiteral("  12  ");
        boxes.UserText[7] = QStringLiteral("30");
        boxes.UserText[3] = QStringLiteral("say \"x\"");  // unticked: kept as typed, quotes replaced
        GetSelectedContourLevels(s, 1, boxes);
        SaveContourSettings(map, s, site);

        const auto& stored = map == PlumeMap::Soil ? site.SoilPlumeUserLevels : site.GWPlumeUserLevels;
        // A stored text is trimmed and then given one trailing blank, and an empty row is stored
        // as a single blank. "  12  " becomes "12 ", and row 1 and chemical 7 become " ".
        EXPECT_EQ(stored(0, 1), QStringLiteral("12 "));
        // Each double quote is stored as two single quotes, and the unticked row is saved as typed
        // apart from that.
        EXPECT_EQ(stored(3, 1), QStringLiteral("say ''x'' "));
        EXPECT_EQ(stored(1, 1), QStringLiteral(" "));
        EXPECT_EQ(stored(0, 7), QStringLiteral(" "));

        // The round trip writes the site to a project file and loads it back, so the masks and
        // texts must survive the file format.
        const Loaded loaded = Load(ProjectFile::WriteProject(site, kPath));
        const LevelSelection reopened = OpeningSelection(map, loaded.project.site);
        const LevelBoxes shown = SetContourLevelChecks(reopened, 1);
        EXPECT_TRUE(shown.DefaultTicked[0] && shown.DefaultTicked[2]);
        EXPECT_FALSE(shown.DefaultTicked[1]);
        EXPECT_TRUE(shown.UserTicked[0] && shown.UserTicked[7]);
        // The trailing blank added on saving is gone again after reopening, and the blank-only row
        // comes back as an empty QString.
        EXPECT_EQ(shown.UserText[0], QStringLiteral("12"));
        EXPECT_EQ(shown.UserText[3], QStringLiteral("say ''x''"));
        EXPECT_EQ(shown.UserText[1], QString());
        EXPECT_EQ(ContourLevelList(reopened, 1), ContourLevelList(s, 1));

        // The other map's settings are not touched.
        const PlumeMap other = map == PlumeMap::Soil ? PlumeMap::Groundwater : PlumeMap::Soil;
        // The other map's masks were never written, so its benzene list stays empty.
        EXPECT_TRUE(ContourLevelList(OpeningSelection(other, loaded.project.site), 1).empty());

        // Unticking everything is saved too.
        LevelSelection cleared = reopened;
        // Boxes taken from an all-zero selection have nothing ticked; storing them over chemical 1
        // unticks every level and row at once.
        GetSelectedContourLevels(
            cleared, 1,
            SetContourLevelChecks(
                DefaultContourLevels(map, VbArray<std::int32_t>(kNumChems), VbArray<std::int32_t>(kNumChems)), 1));
        SaveContourSettings(map, cleared, site);
        // The site is read directly, without a project file, so this checks SaveContourSettings
        // alone.
        EXPECT_TRUE(ContourLevelList(OpeningSelection(map, site), 1).empty());
    }
}

}  // namespace
}  // namespace strativa::test
