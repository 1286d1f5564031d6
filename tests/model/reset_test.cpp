/*
 * Checks that ResetProjectData turns a fully used project back into an empty one, and that the
 * bedrock-category and soil-source-well options copy to and from the site globals. UsedProject
 * builds the "before" state from the site fixtures. EmptySite spells out the expected "after" site
 * field by field, so the reset is not checked against itself. Most tests compare whole structs
 * with default-constructed ones. The value table lists every field whose empty answer is not zero,
 * and the array bounds the reset sizes.
 */
#include "model/reset.h"

#include "model/bedrockcategory.h"
#include "support/sitefixtures.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

// Fills the site and derived data and sets a file name, so every reset check starts from values
// that differ from the defaults rather than from fields that were already empty.
Project UsedProject()
{
    Project p;
    p.site = test::FilledSite();
    test::FillDerived(p);
    p.ProjectFileName = QStringLiteral("/tmp/old site.sva");
    return p;
}

// What an empty project holds, written out independently of the reset's steps.
SiteData EmptySite()
{
    SiteData s;
    // An engaged value holding empty text; the later ranges test checks has_value on these three
    // ranges. Every other field keeps what a default-constructed SiteData holds.
    const RangeValue empty = QString();
    for (InterpolationRange* r : {&s.SVPWLRIDInterpRange, &s.SGRIDInterpRange, &s.SLCAMInterpRange})
        r->MinX = r->MaxX = r->MinY = r->MaxY = r->XSpacing = r->YSpacing = empty;
    return s;
}

// Whole-struct equality with the expected empty values catches any field the reset leaves behind,
// and the caption check shows that no part of the old file name survives.
TEST(ResetProjectData, LeavesNothingOfTheUsedSite)
{
    Project p = UsedProject();
    ResetProjectData(p);
    EXPECT_TRUE(p.site == EmptySite());
    EXPECT_TRUE(p.derived == DerivedData{});
    EXPECT_TRUE(p.results == EvaluationResults{});
    EXPECT_TRUE(p.ProjectFileName.isEmpty());
    EXPECT_EQ(MainCaption(p), QStringLiteral("Varn Strativa V1.20/"));
}

// The arrays are grown past their default shape and given values, so equality with a default
// EvaluationResults holds only if the reset restores both their bounds and their contents.
TEST(ResetProjectData, DropsTheReceptorClassesAndUserColumnsOfThePreviousSite)
{
    Project p = UsedProject();
    EvaluationResults& r = p.results;
    r.GWIRecClassCode.Redim(3, 7);
    r.GWIRecClassText.Redim(3, 7);
    r.GWIRecClassText(2, 1) = QStringLiteral("H");
    r.ReCCorrectiveActions.Redim(3);
    r.ReCCorrectiveActions[2] = QStringLiteral("plugged");
    r.ReCCurrentRisk.Redim(3);
    // These two are written without a Redim, at an index that the untouched results of UsedProject
    // already hold, so the reset must clear the values themselves.
    r.PWSW1000FtClassCode[1] = 4;
    r.PWSW1000FtClassText[1] = QStringLiteral("H");
    ResetProjectData(p);
    EXPECT_TRUE(p.results == EvaluationResults{});
}

// Lists the fields whose empty answer is not simply zero, such as -1 for RiskClass and 1 for
// WWSurveyNotDone, and the bounds the reset sizes, such as 5 for SWBGUAnswers and 6 for
// SWBDUTypesPresent.
TEST(ResetProjectData, SetsEachValueForNoAnswer)
{
    Project p = UsedProject();
    ResetProjectData(p);
    const SiteData& s = p.site;
    struct Case {
        const char* name;
        // Storing every field as long long lets fields and bounds of different integer widths
        // share one table and one EXPECT_EQ.
        long long actual, expected;
    };
    const Case cases[] = {
        {"DWWNotPresent1000Ft", s.DWWNotPresent1000Ft, 0},
        {"NDWWNotPresent1000Ft", s.NDWWNotPresent1000Ft, 0},
        {"PWSWNotPresent1Mile", s.PWSWNotPresent1Mile, 0},
        {"PWSWNotWithin1000Ft", s.PWSWNotWithin1000Ft, 1},
        {"WWSurveyNotDone", s.WWSurveyNotDone, 1},
        {"PWSWSurveyNotDone", s.PWSWSurveyNotDone, 1},
        {"NoPGWSInstitutionalControl", s.NoPGWSInstitutionalControl, 1},
        {"UserSLCorrectiveActionTier1Flag", s.UserSLCorrectiveActionTier1Flag, 1},
        {"PWLPresentAnswer", s.PWLPresentAnswer, -1},
        {"SWBGUPresent", s.SWBGUPresent, 0},
        {"SiteInfo.RiskClass", s.SiteInfo.RiskClass, -1},
        {"SiteInfo.RevisedSCR", s.SiteInfo.RevisedSCR, -1},
        {"SiteInfo.RecommendTier3", s.SiteInfo.RecommendTier3, 0},
        {"SiteInfo.RecommendCorrAction", s.SiteInfo.RecommendCorrAction, 0},
        {"BedrockGranular", s.BedrockGranular, 0},
        {"GWSourceWellAnswer", s.GWSourceWellAnswer, 1},
        {"OptBedrockCategory (Non-Granular)", s.GeneralOptions.OptBedrockCategory, 0},
        {"OptSoilSourceWell (No)", s.GeneralOptions.OptSoilSourceWell, 1},
        {"SSOptGWTehD", s.GeneralOptions.SSOptGWTehD, -1},
        {"Option4", s.GeneralOptions.Option4, -1},
        {"AnsTEHDieselRequired", s.AnsTEHDieselRequired, 0},
        {"AnsBedrockBeforeGW", s.AnsBedrockBeforeGW, 0},
        {"SGRIDReceptorPlotMask", s.SGRIDReceptorPlotMask, -1},
        {"SGRIDReceptorPrintMask", s.SGRIDReceptorPrintMask, -1},
        {"SGSoilSourcePlotMask", s.SGSoilSourcePlotMask, 0},
        {"SGGWSourcePlotMask", s.SGGWSourcePlotMask, 0},
        {"SGPrintSettings.Saved", s.SGPrintSettings.Saved, 0},
        {"NonGranMonMapPrintInfo.Saved", s.NonGranMonMapPrintInfo.Saved, 0},
        {"SoilPlumeRangeSettings.RangeSaved", s.SoilPlumeRangeSettings.RangeSaved, 0},
        {"GWPlumeRangeSettings.WindowSaved", s.GWPlumeRangeSettings.WindowSaved, 0},
        {"SLRCUserInfo.CurrentRisk", s.SLRCUserInfo.CurrentRisk, 0},
        // Counts and the bounds of the arrays they size.
        {"NumSoilSamples", s.NumSoilSamples, 0},
        {"SoilSamples upper bound", s.SoilSamples.UBound(), 0},
        {"NumSWBGUAnswers", s.NumSWBGUAnswers, 5},
        {"SWBGUAnswers upper bound", s.SWBGUAnswers.UBound(), 5},
        {"NumSWBGUTypes", s.NumSWBGUTypes, 2},
        {"SWBGUTypesFailed upper bound", s.SWBGUTypesFailed.UBound(), 2},
        {"NumSWBDUAnswers", s.NumSWBDUAnswers, 2},
        {"NumSWBDUTypes", s.NumSWBDUTypes, 6},
        {"SWBDUTypesPresent upper bound", s.SWBDUTypesPresent.UBound(), 6},
        {"VESQAnswers upper bound", s.VESQAnswers.UBound(), 4},
        {"SoilIgnoreLists upper bound", s.SoilIgnoreLists.UBound(), 7},
        {"GWIgnoreLists upper bound", s.GWIgnoreLists.UBound(), 8},
        {"GWIgnoreLists(8).Count", s.GWIgnoreLists[8].Count, 0},
        {"IRCToTier3 upper bound", s.IRCToTier3.UBound(), 6},
        {"SoilPlumeUserLevels levels", s.SoilPlumeUserLevels.UBound(1), 7},
        {"GWPlumeUserLevels chemicals", s.GWPlumeUserLevels.UBound(2), 7},
        {"SoilContourData upper bound", p.derived.SoilContourData.UBound(), 8},
        {"GWContourData upper bound", p.derived.GWContourData.UBound(), 9},
        {"GWMaxima upper bound", p.derived.GWMaxima.UBound(), 7},
        {"SoilGasContourData upper bound", p.derived.SoilGasContourData.UBound(), 2},
        {"SoilGasLocationValues(0) chemicals", p.derived.SoilGasLocationValues[0].Values.UBound(), 2},
        {"SoilGasFailed upper bound", p.results.SoilGasFailed.UBound(), 7},
        {"SoilGasFailed(3)", p.results.SoilGasFailed[3], 0},
        {"GWIClassCode receptor types", p.results.GWIClassCode.UBound(1), 6},
        {"GWIClassCode chemicals", p.results.GWIClassCode.UBound(2), 7},
        {"GWIReceptorTable upper bound", p.results.GWIReceptorTable.UBound(), 0},
        {"NumSVPWLRows", p.results.NumSVPWLRows, 0},
    };
    // The name streamed on failure tells which entry differs, and EXPECT rather than ASSERT
    // reports every wrong entry in one run.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

// Separates two kinds of range. The three interpolation ranges must come back engaged with empty
// text. The four map range settings must come back unset, with a zero window.
TEST(ResetProjectData, RangesRestoredEveryTimeBecomeEmptyTextsAndSavedRangesAreCleared)
{
    Project p = UsedProject();
    ResetProjectData(p);
    for (const InterpolationRange* r :
         {&p.site.SVPWLRIDInterpRange, &p.site.SGRIDInterpRange, &p.site.SLCAMInterpRange}) {
        // Stops this range before the dereferences below if the value is unset.
        ASSERT_TRUE(r->MinX.has_value());
        EXPECT_EQ(*r->MinX, QString());
        EXPECT_EQ(*r->YSpacing, QString());
    }
    // No range or view of the previous site survives, whatever its flag said.
    for (const MapRangeSettings* r : {&p.site.SGRangeSettings, &p.site.SoilPlumeRangeSettings,
                                      &p.site.GWPlumeRangeSettings, &p.site.GWRIDRangeSettings}) {
        EXPECT_FALSE(r->MinX.has_value());
        EXPECT_FALSE(r->MaxY.has_value());
        EXPECT_EQ(r->Window[0], 0.0f);
    }
}

// Consts() is read before and after the reset, which shows that the reset rewrites only the
// project and never the shared constant tables.
TEST(ResetProjectData, LeavesTheConstantTablesAlone)
{
    const double benzene = Consts().SLTargetLevels[1];
    Project p = UsedProject();
    ResetProjectData(p);
    EXPECT_EQ(Consts().SLTargetLevels[1], benzene);
    EXPECT_EQ(Consts().ChemNames[7], QStringLiteral("Naphthalene"));
}

// SetBedrockCategory and SetSoilSourceWell copy the globals into GeneralOptions, and
// GetBedrockCategory and GetSoilSourceWell copy them back, so each case is a full round trip.
TEST(BedrockCategorySoilSourceWell, CopiesBetweenOptionsAndGlobals)
{
    struct Case {
        std::int32_t bedrockGranular, sourceWell;
        std::int16_t expectBedrockOption, expectSourceOption;
    };
    // Any stored category other than 1 is Non-Granular; any soil-source answer other than 0 is No.
    const Case cases[] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {2, 2, 0, 1}, {-1, -1, 0, 1}};
    for (const Case& c : cases) {
        SiteData s;
        s.BedrockGranular = c.bedrockGranular;
        s.GWSourceWellAnswer = c.sourceWell;
        BedrockCategorySoilSourceWell::SetBedrockCategory(s);
        BedrockCategorySoilSourceWell::SetSoilSourceWell(s);
        EXPECT_EQ(s.GeneralOptions.OptBedrockCategory, c.expectBedrockOption) << c.bedrockGranular;
        EXPECT_EQ(s.GeneralOptions.OptSoilSourceWell, c.expectSourceOption) << c.sourceWell;
        BedrockCategorySoilSourceWell::GetBedrockCategory(s);
        BedrockCategorySoilSourceWell::GetSoilSourceWell(s);
        // After the round trip only 0 or 1 can remain in each global, whatever out-of-range value
        // was stored first.
        EXPECT_EQ(s.BedrockGranular, c.expectBedrockOption == 1 ? 1 : 0);
        EXPECT_EQ(s.GWSourceWellAnswer, c.expectSourceOption == 0 ? 0 : 1);
    }
}

}  // namespace
}  // namespace strativa
