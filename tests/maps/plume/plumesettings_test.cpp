/*
 * Checks how plume map settings are stored and restored without opening a window: range settings
 * taken on opening, noted on a drawing and saved on leaving, and the five print boxes stored on
 * closing and given back on reopening. Each test runs once for the soil map and once for the
 * groundwater map. Each test writes the site through the project file and loads it back, so the
 * values checked are the ones the file keeps. Each test also checks that the other map's settings
 * stay at their defaults.
 */
#include "maps/plume/plumesettings.h"

#include "contour/gridrange.h"
#include "model/projectfile/projectfiletest.h"
#include "model/projectfile/projectwriter.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

using namespace PlumeLevels;

// Gives SCOPED_TRACE a readable label for each pass of the map loops.
const char* Name(PlumeMap map)
{
    return map == PlumeMap::Soil ? "soil" : "groundwater";
}

TEST(PlumeRangeSettingsTest, ADrawingIsSavedWithItsAdjustedSpacingsAndLeavingWithoutOneKeepsTheSavedRange)
{
    for (PlumeMap map : {PlumeMap::Soil, PlumeMap::Groundwater}) {
        SCOPED_TRACE(Name(map));
        SiteData site = ResetSite();

        // Leaving a new project's window without drawing stores nothing.
        MapRangeSettings open = OpeningRangeSettings(PlumeRangeSettingsOf(map, site), true);
        // Here "nothing" means the site's entry still equals a default-constructed
        // MapRangeSettings.
        SaveRangeSettings(open, PlumeRangeSettingsOf(map, site));
        EXPECT_EQ(PlumeRangeSettingsOf(map, site), MapRangeSettings{});

        // A drawing with a typed spacing of 3 over 10 ft: the adjusted 3.333333 is noted.
        InterpolationGrid grid;
        // X runs 0 to 10 with spacing 3, and 3.333333 is 10/3. Y runs -5 to 15, and its spacing of
        // 5 divides the span of 20 evenly, so it comes back as "5".
        ScreenPlot::SetGridRange(grid, 0.0f, 10.0f, -5.0f, 15.0f, 3.0f, 5.0f);
        // The four floats are the plotted view window. They are stored as Window, apart from the
        // grid range set above.
        RecordPlottedRange(open, grid, {-1.5f, 11.5f, -6.0f, 16.0f});
        SaveRangeSettings(open, PlumeRangeSettingsOf(map, site));

        const Loaded loaded = Load(ProjectFile::WriteProject(site, kPath));
        const MapRangeSettings& back = PlumeRangeSettingsOf(map, loaded.project.site);
        EXPECT_EQ(back.RangeSaved, 1);
        EXPECT_EQ(back.WindowSaved, 1);
        // Range bounds come back as text, so 0 and 15 are written without decimals.
        EXPECT_EQ(back.MinX, QStringLiteral("0"));
        EXPECT_EQ(back.MaxY, QStringLiteral("15"));
        EXPECT_EQ(back.XSpacing, QStringLiteral("3.333333"));
        EXPECT_EQ(back.YSpacing, QStringLiteral("5"));
        EXPECT_EQ(back.Window, (std::array<float, 4>{-1.5f, 11.5f, -6.0f, 16.0f}));
        const PlumeMap other = map == PlumeMap::Soil ? PlumeMap::Groundwater : PlumeMap::Soil;
        // Settings saved for one map must not appear under the other.
        EXPECT_EQ(PlumeRangeSettingsOf(other, loaded.project.site), MapRangeSettings{});

        // Reopened and left without drawing: the restored range is saved again unchanged.
        SiteData reopened = loaded.project.site;
        // The true argument says the saved range can be used. Saving straight away must give back
        // exactly the loaded settings.
        SaveRangeSettings(OpeningRangeSettings(back, true), PlumeRangeSettingsOf(map, reopened));
        EXPECT_EQ(PlumeRangeSettingsOf(map, reopened), back);

        // A saved range the window could not use is not carried; the window still is.
        const MapRangeSettings fallback = OpeningRangeSettings(back, false);
        // With false, RangeSaved drops to 0 and the range strings are empty, while WindowSaved and
        // Window pass through.
        EXPECT_EQ(fallback.RangeSaved, 0);
        EXPECT_FALSE(fallback.MinX.has_value());
        EXPECT_EQ(fallback.WindowSaved, 1);
        EXPECT_EQ(fallback.Window, back.Window);
    }
}

TEST(PlumePrintTextsTest, PrintBoxesAreStoredTrimmedWithoutQuotesAndShownAgainOnlyWhenSaved)
{
    struct Case {
        const char* name;
        PrintTexts boxes;
        std::int32_t saved;
        std::optional<PrintTexts> reopened;
    };
    // Each case gives the five typed boxes, the expected Saved flag, and what reopening should
    // show. A double quote is stored as two single quotes, and spaces are trimmed. Boxes that are
    // all blank give Saved 0, and reopening then gives nullopt.
    const Case cases[] = {
        {"all typed", {" 100 ", "5\"", "20", "1.5", "2"}, 1, PrintTexts{"100", "5''", "20", "1.5", "2"}},
        {"only the last box", {"", "", "", "", " 3 "}, 1, PrintTexts{"", "", "", "", "3"}},
        {"all emptied", {"  ", "", "", "", ""}, 0, std::nullopt},
    };
    for (PlumeMap map : {PlumeMap::Soil, PlumeMap::Groundwater}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Name(map)) + " " + c.name);
            SiteData site = ResetSite();
            // Texts of an earlier close are replaced, Saved too.
            StorePrintTexts({"1", "2", "3", "4", "5"}, PlumePrintSettingsOf(map, site));
            StorePrintTexts(c.boxes, PlumePrintSettingsOf(map, site));
            EXPECT_EQ(PlumePrintSettingsOf(map, site).Saved, c.saved);

            const Loaded loaded = Load(ProjectFile::WriteProject(site, kPath));
            // RestoredPrintTexts gives nullopt when nothing was saved, so the window keeps its own
            // defaults.
            EXPECT_EQ(RestoredPrintTexts(PlumePrintSettingsOf(map, loaded.project.site)), c.reopened);
            const PlumeMap other = map == PlumeMap::Soil ? PlumeMap::Groundwater : PlumeMap::Soil;
            EXPECT_EQ(RestoredPrintTexts(PlumePrintSettingsOf(other, loaded.project.site)), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace strativa::test
