// The groundwater receptor-identification map as a DXF drawing: the file of a small map by
// hand in each bedrock category against its golden file (every item form of the layout),
// the print options, and the map site's file for the build's ezdxf and LibreCAD checks.

#include "maps/receptorid/gwswbriddxf.h"
#include "maps/common/dxfentitytext.h"
#include "maps/common/dxfwriter.h"
#include "maps/receptorid/gwswbridhandmap.h"
#include "model/constants.h"
#include "model/project.h"
#include "processing/pipeline.h"
#include "support/golden.h"
#include "support/mapsite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <string>

namespace strativa::test {
namespace {

using namespace GWtoPWLSWB;
using dxf::Counts;
using dxf::Entities;

SiteData LustSite()
{
    SiteData site;
    site.SiteInfo.LustNumber = QStringLiteral("8LTY731");
    return site;
}

QByteArray FileOf(const HandMap& map, const DxfOptions& options, float scale)
{
    DxfWriter dxf;
    WriteDXFEntities(dxf, map.plot, map.type, map.derived, LustSite(), options, scale);
    return dxf.FileBytes();
}

// The whole file of each category at 100 feet to the inch: contours, the circles along them
// and the contour labels only in granular bedrock, the soil source only in non-granular;
// the zones in colour 6, the labels 7 ft high, the contour and receptor labels 5.5 ft, the
// titles at 350, 340 and 330.
TEST(GWSWBDxfTest, FileOfEachCategoryAsTheGoldenFile)
{
    const DxfOptions options{QStringLiteral("GW to Plastic Water Line"), true, true};
    EXPECT_TRUE(MatchesGoldenBytes(QStringLiteral("gwswbrid_granular.dxf"), FileOf(HandMap(true), options, 100)));
    EXPECT_TRUE(MatchesGoldenBytes(QStringLiteral("gwswbrid_nongranular.dxf"), FileOf(HandMap(false), options, 100)));
}

// What the two print options leave out, and the heights at a scale under one.
TEST(GWSWBDxfTest, PrintOptionsAndScale)
{
    const HandMap map(false);
    const auto counts = [&](bool labels, bool receptors) {
        return Counts(FileOf(map, {QStringLiteral("T"), labels, receptors}, 50));
    };
    const std::map<std::string, int> all = counts(true, true);
    EXPECT_EQ(all.at("LINE@sv_potrecept"), 3);
    EXPECT_EQ(all.at("TEXT@sv_pot_recepttext"), 3);
    EXPECT_EQ(all.at("TEXT@sv_mwtext"), 4) << "three wells and the soil source";

    const std::map<std::string, int> noReceptors = counts(true, false);
    EXPECT_EQ(noReceptors.count("LINE@sv_potrecept"), 0u);
    EXPECT_EQ(noReceptors.count("TEXT@sv_pot_recepttext"), 0u);
    EXPECT_EQ(noReceptors.at("TEXT@sv_titles"), 3);

    const std::map<std::string, int> noLabels = counts(false, true);
    EXPECT_EQ(noLabels.at("TEXT@sv_mwtext"), 1) << "the \"SS\" is written whatever the option";
    EXPECT_EQ(noLabels.at("CIRCLE@sv_point"), 4);

    const std::vector<std::string> entities = Entities(FileOf(map, {QStringLiteral("T"), true, true}, 0.5f));
    const auto ss =
        std::find_if(entities.begin(), entities.end(), [](const std::string& e) { return e.ends_with("|SS"); });
    ASSERT_NE(ss, entities.end());
    EXPECT_NE(ss->find("| 40 | .035 |"), std::string::npos) << *ss;
}

// The map site plotted for plastic water lines in granular bedrock and for state owned lakes
// in non-granular bedrock, written where the build's ezdxf and LibreCAD checks read them
// (STRATIVA_GWSWB_DXF_DIR, else a temporary folder), with the counts the ezdxf check expects.
TEST(GWSWBDxfSiteTest, MapSiteFilesForTheReaders)
{
    QTemporaryDir temporary;
    const QDir dir(qEnvironmentVariableIsEmpty("STRATIVA_GWSWB_DXF_DIR")
                       ? temporary.path()
                       : qEnvironmentVariable("STRATIVA_GWSWB_DXF_DIR"));
    for (const bool granular : {true, false}) {
        SCOPED_TRACE(granular);
        Project project;
        project.site = MapSite();
        project.site.GeneralOptions.OptBedrockCategory = granular ? 1 : 0;
        ASSERT_TRUE(Processing::RecomputeAfterLoad(project).empty());
        const int k = granular ? 1 : 7;
        const VbArray<ReceptorTypeEntry> types = GetReceptorInfo(project.site, Consts());
        GWSWBPlot plot;
        plot.Type = static_cast<std::int16_t>(k);
        plot.Granular = granular;
        GetExceedances(plot, types[k], project.derived, Consts().SLTargetLevels);
        int contourLines = 0, vertices = 0;
        if (granular) {
            MapDataSets sets = MapData::GetGlobalContourData(project.derived, MapData::MapSamples::Groundwater,
                                                             MapData::CopiedValue::FitValue);
            ScreenPlot::RangeTexts texts{QStringLiteral("0"),   QStringLiteral("450"), QStringLiteral("50"),
                                         QStringLiteral("350"), QStringLiteral("5"),   QStringLiteral("5")};
            InterpolationGrid grid;
            MapRangeSettings saved;
            ASSERT_FALSE(ContourPlume(plot, types[k], sets, project.derived, texts, grid, saved).has_value());
            ASSERT_GT(plot.Plumes.NumPlumes, 0);
            for (int n = 1; n <= plot.Plumes.NumPlumes; ++n)
                for (int l = 1; l <= plot.Plumes.PlumeLevels[n].NumLines; ++l, ++contourLines)
                    vertices += plot.Plumes.PlumeLevels[n].Lines[l].NumPoints;
        }
        int wellZones = 0, soilZones = 0;
        for (int c = 1; c <= kMapChems; ++c) {
            wellZones += plot.ExceedingWells[c].PointIndex.UBound();
            soilZones += plot.SoilSourceZones[c];
        }
        ASSERT_GT(wellZones, 0);
        EXPECT_EQ(soilZones > 0, !granular) << "the site's soil sources pass the leaching defaults";

        DxfWriter dxf;
        WriteDXFEntities(dxf, plot, types[k], project.derived, project.site, {PlotTitle(k), true, true}, 50);
        const std::map<std::string, int> counts = Counts(dxf.FileBytes());
        const int wells = project.derived.NumMWPoints;
        const int receptors = types[k].Receptors.UBound();
        EXPECT_EQ(counts.at("CIRCLE@sv_point"), wells + soilZones);
        EXPECT_EQ(counts.at("TEXT@sv_mwtext"), wells + soilZones);
        EXPECT_EQ(counts.at("LINE@sv_potrecept"), receptors);
        EXPECT_EQ(counts.at("TEXT@sv_titles"), 3);
        EXPECT_EQ(counts.count("POLYLINE@sv_contours") ? counts.at("POLYLINE@sv_contours") : 0, contourLines);
        EXPECT_EQ(counts.count("VERTEX@sv_contours") ? counts.at("VERTEX@sv_contours") : 0, vertices);
        EXPECT_EQ(counts.count("TEXT@sv_noplotlist") ? counts.at("TEXT@sv_noplotlist") : 0,
                  granular ? plot.Plumes.NumNotPlotted() : 0);
        int zoneCircles = 0;
        for (const std::string& e : Entities(dxf.FileBytes()))
            if (e.starts_with("CIRCLE|") && e.find("|sv_200ft|62| 6 |") != std::string::npos) ++zoneCircles;
        EXPECT_EQ(zoneCircles, wellZones + soilZones);

        const QString name = granular ? QStringLiteral("gwswb_granular_pwl") : QStringLiteral("gwswb_nongranular_sol");
        const DxfResult written = dxf.WriteDXFFile(dir.filePath(name + QStringLiteral(".dxf")));
        ASSERT_TRUE(written.Written()) << written.description.toStdString();
        QByteArray expectations;
        for (const auto& [key, count] : counts) {
            const QByteArray item = key == "SEQEND@0" ? QByteArray("SEQEND") : QByteArray::fromStdString(key);
            expectations += item + "=" + QByteArray::number(count) + "\n";
        }
        QFile file(dir.filePath(name + QStringLiteral(".counts")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(expectations), expectations.size());
    }
}

}  // namespace
}  // namespace strativa::test
