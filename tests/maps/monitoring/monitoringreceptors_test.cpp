// The receptors of the monitoring maps' lists, on the map site.

#include "maps/monitoring/monitoringreceptors.h"

#include "evaluation/gwireceptors.h"
#include "model/project.h"
#include "processing/pipeline.h"
#include "support/mapsite.h"

#include <gtest/gtest.h>

namespace strativa::MonitoringMaps {
namespace {

TEST(MonitoringMapReceptors, TheNonGranularListTakesTheTwelveKindsInItsOwnOrderAndNoVapourReceptor)
{
    SiteData site = test::MapSite();
    site.PWLReceptorList[1].NotReceptor = 1;  // still listed
    site.DWWReceptors[1].NotWithin = 1;
    // The list comes back 1-based; a default SiteData gives an empty list with UBound 0.
    const VbArray<MonitoringMapReceptor> receptors = GetReceptorInfo(site);
    // Each caption is receptor type, short label and description joined by slashes, in the list's
    // own order of the twelve kinds.
    const char* captions[] = {
        "PWSW/PWS-1/City of Milford well no. 3",
        "DWW/DW-1/Private drinking water well, 1420 Oak Road",
        "NDWW/IW-1/Irrigation well, Riverside Nursery",
        "PWL/PWL-1/2-in. PVC water service, Main Street",
        "DU-B(CW)/TROUT/Trout Run",
        "DU-B(WW)/BEAR/Bear Creek",
        "DU-B(LR)/DITCH/Mill drainage ditch",
        "DU-B(LW)/MARSH/Cedar Marsh",
        "DU-C/RES/Milford Reservoir",
        "DU-SOL/LAKE/Green Lake",
        "GU-ASW/TRIB/Unnamed tributary of Bear Creek",
        "GU-PL/POND/Farm pond, Hansen farm",
    };
    ASSERT_EQ(receptors.UBound(), 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(receptors[i].Caption, QString::fromUtf8(captions[i - 1])) << i;
        // The three well kinds are points (0); every other kind is a line (1).
        EXPECT_EQ(receptors[i].Geometry, i <= 3 ? 0 : 1) << i;
    }
    // A point receptor repeats its single location as its second end.
    EXPECT_EQ(receptors[1], (MonitoringMapReceptor{QString::fromUtf8(captions[0]), QStringLiteral("PWS-1"), 0, 1450,
                                                   -300, 1450, -300}));
    EXPECT_EQ(receptors[5].X2, 900.0f);
    EXPECT_EQ(receptors[5].Y2, 600.0f);

    SiteData empty;
    EXPECT_EQ(GetReceptorInfo(empty).UBound(), 0);
}

TEST(MonitoringMapReceptors, TheGranularListsOfferSixChemicalsAndEveryReceptorOfTheTableSourceFirst)
{
    Project p;
    p.site = test::MapSite();
    // The derived data are recomputed with a progress callback that ignores its text, as after a
    // load, before the receptor table is evaluated from them.
    Processing::RecomputeAfterLoad(p, [](const QString&) {});
    GWIngestion::EvaluateGWIReceptors(p);
    EXPECT_EQ(ChemicalItems(),
              (QStringList{"Benzene", "Toluene", "Ethylbenzene", "Xylenes", "TEH-Diesel", "TEH-Waste Oil"}));
    // The items are 0-based while the table is 1-based, so item 0 is table row 1, the protected
    // groundwater source, with its parts joined by " / ".
    const QStringList items = ReceptorItems(p.results.GWIReceptorTable);
    ASSERT_EQ(items.size(), p.results.GWIReceptorTable.UBound());
    EXPECT_EQ(items.value(0), QStringLiteral("PGWS / PGWS / PGWS"));
    EXPECT_EQ(items.value(1), QStringLiteral("DWW / DW-1 / Private drinking water well, 1420 Oak Road"));
    const MonitoringMapReceptor source = TableReceptor(p.results.GWIReceptorTable[1]);
    // The table's source row converts to geometry -1 and keeps the list's caption.
    EXPECT_EQ(source.Geometry, -1);
    EXPECT_EQ(source.Caption, items.value(0));
}

}  // namespace
}  // namespace strativa::MonitoringMaps
