// The title block of every map page measured with the printer's own fonts: with each of the
// page's titles, on the printable area of either orientation, no text of the block runs into
// the site line.

#include "maps/corrective/slcampage.h"
#include "maps/corrective/slcamplot.h"
#include "maps/monitoring/monitoringdrawing.h"
#include "maps/monitoring/monitoringmap.h"
#include "maps/plume/plumepage.h"
#include "maps/plume/plumeplot.h"
#include "maps/plume/soilgasplot.h"
#include "maps/receptorid/gwswbriddraw.h"
#include "maps/receptorid/gwswbridtypes.h"
#include "maps/receptorid/receptordrawing.h"
#include "maps/receptorid/soilgasreceptormap.h"
#include "maps/receptorid/soilvapourmap.h"
#include "model/constants.h"
#include "platform/printerdevice.h"
#include "platform/recording.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <algorithm>
#include <functional>
#include <vector>

namespace strativa::test {
namespace {

// A site line as long as a LUST number usually runs.
const QString kSiteLine = QStringLiteral("SVA,V-1.20, LUST-8LTY731");

// One map page's title block drawn with one of its titles.
struct TitleBlock {
    const char* page;
    std::vector<QString> titles;
    std::function<void(Surface&, const QString& title)> print;
};

std::vector<QString> Titles(int count, const std::function<QString(int)>& title)
{
    std::vector<QString> titles;
    for (int i = 1; i <= count; ++i)
        titles.push_back(title(i));
    return titles;
}

std::vector<TitleBlock> MapPages()
{
    using PlumeLevels::PlumeMap;
    const auto legend = [](Surface& page, const QString& title) {
        PlumeMaps::PrintLegend(page, {title, kSiteLine, QStringLiteral("1 inch = 50 feet"), QString()});
    };
    const auto monitoring = [](const MonitoringMaps::MonitoringMapKind& kind) {
        return [&kind](Surface& page, const QString&) {
            MonitoringMaps::PrintMapTitle(page, kind, kSiteLine, QStringLiteral("Receptor: DW-1, Chemical: Benzene"));
        };
    };
    return {
        {"soil leaching corrective action",
         {SLCorrectiveMap::kPageTitle},
         [](Surface& page, const QString& title) { SLCorrectiveMap::PrintSiteTitle(page, title, kSiteLine); }},
        {"soil plume", Titles(7, [](int c) { return PlumeMaps::PageTitle(PlumeMap::Soil, c); }), legend},
        {"groundwater plume", Titles(7, [](int c) { return PlumeMaps::PageTitle(PlumeMap::Groundwater, c); }), legend},
        {"soil gas contours",
         Titles(NumSoilGasChems, [](int c) { return SoilGasMap::PageTitle(Consts().ChemNames[c]); }), legend},
        {"soil vapour receptor ID", Titles(5, SoilVapourMap::MapTitle),
         [](Surface& page, const QString& title) { ReceptorDrawing::PrintSiteTitle(page, title, kSiteLine, true); }},
        {"soil gas receptor ID, printed",
         {SoilGasReceptorMap::MapTitle()},
         [](Surface& page, const QString& title) {
             ReceptorDrawing::PrintSiteTitle(page, title, kSiteLine, false, 11, 9);
         }},
        {"soil gas receptor ID, previewed",
         {SoilGasReceptorMap::MapTitle()},
         [](Surface& page, const QString& title) {
             ReceptorDrawing::PrintSiteTitle(page, title, kSiteLine, false, 8, 8);
         }},
        {"GW to PWL/SWB, granular", Titles(GWtoPWLSWB::kNumReceptorTypes, GWtoPWLSWB::PlotTitle),
         [](Surface& page, const QString& title) { GWtoPWLSWB::PrintSiteTitle(page, title, true, kSiteLine); }},
        {"GW to PWL/SWB, non-granular", Titles(GWtoPWLSWB::kNumReceptorTypes, GWtoPWLSWB::PlotTitle),
         [](Surface& page, const QString& title) { GWtoPWLSWB::PrintSiteTitle(page, title, false, kSiteLine); }},
        {"granular monitoring", {MonitoringMaps::GranularKind().title}, monitoring(MonitoringMaps::GranularKind())},
        {"non-granular monitoring",
         {MonitoringMaps::NonGranularKind().title},
         monitoring(MonitoringMaps::NonGranularKind())},
    };
}

TEST(MapTitleTest, NoTitleRunsIntoTheSiteLine)
{
    const FontMetricsSource& metrics = PrinterDevice::Instance().Metrics();
    const auto box = [&](const DrawOp& op) {
        return QRectF(op.x1, op.y1, metrics.TextWidthTwips(op.font, op.text), metrics.LineHeightTwips(op.font));
    };
    for (const TitleBlock& block : MapPages()) {
        SCOPED_TRACE(block.page);
        for (const auto& [width, height] : {std::pair{11520.0f, 15120.0f}, {15120.0f, 11520.0f}}) {
            for (const QString& title : block.titles) {
                SCOPED_TRACE(title.toStdString() + (width < height ? ", portrait" : ", landscape"));
                RecordingSurface page(width, height, metrics);
                block.print(page, title);
                const std::vector<DrawOp>& ops = page.Page().ops;
                const auto site = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) {
                    return op.kind == DrawOp::Kind::Text && op.text == kSiteLine;
                });
                ASSERT_NE(site, ops.end());
                EXPECT_LE(box(*site).right(), width) << "the site line stays on the page";
                int titleLines = 0;
                for (const DrawOp& op : ops) {
                    if (op.kind != DrawOp::Kind::Text || &op == &*site) continue;
                    titleLines += op.text == title ? 1 : 0;
                    EXPECT_FALSE(box(op).intersects(box(*site))) << op.text.toStdString();
                }
                EXPECT_EQ(titleLines, 1);
            }
        }
    }
}

}  // namespace
}  // namespace strativa::test
