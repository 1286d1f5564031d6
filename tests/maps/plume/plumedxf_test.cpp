/*
 * Tests how plume maps are written as DXF entities. Hand-built plots and data sets check the exact
 * entity lines for a soil map and a groundwater map at a scale of 100. Entities turns the writer's
 * bytes into one text per entity, and FileOf must rebuild the same bytes. A suite fixture then
 * runs real contouring on test::MapSite's project and checks entity counts by kind and layer. One
 * test also writes a DXF file, with a counts file beside it, for the ezdxf check.
 */
#include "maps/plume/plumedxf.h"

#include "maps/common/dxfentitytext.h"
#include "maps/common/dxfwriter.h"
#include "maps/common/mapranges.h"
#include "maps/plume/plumedata.h"
#include "model/constants.h"
#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "support/mapsite.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace strativa {
namespace {

using PlumeLevels::PlumeMap;
using PlumeMaps::PlumePlot;
using test::dxf::Counts;
using test::dxf::Entities;
using test::dxf::FileOf;
using test::dxf::Joined;

// --- A drawn map by hand ----------------------------------------------------------------

struct Vertex {
    float x, y;
};

// Plotted levels with their label and lines, and the notes of the levels skipped.
PlumePlot HandPlot(const std::vector<std::pair<QString, std::vector<std::vector<Vertex>>>>& levels,
                   const QStringList& notes)
{
    // Plot arrays are 1-based while the input vectors are 0-based, hence the k - 1, l - 1 and p -
    // 1 indexing. PlottedChem 1 is the chemical whose name appears in the expected titles.
    // LevelValues is sized but never filled.
    PlumePlot plot;
    plot.PlottedChem = 1;
    plot.NumLevels = static_cast<std::int16_t>(levels.size());
    plot.LevelLabels.Redim(plot.NumLevels);
    plot.LevelValues.Redim(plot.NumLevels);
    plot.ContourLevels.Redim(plot.NumLevels);
    for (int k = 1; k <= plot.NumLevels; ++k) {
        const auto& [label, lines] = levels[static_cast<std::size_t>(k - 1)];
        plot.LevelLabels[k] = label;
        ContourLevel& level = plot.ContourLevels[k];
        level.NumLines = static_cast<std::int16_t>(lines.size());
        level.Lines.Redim(level.NumLines);
        for (int l = 1; l <= level.NumLines; ++l) {
            const std::vector<Vertex>& points = lines[static_cast<std::size_t>(l - 1)];
            ContourLine& line = level.Lines[l];
            line.NumPoints = static_cast<std::int16_t>(points.size());
            line.X.Redim(line.NumPoints);
            line.Y.Redim(line.NumPoints);
            for (int p = 1; p <= line.NumPoints; ++p) {
                line.X[p] = points[static_cast<std::size_t>(p - 1)].x;
                line.Y[p] = points[static_cast<std::size_t>(p - 1)].y;
            }
        }
    }
    plot.NotPlottedList = notes;
    return plot;
}

// Fills labels, coordinates and concentration texts. Weight is sized but left unset, and ConcValue
// is not touched, so any point label can only come from ConcText.
MapContourData DataSet(const std::vector<std::tuple<QString, float, float, QString>>& points)
{
    MapContourData data;
    data.Count = static_cast<std::int16_t>(points.size());
    for (auto* a : {&data.X, &data.Y, &data.Weight})
        a->Redim(data.Count);
    data.Label.Redim(data.Count);
    data.ConcText.Redim(data.Count);
    for (int i = 1; i <= data.Count; ++i) {
        const auto& [label, x, y, conc] = points[static_cast<std::size_t>(i - 1)];
        data.Label[i] = label;
        data.X[i] = x;
        data.Y[i] = y;
        data.ConcText[i] = conc;
    }
    return data;
}

// Two groundwater sample rows at one well, then two soil sample rows.
SiteData SampleRows()
{
    // Both groundwater rows sit at (150,200), so the soil map test can show duplicate rows drawn
    // twice.
    SiteData site;
    site.SiteInfo.LustNumber = QStringLiteral("LUST-1234");
    site.NumGWSamples = 2;
    site.GWSamples.Redim(2);
    for (int i : {1, 2}) {
        site.GWSamples[i].X.Value = 150;
        site.GWSamples[i].Y.Value = 200;
    }
    site.NumSoilSamples = 2;
    site.SoilSamples.Redim(2);
    site.SoilSamples[1].X.Value = -5.5f;
    site.SoilSamples[1].Y.Value = 0.25f;
    site.SoilSamples[2].X.Value = 12;
    site.SoilSamples[2].Y.Value = 34;
    return site;
}

// The second title line: the version tag followed by the LUST number.
std::string SiteLine()
{
    return (Consts().VersionTag + QStringLiteral(", LUST-1234")).toStdString();
}

// A closed line at level 5 and two open ones at 12.5, with vertices of every number form.
PlumePlot TwoLevels(const QString& unit)
{
    // The first line repeats its first vertex, which makes it closed. The notes carry the map's
    // unit so each test can expect its own unit.
    return HandPlot({{QStringLiteral("5"), {{{10, 20}, {30, 20}, {20, 40}, {10, 20}}}},
                     {QStringLiteral("12.5"), {{{0.5f, -1.25f}, {100, 7}}, {{-3, 60.75f}, {-2, 61}}}}},
                    {QStringLiteral("0.1 (%1) less than minimum interpolated value.").arg(unit),
                     QStringLiteral("500 (%1) greater than maximum interpolated value.").arg(unit)});
}

// Each contour line is a POLYLINE on sv_contours, then one VERTEX per point, then a SEQEND on
// layer 0. Numbers are written without a leading zero (".5") and with no space before a minus
// sign.
const std::vector<std::string> kTwoLevelLines = {
    "POLYLINE| 8 |sv_contours|66|   1| 10 | 0 | 20 | 0 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | 10 | 20 | 20 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | 30 | 20 | 20 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | 20 | 20 | 40 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | 10 | 20 | 20 | 30 | 0 ",
    "SEQEND| 8 |0",
    "POLYLINE| 8 |sv_contours|66|   1| 10 | 0 | 20 | 0 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | .5 | 20 |-1.25 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | 100 | 20 | 7 | 30 | 0 ",
    "SEQEND| 8 |0",
    "POLYLINE| 8 |sv_contours|66|   1| 10 | 0 | 20 | 0 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 |-3 | 20 | 60.75 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 |-2 | 20 | 61 | 30 | 0 ",
    "SEQEND| 8 |0",
};

// The level labels at the first vertex of each line, 0.055 inch high at 1 inch = 100 feet.
const std::vector<std::string> kTwoLevelLabels = {
    "TEXT| 8 |sv_context| 10 | 10 | 20 | 20 | 30 | 0 | 40 | 5.5 | 1 |5",
    "TEXT| 8 |sv_context| 10 | .5 | 20 |-1.25 | 30 | 0 | 40 | 5.5 | 1 |12.5",
    "TEXT| 8 |sv_context| 10 |-3 | 20 | 60.75 | 30 | 0 | 40 | 5.5 | 1 |12.5",
};

// At 1 inch = 100 feet: labels, titles and notes 7 high, the title at (50, 350), the site
// line at (50, 340), the notes from (-250, 320) down by 10.
TEST(PlumeDxfTest, SoilMapAtOneInchToAHundredFeet)
{
    const PlumePlot plot = TwoLevels(QStringLiteral("mg/kg"));
    const auto data = DataSet({{QStringLiteral("SB-1"), 10, 20, QStringLiteral("38")},
                               {QStringLiteral("SB-2"), -5.5f, 0.25f, QStringLiteral("<0.05")}});
    DxfWriter dxf;
    // The soil map ignores the point list passed here, since (999,999) never appears. Instead it
    // circles every sample row and labels the data set's points. The last argument is the map
    // scale.
    PlumeMaps::WriteDXFEntities(dxf, PlumeMap::Soil, plot, data, {{999, 999, QStringLiteral("not drawn")}},
                                SampleRows(), 100);

    // Entities appear in this order: contour lines, circles, point labels, level labels, titles
    // and notes. The concentration text "38" is written as "38.", while "<0.05" stays as typed.
    const std::vector<std::string> expected = Joined({
        kTwoLevelLines,
        {
            // Every sample row as entered, groundwater first, duplicates included.
            "CIRCLE| 8 |sv_point| 10 | 150 | 20 | 200 | 30 | 0 | 40 | .5 ",
            "CIRCLE| 8 |sv_point| 10 | 150 | 20 | 200 | 30 | 0 | 40 | .5 ",
            "CIRCLE| 8 |sv_point| 10 |-5.5 | 20 | .25 | 30 | 0 | 40 | .5 ",
            "CIRCLE| 8 |sv_point| 10 | 12 | 20 | 34 | 30 | 0 | 40 | .5 ",
            // The plotted data set's points.
            "TEXT| 8 |sv_mwtext| 10 | 10 | 20 | 20 | 30 | 0 | 40 | 7 | 1 |SB-1(38.)",
            "TEXT| 8 |sv_mwtext| 10 |-5.5 | 20 | .25 | 30 | 0 | 40 | 7 | 1 |SB-2(<0.05)",
        },
        kTwoLevelLabels,
        {
            "TEXT| 8 |sv_gencontitles| 10 | 50 | 20 | 350 | 30 | 0 | 40 | 7 | 1 |Soil Plume Contours: Benzene(mg/kg)",
            "TEXT| 8 |sv_gencontitles| 10 | 50 | 20 | 340 | 30 | 0 | 40 | 7 | 1 |" + SiteLine(),
            "TEXT| 8 |sv_noplotlist| 10 |-250 | 20 | 320 | 30 | 0 | 40 | 7 | 1 |0.1 (mg/kg) less than minimum "
            "interpolated value.",
            "TEXT| 8 |sv_noplotlist| 10 |-250 | 20 | 310 | 30 | 0 | 40 | 7 | 1 |500 (mg/kg) greater than maximum "
            "interpolated value.",
        },
    });
    // The parsed entities and the exact file bytes are both compared, so spacing or header changes
    // are caught as well.
    EXPECT_EQ(Entities(dxf.FileBytes()), expected);
    EXPECT_EQ(dxf.FileBytes(), FileOf(expected));
}

// For the groundwater map, the circles and labels come only from the wells list. The title gains a
// "Strativa, " prefix.
TEST(PlumeDxfTest, GroundwaterMapCirclesAndLabelsEveryWell)
{
    const PlumePlot plot = TwoLevels(QStringLiteral("ug/L"));
    // The data set and the sample rows are not the groundwater map's points.
    const auto data = DataSet({{QStringLiteral("P"), 999, 999, QStringLiteral("1")}});
    const std::vector<MapPoint> wells = {{150, 200, QStringLiteral("MW-1:12.5")},
                                         {-20.5f, 0.75f, QStringLiteral("MW-2:<0.5")}};
    DxfWriter dxf;
    PlumeMaps::WriteDXFEntities(dxf, PlumeMap::Groundwater, plot, data, wells, SampleRows(), 100);

    const std::vector<std::string> expected = Joined({
        kTwoLevelLines,
        {
            "CIRCLE| 8 |sv_point| 10 | 150 | 20 | 200 | 30 | 0 | 40 | .5 ",
            "CIRCLE| 8 |sv_point| 10 |-20.5 | 20 | .75 | 30 | 0 | 40 | .5 ",
            "TEXT| 8 |sv_mwtext| 10 | 150 | 20 | 200 | 30 | 0 | 40 | 7 | 1 |MW-1:12.5",
            "TEXT| 8 |sv_mwtext| 10 |-20.5 | 20 | .75 | 30 | 0 | 40 | 7 | 1 |MW-2:<0.5",
        },
        kTwoLevelLabels,
        {
            "TEXT| 8 |sv_gencontitles| 10 | 50 | 20 | 350 | 30 | 0 | 40 | 7 | 1 |Strativa, GW Plume Contours: "
            "Benzene(ug/L)",
            "TEXT| 8 |sv_gencontitles| 10 | 50 | 20 | 340 | 30 | 0 | 40 | 7 | 1 |" + SiteLine(),
            "TEXT| 8 |sv_noplotlist| 10 |-250 | 20 | 320 | 30 | 0 | 40 | 7 | 1 |0.1 (ug/L) less than minimum "
            "interpolated value.",
            "TEXT| 8 |sv_noplotlist| 10 |-250 | 20 | 310 | 30 | 0 | 40 | 7 | 1 |500 (ug/L) greater than maximum "
            "interpolated value.",
        },
    });
    EXPECT_EQ(Entities(dxf.FileBytes()), expected);
    EXPECT_EQ(dxf.FileBytes(), FileOf(expected));
}

// --- The map site's plume maps ----------------------------------------------------------

class PlumeDxfSiteTest : public ::testing::Test {
protected:
    // Builds and processes one project for the whole suite, which every test here shares.
    // Processing must report no problems.
    static void SetUpTestSuite()
    {
        project_ = new Project;
        project_->site = test::MapSite();
        project_->site.SiteInfo.LustNumber = QStringLiteral("LUST-1234");
        ASSERT_TRUE(Processing::RecomputeAfterLoad(*project_).empty());
    }
    static void TearDownTestSuite()
    {
        delete project_;
        project_ = nullptr;
    }

    // A benzene plot of the map at the default grid.
    static PlumePlot Plot(PlumeMap map, const std::vector<float>& levels, MapContourData& data)
    {
        const auto sets = PlumeMaps::GetPlumeContourData(project_->derived, map);
        InterpolationGrid grid;
        MapViewExtents window;
        MapRanges::DefaultInterpolationRange(sets.ChemStatus[0], grid, window);
        ExtentsList extents;
        extents[static_cast<std::size_t>(PlumeMaps::LocationEntry(map))] = sets.Locations;
        MapChemStatus status = sets.ChemStatus[1];
        data = sets.ContourData[1];
        PlumePlot plot;
        PlumeMaps::ContourPlume(map, 1, data, grid, levels, extents, status, plot);
        return plot;
    }

    // Counts contour lines over all plotted levels. Each line gets one POLYLINE, one SEQEND and
    // one level label.
    static int Lines(const PlumePlot& plot)
    {
        int lines = 0;
        for (int k = 1; k <= plot.NumLevels; ++k)
            lines += plot.ContourLevels[k].NumLines;
        return lines;
    }

    // Counts vertices over every line of every level. This is the number of VERTEX entities
    // expected.
    static int Vertices(const PlumePlot& plot)
    {
        int vertices = 0;
        for (int k = 1; k <= plot.NumLevels; ++k)
            for (int l = 1; l <= plot.ContourLevels[k].NumLines; ++l)
                vertices += plot.ContourLevels[k].Lines[l].NumPoints;
        return vertices;
    }

    static Project* project_;
};

Project* PlumeDxfSiteTest::project_ = nullptr;

TEST_F(PlumeDxfSiteTest, EveryLevelSkippedWritesNoLineButEverythingElse)
{
    MapContourData data;
    const PlumePlot plot = Plot(PlumeMap::Soil, {100, 1000, 5000}, data);
    // Streams the plot's peak, so a failure shows how the levels compare with the data.
    ASSERT_EQ(plot.NumLevels, 0) << "the soil plume peaks at " << plot.ZMax << " mg/kg";
    DxfWriter dxf;
    PlumeMaps::WriteDXFEntities(dxf, PlumeMap::Soil, plot, data,
                                PlumeMaps::PlumePoints(project_->derived, PlumeMap::Soil, 1), project_->site, 50);

    const SiteData& site = project_->site;
    const std::map<std::string, int> expected = {
        {"CIRCLE@sv_point", site.NumGWSamples + site.NumSoilSamples},
        {"TEXT@sv_mwtext", data.Count},
        {"TEXT@sv_gencontitles", 2},
        {"TEXT@sv_noplotlist", 3},
    };
    EXPECT_EQ(Counts(dxf.FileBytes()), expected);
    EXPECT_EQ(site.NumGWSamples + site.NumSoilSamples, 56);  // 36 + 20 rows, the fixture as typed
}

// The groundwater benzene map with three levels traced and one skipped, written to a file that
// the build's ezdxf check reads (plume_dxf_ezdxf_audit). The file goes to STRATIVA_PLUME_DXF_DIR
// when that is set, with the counts that check expects beside it; to a temporary folder otherwise.
TEST_F(PlumeDxfSiteTest, GroundwaterMapFileHoldsWhatThePlotHolds)
{
    MapContourData data;
    const PlumePlot plot = Plot(PlumeMap::Groundwater, {10, 100, 1000, 5000}, data);
    // Four levels are requested: three are traced and one becomes a note.
    ASSERT_EQ(plot.NumLevels, 3) << "the benzene plume peaks at " << plot.ZMax << " ug/L";
    ASSERT_EQ(plot.NotPlottedList.size(), 1);
    const std::vector<MapPoint> wells = PlumeMaps::PlumePoints(project_->derived, PlumeMap::Groundwater, 1);
    DxfWriter dxf;
    PlumeMaps::WriteDXFEntities(dxf, PlumeMap::Groundwater, plot, data, wells, project_->site, 50);

    const int lines = Lines(plot);
    const int wellCount = static_cast<int>(wells.size());
    // More lines than levels means at least one level was traced as several lines.
    ASSERT_GT(lines, 3);
    const std::map<std::string, int> expected = {
        {"POLYLINE@sv_contours", lines},
        {"VERTEX@sv_contours", Vertices(plot)},
        {"SEQEND@0", lines},
        {"CIRCLE@sv_point", wellCount},
        {"TEXT@sv_mwtext", wellCount},
        {"TEXT@sv_context", lines},
        {"TEXT@sv_gencontitles", 2},
        {"TEXT@sv_noplotlist", 1},
    };
    EXPECT_EQ(Counts(dxf.FileBytes()), expected);

    QTemporaryDir temporary;
    // The environment variable chooses the output folder. Otherwise a QTemporaryDir is used, and
    // it is removed when the test ends.
    const QString outDir = qEnvironmentVariableIsEmpty("STRATIVA_PLUME_DXF_DIR")
                               ? temporary.path()
                               : qEnvironmentVariable("STRATIVA_PLUME_DXF_DIR");
    const QDir dir(outDir);
    const DxfResult written = dxf.WriteDXFFile(dir.filePath(QStringLiteral("gw_benzene_plume.dxf")));
    // On failure, prints the writer's error number and description.
    ASSERT_TRUE(written.Written()) << written.number << " " << written.description.toStdString();

    // The expectations of the ezdxf check: entities by kind and layer, vertices counted within
    // their polylines, sequence ends without a layer (ezdxf moves them to their polyline's),
    // and the layers of the model space.
    QByteArray counts;
    for (const auto& [key, count] : expected) {
        // Sequence ends are counted as plain SEQEND, with no layer part, matching what the check
        // reads back.
        const QByteArray name = key == "SEQEND@0" ? QByteArray("SEQEND") : QByteArray::fromStdString(key);
        counts += name + "=" + QByteArray::number(count) + "\n";
    }
    counts += "LAYERS=sv_contours,sv_point,sv_mwtext,sv_context,sv_gencontitles,sv_noplotlist\n";
    QFile file(dir.filePath(QStringLiteral("gw_benzene_plume.counts")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Comparing the byte count catches a short write as well as a failed one.
    ASSERT_EQ(file.write(counts), counts.size());
}

}  // namespace
}  // namespace strativa
