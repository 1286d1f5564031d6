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

// Site lines of a short LUST number and of one as long as they usually run.
const QString kSiteLines[] = {QStringLiteral("SVA,V-1.20, LUST-8812"), QStringLiteral("SVA,V-1.20, LUST-8LTY731")};

// One map page's title block drawn with one of its titles and a site line.
struct TitleBlock {
    const char* page;
    std::vector<QString> titles;
    std::function<void(Surface&, const QString& title, const QString& siteLine)> print;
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
    const auto legend = [](Surface& page, const QString& title, const QString& siteLine) {
        PlumeMaps::PrintLegend(page, {title, siteLine, QStringLiteral("1 inch = 50 feet"), QString()});
    };
    const auto monitoring = [](const MonitoringMaps::MonitoringMapKind& kind) {
        return [&kind](Surface& page, const QString&, const QString& siteLine) {
            MonitoringMaps::PrintMapTitle(page, kind, siteLine, QStringLiteral("Receptor: DW-1, Chemical: Benzene"));
        };
    };
    return {
        {"soil leaching corrective action",
         {SLCorrectiveMap::kPageTitle},
         [](Surface& page, const QString& title, const QString& siteLine) {
             SLCorrectiveMap::PrintSiteTitle(page, title, siteLine);
         }},
        {"soil plume", Titles(7, [](int c) { return PlumeMaps::PageTitle(PlumeMap::Soil, c); }), legend},
        {"groundwater plume", Titles(7, [](int c) { return PlumeMaps::PageTitle(PlumeMap::Groundwater, c); }), legend},
        {"soil gas contours",
         Titles(NumSoilGasChems, [](int c) { return SoilGasMap::PageTitle(Consts().ChemNames[c]); }), legend},
        {"soil vapour receptor ID", Titles(5, SoilVapourMap::MapTitle),
         [](Surface& page, const QString& title, const QString& siteLine) {
             ReceptorDrawing::PrintSiteTitle(page, title, siteLine, true);
         }},
        {"soil gas receptor ID, printed",
         {SoilGasReceptorMap::MapTitle()},
         [](Surface& page, const QString& title, const QString& siteLine) {
             ReceptorDrawing::PrintSiteTitle(page, title, siteLine, false, 11, 9);
         }},
        {"soil gas receptor ID, previewed",
         {SoilGasReceptorMap::MapTitle()},
         [](Surface& page, const QString& title, const QString& siteLine) {
             ReceptorDrawing::PrintSiteTitle(page, title, siteLine, false, 8, 8);
         }},
        {"GW to PWL/SWB, granular", Titles(GWtoPWLSWB::kNumReceptorTypes, GWtoPWLSWB::PlotTitle),
         [](Surface& page, const QString& title, const QString& siteLine) {
             GWtoPWLSWB::PrintSiteTitle(page, title, true, siteLine);
         }},
        {"GW to PWL/SWB, non-granular", Titles(GWtoPWLSWB::kNumReceptorTypes, GWtoPWLSWB::PlotTitle),
         [](Surface& page, const QString& title, const QString& siteLine) {
             GWtoPWLSWB::PrintSiteTitle(page, title, false, siteLine);
         }},
        {"granular monitoring", {MonitoringMaps::GranularKind().title}, monitoring(MonitoringMaps::GranularKind())},
        {"non-granular monitoring",
         {MonitoringMaps::NonGranularKind().title},
         monitoring(MonitoringMaps::NonGranularKind())},
    };
}

// Whether a title line keeps a space's width from the site line: on another row, or apart
// across by at least the space.
bool KeepsApart(const QRectF& title, const QRectF& site, double space)
{
    const bool sameRow = title.top() < site.bottom() && site.top() < title.bottom();
    return !sameRow || title.right() + space <= site.left() || site.right() + space <= title.left();
}

// Each map page's title block drawn with each of its titles and site lines, on the
// printable area of either orientation.
struct DrawnBlock {
    std::string what;
    float width, height;
    QString title, siteLine;
};

void ForEachBlock(const std::function<void(const TitleBlock&, const DrawnBlock&)>& check)
{
    for (const TitleBlock& block : MapPages())
        for (const auto& [width, height] : {std::pair{11520.0f, 15120.0f}, {15120.0f, 11520.0f}})
            for (const QString& siteLine : kSiteLines)
                for (const QString& title : block.titles)
                    check(block, {std::string(block.page) + ": " + title.toStdString() + ", " + siteLine.toStdString() +
                                      (width < height ? ", portrait" : ", landscape"),
                                  width, height, title, siteLine});
}

std::vector<DrawOp>::const_iterator SiteLineOf(const std::vector<DrawOp>& ops, const QString& siteLine)
{
    return std::find_if(ops.begin(), ops.end(),
                        [&](const DrawOp& op) { return op.kind == DrawOp::Kind::Text && op.text == siteLine; });
}

TEST(MapTitleTest, EveryTitleKeepsASpaceFromTheSiteLine)
{
    const FontMetricsSource& metrics = PrinterDevice::Instance().Metrics();
    const auto box = [&](const DrawOp& op) {
        return QRectF(op.x1, op.y1, metrics.TextWidthTwips(op.font, op.text), metrics.LineHeightTwips(op.font));
    };
    ForEachBlock([&](const TitleBlock& block, const DrawnBlock& drawn) {
        SCOPED_TRACE(drawn.what);
        RecordingSurface page(drawn.width, drawn.height, metrics);
        block.print(page, drawn.title, drawn.siteLine);
        const std::vector<DrawOp>& ops = page.Page().ops;
        const auto site = SiteLineOf(ops, drawn.siteLine);
        ASSERT_NE(site, ops.end());
        EXPECT_LE(box(*site).right(), drawn.width) << "the site line stays on the page";
        const float space = metrics.TextWidthTwips(site->font, QStringLiteral(" "));
        int titleLines = 0;
        for (const DrawOp& op : ops) {
            if (op.kind != DrawOp::Kind::Text || &op == &*site) continue;
            titleLines += op.text == drawn.title ? 1 : 0;
            EXPECT_TRUE(KeepsApart(box(op), box(*site), space))
                << op.text.toStdString() << " ends at " << box(op).right() << ", the site line starts at "
                << box(*site).left() << "; a space is " << space;
        }
        EXPECT_EQ(titleLines, 1);
    });
}

}  // namespace
}  // namespace strativa::test
